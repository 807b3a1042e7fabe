#pragma once

// Makes a model blink by itself: the frame's eye-open values are overwritten with a blink curve,
// open between blinks, a 300 ms single blink or now and then a 450 ms double blink, at random
// intervals scaled by a frequency. A fast turn of the head starts a blink early. The intervals
// come from one process-wide generator, securely seeded, that a test may seed again (Qt refuses
// to reseed its own global one). Times are milliseconds since the epoch of the system clock, as
// the estimator's. GUI thread only.

#include "framework/pipeline/source_parameters.hpp"

#include <QRandomGenerator>
#include <QtGlobal>

namespace Tavrin::Selvo::Framework
{

class AutoBlinker
{
public:
    // Writes both eye-open values and may remove the gaze values of closing eyes.
    void update(SourceParameters& values, qint64 time);

    // Process-wide, written by the application core from the user settings. A frequency that is
    // not a positive finite number switches the blinker off.
    static inline float frequency = 0.5f;
    // Blink only while the frame carries no eye-open value.
    static inline bool enableIfNoTracking = false;
    // The generator every blinker draws its intervals and blink kinds from.
    static QRandomGenerator& random();

    qint64 cycleStart = 0; // 0 after the blinker was switched off
    qint64 interval = 0;   // from the cycle start to the next blink
    bool doubleBlink = false;
    float lastYaw = 0.0f;
    qint64 lastYawTime = 0;
};

} // namespace Tavrin::Selvo::Framework
