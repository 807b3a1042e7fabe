#include "develop/media_devices.hpp"

#include <QMetaObject>

#include <gst/gst.h>

#include <cstring>

namespace Tavrin::Selvo::QtEx
{

void leaveSoundDevicesToOwnConnection()
{
    static const bool done = []
    {
        gst_init(nullptr, nullptr);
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
