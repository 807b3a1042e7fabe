#include "vantor_motionsync.hpp"

#include <cstring>
#include <vector>

#include "MotionSync/VantorMotionSync.hpp"
#include "Type/vtrString.hpp"
#include "Utils/VantorDebug.hpp"
#include "vantor_assert.hpp"

namespace Vantor::Framework::Ex
{

void MotionSyncEx::Deleter::operator()(MotionSync::VantorMotionSync* motionSync) const
{
    MotionSync::VantorMotionSync::Delete(motionSync);
}

MotionSyncEx::MotionSyncEx(VantorModel* model, std::string_view buffer, const std::string& basePath)
{
    load(model, buffer, basePath);
}

// The motion sync goes first (member order): it closes its processors while
// the buffer it reads from still exists.
MotionSyncEx::~MotionSyncEx() = default;

void MotionSyncEx::load(VantorModel* model, std::string_view buffer, const std::string& basePath)
{
    VTR_EX_ASSERT(!buffer.empty(), "vantor_motionsync");
    // The settings file is small; a size beyond 32 bits is not one.
    VTR_EX_ASSERT(buffer.size() <= 0xFFFFFFFFu, "vantor_motionsync");

    m_motionSync.reset(MotionSync::VantorMotionSync::Create(
        model, reinterpret_cast<const vtrByte*>(buffer.data()), static_cast<vtrUint32>(buffer.size()),
        m_sampleRate, vtrString(basePath.c_str(), static_cast<vtrInt32>(basePath.size()))));
    if (m_motionSync)
        attachSoundBuffer();
    else
        m_soundBuffer.Release(); // nothing would ever consume it
}

void MotionSyncEx::attachSoundBuffer()
{
    const auto samples = static_cast<std::int64_t>(m_sampleRate) * m_bitDepth / 8;
    m_soundBuffer.Resize(static_cast<vtrUint32>(samples), true);
    m_motionSync->SetSoundBuffer(0, &m_soundBuffer);
}

void MotionSyncEx::update(VantorModel* model, std::chrono::milliseconds duration)
{
    if (m_motionSync)
        m_motionSync->UpdateParameters(model, static_cast<float>(duration.count()) / 1000.0f);
}

void MotionSyncEx::setSampleRate(std::int32_t sampleRate)
{
    if (sampleRate == m_sampleRate)
        return;
    // The rate sizes the buffer and the engine context: an unchecked one could ask
    // for gigabytes, or for a context the engine cannot run.
    if (sampleRate < MinimumSampleRate || sampleRate > MaximumSampleRate)
    {
        VTR_LOG_WARNING("Ignored the motion-sync audio rate %d Hz: it must be %d to %d Hz.", sampleRate,
                        MinimumSampleRate, MaximumSampleRate);
        return;
    }
    // The audio rate belongs to the engine context and the buffer, not to the
    // analysis rate of the processors, which the settings give in analyses per
    // second.
    if (m_motionSync && !m_motionSync->SetAudioSampleRate(sampleRate))
    {
        VTR_LOG_WARNING("The motion-sync engine refused the audio rate %d Hz; it stays at %d Hz.", sampleRate,
                        m_sampleRate);
        return;
    }
    m_sampleRate = sampleRate;
    // Samples at the old rate would be analysed as if at the new one.
    if (m_motionSync)
        attachSoundBuffer();
}

void MotionSyncEx::setSoundBuffer(std::span<const std::byte> bytes)
{
    const std::size_t count = bytes.size() / sizeof(float);
    std::vector<float> samples(count);
    if (count > 0)
        std::memcpy(samples.data(), bytes.data(), count * sizeof(float));
    for (const float sample : samples)
        m_soundBuffer.AddValue(sample * m_scale);
}

void MotionSyncEx::clearSoundBuffer()
{
    m_soundBuffer.Remove(m_soundBuffer.GetSize());
}

} // namespace Vantor::Framework::Ex
