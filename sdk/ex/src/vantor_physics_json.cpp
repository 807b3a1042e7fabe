#include "vantor_physics_json.hpp"

#include <algorithm>
#include <limits>

#include "VantorAllocation.hpp"
#include "vantor_assert.hpp"
#include "vantor_pointer.hpp"

namespace Vantor::Framework::Ex
{

void PhysicsJsonParser::Deleter::operator()(VantorPhysicsJson* json) const
{
    VtrDelete(json);
}

PhysicsJsonParser::PhysicsJsonParser(std::string_view json)
    : m_json(VTR_NEW VantorPhysicsJson(
          reinterpret_cast<const vtrByte*>(json.data()),
          json.size() <= std::numeric_limits<vtrUint32>::max() ? static_cast<vtrUint32>(json.size()) : 0u))
{
}

std::vector<std::string> PhysicsJsonParser::outputIds() const
{
    std::vector<std::string> ids;
    if (m_json == nullptr)
        return ids;
    // Meta's setting count is only the file's claim: walking a claim of two
    // billion would hang on a list of two. The simulation keeps just the
    // settings that are both claimed and present, and so does this list.
    const vtrInt32 settingCount = std::min(m_json->GetSubRigCount(), m_json->GetPhysicsSettingListSize());
    for (vtrInt32 i = 0; i < settingCount; ++i)
    {
        const vtrInt32 outputCount = m_json->GetOutputCount(i);
        for (vtrInt32 j = 0; j < outputCount; ++j)
        {
            const VantorId* id = m_json->GetOutputsDestinationId(i, j);
            VTR_EX_ASSERT(id, "vantor_physics_json");
            ids.push_back(toStdString(*id));
        }
    }
    return ids;
}

std::optional<float> PhysicsJsonParser::fps() const
{
    if (m_json == nullptr)
        return std::nullopt;
    const float fps = m_json->GetFps();
    if (fps == 0.0f)
        return std::nullopt;
    return fps;
}

} // namespace Vantor::Framework::Ex
