#pragma once
// The actions a user fires on a model: one per motion and per expression, and three model-wide
// ones (clear the motions and the pose, stop the motions, switch every expression off). Each is
// a child of its model; the model rebuilds them whenever its live settings are loaded again.
// GUI thread only.

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class Model;

// Something that can be fired from code (the model, the user interface, the plug-in interface and
// scripts call trigger()) or, as a HotkeyAction, by its key combination. What it does runs on
// triggered().
class Action : public QObject
{
    Q_OBJECT

public:
    explicit Action(QObject* parent);

    void trigger();

Q_SIGNALS:
    void triggered();
};

// Stops the playing motions and puts the model back into its default pose.
class ClearMotionAction : public Action
{
    Q_OBJECT

public:
    explicit ClearMotionAction(Model* model);

private:
    void run();

    QPointer<Model> m_model;
};

// Stops the playing motions and leaves the pose as it is.
class StopMotionAction : public Action
{
    Q_OBJECT

public:
    explicit StopMotionAction(Model* model);

private:
    void run();

    QPointer<Model> m_model;
};

// Switches every expression of the model off.
class ClearExpressionAction : public Action
{
    Q_OBJECT

public:
    explicit ClearExpressionAction(Model* model);

private:
    void run();

    QPointer<Model> m_model;
};

} // namespace Tavrin::Selvo::Vevo
