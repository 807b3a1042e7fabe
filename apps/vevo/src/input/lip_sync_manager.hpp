#pragma once
// Lip sync from the microphone: the input device, the analysis tuning and the vowel scales.
// Every setter changes the value and emits its signal only when the value differs. GUI thread.

#include "framework/pipeline/source_parameters.hpp"

#include <QByteArray>
#include <QList>
#include <QObject>

namespace Tavrin::Selvo::Vevo
{

class LipSyncManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype vowelCount = 5; // A, I, U, E, O

    explicit LipSyncManager(QObject* parent = nullptr);

    bool lipSyncEnabled() const;
    // Starts or stops the microphone analysis.
    void setLipSyncEnabled(bool enabled);

    QByteArray inputDeviceId() const;
    void setInputDeviceId(const QByteArray& id);

    float scale() const;
    float scaleDecibel() const;
    void setScale(float scale);

    float threshold() const;
    float thresholdDecibel() const;
    void setThreshold(float threshold);

    int offDelayMSecs() const;
    void setOffDelayMSecs(int msecs);

    // Whether the camera's mouth values are blended with lip sync.
    bool blendWithCamera() const;
    void setBlendWithCamera(bool blend);

    // The scales of A, I, U, E and O, in this order.
    QList<float> vowelScales() const;
    // A list of fewer than five values is ignored; values after the fifth are not used.
    void setVowelScales(const QList<float>& scales);

Q_SIGNALS:
    // The vowel values ("LipSyncMouthA" ... "LipSyncMouthO") of the microphone's latest analysis.
    void sourceParametersChanged(Tavrin::Selvo::Framework::SourceParameters values);
    // The microphone's latest samples, for the models' motion sync.
    void audioBufferChanged(const QByteArray& buffer);
    void lipSyncEnabledChanged(bool enabled);
    void inputDeviceIdChanged(const QByteArray& id);
    void scaleChanged(float scale);
    void scaleDecibelChanged(float decibel);
    void thresholdChanged(float threshold);
    void thresholdDecibelChanged(float decibel);
    void offDelayMSecsChanged(int msecs);
    void blendWithCameraChanged(bool blend);
    void vowelScalesChanged();

private:
    bool m_enabled = false;
    QByteArray m_deviceId;
    float m_scale = 1.0f;
    float m_threshold = 0.1f;
    int m_offDelayMSecs = 100;
    bool m_blendWithCamera = false;
    QList<float> m_vowelScales;
};

} // namespace Tavrin::Selvo::Vevo
