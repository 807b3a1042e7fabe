/*
 * Encodes video frames and microphone sound into one container file with FFmpeg. MediaRecorder
 * checks the settings, opens an Encoder and starts a thread that takes work items from a queue:
 * frames, pieces of sound and, last, the item that closes the file. From then until the join the
 * Encoder is used by that thread alone, while the queue, the count of pending frames and the
 * refused flag are shared under a mutex. Errors and the readiness for another frame come back as
 * queued calls on the recorder's thread. Stopping waits until everything queued has been encoded.
 */
#include "qml/main/video_frame_input.hpp"
#include "qml/main/video_frame_input_private.hpp"

#include <QAudioFormat>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMimeType>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Tavrin::Selvo::Vevo::Media
{

using namespace detail;

namespace
{

// Frames handed to the encoder thread and not yet encoded; a full queue refuses the next frame.
constexpr int maxPendingFrames = 4;

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

namespace detail
{

// Plain values the Encoder copies when it opens, so its thread does not read the recorder's own
// fields while these change.
struct EncoderSettings
{
    QString path;
    QMediaFormat format;
    // Empty means that the first frame decides the size.
    QSize resolution;
    // Sets the key frame distance and the step for a frame without a time; it does not pace the
    // frames.
    qreal frameRate = 30;
    // Zero leaves the encoder its default; not used when libx264 runs at constant quality.
    int videoBitRate = 0;
    MediaRecorder::Quality quality = QMediaRecorder::NormalQuality;
    MediaRecorder::EncodingMode mode = QMediaRecorder::ConstantQualityEncoding;
    // Sound: the input as the microphone delivers it, the output as asked for.
    std::optional<QAudioFormat> input;
    int audioBitRate = 0;
    int sampleRate = 48000;
    int channels = 2;
};

// One file being written: the muxer, its streams' encoders and converters. Opened on the GUI
// thread, fed and closed on the encoder thread.
class Encoder
{
public:
    // Also covers an open that failed half way; after finish it finds the pointers already null.
    ~Encoder() { release(); }

    // An empty text on success.
    QString open(const EncoderSettings& settings)
    {
        m_settings = settings;
        const QByteArray path = QFile::encodeName(settings.path);
        int result = avformat_alloc_output_context2(
            &m_format, nullptr, muxerName(settings.format.fileFormat()), path.constData());
        if (result < 0 || !m_format)
            return QStringLiteral("Cannot write this container: ") + ffmpegError(result);
        if (settings.format.videoCodec() != QMediaFormat::VideoCodec::Unspecified)
        {
            // The size comes with the first frame when none is given.
            if (settings.resolution.isEmpty())
                m_videoPending = true;
            else if (const QString error = openVideo(settings.resolution); !error.isEmpty())
                return error;
        }
        if (settings.input && settings.format.audioCodec() != QMediaFormat::AudioCodec::Unspecified)
        {
            if (const QString error = openAudio(); !error.isEmpty())
                return error;
        }
        // Some muxers do their own input and output and must not be given a file here.
        if (!(m_format->oformat->flags & AVFMT_NOFILE))
        {
            result = avio_open(&m_format->pb, path.constData(), AVIO_FLAG_WRITE);
            if (result < 0)
                return QStringLiteral("Cannot open %1: %2").arg(settings.path, ffmpegError(result));
            m_fileOpened = true;
        }
        // The header describes the streams, so all of them must exist before it is written; with
        // the size still open, encodeVideo writes it at the first frame.
        if (!m_videoPending)
            return writeHeader();
        return {};
    }

    // An empty text while everything goes well; the first failure's text after that.
    QString encodeVideo(const QVideoFrame& source, qint64 timeUs)
    {
        if (!m_error.isEmpty())
            return m_error;
        QVideoFrame frame = source;
        if (m_videoPending)
        {
            // A frame without a size cannot fix the picture, so it is passed over and the next one
            // decides.
            QSize size = frame.size();
            if (size.isEmpty())
                return {};
            if (const QString error = openVideo(size); !error.isEmpty())
                return m_error = error;
            if (const QString error = writeHeader(); !error.isEmpty())
                return m_error = error;
            // Cleared before the held sound is encoded, otherwise encodeAudio would put each piece
            // back into the held list.
            m_videoPending = false;
            for (const QByteArray& held : std::exchange(m_heldAudio, {}))
            {
                if (const QString error = encodeAudio(held); !error.isEmpty())
                    return error;
            }
        }
        if (!m_video || !frame.isValid())
            return {};
        // Declared out here because planes may point into its pixels until sws_scale has run.
        QImage converted;
        AVPixelFormat sourceFormat = pixelFormatOf(frame.pixelFormat());
        if (!frame.map(QVideoFrame::ReadOnly))
            return {};
        // Only the first plane is passed on, so a format with several planes must be reported as
        // AV_PIX_FMT_NONE and take the way through an image.
        const uint8_t* planes[4] = {frame.bits(0), nullptr, nullptr, nullptr};
        int strides[4] = {frame.bytesPerLine(0), 0, 0, 0};
        if (sourceFormat == AV_PIX_FMT_NONE)
        {
            // Formats the frames of this application never have go through an image.
            frame.unmap();
            converted = frame.toImage().convertToFormat(QImage::Format_ARGB32);
            if (converted.isNull())
                return {};
            // A 32-bit ARGB value lies in little-endian memory as blue, green, red, alpha, which
            // FFmpeg calls BGRA.
            sourceFormat = AV_PIX_FMT_BGRA;
            planes[0] = converted.constBits();
            strides[0] = static_cast<int>(converted.bytesPerLine());
        }
        const QSize size = converted.isNull() ? frame.size() : converted.size();
        // The context is kept while the sizes and formats stay the same and replaced when they
        // change. A scene resized during the recording is thus scaled to the picture size the file
        // began with.
        m_scale =
            sws_getCachedContext(m_scale, size.width(), size.height(), sourceFormat, m_video->width,
                                 m_video->height, m_video->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // Collected instead of returned at once, so that a mapped frame is unmapped first. The
        // encoder may still hold the last picture's buffer, which is why m_videoFrame is made
        // writable before it is filled.
        QString error;
        if (!m_scale)
            error = QStringLiteral("Cannot convert the frame");
        else if (av_frame_make_writable(m_videoFrame) < 0)
            error = QStringLiteral("Out of memory");
        else
            sws_scale(m_scale, planes, strides, 0, size.height(), m_videoFrame->data, m_videoFrame->linesize);
        // On the way through an image the frame has been unmapped already.
        if (converted.isNull())
            frame.unmap();
        if (!error.isEmpty())
            return m_error = error;

        // Frames come at the drawing's pace; a repeated or missing time steps on by one frame.
        qint64 pts = timeUs >= 0 ? timeUs : m_lastVideoPts + qint64(1e6 / m_settings.frameRate);
        // Encoders need rising times. At 30 frames a second a missing time adds 33333 microseconds
        // to the last one; a time equal to or below the last, say 50000 after 50000, becomes
        // 50001.
        if (m_lastVideoPts >= 0 && pts <= m_lastVideoPts)
            pts = m_lastVideoPts + 1;
        m_lastVideoPts = pts;
        m_videoFrame->pts = pts;
        return m_error = send(m_video, m_videoStream, m_videoFrame);
    }

    QString encodeAudio(const QByteArray& samples)
    {
        if (!m_error.isEmpty() || !m_audio)
            return m_error;
        // No packet may be written before the header, so the sound waits for the first frame; if
        // none comes, it is dropped with the file.
        if (m_videoPending)
        {
            m_heldAudio.append(samples);
            return {};
        }
        // One frame is a sample of every channel: 3840 bytes of 16-bit stereo, at 4 bytes each,
        // make 960.
        const int bytesPerFrame = m_settings.input->bytesPerFrame();
        const int count = bytesPerFrame > 0 ? int(samples.size() / bytesPerFrame) : 0;
        if (count == 0)
            return {};
        return m_error = convertAudio(reinterpret_cast<const uint8_t*>(samples.constData()), count);
    }

    // Drains the encoders, writes the container's index and closes the file.
    QString finish()
    {
        // The order follows the sound's path: the resampler's rest goes into the queue, the
        // queue's rest into the encoder, and then both encoders give up their delayed packets. A
        // step is skipped after an error, but the trailer is still attempted once a header exists.
        if (m_format && m_headerWritten)
        {
            if (m_error.isEmpty() && m_audio)
                m_error = convertAudio(nullptr, 0);
            if (m_error.isEmpty() && m_audio)
                m_error = drainAudioFifo(true);
            if (m_error.isEmpty() && m_audio)
                m_error = send(m_audio, m_audioStream, nullptr);
            if (m_error.isEmpty() && m_video)
                m_error = send(m_video, m_videoStream, nullptr);
            const int result = av_write_trailer(m_format);
            if (m_error.isEmpty() && result < 0)
                m_error = QStringLiteral("Cannot finish the file: ") + ffmpegError(result);
        }
        const bool written = m_headerWritten;
        // Closes the file before the removal below, since some systems refuse to delete an open
        // file.
        release();
        // Without a single frame there is no video to keep.
        if (!written && m_fileOpened)
            QFile::remove(m_settings.path);
        return m_error;
    }

private:
    // Creates the stream, the opened encoder and the one picture that every frame is scaled into.
    // On an error the parts made so far stay in the members for release.
    QString openVideo(QSize size)
    {
        const AVCodec* codec = avcodec_find_encoder(codecId(m_settings.format.videoCodec()));
        if (!codec)
            return QStringLiteral("No video encoder");
        m_videoStream = avformat_new_stream(m_format, nullptr);
        m_video = avcodec_alloc_context3(codec);
        if (!m_videoStream || !m_video)
            return QStringLiteral("Out of memory");
        // 4:2:0 sampling halves both sides.
        m_video->width = std::max(2, size.width() & ~1);
        m_video->height = std::max(2, size.height() & ~1);
        m_video->pix_fmt = codec->pix_fmts ? codec->pix_fmts[0] : AV_PIX_FMT_YUV420P;
        // Frame times are microseconds since the start.
        m_video->time_base = AVRational{1, 1000000};
        // Whole frames a second, at least 1, so 29.97 counts as 30; the key frame distance below
        // then comes to 60 frames, or two seconds.
        const int rate = std::max(1, qRound(m_settings.frameRate));
        m_video->framerate = AVRational{rate, 1};
        m_video->gop_size = rate * 2;
        AVDictionary* options = nullptr;
        // The preset and crf options belong to libx264, so other encoders get a bit rate at most.
        const bool x264 = qstrcmp(codec->name, "libx264") == 0;
        if (x264)
            av_dict_set(&options, "preset", "veryfast", 0);
        if (m_settings.mode == QMediaRecorder::ConstantQualityEncoding && x264)
        {
            // Indexed by the quality from very low to very high; a smaller factor means a better
            // picture and a larger file. NormalQuality has the value 2 and gives "23".
            static constexpr const char* crf[] = {"35", "28", "23", "20", "17"};
            av_dict_set(&options, "crf", crf[std::clamp(int(m_settings.quality), 0, 4)], 0);
        }
        else if (m_settings.videoBitRate > 0)
            m_video->bit_rate = m_settings.videoBitRate;
        // Containers such as MPEG-4 keep the codec's setup data in the header instead of in the
        // packets, and the encoder must know this before it is opened.
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int result = avcodec_open2(m_video, codec, &options);
        // Opening leaves the options it did not recognise in the dictionary, so it is freed
        // whether or not that worked.
        av_dict_free(&options);
        if (result < 0)
            return QStringLiteral("Cannot open the video encoder: ") + ffmpegError(result);
        m_videoStream->time_base = m_video->time_base;
        m_videoStream->avg_frame_rate = m_video->framerate;
        // Copied after the opening, because that is what fills in the setup data the header needs.
        avcodec_parameters_from_context(m_videoStream->codecpar, m_video);
        m_videoFrame = av_frame_alloc();
        if (!m_videoFrame)
            return QStringLiteral("Out of memory");
        m_videoFrame->format = m_video->pix_fmt;
        m_videoFrame->width = m_video->width;
        m_videoFrame->height = m_video->height;
        result = av_frame_get_buffer(m_videoFrame, 0);
        return result < 0 ? QStringLiteral("Out of memory") : QString();
    }

    QString openAudio()
    {
        const AVCodec* codec = avcodec_find_encoder(codecId(m_settings.format.audioCodec()));
        if (!codec)
            return QStringLiteral("No audio encoder");
        m_audioStream = avformat_new_stream(m_format, nullptr);
        m_audio = avcodec_alloc_context3(codec);
        if (!m_audioStream || !m_audio)
            return QStringLiteral("Out of memory");
        m_audio->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
        m_audio->sample_rate = m_settings.sampleRate;
        av_channel_layout_default(&m_audio->ch_layout, m_settings.channels);
        // One tick is one sample, so the frame times can simply be counted in samples.
        m_audio->time_base = AVRational{1, m_settings.sampleRate};
        if (m_settings.audioBitRate > 0)
            m_audio->bit_rate = m_settings.audioBitRate;
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int result = avcodec_open2(m_audio, codec, nullptr);
        if (result < 0)
            return QStringLiteral("Cannot open the audio encoder: ") + ffmpegError(result);
        m_audioStream->time_base = m_audio->time_base;
        avcodec_parameters_from_context(m_audioStream->codecpar, m_audio);

        const QAudioFormat& input = *m_settings.input;
        AVChannelLayout inputLayout;
        av_channel_layout_default(&inputLayout, input.channelCount());
        // One resampler changes sample format, rate and channel count together. It copies the
        // layouts, so the local one can be released right after.
        result = swr_alloc_set_opts2(&m_resample, &m_audio->ch_layout, m_audio->sample_fmt,
                                     m_audio->sample_rate, &inputLayout, sampleFormatOf(input.sampleFormat()),
                                     input.sampleRate(), 0, nullptr);
        av_channel_layout_uninit(&inputLayout);
        if (result < 0 || swr_init(m_resample) < 0)
            return QStringLiteral("Cannot convert the microphone's sound");
        // Encoders that take frames of any length report 0; they are fed 1024 samples at a time.
        m_frameSize = m_audio->frame_size > 0 ? m_audio->frame_size : 1024;
        // The size is only a start, as the queue grows when more is written.
        m_fifo = av_audio_fifo_alloc(m_audio->sample_fmt, m_audio->ch_layout.nb_channels, m_frameSize * 4);
        m_audioFrame = av_frame_alloc();
        if (!m_fifo || !m_audioFrame)
            return QStringLiteral("Out of memory");
        return {};
    }

    QString writeHeader()
    {
        const int result = avformat_write_header(m_format, nullptr);
        if (result < 0)
            return QStringLiteral("Cannot write the file: ") + ffmpegError(result);
        m_headerWritten = true;
        return {};
    }

    // Resamples count frames of input (none: the resampler's rest) into the queue of whole
    // encoder frames, and encodes those.
    QString convertAudio(const uint8_t* input, int count)
    {
        // An upper bound that includes the samples the resampler still holds, so with a count of 0
        // it tells whether a rest is left to fetch.
        const int capacity = swr_get_out_samples(m_resample, count);
        if (capacity <= 0)
            return {};
        uint8_t** planes = nullptr;
        if (av_samples_alloc_array_and_samples(&planes, nullptr, m_audio->ch_layout.nb_channels, capacity,
                                               m_audio->sample_fmt, 0) < 0)
            return QStringLiteral("Out of memory");
        // A single pointer suffices because the microphone's samples are interleaved; the output
        // may have one plane for each channel.
        const uint8_t* in[1] = {input};
        // A null input makes the resampler give out what it has kept back.
        const int converted = swr_convert(m_resample, planes, capacity, input ? in : nullptr, count);
        QString error;
        if (converted > 0 &&
            av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(planes), converted) < converted)
            error = QStringLiteral("Out of memory");
        // The samples of all planes lie in one block that starts at the first plane; the array of
        // pointers is a separate allocation.
        av_freep(&planes[0]);
        av_freep(&planes);
        return error.isEmpty() ? drainAudioFifo(false) : error;
    }

    QString drainAudioFifo(bool last)
    {
        // With a frame size of 1152, 2500 queued samples give two frames and leave 196 for the
        // next call. When last is set, those 196 go out in a third frame with 956 samples of
        // silence.
        while (av_audio_fifo_size(m_fifo) >= m_frameSize || (last && av_audio_fifo_size(m_fifo) > 0))
        {
            const int available = std::min(av_audio_fifo_size(m_fifo), m_frameSize);
            // The encoder may still refer to the previous buffer, so each frame gets a new one.
            // Unreferencing also resets the fields, which is why they are all set again.
            av_frame_unref(m_audioFrame);
            m_audioFrame->nb_samples = m_frameSize;
            m_audioFrame->format = m_audio->sample_fmt;
            m_audioFrame->sample_rate = m_audio->sample_rate;
            av_channel_layout_copy(&m_audioFrame->ch_layout, &m_audio->ch_layout);
            if (av_frame_get_buffer(m_audioFrame, 0) < 0)
                return QStringLiteral("Out of memory");
            // A short last frame is filled up with silence.
            av_samples_set_silence(m_audioFrame->data, 0, m_frameSize, m_audio->ch_layout.nb_channels,
                                   m_audio->sample_fmt);
            av_audio_fifo_read(m_fifo, reinterpret_cast<void**>(m_audioFrame->data), available);
            // Counted from the samples written and not from their arrival, so the sound runs on
            // without gaps or overlaps.
            m_audioFrame->pts = m_audioSamples;
            m_audioSamples += m_frameSize;
            if (const QString error = send(m_audio, m_audioStream, m_audioFrame); !error.isEmpty())
                return error;
        }
        return {};
    }

    // One frame into the encoder (null: drain it) and its packets into the file.
    QString send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame)
    {
        // Every call takes out all finished packets below, so the encoder has room for the next
        // frame here.
        int result = avcodec_send_frame(codec, frame);
        if (result < 0)
            return QStringLiteral("Cannot encode: ") + ffmpegError(result);
        AVPacket* packet = av_packet_alloc();
        if (!packet)
            return QStringLiteral("Out of memory");
        QString error;
        while ((result = avcodec_receive_packet(codec, packet)) >= 0)
        {
            // The muxer may have chosen another time base when it wrote the header. For instance,
            // 33333 microseconds become 3000 ticks in a base of 1/90000.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            // The sound is stream 0 when the video had to wait for its first frame, so the index
            // is taken from the stream and not assumed.
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank for the next
            // round; it may hold data back to order both streams by time.
            result = av_interleaved_write_frame(m_format, packet);
            if (result < 0)
            {
                error = QStringLiteral("Cannot write the file: ") + ffmpegError(result);
                break;
            }
        }
        // EAGAIN means that the encoder wants more input and EOF that it is drained; both are the
        // normal ends of the loop.
        if (error.isEmpty() && result != AVERROR(EAGAIN) && result != AVERROR_EOF)
            error = QStringLiteral("Cannot encode: ") + ffmpegError(result);
        av_packet_free(&packet);
        return error;
    }

    // Frees whatever exists and nulls the pointers it owns, so it can follow a partial open and
    // run a second time.
    void release()
    {
        sws_freeContext(m_scale);
        m_scale = nullptr;
        swr_free(&m_resample);
        if (m_fifo)
            av_audio_fifo_free(m_fifo);
        m_fifo = nullptr;
        av_frame_free(&m_videoFrame);
        av_frame_free(&m_audioFrame);
        avcodec_free_context(&m_video);
        avcodec_free_context(&m_audio);
        if (m_format)
        {
            if (m_format->pb && !(m_format->oformat->flags & AVFMT_NOFILE))
                avio_closep(&m_format->pb);
            // The two streams belong to this context and are freed with it.
            avformat_free_context(m_format);
            m_format = nullptr;
        }
    }

    EncoderSettings m_settings;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_video = nullptr;
    AVCodecContext* m_audio = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVFrame* m_videoFrame = nullptr;
    AVFrame* m_audioFrame = nullptr;
    SwsContext* m_scale = nullptr;
    SwrContext* m_resample = nullptr;
    AVAudioFifo* m_fifo = nullptr;
    int m_frameSize = 0;
    // Samples for each channel sent so far, and thereby the time of the next audio frame.
    qint64 m_audioSamples = 0;
    // Below zero until the first frame, which may therefore start at 0.
    qint64 m_lastVideoPts = -1;
    bool m_videoPending = false;
    bool m_headerWritten = false;
    bool m_fileOpened = false;
    // Sound that came before the first frame fixed the picture size.
    QList<QByteArray> m_heldAudio;
    // Once set, encodeVideo and encodeAudio return it without encoding any more.
    QString m_error;
};

} // namespace detail

// ---- Media recorder

MediaRecorder::MediaRecorder(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    // FFmpeg's encoders talk at the information level; only their warnings are of use here.
    av_log_set_level(AV_LOG_WARNING);
}

MediaRecorder::~MediaRecorder()
{
    // The thread uses this object's data, and destroying a std::thread that is still joinable ends
    // the program, so it is joined here.
    finish();
}

void MediaRecorder::record()
{
    if (d->state != QMediaRecorder::StoppedState)
        return;
    d->error = QMediaRecorder::NoError;
    d->errorString.clear();
    if (!isSupported(d->format))
    {
        fail(QMediaRecorder::FormatError, QStringLiteral("The media format is not supported"));
        return;
    }
    if (!d->outputLocation.isLocalFile())
    {
        fail(QMediaRecorder::LocationNotWritable, QStringLiteral("The output location is not a local file"));
        return;
    }
    QString path = d->outputLocation.toLocalFile();
    // A location such as "clip" gets the suffix of the format's MIME type; one that has a suffix
    // keeps it, whatever the format.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + d->format.mimeType().preferredSuffix();

    EncoderSettings settings;
    settings.path = path;
    settings.format = d->format;
    settings.resolution = d->resolution;
    settings.frameRate = d->frameRate > 0 ? d->frameRate : 30;
    settings.videoBitRate = d->videoBitRate;
    settings.quality = d->quality;
    settings.mode = d->mode;
    settings.audioBitRate = d->audioBitRate;
    settings.sampleRate = d->sampleRate > 0 ? d->sampleRate : 48000;
    settings.channels = d->channelCount > 0 ? d->channelCount : 2;

    // The session that names this recorder gives the sound, in the format it is written in.
    QIODevice* audioInput = d->session ? d->session->audioInput() : nullptr;
    if (audioInput && d->format.audioCodec() != QMediaFormat::AudioCodec::Unspecified)
    {
        d->audioFormat = d->session->audioFormat();
        if (!d->audioFormat.isValid() || sampleFormatOf(d->audioFormat.sampleFormat()) == AV_SAMPLE_FMT_NONE)
        {
            fail(QMediaRecorder::FormatError, QStringLiteral("The sound's format is not supported"));
            return;
        }
        settings.input = d->audioFormat;
    }

    // Opened before the thread starts, so a failure is reported from this call while the state is
    // still stopped.
    auto encoder = std::make_unique<Encoder>();
    if (const QString error = encoder->open(settings); !error.isEmpty())
    {
        // Closes and removes the file if it was already created, since no header has been written
        // successfully.
        encoder->finish();
        fail(QMediaRecorder::ResourceError, error);
        return;
    }
    // The encoder and the counters are set without the lock, which works only because the thread
    // does not exist yet.
    d->encoder = std::move(encoder);
    d->work.clear();
    d->pendingFrames = 0;
    d->refused = false;
    d->duration = 0;
    d->audioBytes = 0;
    d->thread = std::thread(
        [this, p = d.get()]
        {
            for (;;)
            {
                std::unique_lock lock(p->mutex);
                // The condition is tested under the lock, so an item posted before the wait begins
                // is not missed.
                p->wake.wait(lock, [p] { return !p->work.empty(); });
                WorkItem item = std::move(p->work.front());
                p->work.pop_front();
                // Encoding runs unlocked; otherwise the GUI thread would stand still in
                // pushVideoFrame for as long as a frame takes.
                lock.unlock();
                QString error;
                if (auto* video = std::get_if<VideoItem>(&item))
                {
                    error = p->encoder->encodeVideo(video->frame, video->timeUs);
                    // Lets go of the picture before its place in the queue is counted as free.
                    video->frame = QVideoFrame();
                    lock.lock();
                    --p->pendingFrames;
                    // Read and cleared under the same lock that sets it, so a refusal is followed
                    // by one signal and not by one for each encoded frame.
                    const bool ready = std::exchange(p->refused, false);
                    lock.unlock();
                    if (ready)
                        QMetaObject::invokeMethod(
                            this,
                            [this]
                            {
                                // Looked up when the call runs, as the session or its frame input
                                // may have gone in the meantime.
                                if (d->session && d->session->videoFrameInput())
                                    Q_EMIT d->session->videoFrameInput()->readyToSendVideoFrame();
                            },
                            Qt::QueuedConnection);
                }
                else if (auto* audio = std::get_if<AudioItem>(&item))
                    error = p->encoder->encodeAudio(audio->samples);
                else
                {
                    // Written before the thread ends and read after the join, so it needs no lock.
                    p->finishError = p->encoder->finish();
                    return;
                }
                if (!error.isEmpty())
                    QMetaObject::invokeMethod(
                        this,
                        [this, error]
                        {
                            // After a stop the error has already been told by stop itself. fail
                            // leaves the state as it is, so ending the recording is up to whoever
                            // handles errorOccurred.
                            if (d->state == QMediaRecorder::RecordingState)
                                fail(QMediaRecorder::ResourceError, error);
                        },
                        Qt::QueuedConnection);
            }
        });

    if (settings.input)
    {
        // The sound from now on: what came before belongs to no frame of the file.
        audioInput->readAll();
        d->audioDevice = audioInput;
        connect(audioInput, &QIODevice::readyRead, this, &MediaRecorder::readAudio);
    }

    const QUrl actual = QUrl::fromLocalFile(path);
    if (actual != d->actualLocation)
    {
        d->actualLocation = actual;
        Q_EMIT actualLocationChanged(actual);
    }
    d->state = QMediaRecorder::RecordingState;
    Q_EMIT recorderStateChanged(d->state);
}

void MediaRecorder::stop()
{
    if (d->state == QMediaRecorder::StoppedState)
        return;
    // Runs while the state is still RecordingState, because the last readAudio within it returns
    // at once in any other state.
    const QString error = finish();
    d->state = QMediaRecorder::StoppedState;
    Q_EMIT recorderStateChanged(d->state);
    if (!error.isEmpty())
        fail(QMediaRecorder::ResourceError, error);
}

bool MediaRecorder::pushVideoFrame(const QVideoFrame& frame)
{
    if (d->state != QMediaRecorder::RecordingState || !frame.isValid())
        return false;
    {
        const std::lock_guard lock(d->mutex);
        // A false here means "not now": the caller keeps the frame and offers it again after
        // readyToSendVideoFrame.
        if (d->pendingFrames >= maxPendingFrames)
        {
            d->refused = true;
            return false;
        }
        // Counted before the item is posted, so the thread cannot subtract it first.
        ++d->pendingFrames;
    }
    // Stays negative when the frame carries neither time; encodeVideo then makes one up.
    const qint64 timeUs = frame.startTime() >= 0 ? frame.startTime() : frame.endTime();
    d->post(VideoItem{frame, timeUs});
    // Microseconds to milliseconds, so 33333 gives 33. The duration grows when a frame is
    // accepted, not when it is encoded.
    if (timeUs / 1000 > d->duration)
    {
        d->duration = timeUs / 1000;
        Q_EMIT durationChanged(d->duration);
    }
    return true;
}

void MediaRecorder::readAudio()
{
    if (!d->audioDevice || d->state != QMediaRecorder::RecordingState)
        return;
    const QByteArray samples = d->audioDevice->readAll();
    if (samples.isEmpty())
        return;
    d->audioBytes += samples.size();
    d->post(AudioItem{samples});
    // The total is capped because the function takes a 32-bit count. It answers in microseconds:
    // 19200 bytes of 48000 Hz 16-bit stereo are 100 ms.
    const qint64 soundMs =
        d->audioFormat.durationForBytes(qint32(std::min<qint64>(d->audioBytes, INT32_MAX))) / 1000;
    // The duration follows whichever of sound and picture has come further, and does not go back.
    if (soundMs > d->duration)
    {
        d->duration = soundMs;
        Q_EMIT durationChanged(d->duration);
    }
}

// Shared by stop and the destructor; without a running thread it finds nothing to join and returns
// an empty text.
QString MediaRecorder::finish()
{
    if (d->audioDevice)
    {
        // Fetches the sound still waiting in the device, so that it is queued ahead of the closing
        // item.
        readAudio();
        disconnect(d->audioDevice, nullptr, this, nullptr);
        d->audioDevice = nullptr;
    }
    QString error;
    if (d->thread.joinable())
    {
        d->post(FinishItem{});
        // Blocks until the items queued before the closing one are encoded and the file is
        // complete.
        d->thread.join();
        error = std::exchange(d->finishError, QString());
    }
    d->encoder.reset();
    const std::lock_guard lock(d->mutex);
    d->work.clear();
    d->pendingFrames = 0;
    return error;
}

void MediaRecorder::fail(Error error, const QString& text)
{
    // Stored before the signal, so that a handler asking the recorder sees the new error.
    d->error = error;
    d->errorString = text;
    Q_EMIT errorOccurred(error, text);
}

} // namespace Tavrin::Selvo::Vevo::Media
