/*
 * Finds out which parameters move which drawables by trying them: analyzeDrawable puts one
 * parameter at a time on its key values, updates the model and compares every drawable with a copy
 * of its default state. toParameterDrawableInfo turns that list per drawable round into one per
 * parameter and leaves the pose alone. Both read through a VantorCoreEx of their own, whose
 * pointers show the new state after each Update. The probing moves the live model, so nothing else
 * may use it meanwhile.
 */
#include "vantor_analyzer.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Model/VantorModel.hpp"
#include "vantor_assert.hpp"
#include "vantor_core.hpp"

namespace Vantor::Framework::Ex
{

namespace
{

constexpr const char* kHeader = "vantor_analyzer";

// A drawable's state with every parameter at its default.
struct DefaultData
{
    // A copy is needed, because the array behind positionsPtr holds the probed shape after the
    // next Update.
    std::vector<vtrVector2> positions;
    float opacity = 0.0f;
    float drawOrder = 0.0f;

    void init(const VantorCoreDrawable& drawable)
    {
        const vtrVector2* current = drawable.positionsPtr();
        const std::int32_t vertices = drawable.vertexCount();
        positions.assign(current, current + (vertices > 0 ? vertices : 0));
        opacity = drawable.opacity();
        drawOrder = static_cast<float>(drawable.drawOrder());
    }

    // Exact float comparison: the smallest movement counts, and NaN always
    // differs. Compared element by element rather than as bytes, so that -0
    // and +0 are the same position.
    static bool areSpansEqual(const vtrVector2* a, std::size_t aCount, const vtrVector2* b,
                              std::size_t bCount)
    {
        if (aCount != bCount)
            return false;
        for (std::size_t i = 0; i < aCount; ++i)
        {
            if (!(a[i].x == b[i].x && a[i].y == b[i].y))
                return false;
        }
        return true;
    }

    // Reads the drawable's present state, so it needs init first and an Update after the last
    // parameter change.
    bool isDifferent(const VantorCoreDrawable& drawable) const
    {
        const std::int32_t vertices = drawable.vertexCount();
        if (!areSpansEqual(positions.data(), positions.size(), drawable.positionsPtr(),
                           static_cast<std::size_t>(vertices > 0 ? vertices : 0)))
            return true;
        if (!(drawable.opacity() == opacity))
            return true;
        return !(static_cast<float>(drawable.drawOrder()) == drawOrder);
    }
};

} // namespace

// A parameter with the keys -30, 0 and 30 and the default 0 costs two updates. The other
// parameters stay at their defaults, so a drawable that reacts only to two of them together is not
// listed.
std::vector<DrawableParameterInfo> analyzeDrawable(VantorModel& model)
{
    VantorCoreEx core(model.GetModel());
    const CoreContainer<VantorCoreParameter> parameters(&core);
    const CoreContainer<VantorCoreDrawable> drawables(&core);

    // The caller's pose survives the probing.
    std::vector<float> heldValues(core.parameters.values, core.parameters.values + core.parameters.count);

    std::vector<DefaultData> defaults(drawables.size());
    std::vector<DrawableParameterInfo> infos(drawables.size());
    // Every entry names its drawable, also in a model where nothing moves.
    for (const VantorCoreDrawable drawable : drawables)
        infos[drawable.index].id = drawable.id();

    for (const VantorCoreParameter parameter : parameters)
        parameter.setValue(parameter.defaultValue());
    model.Update();
    for (const VantorCoreDrawable drawable : drawables)
        defaults[drawable.index].init(drawable);

    for (const VantorCoreParameter parameter : parameters)
    {
        const float defaultValue = parameter.defaultValue();
        for (const float key : parameter.keyValues())
        {
            if (key == defaultValue)
                continue;
            // A key that cannot be put into the model cannot be probed.
            if (!std::isfinite(key))
                continue;
            // setValue clamps, so a key outside the parameter's range is probed at the limit
            // instead.
            parameter.setValue(key);
            model.Update();
            for (const VantorCoreDrawable drawable : drawables)
            {
                if (defaults[drawable.index].isDifferent(drawable))
                    infos[drawable.index].parameterIds.insert(parameter.id());
            }
        }
        // Put back before the next parameter is probed, so that a difference has one cause. The
        // next Update carries it into the drawables.
        parameter.setValue(defaultValue);
    }

    // Written directly, because setValue would clamp held values outside their range and refuse
    // non-finite ones.
    std::copy(heldValues.begin(), heldValues.end(), core.parameters.values);
    model.Update();
    return infos;
}

// If drawable A lists P1 and P2 and drawable B lists P2, the result gives P1 with A and P2 with A
// and B. A parameter that moves nothing still gets its entry, and the entries follow the model's
// parameter order.
std::vector<ParameterDrawableInfo>
toParameterDrawableInfo(VantorModel& model, const std::vector<DrawableParameterInfo>& drawables)
{
    VantorCoreEx core(model.GetModel());

    std::unordered_map<std::string_view, std::set<std::string_view>> moved;
    for (const DrawableParameterInfo& info : drawables)
    {
        for (const std::string_view parameterId : info.parameterIds)
        {
            // Checked inside the inner loop, so a drawable that nothing moves may have an empty
            // id.
            VTR_EX_REQUIRE(!info.id.empty(), kHeader);
            moved[parameterId].insert(info.id);
        }
    }

    std::vector<ParameterDrawableInfo> result;
    result.reserve(core.parameters.count);
    for (const VantorCoreParameter parameter : CoreContainer<VantorCoreParameter>(&core))
    {
        ParameterDrawableInfo info;
        info.id = parameter.id();
        VTR_EX_REQUIRE(!info.id.empty(), kHeader);
        if (const auto found = moved.find(info.id); found != moved.end())
            info.drawableIds = found->second;
        result.push_back(std::move(info));
    }
    return result;
}

} // namespace Vantor::Framework::Ex
