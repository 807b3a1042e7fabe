/*
 * Defines functions under GStreamer's own names, so that calls bound to them pass through here
 * before the real function, which is looked up in the library already loaded. The functions in
 * vevo::gststall arm a hold or a failure in one shared Holds table; the wrappers use it up, count
 * it and wait on the table's condition variable. Waiting gives up the table's mutex, so other
 * threads can still arm, count and release. The mutex is not held while a real GStreamer function
 * runs, since such a call may block or come back into a wrapper.
 */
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
    using GstAppSink = struct _GstAppSink;
    using GstSample = struct _GstSample;
    using GstFlowReturn = int;
    using GstStateChangeReturn = int;
    using GstState = int;
    using GstPadLinkReturn = int;
}

namespace
{

constexpr GstFlowReturn flowError = -5; // GST_FLOW_ERROR

// Each member is read and written under the mutex. A hold or failure is one-shot: the wrapper that
// meets it disarms it before it waits or fails.
struct Holds
{
    std::mutex mutex;
    std::condition_variable changed;
    // Only grows; a held link compares it with the value it saw when its wait began.
    int mainStateChanges = 0;
    bool linkHold = false;
    std::chrono::milliseconds linkBound{0};
    int linkHolds = 0;
    std::string failingElement;
    int pushesBeforeFailure = 0;
    int pushesSeen = 0;
    int failedPushes = 0;
    std::string heldElement;
    int pushesBeforeHold = 0;
    std::chrono::milliseconds holdLength{0};
    int pushHolds = 0;
    int pushHoldsDone = 0;
    // Shared by push and pull holds: set to false as a hold begins and to true by release(), which
    // ends the wait early.
    bool released = false;
    bool pullHold = false;
    std::chrono::milliseconds pullLength{0};
    int pullHolds = 0;
    int pullHoldsDone = 0;
    int nullStateChangesDone = 0;
};

// Read without the lock on every push, so that the pushes of a test that arms nothing cost nothing.
std::atomic<bool> failureArmed{false};
std::atomic<bool> holdArmed{false};

bool chosen(const std::string& element, const std::string& armed)
{
    // A prefix test, so "queue" picks "queue0" and "queue12" alike. An empty string is a prefix of
    // everything, hence the check that something is armed.
    return !armed.empty() && element.rfind(armed, 0) == 0;
}

Holds& holds()
{
    static Holds* table = new Holds; // GStreamer's threads may call in until the process ends
    return *table;
}

bool onMainThread()
{
    // On Linux the first thread of a process has a thread id equal to the process id.
    return syscall(SYS_gettid) == getpid();
}

void* gstreamer(const char* name)
{
    // RTLD_NOLOAD yields a handle only if the library is in the process already. Looking a name up
    // through that handle searches the library and its dependencies, so it finds the real function
    // and not the wrapper of the same name here. The result of the first call is kept, a null one
    // included.
    static void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

void* gstreamerApp(const char* name)
{
    static void* library = dlopen("libgstapp-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

using Pull = GstSample* (*)(GstAppSink*);

// A pull of an app sink, held first when a hold is set.
GstSample* pulled(Pull real, GstAppSink* sink)
{
    Holds& h = holds();
    std::unique_lock lock(h.mutex);
    const bool held = h.pullHold;
    if (held)
    {
        // Disarmed before the wait, so that pulls on other threads go straight through meanwhile.
        h.pullHold = false;
        ++h.pullHolds;
        h.released = false;
        h.changed.notify_all();
        h.changed.wait_for(lock, h.pullLength, [&] { return h.released; });
    }
    // The real pull can block until a sample arrives; with the mutex held, every other wrapper and
    // counter would block with it.
    lock.unlock();
    GstSample* sample = real(sink);
    if (held)
    {
        lock.lock();
        ++h.pullHoldsDone;
    }
    return sample;
}

// How deep this thread is in calls of gst_element_set_state.
thread_local int stateChangeDepth = 0;

// Compared with the state asked for, not with the one reached.
constexpr GstState nullState = 1; // GST_STATE_NULL

std::string nameOf(void* object)
{
    using GetName = char* (*)(void*);
    using Free = void (*)(void*);
    // gst_object_get_name returns a copy that the caller has to free with g_free.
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
    // The parent comes with a reference of its own, which is given back once the name has been
    // copied; otherwise each armed push would leak one.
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
        // Counted before the real call, because a held link waits for this: the state change may
        // itself need the streaming thread that the hold keeps waiting.
        Holds& h = holds();
        const std::lock_guard lock(h.mutex);
        ++h.mainStateChanges;
        h.changed.notify_all();
    }
    ++stateChangeDepth;
    const GstStateChangeReturn result = real(element, state);
    // The decrement comes first in the condition, so it happens for every state. When a bin goes
    // to NULL and sets its children on the same thread, the depth runs 1, 2, 1, 2, 1, 0 for two
    // children, and only the last return counts.
    if (--stateChangeDepth == 0 && state == nullState)
    {
        Holds& h = holds();
        const std::lock_guard lock(h.mutex);
        ++h.nullStateChangesDone;
        h.changed.notify_all();
    }
    return result;
}

extern "C" __attribute__((visibility("default"))) GstSample* gst_app_sink_pull_preroll(GstAppSink* sink)
{
    static const auto real = reinterpret_cast<Pull>(gstreamerApp("gst_app_sink_pull_preroll"));
    return pulled(real, sink);
}

extern "C" __attribute__((visibility("default"))) GstSample* gst_app_sink_pull_sample(GstAppSink* sink)
{
    static const auto real = reinterpret_cast<Pull>(gstreamerApp("gst_app_sink_pull_sample"));
    return pulled(real, sink);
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
            // Taken under the mutex that the wait then gives up, so a state change by the main
            // thread cannot slip in unnoticed between the two.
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
    // Only a cheap first look; whether this push is held is decided under the mutex, where
    // heldElement is empty once another thread has used the hold up.
    if (holdArmed.load(std::memory_order_relaxed))
    {
        const std::string element = elementOf(pad);
        Holds& h = holds();
        std::unique_lock lock(h.mutex);
        // The countdown moves only for pushes of the chosen element. With 3 it goes 2, 1, 0 and
        // the third push is held; 0 and 1 both hold the first.
        if (chosen(element, h.heldElement) && --h.pushesBeforeHold <= 0)
        {
            h.heldElement.clear();
            holdArmed = false;
            ++h.pushHolds;
            h.released = false;
            h.changed.notify_all();
            h.changed.wait_for(lock, h.holdLength, [&] { return h.released; });
            ++h.pushHoldsDone;
        }
    }
    // A push that was held above still comes through here, so the same buffer can be held and then
    // fail.
    if (failureArmed.load(std::memory_order_relaxed))
    {
        const std::string element = elementOf(pad);
        Holds& h = holds();
        std::unique_lock lock(h.mutex);
        const bool failing = chosen(element, h.failingElement);
        if (failing)
        {
            ++h.pushesSeen;
        }
        if (failing && --h.pushesBeforeFailure <= 0)
        {
            // The pushed buffer is ours to drop, as a pad that refuses it would.
            h.failingElement.clear();
            failureArmed = false;
            ++h.failedPushes;
            h.changed.notify_all();
            // Dropping the last reference can run code of the buffer's owner, so the mutex is
            // given up first.
            lock.unlock();
            static const auto unref = reinterpret_cast<Unref>(gstreamer("gst_mini_object_unref"));
            if (buffer && unref)
                unref(buffer);
            return flowError;
        }
    }
    return real(pad, buffer);
}

namespace
{

// Taking a pointer to a member lets one function read any of the counters under the mutex.
int counted(int Holds::*count)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    return h.*count;
}

} // namespace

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
    return counted(&Holds::linkHolds);
}

void failPushAfter(const std::string& element, int buffers)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.failingElement = element;
    h.pushesBeforeFailure = buffers;
    h.pushesSeen = 0;
    // An empty name disarms. The flag is set last, while the mutex is held, so a push that sees it
    // and takes the mutex finds the fields complete.
    failureArmed = !element.empty();
}

