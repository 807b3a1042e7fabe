#pragma once

// Hold-ups of GStreamer calls for the test that links this library (see CMakeLists.txt).
// Without a hold-up set, every call goes straight through.

#include <chrono>
#include <string>

namespace vevo::gststall
{

// The next link of two pads made on a thread other than the main one (a decoder's new pad linked
// on its streaming thread) waits before it is made until the main thread changes the state of an
// element, for at most `bound`; once.
void holdStreamingLinkUntilMainStateChange(std::chrono::milliseconds bound);
// How often such a link was held up.
int linkHolds();

// The `buffers`-th buffer pushed out of a pad of an element whose name begins with `element` fails
// with a flow error instead of going on, once; GStreamer then reports "Internal data stream
// error.", as it does for a camera unplugged while it streams. Each call arms one failure.
void failPushAfter(const std::string& element, int buffers);
// How many pushes failed so.
int failedPushes();
// How many buffers the element armed last has pushed, the failing one included.
int pushesSeen();

// The `buffers`-th buffer pushed out of a pad of an element whose name begins with `element` waits
// `length` before it goes on, once, as a stream does whose decoding falls behind on a busy
// machine; the elements after it starve meanwhile. Each call arms one hold.
void holdPushAfter(const std::string& element, int buffers, std::chrono::milliseconds length);
// How many pushes were held so, and how many of them have gone on since.
int pushHolds();
int pushHoldsDone();

// The next sample an app sink hands to a pull (gst_app_sink_pull_preroll or _pull_sample, called
// by the sink's own callback on its streaming thread) is handed over only after `length`, once:
// the streaming thread stands held inside the sink's callback, as one stuck in a push, and holds
// the pipeline's change down to NULL up with it.
void holdPulledSample(std::chrono::milliseconds length);
// How many pulls were held so, and how many of them have returned since.
int pullHolds();
int pullHoldsDone();
// How many changes of an element down to NULL have returned, counting the outermost call of each
// thread only (not the changes of a bin's children it makes).
int nullStateChangesDone();

// From now on a GLib critical (a GStreamer call on an object already gone) ends the process at
// once, so that a test fails where the call was made; false where GLib is not loaded.
bool failOnCriticals();

// True when the process runs with the allocator that CMakeLists.txt gives such a test
// (VEVO_POISONED_ALLOCATOR): freed memory is overwritten at once and no freed block waits in a
// per-thread cache, so that a read of an object already destroyed meets garbage, not the values it
// had, and a use after destruction crashes every time instead of once in many runs. The C library
// reads it when the process starts; a test that relies on it checks it first.
bool freedMemoryPoisoned();

// No hold-ups and no failures any more; the counts start from zero.
void release();

} // namespace vevo::gststall
