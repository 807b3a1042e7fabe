/*
 * Decodes the sound of a file into PCM of one chosen format through a GStreamer pipeline and hands
 * it on as Qt signals in the owner's thread. `start` builds the pipeline; its streaming threads
 * link the sound, copy each decoded buffer into a list under a mutex and queue a single call of
 * `handOut`, which empties the list. The end, an error or a file without sound travels over the
 * pipeline's bus, which a timer reads in the owner's thread, and the first of them settles the
 * outcome. The shared state is held by the decoder and by the pipeline's callbacks, so it outlives
 * the decoder while the pipeline is still being taken down.
 */
#include "develop/audio_decoding.hpp"

#include "develop/pipeline_ending.hpp"

#include <QDebug>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <atomic>
#include <utility>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// decodebin's answers to autoplug-select (GstAutoplugSelectResult, which the playback plug-in
// installs no header of).
constexpr int autoplugTry = 0;
constexpr int autoplugExpose = 1;
// The application message a decoder that found no sound posts on its bus.
constexpr const char* noSoundMessage = "vevo-no-sound";

// Gives null for a format that has no counterpart here; `start` then reports a failure instead of
// building a pipeline.
const char* capsFormatOf(QAudioFormat::SampleFormat format)
{
    switch (format)
    {
    case QAudioFormat::UInt8:
        return "U8";
    case QAudioFormat::Int16:
        return "S16LE";
    case QAudioFormat::Int32:
        return "S32LE";
    case QAudioFormat::Float:
        return "F32LE";
    default:
        return nullptr;
    }
}

} // namespace

struct AudioFileDecoder::Private : CallbackShare<AudioFileDecoder::Private>
{
    GstElement* pipeline = nullptr;
    GstElement* convert = nullptr;
    GstBus* bus = nullptr;
    QString path;
    QAudioFormat format;
    bool started = false;
    // Set once the outcome is settled. Together with `finished` it means a regular end, after
    // which waiting buffers still go out; alone it means a failure or no sound, and they do not.
    bool over = false;
    bool finished = false;
    // In milliseconds; -1 until a buffer with a timestamp has been handed on.
    qint64 position = -1;
    std::atomic<bool> linked{false};

    struct Buffer
    {
        QByteArray samples;
        qint64 startUs;
    };
    QMutex mutex;
    QList<Buffer> pending;
    // Guarded by the mutex: the streaming threads hand buffers to it until it goes.
    AudioFileDecoder* owner = nullptr;
    // True while a `handOut` call is queued, so a run of buffers decoded in quick succession costs
    // one event and not one each.
    std::atomic<bool> handOutPending{false};

    // Streaming thread: the decoder's raw sound goes to the conversion, once.
    static void padAdded(GstElement*, GstPad* pad, gpointer data)
    {
        Private* self = of(data);
        GstCaps* caps = gst_pad_get_current_caps(pad);
        // A new pad may have no caps set yet; then what it could carry is asked for. Either call
        // gives a reference of its own, released once at the end.
        if (caps == nullptr)
        {
            caps = gst_pad_query_caps(pad, nullptr);
        }
        const GstStructure* structure = caps != nullptr ? gst_caps_get_structure(caps, 0) : nullptr;
        if (structure != nullptr && g_str_has_prefix(gst_structure_get_name(structure), "audio/x-raw"))
        {
            GstPad* sink = gst_element_get_static_pad(self->convert, "sink");
            // In a file with several sound tracks the first raw one takes the only input; later
            // ones find it linked and are left alone.
            if (sink != nullptr && !gst_pad_is_linked(sink) && gst_pad_link(pad, sink) == GST_PAD_LINK_OK)
            {
                self->linked = true;
            }
            if (sink != nullptr)
            {
                gst_object_unref(sink);
            }
        }
        if (caps != nullptr)
        {
            gst_caps_unref(caps);
        }
    }

    // Streaming thread: every stream is there; one without sound has nothing to decode.
    static void noMorePads(GstElement* decoder, gpointer data)
    {
        // Posted on the bus because this runs in a streaming thread; `readBus` turns it into the
        // `noSound` signal in the owner's thread.
        if (!of(data)->linked)
        {
            gst_element_post_message(
                decoder,
                gst_message_new_application(GST_OBJECT(decoder), gst_structure_new_empty(noSoundMessage)));
        }
    }

