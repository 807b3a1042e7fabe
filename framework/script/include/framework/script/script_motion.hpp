#pragma once
// What scripts see of a model's motions, expressions and physics. Starting and stopping go
// through the application's delegate when one is installed, so that the application's own model
// keeps its playback rules; without one they fall back to the framework objects. GUI thread.

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector2D>

namespace Tavrin::Selvo::Framework
{

class Expression;
class Motion;
class Physics;

class ScriptMotion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    ScriptMotion(Motion* motion, QObject* parent);

    // std::runtime_error "Motion is null" once the motion is gone.
    Motion* src() const;
    QString path() const;
    // The invalid id when the parent is no model binding.
    ModelId parentModelId() const;

    QString name() const;
    Q_INVOKABLE bool start();
    // Stops every motion of the model; without a delegate only "Not Impl!".
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool isPlaying();

private:
    QPointer<Motion> m_motion;
};

class ScriptExpression : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    ScriptExpression(Expression* expression, QObject* parent);

    // std::runtime_error "Expression is null" once the expression is gone.
    Expression* src() const;
    QString path() const;
    ModelId parentModelId() const;

    QString name() const;
    Q_INVOKABLE bool start();
    Q_INVOKABLE void stop();

private:
    QPointer<Expression> m_expression;
};

// Every write is announced, changed or not; a non-finite vector is refused with "Invalid Value!!".
class ScriptPhysics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVector2D gravity READ gravity WRITE setGravity NOTIFY gravityEdited)
    Q_PROPERTY(QVector2D wind READ wind WRITE setWind NOTIFY windEdited)

public:
    ScriptPhysics(Physics* physics, QObject* parent);

    // std::runtime_error "Physics is null" once the physics is gone.
    Physics* src() const;

    QVector2D gravity() const;
    void setGravity(const QVector2D& gravity);
    QVector2D wind() const;
    void setWind(const QVector2D& wind);

Q_SIGNALS:
    void gravityEdited(const QVector2D&);
    void windEdited(const QVector2D&);

private:
    QPointer<Physics> m_physics;
};

// Lets scripts pass {x, y} objects and [x, y] arrays where a 2-D vector is declared; once per
// process.
void registerScriptVectorConversion();

} // namespace Tavrin::Selvo::Framework
