#pragma once
// The script-side objects of a scene and of its items: what the global object lists and a
// model script finds as its global "scene". GUI thread.

#include <QList>
#include <QObject>

namespace Tavrin::Selvo::Framework
{

class ScriptModel;

class ScriptItem : public QObject
{
    Q_OBJECT

public:
    explicit ScriptItem(QObject* parent = nullptr);
};

class ScriptScene : public QObject
{
    Q_OBJECT

public:
    // A child of the framework scene it stands for.
    explicit ScriptScene(QObject* parent = nullptr);

    // The model and item bindings under the scene this binding stands for, in tree order.
    QList<ScriptModel*> models() const;
    QList<ScriptItem*> items() const;
};

} // namespace Tavrin::Selvo::Framework