    // The pictures of a video are handed on undecoded, and left unlinked.
    static int select(GstElement*, GstPad*, GstCaps*, GstElementFactory* factory, gpointer)
    {
        // Both flags must fit: a video decoder is answered with expose, so its stream comes out as
        // it is and `padAdded` passes it over, while a demuxer or a sound decoder is tried as
        // usual.
        return gst_element_factory_list_is_type(factory, GST_ELEMENT_FACTORY_TYPE_DECODER |
                                                             GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO) ||
                       gst_element_factory_list_is_type(factory, GST_ELEMENT_FACTORY_TYPE_DECODER |
                                                                     GST_ELEMENT_FACTORY_TYPE_MEDIA_IMAGE)
                   ? autoplugExpose
                   : autoplugTry;
    }

    // Streaming thread: keeps the samples for the owner, who hears of them from its event loop.
    static GstFlowReturn newSample(GstAppSink* sink, gpointer data)
    {
        Private* self = of(data);
        GstSample* sample = gst_app_sink_pull_sample(sink);
        // No sample means the sink has reached its end or is being stopped, which is no error of
        // the stream.
        if (sample == nullptr)
        {
            return GST_FLOW_OK;
        }
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (buffer != nullptr && gst_buffer_map(buffer, &map, GST_MAP_READ))
        {
            // GStreamer counts in nanoseconds: a timestamp of 2500000 becomes 2500 microseconds. A
            // buffer without one is marked -1.
            const qint64 start =
                GST_BUFFER_PTS_IS_VALID(buffer) ? qint64(GST_BUFFER_PTS(buffer) / GST_USECOND) : -1;
            // The samples are copied, because the mapped memory may not be read after the unmap.
            Buffer kept{QByteArray(reinterpret_cast<const char*>(map.data), qsizetype(map.size)), start};
            gst_buffer_unmap(buffer, &map);
            // The lock covers the look at `owner` as well as the append. The destructor clears
            // `owner` under the same lock, so the object cannot go between the check and the
            // queued call.
            const QMutexLocker locker(&self->mutex);
            self->pending.append(std::move(kept));
            if (AudioFileDecoder* owner = self->owner;
                owner != nullptr && !self->handOutPending.exchange(true))
            {
                QMetaObject::invokeMethod(
                    owner, [owner] { owner->handOut(); }, Qt::QueuedConnection);
            }
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }
};

AudioFileDecoder::AudioFileDecoder(const QString& path, const QAudioFormat& format, QObject* parent)
    : QObject(parent), d(std::make_shared<Private>())
{
    d->path = path;
    d->format = format;
    d->owner = this;
    connect(&m_busTimer, &QTimer::timeout, this, &AudioFileDecoder::readBus);
}

AudioFileDecoder::~AudioFileDecoder()
{
    m_busTimer.stop();
    {
        const QMutexLocker locker(&d->mutex);
        // From here the streaming threads may still add buffers, but they no longer call anyone.
        d->owner = nullptr;
    }
    if (d->pipeline != nullptr)
    {
        // The function passed on holds its own share of the state, so the pipeline and the bus can
        // be brought down after this object is gone. A decoder that never built a pipeline has
        // nothing to end.
        endPipeline([state = d] { downToNull(state->pipeline, state->bus); }, "sound decoder");
    }
}

void AudioFileDecoder::start()
{
    // A decoder runs once; a second call does nothing, also after a failure.
    if (d->started)
    {
        return;
    }
    d->started = true;
    gst_init(nullptr, nullptr);
    const char* sampleFormat = capsFormatOf(d->format.sampleFormat());
    GstElement* pipeline = gst_pipeline_new(nullptr);
    GstElement* source = gst_element_factory_make("filesrc", nullptr);
    GstElement* decoder = gst_element_factory_make("decodebin", nullptr);
    GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
    // Named, so that a test can hold its pushes up as a decoding that falls behind.
    GstElement* resample = gst_element_factory_make("audioresample", "decodedSoundResample");
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (pipeline == nullptr || source == nullptr || decoder == nullptr || convert == nullptr ||
        resample == nullptr || sink == nullptr || sampleFormat == nullptr || d->format.sampleRate() <= 0 ||
        d->format.channelCount() <= 0)
    {
        // New elements carry a floating reference. It is first turned into a real one and then
        // dropped, which frees the element.
        for (GstElement* element : {pipeline, source, decoder, convert, resample, sink})
        {
            if (element != nullptr)
            {
                gst_object_unref(gst_object_ref_sink(element));
            }
        }
        d->over = true;
        // Queued, so that the failure never arrives from inside `start`. The pipeline pointer
        // stays null and the bus timer never runs.
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT failed(
                    QStringLiteral("The sound decoder is missing, or the sound format is not one it makes."));
            },
            Qt::QueuedConnection);
        return;
    }
    d->pipeline = pipeline;
    d->convert = convert;
    const QByteArray location = QFile::encodeName(d->path);
    g_object_set(source, "location", location.constData(), nullptr);
    // These caps on the sink make the conversion and the resampling deliver exactly the requested
    // format, whatever the file holds.
    GstCaps* caps = gst_caps_new_simple(
        "audio/x-raw", "format", G_TYPE_STRING, sampleFormat, "layout", G_TYPE_STRING, "interleaved", "rate",
        G_TYPE_INT, d->format.sampleRate(), "channels", G_TYPE_INT, d->format.channelCount(), nullptr);
    // As fast as it decodes, however far ahead of the clock.
    g_object_set(sink, "caps", caps, "sync", FALSE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &Private::newSample;
    // The callbacks get a share of the state of their own, given back when the sink drops them;
    // the two signal connections below do the same.
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, Private::share(d), &Private::unshare);
    gst_bin_add_many(GST_BIN(pipeline), source, decoder, convert, resample, sink, nullptr);
    gst_element_link(source, decoder);
    // The chain stays open between decoder and conversion, as the decoder has no output until it
    // knows the streams; `padAdded` closes the gap.
    gst_element_link_many(convert, resample, sink, nullptr);
    g_signal_connect_data(decoder, "pad-added", G_CALLBACK(&Private::padAdded), Private::share(d),
                          &Private::unshareClosure, GConnectFlags(0));
    g_signal_connect_data(decoder, "no-more-pads", G_CALLBACK(&Private::noMorePads), Private::share(d),
                          &Private::unshareClosure, GConnectFlags(0));
    g_signal_connect(decoder, "autoplug-select", G_CALLBACK(&Private::select), nullptr);
    d->bus = gst_element_get_bus(pipeline);
    // The bus has to be stored before this, since `readBus` takes it from the state.
    m_busTimer.start(busIntervalMs);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
}

