#include <framework/script/script_model.hpp>

namespace Tavrin::Selvo::Framework
{

ScriptModel::ScriptModel(QObject* parent) : QObject(parent) {}

} // namespace Tavrin::Selvo::Framework
