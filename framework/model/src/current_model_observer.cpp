/*
 * Announces the current model's draw order, counts, time and matrices again whenever modelChanged
 * fires, so a listener need not query the new model, and calls requestUiUpdate from a 33 ms coarse
 * timer.
 */
#include "framework/model/current_model_observer.hpp"

#include <vantor_user_model.hpp>

namespace Tavrin::Selvo::Framework
{

CurrentModelObserver::CurrentModelObserver(QObject* parent) : QObject(parent)
{
    connect(this, &CurrentModelObserver::modelChanged, this, &CurrentModelObserver::replay);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CurrentModelObserver::requestUiUpdate);
    m_timer.start(std::chrono::milliseconds(33));
}

void CurrentModelObserver::replay(Model* model)
{
    // Changing to no model emits nothing here, so listeners keep the last values they received.
    if (model == nullptr)
        return;
    Q_EMIT drawOrderChanged(static_cast<float>(model->drawOrder()));
    Q_EMIT motionCountChanged(model->motionCount());
    Q_EMIT expressionCountChanged(model->expressionCount());
    Q_EMIT modelTimeChanged(std::chrono::milliseconds(model->userModel().modelTime));
    Q_EMIT localMatrixChanged(model->localMatrix());
    Q_EMIT worldMatrixChanged(model->worldMatrix());
}

} // namespace Tavrin::Selvo::Framework
