#pragma once
// Waits, running the hub's frames, until a model's head has come back to rest after its tracking
// input went: the head's yaw source value near 0 and its angle parameter near its resting value.
#include "core/vevo_core.hpp"
#include "scene/model.hpp"

#include "framework/model/parameter.hpp"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace Tavrin::Selvo::Vevo::Testing
{

inline ::testing::AssertionResult headComesToRest(VevoCore& hub, const Model& model,
                                                  const Framework::Parameter& angleX, float resting,
                                                  int patienceMSecs)
{
    const bool rested = QTest::qWaitFor(
        [&]
        {
            hub.update(std::chrono::steady_clock::now());
            return std::abs(model.sourceValues().value("Yaw")) < 0.5f &&
                   std::abs(angleX.value() - resting) < 0.5f;
        },
        patienceMSecs);
    if (rested)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "yaw " << model.sourceValues().value("Yaw") << ", head angle "
                                         << angleX.value() << " against " << resting << " at rest";
}

} // namespace Tavrin::Selvo::Vevo::Testing
