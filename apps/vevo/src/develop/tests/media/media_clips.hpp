#pragma once
// Clips for the media tests, made by ffmpeg while the tests run: 30 frames per second whose grey
// level codes the frame index (video luma 16 + 3 a frame, so up to 73 frames stay inside the
// video range), with a 440 Hz tone, as VP8 WebM or MPEG-4 AVI by the file's suffix.

#include <vevo/testsupport/test_videos.hpp>

#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>

namespace media_clips
{

constexpr int framesPerSecond = 30;
constexpr int levelsPerFrame = 3;

inline bool makeClip(const QString& path, double seconds = 2.0, int width = 64, int height = 48)
{
    const bool webm = path.endsWith(QLatin1String(".webm"));
    return vevo::testsupport::runFfmpeg(
        {"-f", "lavfi", "-i",
         QStringLiteral("color=c=black:s=%1x%2:r=%3:d=%4,format=yuv420p,geq=lum='16+N*%5':cb=128:cr=128")
             .arg(width)
             .arg(height)
             .arg(framesPerSecond)
             .arg(seconds)
             .arg(levelsPerFrame),
         "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1:sample_rate=48000").arg(seconds),
         "-c:v", webm ? "libvpx" : "mpeg4", "-q:v", "2", "-b:v", "2M", "-c:a",
         webm ? "libvorbis" : "pcm_s16le",
         // Video range in both (a JPEG's pictures are full range, and would not be read so).
         "-pix_fmt", "yuv420p", "-strict", "unofficial", "-shortest", path});
}

// The frame index that a picture of the clip codes, read at its centre: the video range
// (16 to 235) is stretched to 0 to 255 in the picture.
inline int frameIndex(const QImage& image)
{
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return static_cast<int>(std::lround(centre.valueF() * 219.0 / levelsPerFrame));
}

} // namespace media_clips