void holdPushAfter(const std::string& element, int buffers, std::chrono::milliseconds length)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.heldElement = element;
    h.pushesBeforeHold = buffers;
    h.holdLength = length;
    holdArmed = !element.empty();
}

int pushHolds()
{
    return counted(&Holds::pushHolds);
}

int pushHoldsDone()
{
    return counted(&Holds::pushHoldsDone);
}

void holdPulledSample(std::chrono::milliseconds length)
{
    Holds& h = holds();
    const std::lock_guard lock(h.mutex);
    h.pullHold = true;
    h.pullLength = length;
}

int pullHolds()
{
    return counted(&Holds::pullHolds);
}

int pullHoldsDone()
{
    return counted(&Holds::pullHoldsDone);
}

int nullStateChangesDone()
{
    return counted(&Holds::nullStateChangesDone);
}

bool failOnCriticals()
{
    using SetAlwaysFatal = int (*)(int);
    const auto setAlwaysFatal =
        reinterpret_cast<SetAlwaysFatal>(dlsym(RTLD_DEFAULT, "g_log_set_always_fatal"));
    if (!setAlwaysFatal)
        return false;
    // The mask set here replaces the one before it; GLib treats its error level as fatal in any
    // case.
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
    return counted(&Holds::pushesSeen);
}

int failedPushes()
{
    return counted(&Holds::failedPushes);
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
    h.heldElement.clear();
    h.pushHolds = 0;
    h.pushHoldsDone = 0;
    h.pullHold = false;
    h.pullHolds = 0;
    h.pullHoldsDone = 0;
    // Wakes the pushes and pulls that are waiting now; the next hold sets it back to false as it
    // begins.
    h.released = true;
    holdArmed = false;
    h.changed.notify_all();
}

} // namespace vevo::gststall
