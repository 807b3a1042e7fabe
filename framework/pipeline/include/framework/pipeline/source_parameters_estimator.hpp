#pragma once

// Turns the samples that several tracking inputs push at their own rates into one set of source
// values per frame. Each input's recent history is read with a Gaussian kernel around a
// lag-compensated time; the inputs are blended by push weight, freshness and history length
// (circular values on the circle), and small deviations are pulled toward the trend of the last
// two results, which steadies jitter without slowing large movements. Left and right eyes and
// brows may be synchronised on the way in; the camera and lip-sync mouth families fill in for
// each other on the way out. Times are milliseconds since the epoch of the system clock. GUI
// thread only.

#include "framework/pipeline/source_parameters.hpp"
#include "framework/pipeline/tracking_clock.hpp"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Tavrin::Selvo::Framework
{

class SourceParametersEstimator
{
public:
    // Per id: (weight, value).
    using Estimate = QHash<QString, std::pair<float, float>>;

    class Input
    {
    public:
        struct Sample
        {
            qint64 time = 0;
            float weight = 0.0f;
            float value = 0.0f;
        };

        // Non-finite values are left out like absent ones; a non-finite or negative weight
        // counts as 0.
        void push(qint64 time, const SourceParameters& values, float weight);
        // The input's estimate at time; moves delay when time lies outside the pushed span.
        Estimate get(qint64 time);
        // Milliseconds: the override, floored at 10 like the global duration, else the global
        // duration in whole milliseconds.
        float correctionDuration() const;
        // Whether a non-empty push ever reached the input (a push at time 0 counts).
        bool hasPushed() const { return timer.isValid(); }

        std::optional<qint64> correctionDurationOverride;
        int rate = 0;    // pushes in the last completed one-second window
        int counter = 0; // pushes in the current window
        qint64 windowStart = 0;
        qint64 delay = 0; // smoothed lag behind the prediction time
        qint64 lastTime = 0;
        ElapsedTimer timer; // restarted at each non-empty push
        // Per id in strictly increasing time, none older than a second before the latest push.
        QHash<QString, QList<Sample>> samples;

    private:
        // Queries lie within half a second of the last push, samples within a second before it.
        static constexpr std::size_t rememberedDistances = 2048;
        // The kernel by distance in whole milliseconds for a width, each computed once: every
        // frame reads the same few hundred distances for every id.
        double* kernel(double sigma);

        double m_kernelSigma = 0.0;
        std::vector<double> m_kernel; // by distance; negative where not computed yet
    };

    SourceParameters predict(qint64 time);

    // Process-wide, written by the application core from the user settings.
    static inline int inputCorrectionLevel = 100;
    static inline float blinkSync = 0.0f;
    static inline bool mouthToLipSync = false;
    // max(10, 3 x inputCorrectionLevel) milliseconds.
    static float correctionDuration();
    // inputCorrectionLevel / 1000: a share of a value's range.
    static float correctionDifference();

    // Created when the owner first indexes a name; removed by predict once silent.
    QMap<QString, Input> inputs;
    // The last results, oldest first, at most two.
    QList<SourceParameters> recentOutputs;
};

} // namespace Tavrin::Selvo::Framework
