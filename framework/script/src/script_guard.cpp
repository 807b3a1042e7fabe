#include <framework/script/script_guard.hpp>

#include <QMessageLogger>

namespace Tavrin::Selvo::Framework::Script::Private
{

void reportInternalError()
{
    // No file or line: the place inside the bindings tells a script writer nothing.
    QMessageLogger().warning("Internal Script Error!!");
}

} // namespace Tavrin::Selvo::Framework::Script::Private
