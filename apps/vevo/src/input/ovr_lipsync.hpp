#pragma once
// The audio plumbing under lip sync: effectors over raw interleaved sample buffers, an ordered
// chain of them, and the lip-sync effector, which reports one frame record (viseme values,
// loudness, gain) for every buffer that holds a whole frame. No locks; the caller's thread.

#include <QMetaType>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A stream of interleaved samples. sampleFormat takes QAudioFormat::SampleFormat's codes.
struct AudioSettings
{
    static constexpr int32_t Int16 = 2;
    static constexpr int32_t Float = 4;

    int32_t sampleFormat = Int16;
    int64_t sampleRate = 0;
    int64_t channelCount = 0;
    int64_t bufferSize = 0; // bytes of one processing interval
};

// An effector over buffers of T; every operation does nothing unless an effector overrides it.
template <typename T> class AudioEffector
{
public:
    virtual ~AudioEffector() = default;
    virtual void initialize(const AudioSettings& settings) { (void)settings; }
    virtual void terminate() {}
    virtual void process(const T* data, size_t size)
    {
        (void)data;
        (void)size;
    }
};

// Effectors in slots. A slot may be empty, and emptying a slot before the last keeps the
// indices of the others.
class AudioTrack
{
public:
    using Effector = std::shared_ptr<AudioEffector<char>>;

    AudioTrack() = default;
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;
    // Terminates the effectors, the last first.
    ~AudioTrack();

    // Stores the settings and restarts every effector with them.
    void initialize(const AudioSettings& settings);
    // Before slot index, or past the end into slot index with empty slots between. The effector
    // is restarted with the track's settings.
    void insertEffector(size_t index, Effector effector);
    // The effector of slot index, terminated; the last slot goes, any other is left empty.
    // Empty when index is past the end.
    Effector removeEffector(size_t index);
    // Nothing when either index is past the end.
    void swapEffectors(size_t a, size_t b);
    // The first slot holding this very effector (an empty one finds the first empty slot).
    std::optional<size_t> findEffectorIndex(const Effector& effector) const;
    Effector getEffector(size_t index) const;
    // Slots, empty ones included.
    size_t effectorCount() const;
    // The same buffer through every effector, first to last.
    void process(char* data, size_t size);

private:
    AudioSettings settings;
    std::vector<Effector> effectors;
};

// An engine instance of the outside viseme library; this system has no such engine.
struct OVRInstance;

using ovrLipSyncResult = int32_t;

enum OVRAudioDataType : int32_t
{
    Unsupported = -1, // a layout the effector does not know; it reports no frames
    Int16Mono = 0,
    Int16Stereo = 1,
    FloatMono = 2,
    FloatStereo = 3,
};

// The analysis of one buffer: visemes in the order "sil", "PP", "FF", "TH", "DD", "kk", "CH",
// "SS", "nn", "RR", "aa", "E", "ih", "oh", "ou".
struct OVRLipSyncParameters
{
    static constexpr int visemeCount = 15;

    float visemes[visemeCount] = {};
    float volume = 0.0f; // root mean square of the scaled samples, at most 1
    float scaling = 1.0f;
};
static_assert(sizeof(OVRLipSyncParameters) == 17 * sizeof(float));
Q_DECLARE_METATYPE(OVRLipSyncParameters)

// Always empty: no viseme engine is part of the system (the effector hears the vowels itself).
std::shared_ptr<OVRInstance> createInstance(const AudioSettings& settings, const char* path);
// The layout of the four supported combinations of sample format and channel count, else
// Unsupported.
OVRAudioDataType convertToOVRAudioDataType(const AudioSettings& settings);
// The name of an engine result code, or null.
const char* errorToString(ovrLipSyncResult result);

// Measures each buffer and reports it: the loudness over all samples, and the vowel visemes
// with "sil" from the project's own voice analysis (the other visemes stay 0).
class OVRLipSync : public QObject, public AudioEffector<char>
{
    Q_OBJECT

public:
    explicit OVRLipSync(std::shared_ptr<OVRInstance> instance);
    ~OVRLipSync() override;

    void initialize(const AudioSettings& settings) override;
    void terminate() override;
    void process(const char* data, size_t size) override;

    float scaling() const;
    // From the next buffer on.
    void setScaling(float scaling);

Q_SIGNALS:
    void frameDetected(const OVRLipSyncParameters& parameters);

private:
    class VowelAnalysis;

    std::shared_ptr<OVRInstance> instance;
    AudioSettings settings;
    int32_t context = 0;
    OVRAudioDataType dataType = Int16Mono;
    float gain = 1.0f;
    std::unique_ptr<VowelAnalysis> vowels;
    std::vector<float> mono; // the last buffer's frames, kept for its room
};
