// The tables between Qt's and FFmpeg's formats, the frame made from an image and the formats
// the recorder can write.

#include "qml/main/video_frame_input.hpp"
#include "qml/main/video_frame_input_private.hpp"

#include <algorithm>
#include <cstring>

// Translates Qt's container, codec, pixel and sample formats into FFmpeg's, and uses the result to
// tell what can be recorded. The lookup functions are pure switches whose default, a null name or
// a NONE value, means there is no counterpart. canWrite joins them with FFmpeg's own registries,
// and the recorder's static queries rest on it, so their answers depend on how the linked FFmpeg
// was built. Nothing is cached: a query asks FFmpeg again on every call. videoFrameFromImage
// stands apart and copies an image into a new frame, choosing pixel formats that pixelFormatOf can
// translate.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Tavrin::Selvo::Vevo::Media
{

namespace detail
{

// The short names under which FFmpeg registers its muxers, as av_guess_format expects them. A null
// result marks a container that cannot be recorded, so callers test it before passing it on.
const char* muxerName(QMediaFormat::FileFormat format)
{
    switch (format)
    {
    case QMediaFormat::MPEG4:
        return "mp4";
    case QMediaFormat::QuickTime:
        return "mov";
    case QMediaFormat::Matroska:
        return "matroska";
    case QMediaFormat::WebM:
        return "webm";
    case QMediaFormat::AVI:
        return "avi";
    case QMediaFormat::Ogg:
        return "ogg";
    case QMediaFormat::MP3:
        return "mp3";
    case QMediaFormat::Wave:
        return "wav";
    case QMediaFormat::FLAC:
        return "flac";
    case QMediaFormat::Mpeg4Audio:
        return "ipod";
    case QMediaFormat::AAC:
        return "adts";
    // Both Windows Media kinds share one container; they differ only in the streams put into it.
    case QMediaFormat::WMV:
    case QMediaFormat::WMA:
        return "asf";
    default:
        return nullptr;
    }
}

// The overload is picked by the enum's type, so a loop index has to be cast to the video or audio
// codec enum before the call. Unspecified ends in the default, and canWrite refuses the NONE it
// gives.
AVCodecID codecId(QMediaFormat::VideoCodec codec)
{
    switch (codec)
    {
    case QMediaFormat::VideoCodec::MPEG1:
        return AV_CODEC_ID_MPEG1VIDEO;
    case QMediaFormat::VideoCodec::MPEG2:
        return AV_CODEC_ID_MPEG2VIDEO;
    case QMediaFormat::VideoCodec::MPEG4:
        return AV_CODEC_ID_MPEG4;
    case QMediaFormat::VideoCodec::H264:
        return AV_CODEC_ID_H264;
    case QMediaFormat::VideoCodec::H265:
        return AV_CODEC_ID_HEVC;
    case QMediaFormat::VideoCodec::VP8:
        return AV_CODEC_ID_VP8;
    case QMediaFormat::VideoCodec::VP9:
        return AV_CODEC_ID_VP9;
    case QMediaFormat::VideoCodec::AV1:
        return AV_CODEC_ID_AV1;
    case QMediaFormat::VideoCodec::Theora:
        return AV_CODEC_ID_THEORA;
    case QMediaFormat::VideoCodec::WMV:
        return AV_CODEC_ID_WMV2;
    case QMediaFormat::VideoCodec::MotionJPEG:
        return AV_CODEC_ID_MJPEG;
    default:
        return AV_CODEC_ID_NONE;
    }
}

AVCodecID codecId(QMediaFormat::AudioCodec codec)
{
    switch (codec)
    {
    case QMediaFormat::AudioCodec::MP3:
        return AV_CODEC_ID_MP3;
    case QMediaFormat::AudioCodec::AAC:
        return AV_CODEC_ID_AAC;
    case QMediaFormat::AudioCodec::AC3:
        return AV_CODEC_ID_AC3;
    case QMediaFormat::AudioCodec::EAC3:
        return AV_CODEC_ID_EAC3;
    case QMediaFormat::AudioCodec::FLAC:
        return AV_CODEC_ID_FLAC;
    case QMediaFormat::AudioCodec::DolbyTrueHD:
        return AV_CODEC_ID_TRUEHD;
    case QMediaFormat::AudioCodec::Opus:
        return AV_CODEC_ID_OPUS;
    case QMediaFormat::AudioCodec::Vorbis:
        return AV_CODEC_ID_VORBIS;
    // Wave stands for plain samples here, signed 16-bit little-endian, whatever sample format the
    // sound comes in with.
    case QMediaFormat::AudioCodec::Wave:
        return AV_CODEC_ID_PCM_S16LE;
    case QMediaFormat::AudioCodec::WMA:
        return AV_CODEC_ID_WMAV2;
    case QMediaFormat::AudioCodec::ALAC:
        return AV_CODEC_ID_ALAC;
    default:
        return AV_CODEC_ID_NONE;
    }
}

// Both sides name the bytes in memory order, and FFmpeg writes 0 for a byte that carries nothing:
// an opaque red pixel in BGRX8888 is 00 00 FF and a filler byte, which is BGR0. Formats outside
// this list, the YUV ones among them, give AV_PIX_FMT_NONE.
AVPixelFormat pixelFormatOf(QVideoFrameFormat::PixelFormat format)
{
    switch (format)
    {
    case QVideoFrameFormat::Format_BGRA8888:
    // FFmpeg's format says nothing about premultiplication, so both kinds share one value and the
    // colour bytes are taken as they are.
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
        return AV_PIX_FMT_BGRA;
    case QVideoFrameFormat::Format_BGRX8888:
        return AV_PIX_FMT_BGR0;
    case QVideoFrameFormat::Format_RGBA8888:
        return AV_PIX_FMT_RGBA;
    case QVideoFrameFormat::Format_RGBX8888:
        return AV_PIX_FMT_RGB0;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
        return AV_PIX_FMT_ARGB;
    case QVideoFrameFormat::Format_XRGB8888:
        return AV_PIX_FMT_0RGB;
    case QVideoFrameFormat::Format_ABGR8888:
        return AV_PIX_FMT_ABGR;
    case QVideoFrameFormat::Format_XBGR8888:
        return AV_PIX_FMT_0BGR;
    default:
        return AV_PIX_FMT_NONE;
    }
}

// These are FFmpeg's packed formats, with the channels interleaved as QAudioFormat has them. The
// planar ones (with a P at the end) would expect a separate buffer for each channel.
AVSampleFormat sampleFormatOf(QAudioFormat::SampleFormat format)
{
    switch (format)
    {
    case QAudioFormat::UInt8:
        return AV_SAMPLE_FMT_U8;
    case QAudioFormat::Int16:
        return AV_SAMPLE_FMT_S16;
    case QAudioFormat::Int32:
        return AV_SAMPLE_FMT_S32;
    case QAudioFormat::Float:
        return AV_SAMPLE_FMT_FLT;
    default:
        return AV_SAMPLE_FMT_NONE;
    }
}

} // namespace detail

using namespace detail;

namespace
{

// Three things must hold: the muxer exists, an encoder for the codec is built in, and the
// container takes that codec. A decoder alone is not enough.
bool canWrite(QMediaFormat::FileFormat format, AVCodecID id)
{
    const char* name = muxerName(format);
    const AVOutputFormat* muxer = name ? av_guess_format(name, nullptr, nullptr) : nullptr;
    // avformat_query_codec gives 1 for yes, 0 for no and a negative error when the muxer cannot
    // tell. Comparing with 1 counts the unknown case as no; a plain truth test would let the
    // negative value through.
    return muxer && id != AV_CODEC_ID_NONE && avcodec_find_encoder(id) &&
           avformat_query_codec(muxer, id, FF_COMPLIANCE_NORMAL) == 1;
}

} // namespace

QVideoFrame videoFrameFromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    // A shallow copy: the pixels stay shared with the caller's image, and they are only read
    // below.
    QImage source = image;
    QVideoFrameFormat::PixelFormat format;
    switch (image.format())
    {
    // QImage keeps this format as 32-bit numbers 0xffRRGGBB, which lie in memory as B, G, R,
    // filler on a little-endian machine; hence BGRX rather than a name starting with R.
    case QImage::Format_RGB32:
        format = QVideoFrameFormat::Format_BGRX8888;
        break;
    case QImage::Format_ARGB32:
        format = QVideoFrameFormat::Format_BGRA8888;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        format = QVideoFrameFormat::Format_BGRA8888_Premultiplied;
        break;
    case QImage::Format_RGBX8888:
        format = QVideoFrameFormat::Format_RGBX8888;
        break;
    case QImage::Format_RGBA8888:
    // Qt has no premultiplied RGBA video format, so the bytes go under the straight one unchanged.
    case QImage::Format_RGBA8888_Premultiplied:
        format = QVideoFrameFormat::Format_RGBA8888;
        break;
    // Anything else, such as an indexed or 24-bit image, is converted to four bytes a pixel first,
    // so the copy below handles one pixel size only.
    default:
        source = image.convertToFormat(QImage::Format_ARGB32);
        format = QVideoFrameFormat::Format_BGRA8888;
        break;
    }
    QVideoFrame frame(QVideoFrameFormat(source.size(), format));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // The two sides may pad their rows differently, so each keeps its own stride and the shorter
    // one limits the copy. With 101 pixels an image row has 404 bytes; if the frame's rows take
    // 448, 404 are copied and the padding is left alone.
    const qsizetype rowBytes = std::min<qsizetype>(source.bytesPerLine(), frame.bytesPerLine(0));
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), source.constScanLine(y), rowBytes);
    // Ends the write access; a frame left mapped for writing could not be mapped by its reader.
    frame.unmap();
    return frame;
}

