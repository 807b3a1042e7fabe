#pragma once

// Motion sync of one model: audio in as raw bytes of 32-bit float samples, mouth
// parameters out, once per frame.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "MotionSync/VantorMotionSyncAudioBuffer.hpp"

namespace Vantor::Framework
{
class VantorModel;
namespace MotionSync
{
class VantorMotionSync;
}
} // namespace Vantor::Framework

namespace Vantor::Framework::Ex
{

// Owns the SDK's motion sync and the audio ring buffer that feeds it. Built in
// place in its owner and never copied: the motion sync keeps the address of
// the buffer. Every operation is safe to call whether or not the settings were
// usable; without a motion sync, update does nothing.
class MotionSyncEx
{
public:
    struct Deleter
    {
        void operator()(MotionSync::VantorMotionSync* motionSync) const;
    };

    // The audio rates the engine analyses, in Hz.
    static constexpr std::int32_t MinimumSampleRate = 16000;
    static constexpr std::int32_t MaximumSampleRate = 128000;

    // basePath is the folder holding the engine folder "motionsync_core", with
    // a trailing separator. buffer must not be empty.
    MotionSyncEx(VantorModel* model, std::string_view buffer, const std::string& basePath);
    ~MotionSyncEx();

    MotionSyncEx(const MotionSyncEx&) = delete;
    MotionSyncEx& operator=(const MotionSyncEx&) = delete;

    // Creates the motion sync from the settings file's bytes at the current
    // audio rate, replacing any earlier one, and sizes the buffer to four
    // seconds of audio. An empty buffer stops the program (vantor_motionsync).
    void load(VantorModel* model, std::string_view buffer, const std::string& basePath);

    // Analyses what is due and writes the mouth parameters; the caller checks
    // enabled first.
    void update(VantorModel* model, std::chrono::milliseconds duration);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Applies to samples added afterwards; not clamped.
    float scale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }

    std::int32_t sampleRate() const { return m_sampleRate; }

    // The audio rate of the samples that follow, in Hz. A new rate gives the
    // engine a context at that rate and empties the buffer, resized to four
    // seconds of it; the analysis rate of the settings stays. A rate outside
    // MinimumSampleRate to MaximumSampleRate, or one the engine refuses, is
    // ignored with a warning in the SDK log.
    void setSampleRate(std::int32_t sampleRate);

    // Appends the whole 32-bit floats of bytes (native byte order), each times
    // the scale; trailing bytes are ignored. A full buffer drops its oldest
    // samples.
    void setSoundBuffer(std::span<const std::byte> bytes);

    void clearSoundBuffer();

    const MotionSync::VantorMotionSyncAudioBuffer<float>& soundBuffer() const { return m_soundBuffer; }

    // Null when the settings were unusable.
    MotionSync::VantorMotionSync* motionSync() const { return m_motionSync.get(); }

private:
    // Sizes the buffer for the current rate and attaches it to processor 0.
    void attachSoundBuffer();

    std::int32_t m_sampleRate = 48000;
    std::int32_t m_bitDepth = 32;
    MotionSync::VantorMotionSyncAudioBuffer<float> m_soundBuffer;
    bool m_enabled = false;
    float m_scale = 1.0f;
    // Declared after the buffer, which it points to, so that it goes first.
    std::unique_ptr<MotionSync::VantorMotionSync, Deleter> m_motionSync;
};

} // namespace Vantor::Framework::Ex
