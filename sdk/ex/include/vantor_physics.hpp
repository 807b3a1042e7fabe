#pragma once

// The model's physics as the application runs it: the SDK's simulation, plus
// a fixed-rate stepping of its own for files that give no rate, a weight per
// driven parameter and an overall weight (both pulling towards the default),
// and an on/off switch.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Physics/VantorPhysics.hpp"

namespace Vantor::Framework::Ex
{

class PhysicsEx
{
public:
    struct Deleter
    {
        void operator()(VantorPhysics* physics) const;
    };

    // One per output of the file, in file order.
    struct ParameterAdjuster
    {
        std::string id;
        // The model's parameter index; -1 until setupParameterIndex.
        std::int32_t index = -1;
        float weight = 1.0f;
        // The parameter's value after the last two steps of the fallback stepping.
        float previous = 0.0f;
        float current = 0.0f;
    };

    // Loads the file at once (see load); the bytes must not be empty.
    explicit PhysicsEx(std::string_view json);

    PhysicsEx(PhysicsEx&&) noexcept = default;
    PhysicsEx& operator=(PhysicsEx&&) noexcept = default;

    // Replaces the simulation. A file that does not parse changes nothing else,
    // so an object whose first load failed stays disabled and empty; the caller
    // tells by data() being null. The bytes must not be empty (a programming
    // error that stops the program).
    void load(std::string_view json);

    // Resolves the adjusters not resolved yet against model (not null). Must
    // run before the first update with that model.
    void setupParameterIndex(VantorModel* model);

    // One model update: the file's own rate when it has one; otherwise steps of
    // 1 / fallbackFps with the outputs interpolated between the last two steps
    // (no physics at all for fallbackFps <= 0). Then every driven parameter is
    // pulled towards its default by overall weight x its own weight.
    // Adjusters that setupParameterIndex has not resolved are left alone.
    void update(VantorModel* model, float deltaTimeSeconds, float fallbackFps);

    // Borrowed; null when the file did not load. For gravity, wind and Reset.
    VantorPhysics* data() const;

    std::optional<float> fps() const;
    std::vector<std::string> outputIds() const;
    std::size_t outputCount() const;

    void setWeight(float weight);
    void setWeightToAll(float weight);
    // Every adjuster of that parameter index.
    void setWeight(std::int32_t index, float weight);
    // The first adjuster's weight; 0 when none matches.
    float weight(std::int32_t index) const;
    float weight(std::string_view id) const;

    // The adjusters' weights in order, as the per-model settings store them.
    std::vector<float> exportWeightValues() const;
    // False, changing nothing, when the count differs from outputCount().
    bool importWeightValues(const std::vector<float>& values);

    float fixedTime() const;
    void setFixedTime(float fixedTime);

    void setEnabled(bool enabled);
    bool isEnabled() const;

    const std::vector<ParameterAdjuster>& adjusters() const;

private:
    std::unique_ptr<VantorPhysics, Deleter> m_physics;
    std::optional<float> m_fps;
    std::vector<std::string> m_outputIds;
    std::vector<ParameterAdjuster> m_adjusters;
    float m_fixedTime = 0.0f;
    float m_weight = 1.0f;
    bool m_enabled = false;
    float m_remainingTime = 0.0f;
};

} // namespace Vantor::Framework::Ex
