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
    using gboolean = int;
    using GstFormat = int;
    using GstSeekFlags = int;
    using GstSeekType = int;
    using GstPadLinkReturn = int;
}

namespace
{

constexpr GstState paused = 3;          // GST_STATE_PAUSED
constexpr GstFlowReturn flowError = -5; // GST_FLOW_ERROR

struct Holds
{
    std::mutex mutex;
    std::condition_variable changed;
    std::string streamingElement;
    std::chrono::milliseconds streamingBound{0};
    std::chrono::milliseconds grace{0};
    std::string mainElement;
    std::chrono::milliseconds mainBound{0};
    int seeks = 0;
    int mainStateChanges = 0;
    bool linkHold = false;
    std::chrono::milliseconds linkBound{0};
    int linkHolds = 0;
    int streamingHolds = 0;
    int mainHolds = 0;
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
    Holds& h = holds();
    const bool main = onMainThread();
    std::unique_lock lock(h.mutex);
    const bool streamingHold =
        !main && state == paused && !h.streamingElement.empty() && nameOf(element) == h.streamingElement;
    const bool mainHold =
        main && state == paused && !h.mainElement.empty() && nameOf(element) == h.mainElement;
    if (streamingHold)
    {
        ++h.streamingHolds;
        const int seeks = h.seeks;
        h.changed.notify_all();
        if (h.changed.wait_for(lock, h.streamingBound, [&] { return h.seeks != seeks; }))
            h.changed.wait_for(lock, h.grace, [] { return false; });
    }
    if (main)
    {
        ++h.mainStateChanges;
        h.changed.notify_all();
    }
    lock.unlock();
    const GstStateChangeReturn result = real(element, state);
    if (mainHold)
    {
        lock.lock();
        ++h.mainHolds;
        h.changed.wait_for(lock, h.mainBound, [&] { return h.streamingHolds > 0; });
    }
    return result;
}

extern "C" __attribute__((visibility("default"))) gboolean
gst_element_seek(GstElement* element, double rate, GstFormat format, GstSeekFlags flags,
                 GstSeekType startType, long long start, GstSeekType stopType, long long stop)
{
    using Seek = gboolean (*)(GstElement*, double, GstFormat, GstSeekFlags, GstSeekType, long long,
                              GstSeekType, long long);
    static const auto real = reinterpret_cast<Seek>(gstreamer("gst_element_seek"));
    if (onMainThread())
    {
        Holds& h = holds();
        const std::lock_guard lock(h.mutex);
        ++h.seeks;
        h.changed.notify_all();
    }
    return real(element, rate, format, flags, startType, start, stopType, stop);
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

void holdStreamingStateChangeUntilSeek(const std::string& element, std::chrono::milliseconds bound,
                                       std::chrono::milliseconds grace)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.streamingElement = element;
    h.streamingBound = bound;
    h.grace = grace;
}

void holdMainAfterStateChangeUntilStreamingHeld(const std::string& element, std::chrono::milliseconds bound)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.mainElement = element;
    h.mainBound = bound;
}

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

int streamingHolds()
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    return h.streamingHolds;
}

int mainHolds()
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    return h.mainHolds;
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
    h.streamingElement.clear();
    h.mainElement.clear();
    h.streamingHolds = 0;
    h.mainHolds = 0;
    h.linkHold = false;
    h.linkHolds = 0;
    h.failingElement.clear();
    h.failedPushes = 0;
    failureArmed = false;
    h.changed.notify_all();
}

} // namespace vevo::gststall