// ---- Media recorder

QList<QMediaFormat::FileFormat> MediaRecorder::supportedFileFormats()
{
    QList<QMediaFormat::FileFormat> formats;
    for (int i = QMediaFormat::WMA; i <= QMediaFormat::LastFileFormat; ++i)
    {
        const auto format = QMediaFormat::FileFormat(i);
        // A container is listed only if FFmpeg has its muxer and at least one audio or video codec
        // can be written into it.
        if (const char* name = muxerName(format);
            name && av_guess_format(name, nullptr, nullptr) &&
            (!supportedAudioCodecs(format).isEmpty() || !supportedVideoCodecs(format).isEmpty()))
            formats.append(format);
    }
    return formats;
}

QList<QMediaFormat::AudioCodec> MediaRecorder::supportedAudioCodecs(QMediaFormat::FileFormat format)
{
    QList<QMediaFormat::AudioCodec> codecs;
    // Unspecified is -1 in both codec enums, so counting from 0 leaves it out here and in the
    // video list.
    for (int i = 0; i <= int(QMediaFormat::AudioCodec::LastAudioCodec); ++i)
    {
        if (canWrite(format, codecId(QMediaFormat::AudioCodec(i))))
            codecs.append(QMediaFormat::AudioCodec(i));
    }
    return codecs;
}

