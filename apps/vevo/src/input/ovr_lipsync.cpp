/*
 * Runs audio buffers through a track's chain of effectors, one of which estimates mouth shapes
 * from the voice. That effector, OVRLipSync, turns each buffer into gain-scaled mono, measures its
 * loudness, has VowelAnalysis weigh the vowels and silence over a sliding window, and emits the
 * result as one frame. Its initialize() has to choose a supported sample format first, since
 * process() does nothing for an unsupported one.
 */
#include "input/ovr_lipsync.hpp"

#include "voice_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

AudioTrack::~AudioTrack()
{
    // Effectors are terminated in reverse slot order, last one first; empty slots are passed over.
    for (auto it = effectors.rbegin(); it != effectors.rend(); ++it)
    {
        if (*it)
        {
            (*it)->terminate();
        }
    }
}

void AudioTrack::initialize(const AudioSettings& newSettings)
{
    settings = newSettings;
    for (const Effector& effector : effectors)
    {
        if (effector)
        {
            // The track calls terminate() ahead of each initialize(), here and on insertion, so an
            // effector's terminate() has to cope with never having been initialised.
            effector->terminate();
            effector->initialize(settings);
        }
    }
}

void AudioTrack::insertEffector(size_t index, Effector effector)
{
    // Within the list, later effectors move up one slot. At or past the end the list is padded
    // with empty slots instead: index 4 in a track of two gives five slots, with 2 and 3 empty.
    if (index < effectors.size())
    {
        effectors.insert(effectors.begin() + static_cast<std::ptrdiff_t>(index), effector);
    }
    else
    {
        effectors.resize(index + 1);
        effectors.back() = effector;
    }
    if (effector)
    {
        effector->terminate();
        effector->initialize(settings);
    }
}

AudioTrack::Effector AudioTrack::removeEffector(size_t index)
{
    if (index >= effectors.size())
    {
        return {};
    }
    // The move leaves an empty slot behind, so the effectors after it keep their indices. Only a
    // removed last slot shortens the list.
    Effector effector = std::move(effectors[index]);
    if (index + 1 == effectors.size())
    {
        effectors.pop_back();
    }
    if (effector)
    {
        effector->terminate();
    }
    return effector;
}

void AudioTrack::swapEffectors(size_t a, size_t b)
{
    if (std::max(a, b) < effectors.size())
    {
        std::swap(effectors[a], effectors[b]);
    }
}

std::optional<size_t> AudioTrack::findEffectorIndex(const Effector& effector) const
{
    const auto it = std::find(effectors.begin(), effectors.end(), effector);
    if (it == effectors.end())
    {
        return std::nullopt;
    }
    return static_cast<size_t>(it - effectors.begin());
}

AudioTrack::Effector AudioTrack::getEffector(size_t index) const
{
    return index < effectors.size() ? effectors[index] : Effector();
}

size_t AudioTrack::effectorCount() const
{
    return effectors.size();
}

void AudioTrack::process(char* data, size_t size)
{
    // Slot order is processing order, and all effectors share one writable buffer, so a change
    // made by one reaches the next.
    for (const Effector& effector : effectors)
    {
        if (effector)
        {
            effector->process(data, size);
        }
    }
}

std::shared_ptr<OVRInstance> createInstance(const AudioSettings& settings, const char* path)
{
    (void)settings;
    (void)path;
    return {};
}

OVRAudioDataType convertToOVRAudioDataType(const AudioSettings& settings)
{
    const bool mono = settings.channelCount == 1;
    const bool stereo = settings.channelCount == 2;
    if (settings.sampleFormat == AudioSettings::Int16 && (mono || stereo))
    {
        return mono ? Int16Mono : Int16Stereo;
    }
    if (settings.sampleFormat == AudioSettings::Float && (mono || stereo))
    {
        return mono ? FloatMono : FloatStereo;
    }
    return Unsupported;
}

const char* errorToString(ovrLipSyncResult result)
{
    switch (result)
    {
    case -2200:
        return "ovrLipSyncError_Unknown";
    case -2201:
        return "ovrLipSyncError_CannotCreateContext";
    case -2202:
        return "ovrLipSyncError_InvalidParam";
    case -2203:
        return "ovrLipSyncError_BadSampleRate";
    case -2204:
        return "ovrLipSyncError_MissingDLL";
    case -2205:
        return "ovrLipSyncError_BadVersion";
    case -2206:
        return "ovrLipSyncError_UndefinedFunction";
    default:
        // Codes outside the list, 0 included, give null, which a caller has to check before using
        // the text.
        return nullptr;
    }
}

// Stands where the outside viseme engine would: mono samples of the stream in, the weights of the
// five vowels and of silence out, heard by the motion-sync engine's voice analysis over the last
// few voice periods.
class OVRLipSync::VowelAnalysis
{
public:
    // The rate is clamped before it is narrowed to 32 bits, and a rate of 0 makes analyse() report
    // silence. The member rate must stay declared ahead of recent, whose length is computed from
    // it.
    explicit VowelAnalysis(int64_t sampleRate)
        : rate(static_cast<int32_t>(std::clamp<int64_t>(sampleRate, 0, 1'000'000))),
          recent(motionsync_engine::analysisWindowSamples(rate), 0.0f)
    {
    }

