#include "develop/video_pipeline.hpp"

#include "develop/frame_pool.hpp"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <future>
#include <thread>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// How often the bus is read while the pipeline lives.
constexpr int busIntervalMs = 15;
// How long the GUI thread waits for the change down to NULL before it lets the pipeline go.
constexpr std::chrono::seconds stopBound{3};

} // namespace

struct VideoPipeline::Private
{
    GstElement* pipeline = nullptr;
    GstElement* decoder = nullptr;
    GstElement* convert = nullptr;
    GstBus* bus = nullptr;
    bool failed = false;
    mutable QMutex mutex;
    QImage newest;
    // The frames the sink's copies are written into, on the streaming thread.
    FramePool frames;

    // Streaming thread: the decoder's video pad goes to the conversion, once.
    static void padAdded(GstElement*, GstPad* pad, gpointer data)
    {
        Private* self = of(data);
        GstPad* sink = gst_element_get_static_pad(self->convert, "sink");
        if (sink == nullptr)
        {
            return;
        }
        if (!gst_pad_is_linked(sink))
        {
            GstCaps* caps = gst_pad_get_current_caps(pad);
            if (caps == nullptr)
            {
                caps = gst_pad_query_caps(pad, nullptr);
            }
            const GstStructure* structure = caps != nullptr ? gst_caps_get_structure(caps, 0) : nullptr;
            if (structure != nullptr && g_str_has_prefix(gst_structure_get_name(structure), "video/"))
            {
                gst_pad_link(pad, sink);
            }
            if (caps != nullptr)
            {
                gst_caps_unref(caps);
            }
        }
        gst_object_unref(sink);
    }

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
    static GstFlowReturn newSample(GstAppSink* sink, gpointer data) { return keep(sink, false, data); }
    static GstFlowReturn newPreroll(GstAppSink* sink, gpointer data) { return keep(sink, true, data); }

    // The share of the state that a streaming thread's callbacks hold: GStreamer lets it go once
    // no callback of it runs any more, however long after the pipeline's owner has gone.
    static gpointer share(const std::shared_ptr<Private>& state)
    {
        return new std::shared_ptr<Private>(state);
    }
    static void unshare(gpointer data) { delete static_cast<std::shared_ptr<Private>*>(data); }
    static void unshareClosure(gpointer data, GClosure*) { unshare(data); }
    static Private* of(gpointer data) { return static_cast<std::shared_ptr<Private>*>(data)->get(); }

    // Down to NULL (which waits for the streaming threads), then the pipeline goes.
    void end()
    {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(bus);
        gst_object_unref(pipeline);
        bus = nullptr;
        pipeline = nullptr;
    }
};

VideoPipeline::VideoPipeline(const QString& path, QObject* parent)
    : QObject(parent), d(std::make_shared<Private>())
{
    gst_init(nullptr, nullptr);
    d->pipeline = gst_pipeline_new(nullptr);
    GstElement* source = gst_element_factory_make("filesrc", nullptr);
    d->decoder = gst_element_factory_make("decodebin", nullptr);
    d->convert = gst_element_factory_make("videoconvert", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (d->pipeline == nullptr || source == nullptr || d->decoder == nullptr || d->convert == nullptr ||
        sink == nullptr)
    {
        for (GstElement* element : {source, d->decoder, d->convert, sink})
        {
            if (element != nullptr)
            {
                gst_object_unref(element);
            }
        }
        if (d->pipeline != nullptr)
        {
            gst_object_unref(d->pipeline);
        }
        d->pipeline = d->decoder = d->convert = nullptr;
        d->failed = true;
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT errorOccurred(QStringLiteral("The video decoder is missing.")); },
            Qt::QueuedConnection);
        return;
    }
    const QByteArray location = path.toLocal8Bit();
    g_object_set(source, "location", location.constData(), nullptr);
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
    g_object_set(sink, "caps", caps, "sync", TRUE, "max-buffers", 1u, "drop", TRUE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = &Private::newPreroll;
    callbacks.new_sample = &Private::newSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, Private::share(d), &Private::unshare);
    gst_bin_add_many(GST_BIN(d->pipeline), source, d->decoder, d->convert, sink, nullptr);
    gst_element_link(source, d->decoder);
    gst_element_link(d->convert, sink);
    g_signal_connect_data(d->decoder, "pad-added", G_CALLBACK(&Private::padAdded), Private::share(d),
                          &Private::unshareClosure, GConnectFlags(0));
    d->bus = gst_element_get_bus(d->pipeline);

    connect(&m_busTimer, &QTimer::timeout, this,
            [this]
            {
                while (GstMessage* message =
                           gst_bus_pop_filtered(d->bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS)))
                {
                    const bool error = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
                    QString text;
                    if (error)
                    {
                        GError* gerror = nullptr;
                        gchar* debug = nullptr;
                        gst_message_parse_error(message, &gerror, &debug);
                        text = QString::fromUtf8(gerror != nullptr ? gerror->message : "");
                        qDebug().noquote() << "Video pipeline error:" << text << debug;
                        g_clear_error(&gerror);
                        g_free(debug);
                    }
                    gst_message_unref(message);
                    if (error)
                    {
                        if (d->failed)
                        {
                            continue;
                        }
                        d->failed = true;
                        // The receiver may let this pipeline go: nothing of it is used afterwards.
                        Q_EMIT errorOccurred(text);
                        return;
                    }
                    if (d->failed)
                    {
                        continue;
                    }
                    gst_element_seek_simple(d->pipeline, GST_FORMAT_TIME,
                                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
                }
            });
    m_busTimer.start(busIntervalMs);
    gst_element_set_state(d->pipeline, GST_STATE_PAUSED);
}

VideoPipeline::~VideoPipeline()
{
    m_busTimer.stop();
    if (d->pipeline == nullptr)
    {
        return;
    }
    // A streaming thread that is held up (an element stuck in a push) holds the change to NULL up
    // with it: the change is made beside the GUI thread, which waits for it only so long.
    std::packaged_task<void()> ending([state = d] { state->end(); });
    std::future<void> ended = ending.get_future();
    std::thread thread(std::move(ending));
    if (ended.wait_for(stopBound) == std::future_status::ready)
    {
        thread.join();
        return;
    }
    qWarning() << "The video pipeline did not stop in time: it is let go once it has";
    thread.detach();
}

void VideoPipeline::play()
{
    if (d->pipeline != nullptr && !d->failed)
    {
        gst_element_set_state(d->pipeline, GST_STATE_PLAYING);
    }
}

void VideoPipeline::pause()
{
    if (d->pipeline != nullptr && !d->failed)
    {
        gst_element_set_state(d->pipeline, GST_STATE_PAUSED);
    }
}

QImage VideoPipeline::newest() const
{
    const QMutexLocker locker(&d->mutex);
    return d->newest;
}

} // namespace Tavrin::Selvo::QtEx
