#pragma once
// The delta coding of collaboration frames. A sender's full record is two flat slot lists (int16
// slots for quantised values, counts and ids; float slots for tracking values and matrices); the
// creator sends what changed since it was last sent plus a rolling refresh window, so a receiver
// that lost frames or came late still has every slot within a bounded number of frames. The
// loader merges frames back into the full lists and tells when every slot has arrived since the
// record last changed shape. Plain values, one thread.

#include "collaboration/beam/frame_data.hpp"

#include <QBitArray>

#include <cstdint>
#include <vector>

namespace Tavrin::Selvo::Vevo::Collaboration
{

struct CommonData
{
    int64_t time = 0;
    Beam::FrameData::Type type = Beam::FrameData::None;
    uint8_t revision = 0;
    std::vector<int16_t> intValues;
    std::vector<float> floatValues;
};

// Milliseconds since the Unix epoch by the system clock, the time a frame carries.
int64_t currentFrameTime();

// A float within [min, max] onto the int16 range and back: min is -32768, max 32767, values
// outside are clamped and a value that is not a number gives min.
int16_t toInt16(float value, float min, float max);
float toFloat(int16_t value, float min, float max);

class FrameDataCreator
{
public:
    static constexpr int intWindow = 64;
    static constexpr int intBudget = 320;
    static constexpr int floatWindow = 8;
    // The single-precision machine epsilon: smaller float changes wait for the window.
    static constexpr float floatThreshold = 1.1920929e-7f;

    // The next frame of the record; the creator advances whether or not the frame is sent.
    Beam::FrameData create(const CommonData& data);

private:
    CommonData m_previous;
    int m_intCursor = 0;
    int m_floatCursor = 0;
};

class FrameDataLoader
{
public:
    // Merges one frame; whether every slot has arrived since the last reset. A frame whose value
    // lists do not match its masks is dropped whole.
    bool apply(const Beam::FrameData& frame);
    bool isValid() const { return m_intReady && m_floatReady; }
    void resetIntReady();
    void resetFloatReady();
    const CommonData& data() const { return m_data; }

private:
    CommonData m_data;
    bool m_intReady = false;
    bool m_floatReady = false;
    QBitArray m_intReadyBits;
    QBitArray m_floatReadyBits;
};

} // namespace Tavrin::Selvo::Vevo::Collaboration