    // Fills the vowel and silence visemes of the newest block.
    void analyse(const std::vector<float>& block, float visemes[OVRLipSyncParameters::visemeCount])
    {
        if (rate <= 0 || block.empty())
        {
            visemes[0] = 1.0f;
            return;
        }
        std::array<float, motionsync_engine::ShapeCount> weights;
        const auto blockCount = static_cast<uint32_t>(block.size());
        // A block that fills the window by itself is analysed whole, while only its tail is kept
        // as history for the next call.
        if (block.size() >= recent.size())
        {
            recent.assign(block.end() - static_cast<std::ptrdiff_t>(recent.size()), block.end());
            weights = analyser.shapeWeights(block.data(), blockCount, blockCount, rate, {});
        }
        else
        {
            // Slides the window: with 1000 samples kept and a block of 300, the newest 700 move to
            // the front and the block takes the last 300 places.
            std::move(recent.begin() + static_cast<std::ptrdiff_t>(block.size()), recent.end(),
                      recent.begin());
            std::copy(block.begin(), block.end(), recent.end() - static_cast<std::ptrdiff_t>(block.size()));
            weights = analyser.shapeWeights(recent.data(), static_cast<uint32_t>(recent.size()), blockCount,
                                            rate, {});
        }
        // The voice analysis's shapes A, I, U, E, O and silence as visemes.
        static constexpr int visemeOfShape[motionsync_engine::ShapeCount] = {10, 12, 14, 11, 13, 0};
        for (int shape = 0; shape < motionsync_engine::ShapeCount; ++shape)
        {
            // The weight of I, shape 1, lands in visemes[12]. Entries that belong to no shape keep
            // what the caller put there.
            visemes[visemeOfShape[shape]] = weights[static_cast<size_t>(shape)];
        }
    }

private:
    int32_t rate;
    std::vector<float> recent; // mono, oldest first
    motionsync_engine::VoiceAnalyser analyser;
};

OVRLipSync::OVRLipSync(std::shared_ptr<OVRInstance> instance) : instance(std::move(instance)) {}

OVRLipSync::~OVRLipSync()
{
    terminate();
}

void OVRLipSync::initialize(const AudioSettings& newSettings)
{
    if (context != 0)
    {
        return;
    }
    settings = newSettings;
    dataType = convertToOVRAudioDataType(settings);
    // Drops the old window with its history; the next process() builds one for the new sample
    // rate.
    vowels.reset();
}

void OVRLipSync::terminate() {}

void OVRLipSync::process(const char* data, size_t size)
{
    if (dataType == Unsupported || data == nullptr)
    {
        return;
    }
    const bool floats = dataType == FloatMono || dataType == FloatStereo;
    const size_t channels = dataType == Int16Stereo || dataType == FloatStereo ? 2 : 1;
    const size_t count = floats ? size / sizeof(float) : size / sizeof(int16_t);
    const size_t frames = count / channels;
    if (frames == 0)
    {
        return;
    }

    mono.resize(frames);
    float sum = 0.0f;
    const auto sampleAt = [data, floats](size_t n)
    {
        if (floats)
        {
            float sample;
            // Copied bytewise because a char buffer need not be aligned for float or int16_t.
            std::memcpy(&sample, data + n * sizeof(float), sizeof(float));
            return sample;
        }
        int16_t value;
        std::memcpy(&value, data + n * sizeof(int16_t), sizeof(int16_t));
        // Full positive scale, 32767, becomes exactly 1; -32768 ends up a hair below -1.
        return static_cast<float>(value) / 32767.0f;
    };
    for (size_t frame = 0; frame < frames; ++frame)
    {
        float mixed = 0.0f;
        for (size_t channel = 0; channel < channels; ++channel)
        {
            const float sample = sampleAt(frame * channels + channel) * gain;
            // Loudness is summed per channel before mixing, so opposite channels don't cancel in
            // it: 0.5 and -0.5 mix to 0 in the mono frame, yet give a loudness of 0.5.
            sum += sample * sample;
            mixed += sample / static_cast<float>(channels);
        }
        mono[frame] = mixed;
    }
    // A stereo buffer's odd last sample belongs to no frame but counts in the loudness.
    for (size_t n = frames * channels; n < count; ++n)
    {
        const float sample = sampleAt(n) * gain;
        sum += sample * sample;
    }
    // At least one whole frame was found above, so count is not 0 here.
    const float rms = std::sqrt(sum / static_cast<float>(count));

    OVRLipSyncParameters parameters;
    // Capped at 1, which a gain above 1 can otherwise exceed. The comparison is also false for not
    // a number, so that becomes 1 as well.
    parameters.volume = rms < 1.0f ? rms : 1.0f;
    parameters.scaling = gain;
    if (!vowels)
    {
        vowels = std::make_unique<VowelAnalysis>(settings.sampleRate);
    }
    vowels->analyse(mono, parameters.visemes);
    Q_EMIT frameDetected(parameters);
}

float OVRLipSync::scaling() const
{
    return gain;
}

void OVRLipSync::setScaling(float scaling)
{
    // Takes effect with the next process(), on loudness and vowel analysis alike, and is left
    // alone by initialize().
    gain = scaling;
}
