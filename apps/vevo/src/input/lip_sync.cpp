/*
 * Turns audio into a loudness, a mouth shape of 15 viseme weights and a few blended parameters.
 * Bytes given to process() go to the effector, whose frameDetected signal brings each analysed
 * frame to processFrame(); that runs the pipeline and then emits processed(). The pipeline starts
 * from the previous shape when it holds or fades the mouth, so frames must come in order. init()
 * has to succeed before audio has any effect. Calibration gathers samples from the same frames,
 * and analyzeSamples() turns them into viseme scales that later frames use.
 */
#include "input/lip_sync.hpp"

#include "input/ovr_lipsync.hpp"

#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Tavrin::Selvo::LipSync
{
namespace
{

constexpr int visemeCount = OVRLipSyncParameters::visemeCount;
// Positions in the viseme table; they must agree with the order in defaultVisemes().
constexpr int sil = 0, pp = 1, ff = 2, ss = 7, ih = 12, ou = 14;
// The five vowels in the calibration matrix's order, at table indices 10 to 14.
constexpr int firstVowel = 10;
constexpr int vowelCount = 5;
const char* const calibrationVowels[vowelCount] = {"aa", "E", "ih", "oh", "ou"};

// The order is the index order the pipeline relies on: silence first, the other consonants to 9,
// the vowels from 10. Consonants start at half the scale of vowels, so an equal raw weight counts
// half as much.
QList<Viseme> defaultVisemes()
{
    QList<Viseme> table;
    for (const char* name : {"sil", "PP", "FF", "TH", "DD", "kk", "CH", "SS", "nn", "RR"})
    {
        table.append({QString::fromLatin1(name), 0.5f});
    }
    for (const char* name : {"aa", "E", "ih", "oh", "ou"})
    {
        table.append({QString::fromLatin1(name), 1.0f});
    }
    return table;
}

// Each value is the weighted sum of the mouth shape. Half "aa" and half "ih" give an open value of
// 0.5 * 1.0 + 0.5 * 0.4 = 0.7 and a spread of 1.0; "oh" and "ou" pull the spread below zero.
// Visemes not listed weigh nothing.
QList<BlendedParameter> defaultBlendedParameters()
{
    return {
        {QStringLiteral("LipSyncMouthOpen"),
         {{"aa", 1.0f}, {"E", 0.7f}, {"ih", 0.4f}, {"oh", 1.0f}, {"ou", 0.4f}}},
        {QStringLiteral("LipSyncMouthSpread"),
         {{"aa", 1.0f}, {"E", 1.0f}, {"ih", 1.0f}, {"oh", -1.0f}, {"ou", -1.0f}}},
    };
}

// Spares the pipeline a hash lookup per viseme and frame. The table has to be rebuilt whenever a
// weight changes; keys that name no viseme do not reach it.
std::vector<std::array<float, visemeCount>> weightsByIndex(const QList<BlendedParameter>& parameters,
                                                           const QList<Viseme>& visemes)
{
    std::vector<std::array<float, visemeCount>> table(static_cast<size_t>(parameters.size()));
    for (qsizetype k = 0; k < parameters.size(); ++k)
    {
        for (int i = 0; i < visemeCount; ++i)
        {
            table[static_cast<size_t>(k)][static_cast<size_t>(i)] =
                parameters[k].weights.value(visemes[i].name, 0.0f);
        }
    }
    return table;
}

// A NaN on either side counts as a change.
bool differs(float a, float b)
{
    return !(a == b);
}

void normalize(QList<float>& v)
{
    float sum = 0.0f;
    for (float x : v)
    {
        sum += x;
    }
    // An all-zero list stays as it is, since there is nothing to divide by.
    if (sum != 0.0f)
    {
        for (float& x : v)
        {
            x /= sum;
        }
    }
}

// Moves the shape x of the way back to silence, keeping the proportions of the rest.
void moveTowardsSilence(QList<float>& v, float x)
{
    float others = 0.0f;
    for (int i = 1; i < visemeCount; ++i)
    {
        others += v[i];
    }
    // Also catches a shape that is already silent, so the division below never has a zero divisor.
    if (x >= others)
    {
        v[sil] += others;
        for (int i = 1; i < visemeCount; ++i)
        {
            v[i] = 0.0f;
        }
        return;
    }
    v[sil] += x;
    // The total stays the same: with silence 0.2, others 0.8 and x 0.2, silence becomes 0.4 and
    // the others shrink by 0.75 to 0.6.
    const float keep = (others - x) / others;
    for (int i = 1; i < visemeCount; ++i)
    {
        v[i] *= keep;
    }
}

} // namespace

struct LipSync::Impl
{
    QList<Viseme> visemes = defaultVisemes();
    QList<float> restVisemeValues = []
    {
        QList<float> rest(visemeCount, 0.0f);
        rest[sil] = 1.0f;
        return rest;
    }();
    // The effector's weights before scaling and folding; empty until the first frame.
    QList<float> rawVisemeValues;
    // The last shape computed. Quiet and silent frames start from it.
    QList<float> visemeValues = restVisemeValues;
    QList<BlendedParameter> blendedParameters = defaultBlendedParameters();
    // Sized from blendedParameters, and the table below is built from it and visemes, so these
    // members must keep their order.
    QList<float> blendedValues = QList<float>(blendedParameters.size(), 0.0f);
    // The weights of each blended parameter by viseme index, kept from the hashes above.
    std::vector<std::array<float, visemeCount>> weightTable = weightsByIndex(blendedParameters, visemes);
    float volume = 0.0f;
    Settings settings;
    std::function<QDateTime()> dateTimeCallback;
    QDateTime lastFrameTime;
    // Invalid until the first voiced frame, which the fade treats as no time passed.
    QDateTime lastSpeechTime;
    QString samplingVowel;
    // Row: the vowel the speaker was asked for; column: the vowel the effector heard.
    float samples[vowelCount][vowelCount] = {};
    AudioTrack track;
    // Null before a successful init() and after reset().
    std::shared_ptr<OVRLipSync> effector;

    void sampleVisemeValues(const OVRLipSyncParameters& p);
    void runPipeline(const OVRLipSyncParameters& p, const QDateTime& now);
    float calibrationError(const float x[vowelCount]) const;
};

void LipSync::Impl::sampleVisemeValues(const OVRLipSyncParameters& p)
{
    const auto row =
        std::find_if(std::begin(calibrationVowels), std::end(calibrationVowels),
                     [this](const char* vowel) { return samplingVowel == QLatin1String(vowel); });
    // A name outside the five calibration vowels adds nothing.
    if (row == std::end(calibrationVowels))
    {
        return;
    }
    const auto r = row - std::begin(calibrationVowels);
    for (int c = 0; c < vowelCount; ++c)
    {
        // Loud frames count for more: a weight of 0.5 at volume 0.2 adds 0.1.
        samples[r][c] += p.visemes[firstVowel + c] * p.volume;
    }
}

void LipSync::Impl::runPipeline(const OVRLipSyncParameters& p, const QDateTime& now)
{
    QList<float> v(std::begin(p.visemes), std::end(p.visemes));
    rawVisemeValues = v;

    // With no earlier frame, or a clock that has not advanced, the frame counts as 10 ms and its
    // volume is taken over whole.
    float dt = 10.0f;
    float alpha = 1.0f;
    if (lastFrameTime.isValid() && now > lastFrameTime)
    {
        dt = static_cast<float>(lastFrameTime.msecsTo(now));
        // The old volume keeps 0.8 of its share per 10 ms whatever the frame spacing: after 20 ms
        // alpha is 1 - 0.64 = 0.36.
        alpha = 1.0f - std::pow(0.8f, dt / 10.0f);
    }
    lastFrameTime = now;
    volume = std::lerp(volume, p.volume, alpha);

    for (int i = 0; i < visemeCount; ++i)
    {
        v[i] *= visemes[i].scale;
    }
    normalize(v);

    // Consonants fold into the few shapes a mouth shows: FF into PP; TH, DD, kk, CH into SS;
    // nn and RR into silence.
    v[pp] += v[ff];
    v[ff] = 0.0f;
    for (int i = 3; i <= 6; ++i)
    {
        v[ss] += v[i];
        v[i] = 0.0f;
    }
    for (int i : {8, 9})
    {
        v[sil] += v[i];
        v[i] = 0.0f;
    }
    // Taken after folding, so FF counts as PP and TH as SS. On a tie the lowest index wins, which
    // favours silence.
    const int largest = static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());

    if (volume <= settings.threshold)
    {
        // A quiet frame holds the last shape, then fades it over the end of the off delay. A delay
        // of 1000 ms holds for 750 and fades over 250; one of 400 holds for 200 and fades over
        // 200. Each 10 ms frame of that second fade moves 0.05 to silence. A delay too short for a
        // fade closes the mouth in one step.
        v = visemeValues;
        const qint64 fade = std::min<qint64>(250, settings.offDelayMSecs / 2);
        const qint64 sinceSpeech = lastSpeechTime.isValid() ? lastSpeechTime.msecsTo(now) : 0;
        if (sinceSpeech > settings.offDelayMSecs - fade)
        {
            moveTowardsSilence(v, fade == 0 ? 1.0f : dt / static_cast<float>(fade));
        }
    }
    else if (largest == sil)
    {
        // Loud but mostly silence or folded nn and RR: the shape is held, and the speech time is
        // not renewed.
        v = visemeValues;
    }
    else if (largest == pp)
    {
        // Lips pressed together close the mouth at once, without a fade.
        v = restVisemeValues;
    }
    else
    {
        lastSpeechTime = now;
        // The hiss of SS shows as a narrow mouth between silence, I and U.
        const float hiss = v[ss];
        v[sil] += hiss / 3.0f;
        v[ih] += hiss / 3.0f;
        v[ou] += hiss / 3.0f;
        // PP and the hiss already shared out are removed. Dropping PP lowers the total, so the
        // weights are normalised before they meet the minimum.
        v[pp] = 0.0f;
        v[ss] = 0.0f;
        normalize(v);
        for (float& x : v)
        {
            if (x < settings.minVisemeWeight)
            {
                x = 0.0f;
            }
        }
    }
    // Makes up for the weights cut above, so that the blended sums work on proportions.
    normalize(v);

    for (qsizetype k = 0; k < blendedParameters.size(); ++k)
    {
        float sum = 0.0f;
        for (int i = 0; i < visemeCount; ++i)
        {
            sum += v[i] * weightTable[static_cast<size_t>(k)][static_cast<size_t>(i)];
        }
        blendedValues[k] = sum;
    }
    visemeValues = v;
}

