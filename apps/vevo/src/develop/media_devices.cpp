#include "develop/media_devices.hpp"

#include "input/sound_server_connection.hpp"

#include <QAudioFormat>
#include <QLoggingCategory>
#include <QMetaObject>

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>

#include <chrono>
#include <cstring>

// The sink of the players' sound: it takes the samples at the pace of the pipeline's clock, as a
// sound card would, and hands them to the program's connection, which drops what the server does
// not take; a player therefore plays on at its pace whether the server answers or not. Its
// streaming thread alone writes; the stream goes when the sink stops.
struct VevoSoundSink
{
    GstBaseSink parent;
    Tavrin::Selvo::Vevo::SoundPlayback* playback;
};

struct VevoSoundSinkClass
{
    GstBaseSinkClass parent;
};

G_DEFINE_TYPE(VevoSoundSink, vevo_sound_sink, GST_TYPE_BASE_SINK)

namespace
{

// The sample formats the program's connection plays, by their names in GStreamer's caps.
struct SampleFormat
{
    const char* name;
    QAudioFormat::SampleFormat format;
};
constexpr SampleFormat sampleFormats[] = {{"F32LE", QAudioFormat::Float},
                                          {"S32LE", QAudioFormat::Int32},
                                          {"S16LE", QAudioFormat::Int16},
                                          {"U8", QAudioFormat::UInt8}};

VevoSoundSink* soundSink(GstBaseSink* sink)
{
    return reinterpret_cast<VevoSoundSink*>(sink);
}

void endPlayback(VevoSoundSink* sink)
{
    delete sink->playback;
    sink->playback = nullptr;
}

gboolean soundSinkCaps(GstBaseSink* base, GstCaps* caps)
{
    VevoSoundSink* sink = soundSink(base);
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    const gchar* name = gst_structure_get_string(structure, "format");
    int rate = 0;
    int channels = 0;
    if (!name || !gst_structure_get_int(structure, "rate", &rate) ||
        !gst_structure_get_int(structure, "channels", &channels))
        return FALSE;
    QAudioFormat format;
    for (const SampleFormat& sample : sampleFormats)
    {
        if (std::strcmp(name, sample.name) == 0)
            format.setSampleFormat(sample.format);
    }
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    endPlayback(sink);
    // Without the program's connection the sound is not heard, and the file plays on all the same.
    sink->playback = Tavrin::Selvo::Vevo::SoundPlayback::ofProgram(format).release();
    return format.sampleFormat() != QAudioFormat::Unknown;
}

GstFlowReturn soundSinkRender(GstBaseSink* base, GstBuffer* buffer)
{
    VevoSoundSink* sink = soundSink(base);
    GstMapInfo map;
    if (sink->playback && gst_buffer_map(buffer, &map, GST_MAP_READ))
    {
        sink->playback->write(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
        gst_buffer_unmap(buffer, &map);
    }
    return GST_FLOW_OK;
}

gboolean soundSinkStop(GstBaseSink* base)
{
    endPlayback(soundSink(base));
    return TRUE;
}

void soundSinkFinalize(GObject* object)
{
    endPlayback(reinterpret_cast<VevoSoundSink*>(object));
    G_OBJECT_CLASS(vevo_sound_sink_parent_class)->finalize(object);
}

} // namespace

static void vevo_sound_sink_class_init(VevoSoundSinkClass* type)
{
    static GstStaticPadTemplate pad = GST_STATIC_PAD_TEMPLATE(
        "sink", GST_PAD_SINK, GST_PAD_ALWAYS,
        GST_STATIC_CAPS(
            "audio/x-raw, format = (string) { F32LE, S32LE, S16LE, U8 }, "
            "layout = (string) interleaved, rate = (int) [ 1, 384000 ], channels = (int) [ 1, 32 ]"));
    GstElementClass* element = GST_ELEMENT_CLASS(type);
    gst_element_class_add_static_pad_template(element, &pad);
    gst_element_class_set_static_metadata(element, "selvo VEVO sound", "Sink/Audio",
                                          "Plays through the program's connection to the sound server",
                                          "selvo VEVO");
    G_OBJECT_CLASS(type)->finalize = &soundSinkFinalize;
    GstBaseSinkClass* sink = GST_BASE_SINK_CLASS(type);
    sink->set_caps = &soundSinkCaps;
    sink->render = &soundSinkRender;
    sink->stop = &soundSinkStop;
}

static void vevo_sound_sink_init(VevoSoundSink* sink)
{
    sink->playback = nullptr;
    // Handed over ahead of their time by as much as the server holds them, the samples are heard
    // with the pictures.
    gst_base_sink_set_render_delay(
        GST_BASE_SINK(sink),
        GstClockTime(std::chrono::nanoseconds(Tavrin::Selvo::Vevo::SoundPlayback::latency).count()));
}

namespace Tavrin::Selvo::QtEx
{

namespace
{

// Out of the registry for this process, its plug-in loaded first so that loading it later does
// not register it again.
void unregister(const char* name)
{
    GstRegistry* registry = gst_registry_get();
    GstPluginFeature* feature = gst_registry_lookup_feature(registry, name);
    if (!feature)
        return;
    if (GstPluginFeature* loaded = gst_plugin_feature_load(feature))
        gst_object_unref(loaded);
    gst_object_unref(feature);
    if ((feature = gst_registry_lookup_feature(registry, name)))
    {
        gst_registry_remove_feature(registry, feature);
        gst_object_unref(feature);
    }
}

QLoggingCategory::CategoryFilter earlierFilter = nullptr;

// Qt's audio output says, each time a player is given one, that it finds no sink of the sound
// server's and takes another: the program's, as meant.
void quietenAudioOutput(QLoggingCategory* category)
{
    if (earlierFilter)
        earlierFilter(category);
    if (std::strcmp(category->categoryName(), "qt.multimedia.audiooutput") == 0)
        category->setEnabled(QtWarningMsg, false);
}

} // namespace

void leaveSoundDevicesToOwnConnection()
{
    static const bool done = []
    {
        gst_init(nullptr, nullptr);
        // Qt's player asks for the sound server's sink by name, and takes the sink of the highest
        // rank when there is none: ours.
        unregister("pulsesink");
        earlierFilter = QLoggingCategory::installFilter(&quietenAudioOutput);
        gst_element_register(nullptr, "vevosoundsink", GST_RANK_PRIMARY + 10, vevo_sound_sink_get_type());
        GList* factories = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
        for (GList* item = factories; item != nullptr; item = item->next)
        {
            auto* factory = GST_DEVICE_PROVIDER_FACTORY(item->data);
            const gchar* klass =
                gst_device_provider_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
            // A provider of sound devices alone; one that lists cameras too keeps its place.
            if (klass != nullptr && std::strstr(klass, "Audio") != nullptr &&
                std::strstr(klass, "Video") == nullptr)
            {
                // The monitor starts only the providers of a rank above none.
                gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(factory), GST_RANK_NONE);
            }
        }
        gst_plugin_feature_list_free(factories);
        return true;
    }();
    (void)done;
}

SoundOutputGate& SoundOutputGate::instance()
{
    static SoundOutputGate* gate = new SoundOutputGate; // asked until the process ends
    return *gate;
}

bool SoundOutputGate::isOpen() const
{
    return m_engineStarted || m_answering;
}

void SoundOutputGate::setServerAnswering(bool answering)
{
    const bool wasOpen = isOpen();
    m_answering = answering;
    if (!wasOpen && isOpen())
        Q_EMIT opened();
}

void SoundOutputGate::outputMade()
{
    m_engineStarted = true;
}

struct CameraWatch::Monitor
{
    GstDeviceMonitor* monitor = nullptr;
    // Read on the providers' threads, which post nothing once the monitor has stopped.
    CameraWatch* owner = nullptr;

