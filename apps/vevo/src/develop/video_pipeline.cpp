#include "develop/video_pipeline.hpp"

#include "develop/frame_pool.hpp"
#include "develop/media_devices.hpp"
#include "develop/pipeline_ending.hpp"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// playbin's flags (GstPlayFlags, which the playback plug-in registers and installs no header of).
constexpr guint playVideo = 0x1;
constexpr guint playAudio = 0x2;

qint64 toMs(gint64 nanoseconds)
{
    return nanoseconds / GST_MSECOND;
}

} // namespace

struct VideoPipeline::Private : CallbackShare<VideoPipeline::Private>
{
    GstElement* pipeline = nullptr;
    GstElement* soundSink = nullptr;
    GstBus* bus = nullptr;
    QString path;
    VideoPipeline::AtTheEnd atTheEnd = VideoPipeline::AtTheEnd::PlayAgain;
    bool failed = false;
    bool loaded = false;
    bool playing = false;
    bool stopped = true;
    bool ended = false;
    bool hasAudio = false;
    bool hasVideo = false;
    bool seekable = false;
    qint64 duration = 0;
    qint64 lastPosition = -1;
    // What the pipeline last said its position was, or the position last sought: a query made
    // while it flushes finds none.
    mutable qint64 knownPosition = 0;
    // Asked before the file had loaded.
    qint64 pendingPosition = -1;
    mutable QMutex mutex;
    QImage newest;
    // The frames the sink's copies are written into, on the streaming thread.
    FramePool frames;
    // Guarded by the mutex: the streaming threads tell it of frames until it goes.
    VideoPipeline* owner = nullptr;
    std::atomic<bool> framesTold{false};
    std::atomic<bool> framePending{false};

    // Streaming thread: keeps a copy of the frame the sink was handed, in a frame of the pool.
    static GstFlowReturn keep(GstAppSink* sink, bool preroll, gpointer data)
    {
        Private* self = of(data);
        GstSample* sample = preroll ? gst_app_sink_pull_preroll(sink) : gst_app_sink_pull_sample(sink);
        if (sample == nullptr)
        {
            return GST_FLOW_OK;
        }
        GstVideoInfo info;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (buffer != nullptr && gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
            gst_buffer_map(buffer, &map, GST_MAP_READ))
        {
            const QImage view(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                              GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32);
            QImage copy = self->frames.copy(view);
            gst_buffer_unmap(buffer, &map);
            const QMutexLocker locker(&self->mutex);
            self->newest = std::move(copy);
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }
    static GstFlowReturn newSample(GstAppSink* sink, gpointer data)
    {
        return told(keep(sink, false, data), data);
    }
    static GstFlowReturn newPreroll(GstAppSink* sink, gpointer data)
    {
        return told(keep(sink, true, data), data);
    }

    // Streaming thread: the owner hears of the new frame from its event loop, once however many
    // frames come before it gets there.
    static GstFlowReturn told(GstFlowReturn result, gpointer data)
    {
        Private* self = of(data);
        if (self->framesTold && !self->framePending.exchange(true))
        {
            const QMutexLocker locker(&self->mutex);
            if (VideoPipeline* owner = self->owner)
            {
                QMetaObject::invokeMethod(
                    owner,
                    [owner]
                    {
                        owner->d->framePending = false;
                        Q_EMIT owner->frameShown();
                    },
                    Qt::QueuedConnection);
            }
        }
        return result;
    }

    // The seeking thread, once the sink has let go of what came before a seek and before what
    // comes after it: the frame kept before is no frame of the new position, and a report of it
    // still on its way finds none.
    static GstPadProbeReturn flushed(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_FLUSH_STOP)
        {
            Private* self = of(data);
            const QMutexLocker locker(&self->mutex);
            self->newest = QImage();
        }
        return GST_PAD_PROBE_OK;
    }

    bool usable() const { return pipeline != nullptr && !failed; }

