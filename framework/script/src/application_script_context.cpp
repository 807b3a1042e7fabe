#include <framework/script/application_script_context.hpp>

namespace Tavrin::Selvo::Framework
{

ApplicationScriptContext::ApplicationScriptContext(QJSEngine* engine, QObject* parent)
    : ScriptContext(ApplicationScript, engine, parent)
{
}

} // namespace Tavrin::Selvo::Framework
