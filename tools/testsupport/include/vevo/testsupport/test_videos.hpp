#pragma once

// Short video files made by ffmpeg while a test runs (no video is kept in the repository): a
// generated pattern, or a sequence of pictures each shown for a while. Header-only: the users
// link Qt.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vevo::testsupport
{

// Runs ffmpeg with the arguments; true when it wrote the output (the last argument).
inline bool runFfmpeg(QStringList arguments)
{
    arguments.prepend(QStringLiteral("-loglevel"));
    arguments.insert(1, QStringLiteral("error"));
    arguments.prepend(QStringLiteral("-y"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0 && QFileInfo(arguments.last()).size() > 0;
}

// A moving test pattern of the given length in MJPEG (.avi) or VP8 (.webm) by the file's suffix.
inline bool makePatternVideo(const QString& path, double seconds, int fps = 30, int size = 64)
{
    const QString codec =
        path.endsWith(QLatin1String(".webm")) ? QStringLiteral("libvpx") : QStringLiteral("mjpeg");
    return runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=size=%1x%1:rate=%2").arg(size).arg(fps), QStringLiteral("-t"),
                      QString::number(seconds), QStringLiteral("-c:v"), codec, QStringLiteral("-q:v"),
                      QStringLiteral("3"), path});
}

// A test picture with a 440 Hz tone, as a phone records it: an .mp4 of MPEG-4 video and AAC sound
// of the given length, picture size ("640x360") and sample rate.
inline bool makeToneVideo(const QString& path, const QString& seconds, const QString& size, int sampleRate)
{
    return runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=size=%1:rate=30").arg(size), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=%1").arg(sampleRate),
                      QStringLiteral("-t"), seconds, QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                      QStringLiteral("-q:v"), QStringLiteral("5"), QStringLiteral("-c:a"),
                      QStringLiteral("aac"), QStringLiteral("-shortest"), path});
}

// An MJPEG video of the pictures in turn, each held for its seconds, at 30 frames per second.
inline bool makeSlideVideo(const QString& path, const std::vector<std::pair<QImage, double>>& slides)
{
    const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/slides");
    QDir().mkpath(folder);
    QString list;
    for (std::size_t i = 0; i < slides.size(); ++i)
    {
        const QString picture = folder + QStringLiteral("/%1.png").arg(i);
        if (!slides[i].first.save(picture))
            return false;
        list += QStringLiteral("file '%1'\nduration %2\n").arg(picture).arg(slides[i].second);
    }
    // The last entry is repeated so that its duration counts.
    list += QStringLiteral("file '%1/%2.png'\n").arg(folder).arg(slides.size() - 1);
    const QString listPath = folder + QStringLiteral("/list.txt");
    QFile file(listPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(list.toUtf8());
    file.close();
    return runFfmpeg({QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
                      QStringLiteral("0"), QStringLiteral("-i"), listPath, QStringLiteral("-r"),
                      QStringLiteral("30"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"),
                      QStringLiteral("-q:v"), QStringLiteral("3"), QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuvj420p"), path});
}

} // namespace vevo::testsupport
