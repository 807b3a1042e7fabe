#pragma once

// Motion sync of one model: audio in, mouth parameters out through the analysis engine in
// the "motionsync_core" folder beside the executable. The state lives in the user model (its
// MotionSyncEx) and outlives this object.
//
// GUI thread only.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Vantor::Framework::Ex
{
class MotionSyncEx;
class VantorUserModelEx;
} // namespace Vantor::Framework::Ex

namespace Tavrin::Selvo::Framework
{

class MotionSync : public QObject
{
    Q_OBJECT

public:
    static constexpr int minimumSampleRate = 16000;
    static constexpr int maximumSampleRate = 128000;

    MotionSync(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    // Replaces the model's motion sync. Empty data (a file that was not JSON) leaves it
    // unloaded, as does a model without a moc.
    void load(const QByteArray& data);

    // Until load has built the motion sync, each of these warns "MotionSync not loaded!" and
    // does nothing else.
    // samples: mono 32-bit floats in machine byte order, at sampleRate Hz (16000 to 128000).
    void setAudioBuffer(const QByteArray& samples, int sampleRate);
    void clearAudioBuffer();
    bool enabled() const;
    void setEnabled(bool enabled);
    void setScale(float scale);

    QString path() const;
    QString relativePath() const;

private:
    Vantor::Framework::Ex::MotionSyncEx* loaded() const;

    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
};

} // namespace Tavrin::Selvo::Framework
