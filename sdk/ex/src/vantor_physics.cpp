#include "vantor_physics.hpp"

#include <cmath>
#include <limits>

#include "Id/VantorIdManager.hpp"
#include "Model/VantorModel.hpp"
#include "VantorFramework.hpp"
#include "vantor_assert.hpp"
#include "vantor_physics_json.hpp"

namespace Vantor::Framework::Ex
{

namespace
{

// Time not yet simulated is dropped past this, so that a long stall (a
// dragged window, a debugger) does not end in a burst of catch-up steps.
constexpr float MaximumRemainingSeconds = 5.0f;

// A bound on the steps of one update whatever rate the caller asks for: a
// rate far above any display's could otherwise stall the frame for seconds,
// or, once the step is below the float resolution of the remaining time,
// never finish. The same bound as the SDK's own stepping.
constexpr int MaximumStepsPerUpdate = 1200;

} // namespace

void PhysicsEx::Deleter::operator()(VantorPhysics* physics) const
{
    VantorPhysics::Delete(physics);
}

PhysicsEx::PhysicsEx(std::string_view json)
{
    load(json);
}

void PhysicsEx::load(std::string_view json)
{
    VTR_EX_ASSERT(!json.empty(), "vantor_physics");
    // The readers take a 32-bit size; a longer file could only be read cut short.
    if (json.size() > std::numeric_limits<vtrUint32>::max())
        return;
    VantorPhysics* physics = VantorPhysics::Create(reinterpret_cast<const vtrByte*>(json.data()),
                                                   static_cast<vtrUint32>(json.size()));
    if (physics == nullptr)
        return;
    m_physics.reset(physics);

    const PhysicsJsonParser parser(json);
    m_outputIds = parser.outputIds();
    m_adjusters.clear();
    for (const std::string& id : m_outputIds)
    {
        ParameterAdjuster adjuster;
        adjuster.id = id;
        m_adjusters.push_back(std::move(adjuster));
    }
    m_fps = parser.fps();
    m_enabled = true;
}

void PhysicsEx::setupParameterIndex(VantorModel* model)
{
    VTR_EX_ASSERT(model, "vantor_physics");
    VantorIdManager* ids = VantorFramework::GetIdManager();
    for (ParameterAdjuster& adjuster : m_adjusters)
    {
        if (adjuster.index < 0)
            adjuster.index = model->GetParameterIndex(ids->GetId(adjuster.id.c_str()));
    }
}

void PhysicsEx::update(VantorModel* model, float deltaTimeSeconds, float fallbackFps)
{
    if (m_physics == nullptr || !m_enabled)
        return;
    VTR_EX_ASSERT(model, "vantor_physics");

    if (m_fps.has_value())
    {
        m_physics->Evaluate(model, deltaTimeSeconds);
    }
    else if (fallbackFps > 0.0f)
    {
        const float step = 1.0f / fallbackFps;
        // A step that is not a positive number (an infinite rate) would never
        // use up the remaining time; a time that is not one would poison it.
        if (step > 0.0f && std::isfinite(deltaTimeSeconds) && deltaTimeSeconds > 0.0f)
            m_remainingTime += deltaTimeSeconds;
        if (m_remainingTime > MaximumRemainingSeconds)
            m_remainingTime = 0.0f;

        int steps = 0;
        while (step > 0.0f && m_remainingTime >= step)
        {
            if (steps == MaximumStepsPerUpdate)
            {
                m_remainingTime = 0.0f;
                break;
            }
            ++steps;
            m_physics->Evaluate(model, step);
            m_remainingTime -= step;
            for (ParameterAdjuster& adjuster : m_adjusters)
            {
                if (adjuster.index < 0)
                    continue;
                adjuster.previous = adjuster.current;
                adjuster.current = model->GetParameterValue(adjuster.index);
            }
        }

        const float alpha = step > 0.0f ? m_remainingTime / step : 0.0f;
        for (const ParameterAdjuster& adjuster : m_adjusters)
        {
            if (adjuster.index >= 0)
                model->SetParameterValue(adjuster.index,
                                         std::lerp(adjuster.previous, adjuster.current, alpha), 1.0f);
        }
    }

    const std::int32_t parameterCount = model->GetParameterCount();
    for (const ParameterAdjuster& adjuster : m_adjusters)
    {
        if (adjuster.index < 0)
            continue;
        // A parameter the model lacks lives in the SDK's side table, which starts
        // at 0 and has no default of its own: 0 serves as one.
        const float defaultValue =
            adjuster.index < parameterCount
                ? model->GetParameterDefaultValue(static_cast<vtrUint32>(adjuster.index))
                : 0.0f;
        const float value = model->GetParameterValue(adjuster.index);
        model->SetParameterValue(adjuster.index, std::lerp(defaultValue, value, m_weight * adjuster.weight),
                                 1.0f);
    }
}

VantorPhysics* PhysicsEx::data() const
{
    return m_physics.get();
}

std::optional<float> PhysicsEx::fps() const
{
    return m_fps;
}

std::vector<std::string> PhysicsEx::outputIds() const
{
    return m_outputIds;
}

std::size_t PhysicsEx::outputCount() const
{
    return m_outputIds.size();
}

void PhysicsEx::setWeight(float weight)
{
    m_weight = weight;
}

void PhysicsEx::setWeightToAll(float weight)
{
    for (ParameterAdjuster& adjuster : m_adjusters)
        adjuster.weight = weight;
}

void PhysicsEx::setWeight(std::int32_t index, float weight)
{
    for (ParameterAdjuster& adjuster : m_adjusters)
    {
        if (adjuster.index == index)
            adjuster.weight = weight;
    }
}

float PhysicsEx::weight(std::int32_t index) const
{
    for (const ParameterAdjuster& adjuster : m_adjusters)
    {
        if (adjuster.index == index)
            return adjuster.weight;
    }
    return 0.0f;
}

float PhysicsEx::weight(std::string_view id) const
{
    for (const ParameterAdjuster& adjuster : m_adjusters)
    {
        if (adjuster.id == id)
            return adjuster.weight;
    }
    return 0.0f;
}

std::vector<float> PhysicsEx::exportWeightValues() const
{
    std::vector<float> values;
    values.reserve(m_adjusters.size());
    for (const ParameterAdjuster& adjuster : m_adjusters)
        values.push_back(adjuster.weight);
    return values;
}

bool PhysicsEx::importWeightValues(const std::vector<float>& values)
{
    if (values.size() != m_adjusters.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        m_adjusters[i].weight = values[i];
    return true;
}

float PhysicsEx::fixedTime() const
{
    return m_fixedTime;
}

void PhysicsEx::setFixedTime(float fixedTime)
{
    m_fixedTime = fixedTime;
}

void PhysicsEx::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool PhysicsEx::isEnabled() const
{
    return m_enabled;
}

const std::vector<PhysicsEx::ParameterAdjuster>& PhysicsEx::adjusters() const
{
    return m_adjusters;
}

} // namespace Vantor::Framework::Ex
