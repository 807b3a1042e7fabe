// The model's pose: the placement a peer's model takes from the collaboration, the matrix the
// windows set, and the physics that follows its weight settings, gravity, movement and wind.
#include "scene/model.hpp"
#include "settings/settings.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDateTime>
#include <QDebug>
#include <QEasingCurve>
#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Vevo
{

// ---- Collaboration --------------------------------------------------------------------------

namespace
{

bool isFinite(const QMatrix4x4& m)
{
    return std::all_of(m.constData(), m.constData() + 16, [](float v) { return std::isfinite(v); });
}

// A peer's placement that can stand for a model: real numbers, invertible, since every later
// placement is measured against it, and invertible in the model's plane too, where a matrix that
// turns the plane edge-on would leave nothing to see.
bool isPlacement(const QMatrix4x4& m)
{
    bool invertible = false;
    const QMatrix4x4 inverse = m.inverted(&invertible);
    const double flat = double(m(0, 0)) * double(m(1, 1)) - double(m(0, 1)) * double(m(1, 0));
    return invertible && flat != 0.0 && isFinite(m) && isFinite(inverse);
}

// The user-control transform that makes the whole local matrix come out as target.
Framework::Transform2D userControlFor(const QMatrix4x4& target, const QMatrix4x4& local,
                                      const QMatrix4x4& userControl)
{
    return Framework::Transform2D::fromMatrix(target * local.inverted() * userControl);
}

// A transform that shows the model: a flat placement of real numbers that does not shrink it to
// a point (a scale of 0 leaves no ratio of the view's axes, and hit tests and wind turn NaN).
bool showsModel(const Framework::Transform2D& t)
{
    return t.scale > 0.0f && std::isfinite(t.scale) && std::isfinite(t.rotation.radians()) &&
           std::isfinite(t.translation.x()) && std::isfinite(t.translation.y());
}

} // namespace

void Model::initCollaborationMatrix(QMatrix4x4 matrix)
{
    // The peer's depth is its own.
    matrix(2, 3) = 0.0f;
    if (!isPlacement(matrix))
    {
        qWarning() << "Invalid collaboration matrix!!" << matrix;
        return;
    }
    m_collaborationMatrix = matrix;
}

void Model::setCollaborationModel(int userNo, QMatrix4x4 matrix)
{
    initCollaborationMatrix(matrix);
    if (Framework::Physics* physics = this->physics())
        physics->setEnabled(false);
    m_permanentCollaborationUserNo = userNo;
    setCollaborationUserNo(userNo);
    setUpdateMode(UpdateMode::Remote);
    m_otherUserModel = true;
    setEventEnabled(false);
    // A peer's motions and expressions are the peer's to play.
    resetUiObjects();
}

void Model::setCollaborationMatrix(QMatrix4x4 matrix)
{
    // The peer's depth is its own.
    matrix(2, 3) = 0.0f;
    // A matrix that would collapse the model or holds no numbers moves nothing: the model keeps
    // its last good placement, and the next good matrix is measured from it. The stored matrix is
    // always a placement, so its inverse is sound.
    if (!isPlacement(matrix))
        return;
    const QMatrix4x4 target = localMatrix() * m_collaborationMatrix.inverted() * matrix;
    const Framework::Transform2D placed =
        userControlFor(target, localMatrix(), userControlTransform().matrix());
    if (!showsModel(placed))
        return;
    // Stored before the move, so that the peer's items, which follow the move at once, read the
    // new placement together with the new local matrix.
    m_collaborationMatrix = matrix;
    userControlTransform().set(placed, 0.0f, QEasingCurve::Linear);
}

void Model::setCollaborationMatrix(const QMatrix4x4& matrix, Framework::TrackingClock::TimePoint time)
{
    m_remoteMatrixBuffer.push(QList<float>(matrix.constData(), matrix.constData() + 16), time);
}

// ---- Placement and items --------------------------------------------------------------------

void Model::setMatrix(const QMatrix4x4& matrix)
{
    userControlTransform().set(userControlFor(matrix, localMatrix(), userControlTransform().matrix()), 0.0f,
                               QEasingCurve::Linear);
}

void Model::resetUserControlTransform(const QMatrix4x4& reference)
{
    const auto [transform, scale] = Framework::Transform2D::fromScaledMatrix(reference);
    Q_UNUSED(transform);
    const QMatrix4x4 neutral = Framework::Transform2D().scaledMatrix(scale);
    userControlTransform().set(Framework::Transform2D::fromMatrix(reference.inverted() * neutral), 0.0f,
                               QEasingCurve::Linear);
}

// ---- Physics --------------------------------------------------------------------------------

void Model::setPhysicsWeight(const QString& parameterId, float weight)
{
    Framework::Physics* physics = this->physics();
    Framework::Parameter* parameter = this->parameter(parameterId);
    if (physics == nullptr || parameter == nullptr)
    {
        qWarning() << "Failed to set physics weight! No physics!";
        return;
    }
    parameter->setPhysicsWeight(weight);
    vevoSettings()->setPhysicsWeight(physics->exportWeightValues());
}

void Model::setPhysicsWeight(float weight)
{
    if (Framework::Physics* physics = this->physics())
        physics->setWeight(weight);
    vevoSettings()->setPhysicsWeightWhole(weight);
}

void Model::setPhysicsEnabled(bool enabled)
{
    if (Framework::Physics* physics = this->physics())
        physics->setEnabled(enabled);
}

QVector2D Model::gravityFor(bool followsRotation, double angle)
{
    if (!followsRotation)
        return QVector2D(0.0f, -1.0f);
    return QVector2D(float(-std::sin(angle)), float(-std::abs(std::cos(angle))));
}

QVector2D Model::movementWind(const Framework::Transform2D& previous, const Framework::Transform2D& current)
{
    const float zoom = current.scale / previous.scale - 1.0f;
    const float turn = (current.rotation - previous.rotation).zeroNormalized().degrees() / 100.0f;
    return (current.translation - previous.translation) + QVector2D(1.0f, 1.0f) * zoom +
           QVector2D(1.0f, 1.0f) * turn;
}

std::optional<QVector2D> Model::breezeWind(qint64 utcMs, float direction, float strength)
{
    const qint64 k = utcMs / 2000;
    const double f = double(utcMs % 1000) / 1000.0;
    const float a = float(std::sin(double(k)));
    const float b = float(std::sin(double(k - 1)));
    const float c = float(0.38 * std::sin(2.0 * M_PI * f) + 0.62 * double(a) - double(direction));
    if (!(std::abs(a - b) < 0.92f) || !(strength > 0.0f))
        return std::nullopt;
    return QVector2D(0.5f * c * strength / 10.0f, 0.0f);
}

void Model::connectPhysicsReactions()
{
    if (physics() == nullptr)
        return;
    if (Settings* s = settings())
        connect(s, &Settings::physicsGravityChanged, this, &Model::followGravity, Qt::UniqueConnection);
    connect(this, &Framework::Model::worldMatrixChanged, this, &Model::windFromMovement,
            Qt::UniqueConnection);
    connect(this, &Framework::Model::modelTimeChanged, this, &Model::blowBreeze, Qt::UniqueConnection);
}

void Model::followGravity(bool on)
{
    Framework::Physics* physics = this->physics();
    if (physics == nullptr)
        return;
    double angle = 0.0;
    if (on)
    {
        const QLineF mapped = userControlTransform().matrix().toTransform().map(QLineF(0.0, 0.0, 1.0, 0.0));
        angle = qDegreesToRadians(mapped.angle());
    }
    physics->setGravity(gravityFor(on, angle));
}

void Model::windFromMovement()
{
    Framework::Physics* physics = this->physics();
    const Settings* s = settings();
    if (physics == nullptr || s == nullptr)
        return;
    const Framework::Transform2D current = Framework::Transform2D::fromScaledMatrix(mvpMatrix()).first;
    if (s->physicsGravity())
    {
        const float r = current.rotation.radians();
        physics->setGravity(QVector2D(std::sin(r), -std::abs(std::cos(r))));
    }
    if (s->physicsWind())
        physics->addWind(movementWind(m_lastWorldTransform, current));
    m_lastWorldTransform = current;
}

void Model::blowBreeze()
{
    Framework::Physics* physics = this->physics();
    const Settings* s = settings();
    if (physics == nullptr || s == nullptr || !s->windEnabled())
        return;
    const auto wind = breezeWind(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch(), s->windDirection(),
                                 s->windStrength());
    if (wind)
        physics->addWind(*wind);
}

} // namespace Tavrin::Selvo::Vevo
