#pragma once
// The recorder tests' two-picture clip: the first picture, then the second, each held for the
// given seconds, written by ffmpeg with a frame every 1/30 s. Stepping through a file seeks, so
// every moment of it must have a frame of its own (a clip that only holds the picture changes
// would show the next picture at every step).

#include <vevo/testsupport/test_videos.hpp>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace Tavrin::Selvo::Testing
{

inline bool makeTwoPictureClip(const QString& path, const QImage& first, const QImage& second, double seconds)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString a = QDir(folder).filePath(QStringLiteral("first.png"));
    const QString b = QDir(folder).filePath(QStringLiteral("second.png"));
    if (!first.save(a) || !second.save(b))
        return false;
    const QString held = QString::number(seconds);
    return vevo::testsupport::runFfmpeg(
        {QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-t"), held, QStringLiteral("-i"), a,
         QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-t"), held, QStringLiteral("-i"), b,
         QStringLiteral("-filter_complex"), QStringLiteral("[0][1]concat=n=2:v=1,fps=30,format=yuvj420p"),
         QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-q:v"), QStringLiteral("3"), path});
}

} // namespace Tavrin::Selvo::Testing