qint64 AudioFileDecoder::position() const
{
    return d->position;
}

void AudioFileDecoder::handOut()
{
    // Cleared before the list is taken. A buffer added after the swap then queues a new call;
    // cleared afterwards, one added in between would find the flag still set and wait with nobody
    // called.
    d->handOutPending = false;
    QList<Private::Buffer> buffers;
    {
        const QMutexLocker locker(&d->mutex);
        // Only the swap happens under the lock, so the receivers' work does not hold up the
        // streaming threads.
        buffers.swap(d->pending);
    }
    for (const Private::Buffer& buffer : std::as_const(buffers))
    {
        // The owner may let this decoder go from any buffer's handling; buffers after that stay here.
        if (d->over && !d->finished)
        {
            return;
        }
        if (buffer.startUs >= 0)
        {
            d->position = buffer.startUs / 1000;
        }
        QPointer<AudioFileDecoder> alive(this);
        Q_EMIT bufferReady(buffer.samples, buffer.startUs);
        // A receiver may have destroyed this decoder, so no member may be touched before this
        // check.
        if (!alive)
        {
            return;
        }
    }
}

void AudioFileDecoder::readBus()
{
    while (GstMessage* message = gst_bus_pop_filtered(
               d->bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS | GST_MESSAGE_APPLICATION)))
    {
        const GstMessageType type = GST_MESSAGE_TYPE(message);
        // The text is taken out before the message is released.
        const QString text = type == GST_MESSAGE_ERROR ? errorTextOf(message, "Sound decoder") : QString();
        const bool noSoundFound = type == GST_MESSAGE_APPLICATION &&
                                  gst_structure_has_name(gst_message_get_structure(message), noSoundMessage);
        gst_message_unref(message);
        if (d->over || (type == GST_MESSAGE_APPLICATION && !noSoundFound))
        {
            continue;
        }
        // Set before any signal, so that a later message on the bus cannot report a second
        // outcome.
        d->over = true;
        m_busTimer.stop();
        // What was decoded before the end goes first; the receivers may let this decoder go.
        QPointer<AudioFileDecoder> alive(this);
        if (type == GST_MESSAGE_EOS)
        {
            // Must come before `handOut`, which holds the buffers back when the decoder is over
            // without being finished. A call still queued from a streaming thread later finds the
            // list empty.
            d->finished = true;
            handOut();
            if (alive)
            {
                Q_EMIT finished();
            }
        }
        else if (noSoundFound)
        {
            Q_EMIT noSound();
        }
        else
        {
            Q_EMIT failed(text);
        }
        // Leaves without reading the bus again, because the decoder may no longer exist after its
        // signal.
        return;
    }
}

} // namespace Tavrin::Selvo::QtEx
