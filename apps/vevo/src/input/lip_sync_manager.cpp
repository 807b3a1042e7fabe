#include "input/lip_sync_manager.hpp"

#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Vevo
{
namespace
{

float toDecibel(float value)
{
    return value > 0.0f ? 20.0f * std::log10(value) : -std::numeric_limits<float>::infinity();
}

} // namespace

LipSyncManager::LipSyncManager(QObject* parent) : QObject(parent), m_vowelScales(vowelCount, 1.0f) {}

bool LipSyncManager::lipSyncEnabled() const
{
    return m_enabled;
}

void LipSyncManager::setLipSyncEnabled(bool enabled)
{
    if (m_enabled == enabled)
    {
        return;
    }
    m_enabled = enabled;
    Q_EMIT lipSyncEnabledChanged(enabled);
}

QByteArray LipSyncManager::inputDeviceId() const
{
    return m_deviceId;
}

void LipSyncManager::setInputDeviceId(const QByteArray& id)
{
    if (m_deviceId == id)
    {
        return;
    }
    m_deviceId = id;
    Q_EMIT inputDeviceIdChanged(id);
}

float LipSyncManager::scale() const
{
    return m_scale;
}

float LipSyncManager::scaleDecibel() const
{
    return toDecibel(m_scale);
}

void LipSyncManager::setScale(float scale)
{
    if (m_scale == scale)
    {
        return;
    }
    m_scale = scale;
    Q_EMIT scaleChanged(scale);
    Q_EMIT scaleDecibelChanged(scaleDecibel());
}

float LipSyncManager::threshold() const
{
    return m_threshold;
}

float LipSyncManager::thresholdDecibel() const
{
    return toDecibel(m_threshold);
}

void LipSyncManager::setThreshold(float threshold)
{
    if (m_threshold == threshold)
    {
        return;
    }
    m_threshold = threshold;
    Q_EMIT thresholdChanged(threshold);
    Q_EMIT thresholdDecibelChanged(thresholdDecibel());
}

int LipSyncManager::offDelayMSecs() const
{
    return m_offDelayMSecs;
}

void LipSyncManager::setOffDelayMSecs(int msecs)
{
    if (m_offDelayMSecs == msecs)
    {
        return;
    }
    m_offDelayMSecs = msecs;
    Q_EMIT offDelayMSecsChanged(msecs);
}

bool LipSyncManager::blendWithCamera() const
{
    return m_blendWithCamera;
}

void LipSyncManager::setBlendWithCamera(bool blend)
{
    if (m_blendWithCamera == blend)
    {
        return;
    }
    m_blendWithCamera = blend;
    Q_EMIT blendWithCameraChanged(blend);
}

QList<float> LipSyncManager::vowelScales() const
{
    return m_vowelScales;
}

void LipSyncManager::setVowelScales(const QList<float>& scales)
{
    if (scales.size() < vowelCount)
    {
        return;
    }
    const QList<float> five = scales.first(vowelCount);
    if (five == m_vowelScales)
    {
        return;
    }
    m_vowelScales = five;
    Q_EMIT vowelScalesChanged();
}

} // namespace Tavrin::Selvo::Vevo
