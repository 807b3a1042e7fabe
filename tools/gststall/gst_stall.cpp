#include "vevo/gststall/gst_stall.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

// GStreamer's types as far as these two calls need them; its headers are not needed to build.
extern "C"
{
    using GstElement = struct _GstElement;
    using GstPad = struct _GstPad;
    using GstBuffer = struct _GstBuffer;
    using GstFlowReturn = int;
    using GstStateChangeReturn = int;
    using GstState = int;
    using GstPadLinkReturn = int;
}

namespace
{

constexpr GstFlowReturn flowError = -5; // GST_FLOW_ERROR

struct Holds
{
    std::mutex mutex;
    std::condition_variable changed;
    int mainStateChanges = 0;
    bool linkHold = false;
    std::chrono::milliseconds linkBound{0};
    int linkHolds = 0;
    std::string failingElement;
    int pushesBeforeFailure = 0;
    int pushesSeen = 0;
    int failedPushes = 0;
};

// Read without the lock on every push, so that the pushes of a test that fails none cost nothing.
std::atomic<bool> failureArmed{false};

Holds& holds()
{
    static Holds* table = new Holds; // GStreamer's threads may call in until the process ends
    return *table;
}

bool onMainThread()
{
    return syscall(SYS_gettid) == getpid();
}

void* gstreamer(const char* name)
{
    static void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

std::string nameOf(void* object)
{
    using GetName = char* (*)(void*);
    using Free = void (*)(void*);
    static const auto getName = reinterpret_cast<GetName>(gstreamer("gst_object_get_name"));
    static const auto freeName = reinterpret_cast<Free>(gstreamer("g_free"));
    char* name = object && getName ? getName(object) : nullptr;
    std::string result = name ? name : "";
    if (name && freeName)
        freeName(name);
    return result;
}

// The name of the element a pad belongs to; empty for a pad of no element (a ghost pad's inner
// pad belongs to the ghost pad).
std::string elementOf(GstPad* pad)
{
    using GetParent = void* (*)(void*);
    using Unref = void (*)(void*);
    static const auto getParent = reinterpret_cast<GetParent>(gstreamer("gst_pad_get_parent_element"));
    static const auto unref = reinterpret_cast<Unref>(gstreamer("gst_object_unref"));
    void* element = pad && getParent ? getParent(pad) : nullptr;
    std::string result = nameOf(element);
    if (element && unref)
        unref(element);
    return result;
}

} // namespace

extern "C" __attribute__((visibility("default"))) GstStateChangeReturn
gst_element_set_state(GstElement* element, GstState state)
{
    using SetState = GstStateChangeReturn (*)(GstElement*, GstState);
    static const auto real = reinterpret_cast<SetState>(gstreamer("gst_element_set_state"));
    if (onMainThread())
    {
        Holds& h = holds();
        const std::lock_guard lock(h.mutex);
        ++h.mainStateChanges;
        h.changed.notify_all();
    }
    return real(element, state);
}

extern "C" __attribute__((visibility("default"))) GstPadLinkReturn gst_pad_link(GstPad* source, GstPad* sink)
{
    using Link = GstPadLinkReturn (*)(GstPad*, GstPad*);
    static const auto real = reinterpret_cast<Link>(gstreamer("gst_pad_link"));
    if (!onMainThread())
    {
        Holds& h = holds();
        std::unique_lock lock(h.mutex);
        if (h.linkHold)
        {
            h.linkHold = false;
            ++h.linkHolds;
            const int changes = h.mainStateChanges;
            h.changed.notify_all();
            h.changed.wait_for(lock, h.linkBound, [&] { return h.mainStateChanges != changes; });
        }
    }
    return real(source, sink);
}

extern "C" __attribute__((visibility("default"))) GstFlowReturn gst_pad_push(GstPad* pad, GstBuffer* buffer)
{
    using Push = GstFlowReturn (*)(GstPad*, GstBuffer*);
    using Unref = void (*)(void*);
    static const auto real = reinterpret_cast<Push>(gstreamer("gst_pad_push"));
    if (failureArmed.load(std::memory_order_relaxed))
    {
        const std::string element = elementOf(pad);
        Holds& h = holds();
        std::unique_lock lock(h.mutex);
        const bool chosen = !h.failingElement.empty() && element.rfind(h.failingElement, 0) == 0;
        if (chosen)
        {
            ++h.pushesSeen;
        }
        if (chosen && --h.pushesBeforeFailure <= 0)
        {
            // The pushed buffer is ours to drop, as a pad that refuses it would.
            h.failingElement.clear();
            failureArmed = false;
            ++h.failedPushes;
            h.changed.notify_all();
            lock.unlock();
            static const auto unref = reinterpret_cast<Unref>(gstreamer("gst_mini_object_unref"));
            if (buffer && unref)
                unref(buffer);
            return flowError;
        }
    }
    return real(pad, buffer);
}

namespace vevo::gststall
{

void holdStreamingLinkUntilMainStateChange(std::chrono::milliseconds bound)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.linkHold = true;
    h.linkBound = bound;
}

int linkHolds()
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    return h.linkHolds;
}

void failPushAfter(const std::string& element, int buffers)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.failingElement = element;
    h.pushesBeforeFailure = buffers;
    h.pushesSeen = 0;
    failureArmed = !element.empty();
}

bool failOnCriticals()
{
    using SetAlwaysFatal = int (*)(int);
    const auto setAlwaysFatal =
        reinterpret_cast<SetAlwaysFatal>(dlsym(RTLD_DEFAULT, "g_log_set_always_fatal"));
    if (!setAlwaysFatal)
        return false;
    constexpr int criticals = 1 << 3; // G_LOG_LEVEL_CRITICAL
    setAlwaysFatal(criticals);
    return true;
}

bool freedMemoryPoisoned()
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, VEVO_POISONED_TUNABLES) != nullptr;
}

int pushesSeen()
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    return h.pushesSeen;
}

int failedPushes()
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    return h.failedPushes;
}

void release()
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.linkHold = false;
    h.linkHolds = 0;
    h.failingElement.clear();
    h.failedPushes = 0;
    failureArmed = false;
    h.changed.notify_all();
}

} // namespace vevo::gststall
