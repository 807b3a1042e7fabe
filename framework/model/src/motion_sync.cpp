/*
 * Passes settings and sound to the motion sync extension, which is held as an optional in the user
 * model and advanced by Model::update. load builds it; the sound, scale and enable calls reach it
 * through loaded() and do nothing but warn while it is absent. The two path calls need only the
 * model settings.
 */
#include "framework/model/motion_sync.hpp"

#include "model_file_path.hpp"
#include "sdk_input.hpp"

#include <vantor_user_model.hpp>

#include <QCoreApplication>
#include <QtDebug>

#include <cstddef>
#include <span>
#include <string_view>

namespace Tavrin::Selvo::Framework
{

MotionSync::MotionSync(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_userModel(userModel)
{
}

void MotionSync::load(const QByteArray& data)
{
    auto& motionSync = m_userModel->motionSync;
    // Dropped before the checks, so refused data leaves no extension instead of one with the
    // earlier settings.
    motionSync.reset();
    // The extension must not see empty settings; the model hands over empty bytes for a
    // file that was not JSON.
    if (data.isEmpty() || !fitsSdkReader(data) || m_userModel->model == nullptr)
        return;
    const std::string engineFolder =
        (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
    motionSync.emplace(m_userModel->model, viewOf(data), engineFolder);
}

void MotionSync::setAudioBuffer(const QByteArray& samples, int sampleRate)
{
    Vantor::Framework::Ex::MotionSyncEx* motionSync = loaded();
    if (motionSync == nullptr)
        return;
    // Both limits are allowed. A refused rate returns before either setter, so the earlier rate
    // and sound stay together.
    if (sampleRate < minimumSampleRate || sampleRate > maximumSampleRate)
    {
        qWarning() << "Invalid sample rate for MotionSync:" << sampleRate;
        return;
    }
    motionSync->setSampleRate(sampleRate);
    // The span refers to the bytes of samples without copying them, and its length counts bytes,
    // not samples.
    motionSync->setSoundBuffer(
        std::as_bytes(std::span(samples.constData(), static_cast<std::size_t>(samples.size()))));
}

void MotionSync::clearAudioBuffer()
{
    if (Vantor::Framework::Ex::MotionSyncEx* motionSync = loaded())
        motionSync->clearSoundBuffer();
}

bool MotionSync::enabled() const
{
    const Vantor::Framework::Ex::MotionSyncEx* motionSync = loaded();
    return motionSync != nullptr && motionSync->enabled();
}

void MotionSync::setEnabled(bool enabled)
{
    Vantor::Framework::Ex::MotionSyncEx* motionSync = loaded();
    if (motionSync != nullptr && motionSync->enabled() != enabled)
        motionSync->setEnabled(enabled);
}

void MotionSync::setScale(float scale)
{
    if (Vantor::Framework::Ex::MotionSyncEx* motionSync = loaded())
        motionSync->setScale(scale);
}

QString MotionSync::path() const
{
    return modelFilePath(*m_userModel, m_userModel->modelSetting.motionSync);
}

QString MotionSync::relativePath() const
{
    return relativeFilePath(m_userModel->modelSetting.motionSync);
}

Vantor::Framework::Ex::MotionSyncEx* MotionSync::loaded() const
{
    if (!m_userModel->motionSync)
    {
        qWarning("MotionSync not loaded!");
        return nullptr;
    }
    // Points into the optional, so it is void after the next load; callers fetch it anew for each
    // call.
    return &*m_userModel->motionSync;
}

} // namespace Tavrin::Selvo::Framework
