/*
 * Loads the model's physics into the user model and forwards weights, timing, gravity and wind to
 * it. Two levels can be absent: the physics state, which is empty before a load or after unusable
 * data, and the simulation inside it, which is null when reading failed. Weight, time and enable
 * calls check the first; gravity, wind and reset() go through simulationOf(), which checks both.
 * When the level is absent, setters do nothing and getters return zero, false or an empty result.
 */
#include "framework/model/physics.hpp"

#include "model_file_path.hpp"
#include "sdk_input.hpp"

#include <vantor_user_model.hpp>

#include <limits>
#include <string_view>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Vantor::Framework::VantorPhysics;

QVector2D toVector(const Vantor::Framework::VantorVector2& vector)
{
    return {vector.X, vector.Y};
}

Vantor::Framework::VantorVector2 fromVector(const QVector2D& vector)
{
    return {vector.x(), vector.y()};
}

// The simulation itself; null without a physics state or after a load that failed.
VantorPhysics* simulationOf(const Vantor::Framework::Ex::VantorUserModelEx& userModel)
{
    return userModel.physics ? userModel.physics->data() : nullptr;
}

} // namespace

Physics::Physics(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_userModel(userModel)
{
}

// Whatever the outcome, the previous physics is gone, because the state is dropped before the data
// is looked at. Failure is not reported; it shows in getters that return nothing.
void Physics::load(const QByteArray& data)
{
    auto& physics = m_userModel->physics;
    physics.reset();
    // The extension takes empty data for a programming error; for the model it is a file
    // that was not JSON, which the SDK could not have read either.
    if (data.isEmpty() || !fitsSdkReader(data) || !isJsonObject(data))
        return;
    physics.emplace(viewOf(data));
    // The state can exist without a simulation, so data() is tested before the simulation is tied
    // to the model's parameters.
    if (physics->data() != nullptr && m_userModel->model != nullptr)
        physics->setupParameterIndex(m_userModel->model);
}

QList<QString> Physics::outputIds() const
{
    QList<QString> ids;
    if (m_userModel->physics)
    {
        for (const std::string& id : m_userModel->physics->outputIds())
            ids.append(QString::fromStdString(id));
    }
    return ids;
}

void Physics::setWeight(float weight)
{
    if (m_userModel->physics)
        m_userModel->physics->setWeight(weight);
}

// Reports the first adjuster's weight for the whole state; the others are not compared with it.
float Physics::weight() const
{
    if (!m_userModel->physics || m_userModel->physics->adjusters().empty())
        return 0.0f;
    return m_userModel->physics->adjusters().front().weight;
}

void Physics::setWeightToAll(float weight)
{
    if (m_userModel->physics)
        m_userModel->physics->setWeightToAll(weight);
}

void Physics::setWeight(int parameterIndex, float weight)
{
    if (m_userModel->physics)
        m_userModel->physics->setWeight(static_cast<std::int32_t>(parameterIndex), weight);
}

// 0 is also the answer without physics, so it does not tell a zero weight from a missing state.
float Physics::weight(int parameterIndex) const
{
    return m_userModel->physics ? m_userModel->physics->weight(static_cast<std::int32_t>(parameterIndex))
                                : 0.0f;
}

float Physics::fixedTime() const
{
    return m_userModel->physics ? m_userModel->physics->fixedTime() : 0.0f;
}

void Physics::setFixedTime(float fixedTime)
{
    if (m_userModel->physics)
        m_userModel->physics->setFixedTime(fixedTime);
}

void Physics::setEnabled(bool enabled)
{
    if (m_userModel->physics)
        m_userModel->physics->setEnabled(enabled);
}

bool Physics::isEnabled() const
{
    return m_userModel->physics && m_userModel->physics->isEnabled();
}

std::vector<float> Physics::exportWeightValues() const
{
    return m_userModel->physics ? m_userModel->physics->exportWeightValues() : std::vector<float>();
}

// Without physics an empty list succeeds and a filled one fails. That matches
// exportWeightValues(), which gives an empty list in this state, so its result can be imported
// again.
bool Physics::importWeightValues(std::vector<float> values)
{
    if (!m_userModel->physics)
        return values.empty();
    return m_userModel->physics->importWeightValues(values);
}

// Taken from the model setting, not from the loaded state, so it is unaffected by a load that
// failed.
QString Physics::relativePath() const
{
    return relativeFilePath(m_userModel->modelSetting.physics);
}

QString Physics::path() const
{
    return modelFilePath(*m_userModel, m_userModel->modelSetting.physics);
}

QVector2D Physics::gravity() const
{
    const VantorPhysics* sdk = simulationOf(*m_userModel);
    return sdk != nullptr ? toVector(sdk->GetOptions().gravity) : QVector2D();
}

QVector2D Physics::wind() const
{
    const VantorPhysics* sdk = simulationOf(*m_userModel);
    return sdk != nullptr ? toVector(sdk->GetOptions().wind) : QVector2D();
}

void Physics::setGravity(const QVector2D& gravity)
{
    VantorPhysics* sdk = simulationOf(*m_userModel);
    if (sdk == nullptr)
        return;
    // The options are read, changed and written back as a whole, so that setting gravity keeps the
    // wind, and setWind() keeps the gravity.
    VantorPhysics::Options options = sdk->GetOptions();
    options.gravity = fromVector(gravity);
    sdk->SetOptions(options);
    // Emitted after each write, even if the value is the same, but not when there is no simulation
    // to write to.
    Q_EMIT gravityEdited(gravity);
}

void Physics::setWind(const QVector2D& wind)
{
    VantorPhysics* sdk = simulationOf(*m_userModel);
    if (sdk == nullptr)
        return;
    VantorPhysics::Options options = sdk->GetOptions();
    options.wind = fromVector(wind);
    sdk->SetOptions(options);
    Q_EMIT windEdited(wind);
}

// Adds to the current wind: (1, 0) plus (0.5, 2) gives (1.5, 2). Without a simulation nothing is
// stored, because setWind() returns early.
void Physics::addWind(const QVector2D& wind)
{
    setWind(this->wind() + wind);
}

// Resets the running simulation and keeps it loaded, unlike Pose::reset(), which drops the pose.
void Physics::reset()
{
    VantorPhysics* sdk = simulationOf(*m_userModel);
    if (sdk != nullptr)
        sdk->Reset();
}

} // namespace Tavrin::Selvo::Framework
