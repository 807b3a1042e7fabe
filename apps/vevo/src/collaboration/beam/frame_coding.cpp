/*
 * Turns full slot lists into delta frames and folds such frames back into full lists. When
 * sending, select picks the slots of one kind, and the creator keeps each slot's last sent value
 * and a cursor between calls. When receiving, apply checks the frame, drops readiness when type or
 * revision differ, and lets merge write the values and tick off the slots that have arrived.
 * Frames merge in the order of the calls, as their times are not compared.
 */
#include "collaboration/beam/frame_coding.hpp"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Vevo::Collaboration
{
namespace
{

// Absolute differences: int slots by their full difference (up to 65535).
int difference(int16_t current, int16_t previous)
{
    return std::abs(int(current) - int(previous));
}
float difference(float current, float previous)
{
    return std::fabs(current - previous);
}

bool changed(int16_t current, int16_t previous)
{
    return difference(current, previous) > 0;
}
bool changed(float current, float previous)
{
    // A comparison with NaN is false, so a slot going to or from NaN counts as unchanged and waits
    // for the refresh window.
    return difference(current, previous) > FrameDataCreator::floatThreshold;
}

void setRange(QBitArray& mask, int from, int to)
{
    for (int i = from; i < to; ++i)
    {
        mask.setBit(i);
    }
}

// One slot kind of a frame: the refresh window from the cursor, then the changed slots, the
// largest changes first when there are more slots than the budget.
template <typename T>
void select(const std::vector<T>& current, std::vector<T>& previous, int& cursor, int window, int budget,
            QBitArray& mask, std::vector<T>& values)
{
    const int n = int(current.size());
    mask = QBitArray(n);
    // Added slots start at zero here and in merge, so an added slot that holds zero is no change
    // and reaches the receiver through the window.
    previous.resize(size_t(n), T());
    if (cursor >= n)
    {
        cursor = 0;
    }
    if (window < n)
    {
        // With 100 slots, a window of 64 and the cursor at 64, end is 128: slots 64 to 99 and 0 to
        // 27 are marked and the cursor moves to 28.
        int end = cursor + window;
        if (end > n)
        {
            setRange(mask, cursor, n);
            end -= n;
            setRange(mask, 0, end);
        }
        else
        {
            setRange(mask, cursor, end);
        }
        cursor = end;
        if (budget < n)
        {
            using Difference = decltype(difference(T(), T()));
            std::vector<std::pair<Difference, int>> candidates;
            for (int i = 0; i < n; ++i)
            {
                if (!mask.testBit(i) && changed(current[size_t(i)], previous[size_t(i)]))
                {
                    candidates.emplace_back(difference(current[size_t(i)], previous[size_t(i)]), i);
                }
            }
            // For ints this leaves 320 - 64 = 256 places beside the window. The budget must not be
            // below the window, or the cast to size_t would wrap to a huge count.
            const size_t take = std::min(size_t(budget - window), candidates.size());
            // A partition is enough, since the mask restores slot order. Changed slots left out
            // keep their old previous value, so their difference still counts in the next frame.
            std::nth_element(candidates.begin(), candidates.begin() + std::ptrdiff_t(take), candidates.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            for (size_t k = 0; k < take; ++k)
            {
                mask.setBit(candidates[k].second);
            }
        }
        else
        {
            for (int i = 0; i < n; ++i)
            {
                if (!mask.testBit(i) && changed(current[size_t(i)], previous[size_t(i)]))
                {
                    mask.setBit(i);
                }
            }
        }
    }
    else
    {
        mask.fill(true);
    }
    values.clear();
    values.reserve(size_t(mask.count(true)));
    for (int i = 0; i < n; ++i)
    {
        if (mask.testBit(i))
        {
            values.push_back(current[size_t(i)]);
            // Only sent slots are updated, so previous holds what a receiver of every frame has.
            previous[size_t(i)] = current[size_t(i)];
        }
    }
}

// One slot kind of a frame into the merged record: a new slot count starts collecting afresh.
template <typename T>
void merge(const QBitArray& changes, const std::vector<T>& values, std::vector<T>& merged,
           QBitArray& readyBits, bool& ready, void (FrameDataLoader::*reset)(), FrameDataLoader& loader)
{
    const qsizetype n = changes.size();
    if (n != qsizetype(merged.size()))
    {
        (loader.*reset)();
        merged.resize(size_t(n), T());
        readyBits = QBitArray(n);
    }
    if (!ready)
    {
        if (readyBits.size() < n)
        {
            readyBits.resize(n);
        }
        readyBits |= changes;
        // A kind with no slots has no missing bit and is ready at once.
        ready = readyBits.count(false) == 0;
    }
    size_t next = 0;
    for (qsizetype j = 0; j < n; ++j)
    {
        if (changes.testBit(j))
        {
            merged[size_t(j)] = values[next++];
        }
    }
}

} // namespace

int64_t currentFrameTime()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() / 1000;
}

int16_t toInt16(float value, float min, float max)
{
    float x = (value - min) / (max - min);
    x = std::isnan(x) ? 0.0f : qBound(0.0f, x, 1.0f);
    const float y = x * 65535.0f - 32768.0f;
    // Clamping keeps y within int16. The middle is not exact: 0.5 in [0, 1] gives y = -0.5, which
    // rounds away from zero to -1 and reads back as about 0.49999.
    return int16_t(std::round(y));
}

float toFloat(int16_t value, float min, float max)
{
    return float(int(value) + 32768) / 65535.0f * (max - min) + min;
}

Beam::FrameData FrameDataCreator::create(const CommonData& data)
{
    Beam::FrameData frame;
    frame.time = data.time;
    frame.type = data.type;
    frame.revision = data.revision;
    select(data.intValues, m_previous.intValues, m_intCursor, intWindow, intBudget, frame.intChanges,
           frame.intValues);
    select(data.floatValues, m_previous.floatValues, m_floatCursor, floatWindow,
           std::numeric_limits<int>::max(), frame.floatChanges, frame.floatValues);
    return frame;
}

bool FrameDataLoader::apply(const Beam::FrameData& frame)
{
    // Checked before anything is written: merge takes one value per set bit and would read past a
    // shorter list.
    if (qsizetype(frame.intValues.size()) != frame.intChanges.count(true) ||
        qsizetype(frame.floatValues.size()) != frame.floatChanges.count(true))
    {
        return isValid();
    }
    m_data.time = frame.time;
    // The same slot number may now mean something else, so every slot must arrive again; the old
    // values stay in place meanwhile.
    if (frame.type != m_data.type || frame.revision != m_data.revision)
    {
        resetIntReady();
        resetFloatReady();
    }
    m_data.type = frame.type;
    m_data.revision = frame.revision;
    merge(frame.intChanges, frame.intValues, m_data.intValues, m_intReadyBits, m_intReady,
          &FrameDataLoader::resetIntReady, *this);
    merge(frame.floatChanges, frame.floatValues, m_data.floatValues, m_floatReadyBits, m_floatReady,
          &FrameDataLoader::resetFloatReady, *this);
    return isValid();
}

void FrameDataLoader::resetIntReady()
{
    m_intReady = false;
    m_intReadyBits = QBitArray();
}

void FrameDataLoader::resetFloatReady()
{
    m_floatReady = false;
    m_floatReadyBits = QBitArray();
}

} // namespace Tavrin::Selvo::Vevo::Collaboration