    static GstBusSyncReply message(GstBus*, GstMessage* message, gpointer data)
    {
        const GstMessageType type = GST_MESSAGE_TYPE(message);
        if (type == GST_MESSAGE_DEVICE_ADDED || type == GST_MESSAGE_DEVICE_REMOVED ||
            type == GST_MESSAGE_DEVICE_CHANGED)
        {
            auto* self = static_cast<Monitor*>(data);
            if (CameraWatch* watch = self->owner)
            {
                QMetaObject::invokeMethod(
                    watch, [watch] { Q_EMIT watch->camerasChanged(); }, Qt::QueuedConnection);
            }
        }
        gst_message_unref(message);
        return GST_BUS_DROP;
    }
};

CameraWatch::CameraWatch(QObject* parent) : QObject(parent), d(std::make_unique<Monitor>())
{
    leaveSoundDevicesToOwnConnection();
    d->owner = this;
    d->monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(d->monitor, "Video/Source", nullptr);
    GstBus* bus = gst_device_monitor_get_bus(d->monitor);
    gst_bus_set_sync_handler(bus, &Monitor::message, d.get(), nullptr);
    gst_object_unref(bus);
    // A machine without a camera provider has nothing to watch.
    if (!gst_device_monitor_start(d->monitor))
    {
        gst_object_unref(d->monitor);
        d->monitor = nullptr;
    }
}

CameraWatch::~CameraWatch()
{
    if (d->monitor)
    {
        gst_device_monitor_stop(d->monitor);
        GstBus* bus = gst_device_monitor_get_bus(d->monitor);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(d->monitor);
    }
}

} // namespace Tavrin::Selvo::QtEx