// Sums, over the spoken vowels, the squared share that went to other vowels under the scales x. A
// row of 6, 2, 0, 0, 0 with all scales at 1 gives "aa" a share of 0.75 and an error of 0.0625;
// scaling "aa" by 3 makes it 18/20 and 0.01. Rows without weight are skipped to avoid dividing by
// zero.
float LipSync::Impl::calibrationError(const float x[vowelCount]) const
{
    float error = 0.0f;
    for (int r = 0; r < vowelCount; ++r)
    {
        float total = 0.0f;
        for (int c = 0; c < vowelCount; ++c)
        {
            total += x[c] * samples[r][c];
        }
        if (total == 0.0f)
        {
            continue;
        }
        const double e = 1.0 - x[r] * samples[r][r] / total;
        error += static_cast<float>(e * e);
    }
    return error;
}

LipSync::LipSync(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr can delete Impl only where the type is complete.
LipSync::~LipSync() = default;

void LipSync::init(QAudioFormat format)
{
    if (d->effector)
    {
        qWarning() << "LipSync already initialized. Call reset() before reinitializing.";
        reset();
    }
    AudioSettings audio;
    audio.sampleRate = format.sampleRate();
    audio.channelCount = format.channelCount();
    // bytesForDuration() takes microseconds, so the interval's count must be in that unit.
    audio.bufferSize = format.bytesForDuration(audioProcessingInterval.count());
    if (format.sampleFormat() == QAudioFormat::Float)
    {
        audio.sampleFormat = AudioSettings::Float;
    }
    else if (format.sampleFormat() == QAudioFormat::Int16)
    {
        audio.sampleFormat = AudioSettings::Int16;
    }
    // The effector knows mono and stereo layouts only.
    if ((format.sampleFormat() != QAudioFormat::Float && format.sampleFormat() != QAudioFormat::Int16) ||
        convertToOVRAudioDataType(audio) == Unsupported)
    {
        qWarning() << "Unsupported audio format for LipSync." << format;
        // The effector stays null, so process() ignores audio until an init() succeeds.
        return;
    }
    d->track.initialize(audio);
    d->effector = std::make_shared<OVRLipSync>(createInstance(audio, "."));
    // The scale may have been set while there was no effector to receive it.
    d->effector->setScaling(d->settings.scale);
    connect(d->effector.get(), &OVRLipSync::frameDetected, this, &LipSync::processFrame);
    d->track.insertEffector(0, d->effector);
    d->effector->initialize(audio);
}

// Ends sampling and drops the effector. The scales, weights, settings, gathered samples and last
// shape all stay for the next init().
void LipSync::reset()
{
    stopSampling();
    d->track.removeEffector(0);
    d->effector.reset();
}

void LipSync::process(const QByteArray& data)
{
    if (d->effector)
    {
        d->effector->process(data.constData(), static_cast<size_t>(data.size()));
    }
}

void LipSync::processFrame(const OVRLipSyncParameters& frame)
{
    if (!d->samplingVowel.isEmpty())
    {
        d->sampleVisemeValues(frame);
    }
    // In UTC: only the time between frames counts, and the local time would look up the time zone
    // every frame.
    const QDateTime now = d->dateTimeCallback ? d->dateTimeCallback() : QDateTime::currentDateTimeUtc();
    d->runPipeline(frame, now);
    // Emitted last, so listeners read the volume, shape and blended values of the same frame.
    Q_EMIT processed();
}

float LipSync::volume() const
{
    return d->volume;
}

QList<Viseme> LipSync::visemes() const
{
    return d->visemes;
}

QList<float> LipSync::visemeValues() const
{
    return d->visemeValues;
}

QList<float> LipSync::rawVisemeValues() const
{
    return d->rawVisemeValues;
}

// An unknown name gives 0, the same as a viseme with no weight.
float LipSync::visemeValue(const QString& name) const
{
    for (int i = 0; i < visemeCount; ++i)
    {
        if (d->visemes[i].name == name)
        {
            return d->visemeValues[i];
        }
    }
    return 0.0f;
}

// The index must be within the 15 visemes. A new scale acts from the next frame, and an equal one
// emits nothing.
void LipSync::setVisemeScale(int index, float scale)
{
    if (!differs(d->visemes[index].scale, scale))
    {
        return;
    }
    d->visemes[index].scale = scale;
    Q_EMIT visemeScaleChanged(index, scale);
}

QList<BlendedParameter> LipSync::blendedParameters() const
{
    return d->blendedParameters;
}

QList<float> LipSync::blendedValues() const
{
    return d->blendedValues;
}

float LipSync::blendedValue(const QString& name) const
{
    for (qsizetype k = 0; k < d->blendedParameters.size(); ++k)
    {
        if (d->blendedParameters[k].name == name)
        {
            return d->blendedValues[k];
        }
    }
    return 0.0f;
}

Settings LipSync::settings() const
{
    return d->settings;
}

void LipSync::setSettings(const Settings& settings)
{
    // Only a changed scale is passed on; without an effector it waits in the settings for init().
    if (d->effector && differs(settings.scale, d->settings.scale))
    {
        d->effector->setScaling(settings.scale);
    }
    d->settings = settings;
    // A negative delay would fade over a negative time.
    d->settings.offDelayMSecs = std::max<qint64>(0, settings.offDelayMSecs);
}

void LipSync::setWeight(int parameter, int viseme, float weight)
{
    // The frame record's two values after the visemes, under the keys the record's editor uses.
    const QString key = viseme == 15   ? QStringLiteral("音圧")
                        : viseme == 16 ? QStringLiteral("倍率")
                                       : d->visemes[viseme].name;
    // Keys 15 and 16 match no viseme name, so they are stored with the parameter but add nothing
    // to the blended sum.
    d->blendedParameters[parameter].weights.insert(key, weight);
    d->weightTable = weightsByIndex(d->blendedParameters, d->visemes);
}

void LipSync::setDateTimeCallback(std::function<QDateTime()> clock)
{
    d->dateTimeCallback = std::move(clock);
}

// Frames add to whatever was gathered before; resetSamples() gives a clean start.
void LipSync::startSampling(const QString& vowel)
{
    d->samplingVowel = vowel;
}

void LipSync::stopSampling()
{
    d->samplingVowel.clear();
}

void LipSync::resetSamples()
{
    std::fill(&d->samples[0][0], &d->samples[0][0] + vowelCount * vowelCount, 0.0f);
}

// Searches for the vowel scales with the least calibration error, one scale at a time. Without
// samples for all five vowels it changes nothing.
void LipSync::analyzeSamples()
{
    for (const auto& row : d->samples)
    {
        float sum = 0.0f;
        for (float value : row)
        {
            sum += value;
        }
        if (sum == 0.0f)
        {
            return; // a vowel was never sampled
        }
    }
    float x[vowelCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float step = 1.0f;
    for (int round = 0; round < 40; ++round)
    {
        // The factor starts at 2, then 1.9 and 1.81, and ends near 1.016, so coarse moves come
        // first and fine ones last.
        const float factor = 1.0f + step;
        step = static_cast<float>(static_cast<double>(step) * 0.9);
        for (int l = 0; l < vowelCount; ++l)
        {
            const float before = d->calibrationError(x);
            const float old = x[l];
            // Tries the scale larger, then smaller, and puts it back unless the error strictly
            // falls.
            x[l] = old * factor;
            if (d->calibrationError(x) < before)
            {
                continue;
            }
            x[l] = old / factor;
            if (d->calibrationError(x) < before)
            {
                continue;
            }
            x[l] = old;
        }
    }
    float product = 1.0f;
    for (float value : x)
    {
        product *= value;
    }
    if (product == 0.0f)
    {
        return;
    }
    // A common factor does not change the error, so the scales are brought to a geometric mean of
    // 1. For 4, 8, 1, 1, 1 the product is 32 and g is 0.5, giving 2, 4, 0.5, 0.5, 0.5. The clamp
    // afterwards may shift that mean.
    const float g = std::pow(1.0f / product, 0.2f);
    for (int i = 0; i < vowelCount; ++i)
    {
        setVisemeScale(firstVowel + i, std::clamp(x[i] * g, 0.1f, 10.0f));
    }
    // The consonants return to their default scale, which the new vowel scales are then weighed
    // against.
    for (int i = 0; i < firstVowel; ++i)
    {
        setVisemeScale(i, 0.5f);
    }
}

} // namespace Tavrin::Selvo::LipSync
