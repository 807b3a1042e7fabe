/*
 * Owns an SDK pose parsed from JSON and applies it to a model; without a parsed pose, update and
 * reset do nothing and data returns null.
 */
#include "vantor_pose.hpp"

#include <limits>

#include "vantor_assert.hpp"

namespace Vantor::Framework::Ex
{

void PoseEx::Deleter::operator()(VantorPose* pose) const
{
    VantorPose::Delete(pose);
}

PoseEx::PoseEx(std::string_view json)
{
    load(json);
}

void PoseEx::load(std::string_view json)
{
    // Nothing to parse in an empty file, and the reader takes a 32-bit size.
    if (json.empty() || json.size() > std::numeric_limits<vtrUint32>::max())
    {
        m_pose.reset();
        return;
    }
    // The new pose is created before reset deletes the old one. A null result also replaces it, so
    // a failed load leaves no pose.
    m_pose.reset(VantorPose::Create(reinterpret_cast<const vtrByte*>(json.data()),
                                    static_cast<vtrUint32>(json.size())));
}

void PoseEx::update(VantorModel* model, std::int64_t milliseconds)
{
    if (m_pose == nullptr)
        return;
    VTR_EX_ASSERT(model, "vantor_pose");
    // The SDK counts in seconds: 16 ms becomes 0.016.
    m_pose->UpdateParameters(model, static_cast<vtrFloat32>(milliseconds) / 1000.0f);
}

void PoseEx::reset(VantorModel* model)
{
    if (m_pose == nullptr)
        return;
    VTR_EX_ASSERT(model, "vantor_pose");
    m_pose->Reset(model);
}

VantorPose* PoseEx::data() const
{
    return m_pose.get();
}

} // namespace Vantor::Framework::Ex
