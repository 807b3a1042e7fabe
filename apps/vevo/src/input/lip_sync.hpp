#pragma once
// The lip-sync analyser: raw audio chunks in; a smoothed volume, a stable mouth shape over 15
// visemes and two blended mouth values out, once per chunk that holds a whole frame. Also the
// vowel calibration that sets the five vowel scales for one speaker. GUI thread, no timers: frame
// times come from a clock function.

#include <QAudioFormat>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

struct OVRLipSyncParameters;

namespace Tavrin::Selvo::LipSync
{

struct Viseme
{
    QString name;
    float scale = 1.0f; // applied to the viseme's raw value every frame
};

struct BlendedParameter
{
    QString name;
    QHash<QString, float> weights; // by viseme name; a missing viseme weighs 0
};

struct Settings
{
    float scale = 1.0f;         // linear gain applied to every sample before measuring
    float threshold = 0.01f;    // smoothed volume at or below which a frame is silent
    qint64 offDelayMSecs = 300; // after the last speech frame, the mouth is back at rest by then
    float minVisemeWeight = 0.1f;
};

class LipSync : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::microseconds audioProcessingInterval{10'000};

    explicit LipSync(QObject* parent = nullptr);
    ~LipSync() override;

    // Prepares for a stream of 16-bit integer or float samples, one or two channels; any other
    // format is refused with a warning and the chunks are then ignored.
    void init(QAudioFormat format);
    // Ends sampling and drops the effector; the values, settings and calibration data stay.
    void reset();
    // One chunk of interleaved samples in the initialised format.
    void process(const QByteArray& data);
    // Where the effector's frames arrive: calibration sampling, then the mouth shape at the clock's
    // time, then processed().
    void processFrame(const OVRLipSyncParameters& frame);

    float volume() const;
    QList<Viseme> visemes() const;
    QList<float> visemeValues() const;
    QList<float> rawVisemeValues() const;
    // 0 for a name not in the table.
    float visemeValue(const QString& name) const;
    // index 0 to 14.
    void setVisemeScale(int index, float scale);

    QList<BlendedParameter> blendedParameters() const;
    QList<float> blendedValues() const;
    float blendedValue(const QString& name) const;

    Settings settings() const;
    // A negative off delay is stored as 0.
    void setSettings(const Settings& settings);

    // parameter a valid blended index; viseme 0 to 14, or 15 (volume) and 16 (gain) of the frame
    // record, which the blended values do not read.
    void setWeight(int parameter, int viseme, float weight);

    // Empty: the system clock.
    void setDateTimeCallback(std::function<QDateTime()> clock);

    // Calibration: while a vowel ("aa", "E", "ih", "oh", "ou") is sampled, its frames add up in
    // one row of a matrix; analyzeSamples turns the five rows into the vowel scales.
    void startSampling(const QString& vowel);
    void stopSampling();
    void resetSamples();
    void analyzeSamples();

Q_SIGNALS:
    void processed();
    void visemeScaleChanged(int index, float scale);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::LipSync
