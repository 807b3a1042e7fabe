#pragma once
// The list of one model's motions, behind the motion window; the scene window's main context keeps
// one for its current model and one for the model of the item chosen for the item windows.
// GUI thread.

#include "qml/model_list_context.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

class MotionContext : public ModelListContext
{
    Q_OBJECT

public:
    MotionContext(Scene* scene, Model* model, QObject* parent);
};

} // namespace Tavrin::Selvo::Vevo::Qml