    void seek(qint64 positionMs)
    {
        // The first frame is a key frame; any other position is shown as it is, for the stepping.
        const GstSeekFlags exact = positionMs == 0 ? GST_SEEK_FLAG_KEY_UNIT : GST_SEEK_FLAG_ACCURATE;
        knownPosition = positionMs;
        gst_element_seek_simple(pipeline, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | exact),
                                gint64(positionMs) * GST_MSECOND);
    }

    // Once loaded: what the file holds.
    void learn()
    {
        gint count = 0;
        g_object_get(pipeline, "n-video", &count, nullptr);
        hasVideo = count > 0;
        count = 0;
        g_object_get(pipeline, "n-audio", &count, nullptr);
        hasAudio = count > 0;
        GstQuery* query = gst_query_new_seeking(GST_FORMAT_TIME);
        if (gst_element_query(pipeline, query))
        {
            gboolean can = FALSE;
            gst_query_parse_seeking(query, nullptr, &can, nullptr, nullptr);
            seekable = can != FALSE;
        }
        gst_query_unref(query);
    }

    // The length as the pipeline knows it now; true when it changed.
    bool learnDuration()
    {
        gint64 length = 0;
        if (!gst_element_query_duration(pipeline, GST_FORMAT_TIME, &length) || length < 0)
        {
            return false;
        }
        const qint64 ms = toMs(length);
        if (ms == duration)
        {
            return false;
        }
        duration = ms;
        return true;
    }
};

VideoPipeline::VideoPipeline(const QString& path, QObject* parent)
    : VideoPipeline(path, Sound::Silent, AtTheEnd::PlayAgain, parent)
{
}

VideoPipeline::VideoPipeline(const QString& path, Sound sound, AtTheEnd atTheEnd, QObject* parent)
    : QObject(parent), d(std::make_shared<Private>())
{
    // Our sound sink registered, and the sound server's own kept out of the registry.
    leaveSoundDevicesToOwnConnection();
    d->path = path;
    d->atTheEnd = atTheEnd;
    d->owner = this;
    d->pipeline = gst_element_factory_make("playbin", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (sound == Sound::Played)
    {
        d->soundSink = gst_element_factory_make("vevosoundsink", nullptr);
    }
    if (d->pipeline == nullptr || sink == nullptr || (sound == Sound::Played && d->soundSink == nullptr))
    {
        for (GstElement* element : {d->pipeline, sink, d->soundSink})
        {
            if (element != nullptr)
            {
                gst_object_unref(gst_object_ref_sink(element));
            }
        }
        d->pipeline = d->soundSink = nullptr;
        d->failed = true;
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT errorOccurred(QStringLiteral("The video decoder is missing.")); },
            Qt::QueuedConnection);
        return;
    }
    gchar* uri = gst_filename_to_uri(QFile::encodeName(path).constData(), nullptr);
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
    g_object_set(sink, "caps", caps, "sync", TRUE, "max-buffers", 1u, "drop", TRUE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = &Private::newPreroll;
    callbacks.new_sample = &Private::newSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, Private::share(d), &Private::unshare);
    if (GstPad* pad = gst_element_get_static_pad(sink, "sink"))
    {
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_FLUSH, &Private::flushed, Private::share(d),
                          &Private::unshare);
        gst_object_unref(pad);
    }
    // Neither subtitles nor visualisations; the sound only when it is played.
    g_object_set(d->pipeline, "uri", uri != nullptr ? uri : "", "video-sink", sink, "flags",
                 sound == Sound::Played ? playVideo | playAudio : playVideo, nullptr);
    if (d->soundSink != nullptr)
    {
        g_object_set(d->pipeline, "audio-sink", d->soundSink, nullptr);
    }
    g_free(uri);
    d->bus = gst_element_get_bus(d->pipeline);

    connect(&m_busTimer, &QTimer::timeout, this, &VideoPipeline::readBus);
    m_busTimer.start(busIntervalMs);
    gst_element_set_state(d->pipeline, GST_STATE_PAUSED);
}

VideoPipeline::~VideoPipeline()
{
    m_busTimer.stop();
    {
        const QMutexLocker locker(&d->mutex);
        d->owner = nullptr;
    }
    if (d->pipeline == nullptr)
    {
        return;
    }
    endPipeline([state = d] { downToNull(state->pipeline, state->bus); }, "video pipeline");
}

