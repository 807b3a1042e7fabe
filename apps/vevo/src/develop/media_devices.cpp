#include "develop/media_devices.hpp"

#include "input/sound_server_connection.hpp"

#include <QAudioFormat>
#include <QMetaObject>

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <new>

// The sink of the media files' sound: it takes the samples at the pace of the pipeline's clock,
// as a sound card would, and hands them to the program's connection, which holds what the server
// has no room for yet and drops what comes while no server answers; a player therefore plays on
// at its pace whether the server answers or not. Its streaming thread alone writes; a write that
// waits for room is interrupted when the pipeline flushes or stops, and the stream goes when the
// sink stops. Muted, it hands nothing on (and the server has no stream of it).
struct VevoSoundSink
{
    GstBaseSink parent;
    // Swapped, interrupted and flushed under the lock; written into by the streaming thread alone.
    // A flush takes the sound server loop's lock inside it, which nothing holds while it takes this.
    GMutex lock;
    Tavrin::Selvo::Vevo::SoundPlayback* playback;
    gboolean unlocked;
    std::atomic<bool> muted;
};

struct VevoSoundSinkClass
{
    GstBaseSinkClass parent;
};

G_DEFINE_TYPE(VevoSoundSink, vevo_sound_sink, GST_TYPE_BASE_SINK)

namespace
{

enum
{
    propertyNone,
    propertyMute,
};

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

VevoSoundSink* soundSink(gpointer sink)
{
    return reinterpret_cast<VevoSoundSink*>(sink);
}

// Puts the playback in place of the sink's one, which is deleted.
void replacePlayback(VevoSoundSink* sink, Tavrin::Selvo::Vevo::SoundPlayback* playback)
{
    g_mutex_lock(&sink->lock);
    Tavrin::Selvo::Vevo::SoundPlayback* old = sink->playback;
    sink->playback = playback;
    if (playback && sink->unlocked)
        playback->interrupt();
    g_mutex_unlock(&sink->lock);
    delete old;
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
    // Without the program's connection the sound is not heard, and the file plays on all the same.
    replacePlayback(sink, Tavrin::Selvo::Vevo::SoundPlayback::ofProgram(format).release());
    return format.sampleFormat() != QAudioFormat::Unknown;
}

GstFlowReturn soundSinkRender(GstBaseSink* base, GstBuffer* buffer)
{
    VevoSoundSink* sink = soundSink(base);
    GstMapInfo map;
    if (sink->playback && !sink->muted && gst_buffer_map(buffer, &map, GST_MAP_READ))
    {
        sink->playback->write(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
        gst_buffer_unmap(buffer, &map);
    }
    return GST_FLOW_OK;
}

// A flush (a seek) or a change of state wants the streaming thread out of a write that waits.
gboolean soundSinkUnlock(GstBaseSink* base)
{
    VevoSoundSink* sink = soundSink(base);
    g_mutex_lock(&sink->lock);
    sink->unlocked = TRUE;
    if (sink->playback)
        sink->playback->interrupt();
    g_mutex_unlock(&sink->lock);
    return TRUE;
}

gboolean soundSinkUnlockStop(GstBaseSink* base)
{
    VevoSoundSink* sink = soundSink(base);
    g_mutex_lock(&sink->lock);
    sink->unlocked = FALSE;
    if (sink->playback)
        sink->playback->resume();
    g_mutex_unlock(&sink->lock);
    return TRUE;
}

// What was handed on before a seek is not heard after it.
gboolean soundSinkEvent(GstBaseSink* base, GstEvent* event)
{
    VevoSoundSink* sink = soundSink(base);
    if (GST_EVENT_TYPE(event) == GST_EVENT_FLUSH_STOP)
    {
        // The seeking thread's: the streaming thread may put a playback of a new format in place.
        g_mutex_lock(&sink->lock);
        if (sink->playback)
            sink->playback->flush();
        g_mutex_unlock(&sink->lock);
    }
    return GST_BASE_SINK_CLASS(vevo_sound_sink_parent_class)->event(base, event);
}

gboolean soundSinkStop(GstBaseSink* base)
{
    replacePlayback(soundSink(base), nullptr);
    return TRUE;
}

void soundSinkSetProperty(GObject* object, guint id, const GValue* value, GParamSpec* spec)
{
    VevoSoundSink* sink = soundSink(object);
    if (id != propertyMute)
    {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
        return;
    }
    const bool muted = g_value_get_boolean(value) != FALSE;
    // Muted, what the server still holds goes too.
    if (!sink->muted.exchange(muted) && muted)
    {
        g_mutex_lock(&sink->lock);
        if (sink->playback)
            sink->playback->flush();
        g_mutex_unlock(&sink->lock);
    }
}

void soundSinkGetProperty(GObject* object, guint id, GValue* value, GParamSpec* spec)
{
    if (id != propertyMute)
    {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
        return;
    }
    g_value_set_boolean(value, soundSink(object)->muted ? TRUE : FALSE);
}

void soundSinkFinalize(GObject* object)
{
    VevoSoundSink* sink = soundSink(object);
    replacePlayback(sink, nullptr);
    g_mutex_clear(&sink->lock);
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
    GObjectClass* object = G_OBJECT_CLASS(type);
    object->finalize = &soundSinkFinalize;
    object->set_property = &soundSinkSetProperty;
    object->get_property = &soundSinkGetProperty;
    g_object_class_install_property(
        object, propertyMute,
        g_param_spec_boolean("mute", "Mute", "Hands nothing to the sound server", FALSE,
                             GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
    GstBaseSinkClass* sink = GST_BASE_SINK_CLASS(type);
    sink->set_caps = &soundSinkCaps;
    sink->render = &soundSinkRender;
    sink->unlock = &soundSinkUnlock;
    sink->unlock_stop = &soundSinkUnlockStop;
    sink->event = &soundSinkEvent;
    sink->stop = &soundSinkStop;
}

static void vevo_sound_sink_init(VevoSoundSink* sink)
{
    g_mutex_init(&sink->lock);
    sink->playback = nullptr;
    sink->unlocked = FALSE;
    new (&sink->muted) std::atomic<bool>(false);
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

} // namespace

void leaveSoundDevicesToOwnConnection()
{
    static const bool done = []
    {
        gst_init(nullptr, nullptr);
        // Nothing of this process plays through a connection of its own to the sound server: the
        // players are given ours by name, and one that looked for an audio sink would find ours
        // first.
        unregister("pulsesink");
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
