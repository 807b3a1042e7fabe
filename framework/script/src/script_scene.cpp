#include <framework/script/script_model.hpp>
#include <framework/script/script_scene.hpp>

namespace Tavrin::Selvo::Framework
{

ScriptItem::ScriptItem(QObject* parent) : QObject(parent) {}

ScriptScene::ScriptScene(QObject* parent) : QObject(parent) {}

QList<ScriptModel*> ScriptScene::models() const
{
    return parent() ? parent()->findChildren<ScriptModel*>() : QList<ScriptModel*>();
}

QList<ScriptItem*> ScriptScene::items() const
{
    return parent() ? parent()->findChildren<ScriptItem*>() : QList<ScriptItem*>();
}

} // namespace Tavrin::Selvo::Framework
