#pragma once
// How loud the sound of a recorded file is, as ffmpeg decodes it: the root mean square of its
// samples, mono at 48 kHz; 0 for a file without sound.

#include <vevo/microphone/virtual_microphone.hpp>

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstring>

namespace Tavrin::Selvo::Vevo::Testing
{

inline double soundRms(const QString& path)
{
    QByteArray raw;
    vevo::microphone::runTool(QStringLiteral("ffmpeg"),
                              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                               QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
                               QStringLiteral("-ar"), QStringLiteral("48000"), QStringLiteral("-f"),
                               QStringLiteral("f32le"), QStringLiteral("-")},
                              nullptr, &raw);
    const qsizetype count = raw.size() / qsizetype(sizeof(float));
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
    {
        float sample;
        std::memcpy(&sample, raw.constData() + i * qsizetype(sizeof(float)), sizeof sample);
        sum += double(sample) * sample;
    }
    return count ? std::sqrt(sum / double(count)) : 0.0;
}

} // namespace Tavrin::Selvo::Vevo::Testing
