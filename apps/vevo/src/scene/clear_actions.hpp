#pragma once
// A model's three model-wide key-bound actions, each on a reserved record of the live settings:
// clear the motions and the pose, stop the motions, switch every expression off. Children of the
// model. GUI thread only.

#include "scene/hotkey_action.hpp"

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class Model;

// Stops the playing motions and puts the model back into its default pose; a running "Idle"
// motion ends the walk, and the pose stays then. Bound to the motion record "Clear".
class ClearMotionAction : public HotkeyAction
{
    Q_OBJECT

public:
    explicit ClearMotionAction(Model* model);

private:
    void run();

    QPointer<Model> m_model;
};

// Stops the playing motions up to the first running "Idle" one and leaves the pose as it is.
// Bound to the motion record "Stop".
class StopMotionAction : public HotkeyAction
{
    Q_OBJECT

public:
    explicit StopMotionAction(Model* model);

private:
    void run();

    QPointer<Model> m_model;
};

// Switches every expression of the model off. Bound to the expression record "Clear".
class ClearExpressionAction : public HotkeyAction
{
    Q_OBJECT

public:
    explicit ClearExpressionAction(Model* model);

private:
    void run();

    QPointer<Model> m_model;
};

} // namespace Tavrin::Selvo::Vevo
