#pragma once

// Relays the state of the model a user interface shows: announcing a model with modelChanged
// replays its draw order, counts, model time and matrices, and a coarse 33 ms tick asks the
// interface to refresh.

#include "framework/model/model.hpp"

#include <QMatrix4x4>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace Tavrin::Selvo::Framework
{

class CurrentModelObserver : public QObject
{
    Q_OBJECT

public:
    explicit CurrentModelObserver(QObject* parent = nullptr);

    std::chrono::milliseconds tickInterval() const { return m_timer.intervalAsDuration(); }

Q_SIGNALS:
    void modelChanged(Tavrin::Selvo::Framework::Model* model);
    void drawOrderChanged(float order);
    void motionCountChanged(int count);
    void expressionCountChanged(int count);
    void localMatrixChanged(const QMatrix4x4& matrix);
    void worldMatrixChanged(const QMatrix4x4& matrix);
    void modelTimeChanged(std::chrono::milliseconds elapsed);
    void requestUiUpdate();

private:
    void replay(Model* model);

    QTimer m_timer;
};

} // namespace Tavrin::Selvo::Framework
