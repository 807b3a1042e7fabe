/*
 * Turns the landmarks of a frame into head pose, position, brow, eye, gaze and mouth values.
 * update() runs the tracker and stores the landmarks with the head's centre and axes, and the
 * measures read that state until the next update(). The blink and mouth measures also feed
 * histogram samplers, whose peaks serve as the user's own reference levels. They do so although
 * they are const, since the state lies behind a shared pointer, so the number of calls per frame
 * decides how fast calibration proceeds. Full samplers freeze, and only those are exported as
 * JSON.
 */
#include "face_mesh.hpp"

#include "geometry.hpp"
#include "library/mediapipe.hpp"

#include <QDebug>
#include <QJsonArray>
#include <QSharedPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Tavrin::Selvo::MediaPipe
{

namespace
{

// Row N - 1 of Pascal's triangle, used as a bell-shaped smoothing kernel. N = 7 gives 1, 6, 15,
// 20, 15, 6, 1.
template <std::size_t N> struct PascalTriangle
{
    constexpr PascalTriangle()
    {
        weights[0] = 1;
        for (std::size_t row = 1; row < N; ++row)
        {
            // Runs from right to left so that weights[i - 1] still holds the previous row's value
            // when it is added.
            for (std::size_t i = row; i > 0; --i)
            {
                weights[i] += weights[i - 1];
            }
        }
    }
    constexpr int operator[](std::size_t i) const { return weights[i]; }
    std::array<int, N> weights{};
};

// The middle weights of the two kernels in use, for a Half of 3 and of 5.
static_assert(PascalTriangle<7>()[3] == 20 && PascalTriangle<11>()[5] == 252);

// A weighted histogram over 0 to 1 that freezes after `limit` samples.
template <int Bins, int Half> class Sampler
{
public:
    explicit Sampler(int limit) : limit(limit) {}
    virtual ~Sampler() = default;

    virtual void append(float value)
    {
        // Reset before the check for a full sampler, so justFilled() holds only until the next
        // append.
        appended = false;
        if (full())
        {
            return;
        }
        // Counts a sample even when it lies outside the bins, so such values also bring the
        // sampler closer to its limit.
        ++count;
        // Values far outside the bins add nothing; leaving them out also keeps the conversion
        // to int defined.
        const float scaled = value * float(Bins);
        if (scaled > -float(2 * Half + 2) && scaled < float(Bins + 2 * Half + 2))
        {
            static constexpr PascalTriangle<2 * Half + 1> kernel;
            // Spreads the sample over its neighbours so that the peak is less jumpy. With 256 bins
            // and Half = 3, the value 0.5 adds 1, 6, 15, 20, 15, 6, 1 to bins 125 to 131; parts
            // beyond either end are dropped.
            for (int k = -Half; k <= Half; ++k)
            {
                const int b = int(value * float(Bins) + float(k));
                if (b >= 0 && b < Bins)
                {
                    histogram[std::size_t(b)] += kernel[std::size_t(k + Half)];
                }
            }
        }
        appended = true;
    }

    static int bins() { return Bins; }
    void clear()
    {
        histogram.fill(0);
        count = 0;
        appended = false;
    }
    bool full() const { return count >= limit; }
    bool justFilled() const { return appended && full(); }

    // The first largest bin among the first `end` bins; 0 when there are none.
    int peakBin(int end = Bins) const
    {
        end = std::min(end, Bins);
        return end <= 0
                   ? 0
                   : int(std::max_element(histogram.begin(), histogram.begin() + end) - histogram.begin());
    }

    int limit;
    std::array<int, Bins> histogram{};
    int count = 0;
    bool appended = false;
};

// A sampler whose derived values (Derived::updateProperty) follow every tenth sample.
template <int Half, class Derived> class LearningSampler : public Sampler<256, Half>
{
public:
    using Sampler<256, Half>::Sampler;

    void append(float value) override
    {
        this->appended = false;
        if (this->full())
        {
            return;
        }
        Sampler<256, Half>::append(value);
        // The limits in use, 900 and 60, are multiples of ten, so the sample that fills a sampler
        // also refreshes its derived values.
        if (this->count % 10 == 0)
        {
            static_cast<Derived*>(this)->updateProperty();
        }
    }
};

// Learns one eye's open and closed ratios of lid gap to eye width, and maps a ratio to a blink
// value.
class BlinkSampler : public LearningSampler<3, BlinkSampler>
{
public:
    BlinkSampler() : LearningSampler(900) {}

    // The most frequent ratio is the open eye; the most frequent one below half of it, widened
    // by a fifth, the closed eye.
    void updateProperty()
    {
        // With the highest peak at bin 80, open is 0.3125. The search for the closed eye then
        // covers bins 0 to 39, and a peak at bin 32 gives 0.125 × 1.2 = 0.15.
        const int p = peakBin();
        open = float(p) / 256.0f;
        const int q = peakBin(p / 2);
        closed = float(double(q) / 256.0 * 1.2);
    }

    float calc(float ratio) const
    {
        // Keeps the division below from a zero or negative span, for example when both peaks lie
        // in bin 0.
        if (closed >= open)
        {
            return 1.0f;
        }
        // t is 0 at the open level and 1 at the closed one. Values within 0.25 of open give 0,
        // which hides small lid movements; beyond that the result starts from 0 without a jump.
        // With open 0.4 and closed 0.2, a ratio of 0.2 gives 1, 0.3 gives about 0.33, and a wide
        // eye at 0.5 gives -0.75.
        const float t = 1.0f - (ratio - closed) / (open - closed);
        if (t < -0.25f)
        {
            return (t + 0.25f) * 3.0f;
        }
        if (t > 0.25f)
        {
            return (t - 0.25f) / 0.75f;
        }
        return 0.0f;
    }

    float open = 0.4f;
    float closed = 0.2f;
};

// Learns the most frequent value of a mouth ratio, taken as the resting mouth, from 60 samples.
class MouthSampler : public LearningSampler<5, MouthSampler>
{
public:
    MouthSampler() : LearningSampler(60) {}

    void updateProperty() { peak = float(peakBin()) / 256.0f; }

    float peak = 0.5f;
};

// A ratio that the measures may use: a zero divisor or a degenerate face gives none.
bool usable(float ratio)
{
    return std::isfinite(ratio);
}

} // namespace

class FaceMeshImpl
{
public:
    // May be null; update() then treats the frame as one without a face.
    QSharedPointer<mediapipe::FaceMesh> tracker{mediapipe::FaceMesh::Create()};
    bool detected = false;
    const mediapipe::Landmark* landmarks = nullptr;
    std::uint64_t landmarkCount = 0;
    QVector3D center;
    QVector3D up;
    QVector3D side;
    BlinkSampler blinkLeftSampler;
    BlinkSampler blinkRightSampler;
    MouthSampler mouthOpenSampler;
    MouthSampler mouthSpreadPosSampler;
    MouthSampler mouthSpreadNegSampler;
    // The frames in packed RGB888 for the library, written again for each frame.
    std::vector<unsigned char> packed;

    QVector3D at(std::uint64_t i) const
    {
        // Indices past the end give the zero vector. After a failed frame the count is 0, so the
        // old `landmarks` pointer is not read.
        if (i >= landmarkCount)
        {
            return {};
        }
        return {landmarks[i].x, landmarks[i].y, landmarks[i].z};
    }
    float distance(std::uint64_t a, std::uint64_t b) const { return at(a).distanceToPoint(at(b)); }

    float browY(int browA, int browB, int cornerA, int cornerB) const
    {
        if (!detected)
        {
            return 2.5f;
        }
        const QVector3D brow = (at(browA) + at(browB)) / 2.0f;
        const QVector3D eye = (at(cornerA) + at(cornerB)) / 2.0f;
        // Dividing by the eye width cancels the face's size in the picture. A brow 0.05 from the
        // eye's centre over an eye 0.04 wide gives 2.5, the same as the fallback.
        const float value = 2.0f * brow.distanceToPoint(eye) / distance(cornerA, cornerB);
        return usable(value) ? value : 2.5f;
    }

    float blink(BlinkSampler& sampler, int upper, int lower, int cornerA, int cornerB) const
    {
        if (!detected)
        {
            return 0.0f;
        }
        const float ratio = distance(upper, lower) / distance(cornerA, cornerB);
        // Checked before the append, so a degenerate frame neither counts as a sample nor shifts
        // the learned levels.
        if (!usable(ratio))
        {
            return 0.0f;
        }
        sampler.append(ratio);
        return sampler.calc(ratio);
    }

    // The iris offsets from the two eye centres over the eye widths.
    QVector2D gaze() const
    {
        const QVector3D c1 = (at(133) + at(33)) / 2.0f;
        const float w1 = distance(133, 33);
        const QVector3D c2 = (at(362) + at(263)) / 2.0f;
        const float w2 = distance(362, 263);
        const QVector3D l1 = at(468);
        const QVector3D l2 = at(473);
        // Adds both eyes' offsets, so irises 0.1 eye widths off centre in both directions give 0.4
        // for x and 0.8 for y.
        const QVector2D value(2.0f * ((l1.x() - c1.x()) / w1 + (l2.x() - c2.x()) / w2),
                              4.0f * ((l1.y() - c1.y()) / w1 + (l2.y() - c2.y()) / w2));
        return usable(value.x()) && usable(value.y()) ? value : QVector2D();
    }

    std::array<MouthSampler*, 3> mouthSamplers()
    {
        // The order must match the `index` values of the mouth entries in histogramKeys.
        return {&mouthOpenSampler, &mouthSpreadPosSampler, &mouthSpreadNegSampler};
    }
};

namespace
{

struct HistogramKey
{
    const char* key;
    bool blink;
    int index; // among the blink or the mouth samplers
};

// The calibration JSON's keys in their order.
constexpr std::array<HistogramKey, 5> histogramKeys{{{"blinkLeftHistogram", true, 0},
                                                     {"blinkRightHistogram", true, 1},
                                                     {"mouthOpenHistogram", false, 0},
                                                     {"mouthSpreadPosHistogram", false, 1},
                                                     {"mouthSpreadNegHistogram", false, 2}}};

// Calls `visit(key, sampler)` for each sampler in the order of the keys.
template <class Visit> bool forEachSampler(FaceMeshImpl& impl, Visit visit)
{
    for (const HistogramKey& entry : histogramKeys)
    {
        // The two branches pass different sampler types, so `visit` must be generic and return
        // bool for both.
        const bool goOn =
            entry.blink ? visit(entry.key, entry.index == 0 ? impl.blinkLeftSampler : impl.blinkRightSampler)
                        : visit(entry.key, *impl.mouthSamplers()[std::size_t(entry.index)]);
        if (!goOn)
        {
            return false;
        }
    }
    return true;
}

} // namespace

void setDataPath(const std::string& path)
{
    mediapipe::setDataPath(path.data(), int(path.size()));
}

FaceMesh::FaceMesh() : impl(std::make_shared<FaceMeshImpl>()) {}

void FaceMesh::update(QImage image)
{
    updateFromImage(*this, image, impl->packed);
}

void FaceMesh::update(unsigned char* rgb, int width, int height)
{
    FaceMeshImpl& d = *impl;
    // On failure the centre and axes keep their earlier values, which is why the pose and position
    // measures test `detected` first.
    if (!d.tracker || !d.tracker->process(rgb, width, height))
    {
        d.detected = false;
        d.landmarkCount = 0;
        return;
    }
    d.detected = d.tracker->landmarks(&d.landmarks, &d.landmarkCount);
    if (!d.detected)
    {
        d.landmarkCount = 0;
        return;
    }
    // Moves the mean of six outline points away from landmark 1. The weights 1.6 and -0.6 sum to
    // 1, so the centre shifts exactly as the face does: a mean x of 0.50 with landmark 1 at 0.55
    // gives 0.47.
    d.center = ((d.at(10) + d.at(152)) + (d.at(21) + d.at(172)) + (d.at(251) + d.at(397))) / 6.0f * 1.6f -
               0.6f * d.at(1);
    d.up = (d.at(10) - d.at(152)) + (d.at(21) - d.at(172)) + (d.at(251) - d.at(397));
    d.up.normalize();
    d.side = (d.at(21) - d.at(251)) + (d.at(172) - d.at(397));
    d.side.normalize();
}

bool FaceMesh::detected() const
{
    return impl->detected;
}

QVector3D FaceMesh::landmark(int index) const
{
    // A negative index becomes a huge unsigned one, so it too gives the zero vector.
    return impl->at(std::uint64_t(std::int64_t(index)));
}

std::uint64_t FaceMesh::landmarkSize() const
{
    return impl->landmarkCount;
}

float FaceMesh::pitch() const
{
    // Image y grows downwards, so an upright head has `up` near (0, -1, 0). The negation turns
    // that into (1, 0), the direction of no tilt.
    return impl->detected ? angle(QVector2D(-impl->up.y(), impl->up.z())) : 0.0f;
}

float FaceMesh::yaw() const
{
    return impl->detected ? angle(QVector2D(-impl->side.x(), impl->side.z())) : 0.0f;
}

float FaceMesh::roll() const
{
    return impl->detected ? angle(QVector2D(-impl->up.y(), -impl->up.x())) : 0.0f;
}

float FaceMesh::x() const
{
    return impl->detected ? impl->center.x() : 0.5f;
}

float FaceMesh::y() const
{
    return impl->detected ? impl->center.y() : 0.5f;
}

float FaceMesh::z() const
{
    if (!impl->detected)
    {
        return 3.0f;
    }
    // Averages the lengths of both sides of the face, so that a turn of the head affects the size
    // less. A mean of 0.25 gives 4.
    const float d = (impl->distance(21, 172) + impl->distance(251, 397)) / 2.0f;
    return d == 0.0f ? 3.0f : 1.0f / d;
}

float FaceMesh::browYLeft() const
{
    return impl->browY(52, 65, 133, 33);
}

float FaceMesh::browYRight() const
{
    return impl->browY(282, 295, 362, 263);
}

float FaceMesh::blinkLeft() const
{
    return impl->blink(impl->blinkLeftSampler, 159, 145, 133, 33);
}

float FaceMesh::blinkRight() const
{
    return impl->blink(impl->blinkRightSampler, 386, 374, 362, 263);
}

float FaceMesh::eyeLookX() const
{
    return impl->detected ? impl->gaze().x() : 0.0f;
}

float FaceMesh::eyeLookY() const
{
    return impl->detected ? impl->gaze().y() : 0.0f;
}

float FaceMesh::mouthOpen() const
{
    FaceMeshImpl& d = *impl;
    if (!d.detected)
    {
        return 0.0f;
    }
    const float v = 2.0f * d.distance(13, 14) / d.distance(48, 278);
    if (!usable(v))
    {
        return 0.0f;
    }
    // The sample goes in before the peak is read, so every tenth one while learning already
    // affects its own result.
    d.mouthOpenSampler.append(v);
    return v - d.mouthOpenSampler.peak;
}

float FaceMesh::mouthSpread() const
{
    FaceMeshImpl& d = *impl;
    if (!d.detected)
    {
        return 0.0f;
    }
    const float f = d.distance(48, 278);
    float s = d.distance(78, 308) / f;
    float n = std::max(d.distance(57, 78), d.distance(287, 308)) / f;
    // Both ratios are tested before either append, so a frame reaches both samplers or neither.
    if (!usable(s) || !usable(n))
    {
        return 0.0f;
    }
    // The width ratio can exceed 1 but the bins cover 0 to 1, so half of it is stored and the peak
    // is doubled again. At rest, s = 1.6 is stored as 0.8 and peaks at bin 204, a resting width of
    // about 1.594.
    d.mouthSpreadPosSampler.append(s / 2.0f);
    s = s - 2.0f * d.mouthSpreadPosSampler.peak;
    d.mouthSpreadNegSampler.append(n);
    n = n - d.mouthSpreadNegSampler.peak;
    // A dead band of 0.03 keeps small jitter at 0. With the resting width 1.594, s = 1.8 leaves
    // 0.176 and yields about 0.88, while n rising 0.1 above its own peak takes away 0.35.
    s = s - 0.03f;
    n = n - 0.03f;
    float acc = 0.0f;
    if (s >= 0.0f)
    {
        acc = acc + s;
    }
    if (n >= 0.0f)
    {
        acc = acc - n;
    }
    return 5.0f * acc;
}

void FaceMesh::calibrate() const
{
    forEachSampler(*impl,
                   [](const char*, auto& sampler)
                   {
                       // Empties the histogram and count only; the derived levels stay in use
                       // until the tenth new sample replaces them.
                       sampler.clear();
                       return true;
                   });
}

void FaceMesh::importJson(const QJsonObject& json)
{
    if (json.isEmpty())
    {
        return;
    }
    forEachSampler(*impl,
                   [&json](const char* key, auto& sampler)
                   {
                       const QJsonValue value = json.value(QLatin1String(key));
                       if (!value.isArray())
                       {
                           // A missing key leaves its sampler as it is and lets the others load.
                           return true;
                       }
                       const QJsonArray array = value.toArray();
                       if (array.size() != sampler.bins())
                       {
                           qWarning().noquote()
                               << QStringLiteral("Invalid %1 size").arg(QLatin1String(key)) << array.size();
                           return false;
                       }
                       // Also resets `appended`, so an import does not make isJsonChanged() answer
                       // true.
                       sampler.clear();
                       for (int i = 0; i < sampler.bins(); ++i)
                       {
                           sampler.histogram[std::size_t(i)] = array.at(i).toInt(0);
                       }
                       // Marks the sampler as full, which freezes the imported histogram. No later
                       // append will refresh the derived values, so they are computed here, after
                       // the bins are filled.
                       sampler.count = sampler.limit;
                       sampler.updateProperty();
                       return true;
                   });
}

QJsonObject FaceMesh::exportJson() const
{
    QJsonObject json;
    forEachSampler(*impl,
                   [&json](const char* key, auto& sampler)
                   {
                       // A sampler still learning is left out, because importJson() would freeze
                       // its partial histogram as finished.
                       if (sampler.full())
                       {
                           QJsonArray array;
                           for (int bin : sampler.histogram)
                           {
                               array.append(QJsonValue(bin));
                           }
                           json.insert(QLatin1String(key), array);
                       }
                       return true;
                   });
    return json;
}

// The answer turns false again with the filled sampler's next append, so ask after a frame's
// measures and before those of the next.
bool FaceMesh::isJsonChanged() const
{
    // forEachSampler stops at the first sampler that answers false.
    return !forEachSampler(*impl, [](const char*, auto& sampler) { return !sampler.justFilled(); });
}

void FaceMesh::getHistogram(int** data, int* bins) const
{
    *data = impl->mouthSpreadNegSampler.histogram.data();
    *bins = impl->mouthSpreadNegSampler.bins();
}

} // namespace Tavrin::Selvo::MediaPipe
