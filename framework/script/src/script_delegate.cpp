/*
 * Builds the delegate as a QObject that its parent, if any, deletes.
 */
#include <framework/script/script_delegate.hpp>

namespace Tavrin::Selvo::Framework
{

ScriptDelegate::ScriptDelegate(QObject* parent) : QObject(parent) {}

} // namespace Tavrin::Selvo::Framework