void VideoPipeline::readBus()
{
    while (GstMessage* message = gst_bus_pop_filtered(
               d->bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS | GST_MESSAGE_ASYNC_DONE |
                                      GST_MESSAGE_DURATION_CHANGED)))
    {
        const GstMessageType type = GST_MESSAGE_TYPE(message);
        const QString text = type == GST_MESSAGE_ERROR ? errorTextOf(message, "Video pipeline") : QString();
        gst_message_unref(message);
        if (d->failed)
        {
            continue;
        }
        if (type == GST_MESSAGE_ERROR)
        {
            d->failed = true;
            setPlaying(false);
            // The receiver may let this pipeline go: nothing of it is used afterwards.
            Q_EMIT errorOccurred(text);
            return;
        }
        if (type == GST_MESSAGE_EOS)
        {
            if (d->atTheEnd == AtTheEnd::PlayAgain)
            {
                d->seek(0);
                continue;
            }
            d->ended = true;
            setPlaying(false);
            Q_EMIT endOfMedia();
            continue;
        }
        if (type == GST_MESSAGE_DURATION_CHANGED)
        {
            if (d->loaded && d->learnDuration())
            {
                Q_EMIT durationChanged(d->duration);
            }
            continue;
        }
        // A change of state or a seek has come through: the first is the load.
        if (!d->loaded)
        {
            d->loaded = true;
            d->learn();
            d->learnDuration();
            if (d->pendingPosition >= 0)
            {
                d->seek(std::exchange(d->pendingPosition, -1));
            }
            Q_EMIT durationChanged(d->duration);
            Q_EMIT loaded();
        }
    }
    if (d->playing && d->loaded)
    {
        const qint64 now = position();
        if (now != d->lastPosition)
        {
            d->lastPosition = now;
            Q_EMIT positionChanged(now);
        }
    }
}

void VideoPipeline::setPlaying(bool playing)
{
    if (d->playing == playing)
    {
        return;
    }
    d->playing = playing;
    Q_EMIT playingChanged(playing);
}

QString VideoPipeline::path() const
{
    return d->path;
}

void VideoPipeline::play()
{
    if (!d->usable())
    {
        return;
    }
    if (d->ended)
    {
        d->ended = false;
        d->seek(0);
    }
    d->stopped = false;
    gst_element_set_state(d->pipeline, GST_STATE_PLAYING);
    setPlaying(true);
}

void VideoPipeline::pause()
{
    if (!d->usable())
    {
        return;
    }
    gst_element_set_state(d->pipeline, GST_STATE_PAUSED);
    setPlaying(false);
}

void VideoPipeline::stop()
{
    if (!d->usable())
    {
        return;
    }
    gst_element_set_state(d->pipeline, GST_STATE_PAUSED);
    d->stopped = true;
    d->ended = false;
    setPosition(0);
    setPlaying(false);
}

void VideoPipeline::setPosition(qint64 positionMs)
{
    if (!d->usable())
    {
        return;
    }
    d->ended = false;
    positionMs = std::max<qint64>(0, positionMs);
    if (!d->loaded)
    {
        d->pendingPosition = positionMs;
        return;
    }
    d->seek(positionMs);
}

qint64 VideoPipeline::position() const
{
    if (d->pipeline == nullptr)
    {
        return 0;
    }
    if (!d->loaded && d->pendingPosition >= 0)
    {
        return d->pendingPosition;
    }
    gint64 now = 0;
    if (gst_element_query_position(d->pipeline, GST_FORMAT_TIME, &now) && now >= 0)
    {
        d->knownPosition = toMs(now);
    }
    return d->knownPosition;
}

qint64 VideoPipeline::duration() const
{
    return d->duration;
}

bool VideoPipeline::isPlaying() const
{
    return d->playing;
}

bool VideoPipeline::isStopped() const
{
    return !d->playing && (d->stopped || d->ended);
}

bool VideoPipeline::isLoaded() const
{
    return d->loaded && !d->failed;
}

bool VideoPipeline::atEnd() const
{
    return d->ended;
}

bool VideoPipeline::hasFailed() const
{
    return d->failed;
}

bool VideoPipeline::hasAudio() const
{
    return d->hasAudio;
}

bool VideoPipeline::hasVideo() const
{
    return d->hasVideo;
}

bool VideoPipeline::isSeekable() const
{
    return d->seekable;
}

void VideoPipeline::setMuted(bool muted)
{
    if (d->soundSink != nullptr)
    {
        g_object_set(d->soundSink, "mute", gboolean(muted), nullptr);
    }
}

QImage VideoPipeline::newest() const
{
    const QMutexLocker locker(&d->mutex);
    return d->newest;
}

void VideoPipeline::setFramesTold(bool told)
{
    d->framesTold = told;
}

} // namespace Tavrin::Selvo::QtEx