QList<QMediaFormat::VideoCodec> MediaRecorder::supportedVideoCodecs(QMediaFormat::FileFormat format)
{
    QList<QMediaFormat::VideoCodec> codecs;
    for (int i = 0; i <= int(QMediaFormat::VideoCodec::LastVideoCodec); ++i)
    {
        if (canWrite(format, codecId(QMediaFormat::VideoCodec(i))))
            codecs.append(QMediaFormat::VideoCodec(i));
    }
    return codecs;
}

bool MediaRecorder::isSupported(const QMediaFormat& format)
{
    const auto file = format.fileFormat();
    if (!muxerName(file))
        return false;
    // An unspecified codec passes as a stream left out. MPEG4 with H264 and no audio codec is
    // therefore decided by the video test alone.
    const bool audio = format.audioCodec() == QMediaFormat::AudioCodec::Unspecified ||
                       canWrite(file, codecId(format.audioCodec()));
    const bool video = format.videoCodec() == QMediaFormat::VideoCodec::Unspecified ||
                       canWrite(file, codecId(format.videoCodec()));
    // At least one stream must remain: with both codecs unspecified the two tests above pass, yet
    // the answer is false.
    return audio && video &&
           (format.audioCodec() != QMediaFormat::AudioCodec::Unspecified ||
            format.videoCodec() != QMediaFormat::VideoCodec::Unspecified);
}

} // namespace Tavrin::Selvo::Vevo::Media
