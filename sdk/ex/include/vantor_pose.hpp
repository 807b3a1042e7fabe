#pragma once

// The model's pose, stepped in whole milliseconds as the application's frame
// clock counts them.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Effect/VantorPose.hpp"

namespace Vantor::Framework::Ex
{

class PoseEx
{
public:
    struct Deleter
    {
        void operator()(VantorPose* pose) const;
    };

    explicit PoseEx(std::string_view json);

    // Replaces the held pose; bytes that do not parse leave none.
    void load(std::string_view json);

    // Without a pose both do nothing; with one they need a model. A negative
    // step counts as 0.
    void update(VantorModel* model, std::int64_t milliseconds);
    // Shows the first part of each group again.
    void reset(VantorModel* model);

    // Null when the file did not parse.
    VantorPose* data() const;

private:
    std::unique_ptr<VantorPose, Deleter> m_pose;
};

} // namespace Vantor::Framework::Ex
