#pragma once
// What the program's own GStreamer pipelines share (develop/video_pipeline.hpp,
// develop/audio_decoding.hpp): the pace their bus is read at, the share of their state that the
// streaming threads' callbacks hold, the text of an error on their bus, and their end. GUI thread.

#include <QString>

#include <functional>
#include <memory>

typedef struct _GClosure GClosure;
typedef struct _GstBus GstBus;
typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;

namespace Tavrin::Selvo::QtEx
{

// How often the bus is read while a pipeline lives.
constexpr int busIntervalMs = 15;

// The share of a pipeline's state that a streaming thread's callbacks hold, as the user data of a
// callback (share) with its release (unshare, or unshareClosure for a signal's): GStreamer lets it
// go once no callback of it runs any more, however long after the pipeline's owner has gone. The
// state derives from it, so that its callbacks read themselves out of their data with of().
template <typename State> struct CallbackShare
{
    static void* share(const std::shared_ptr<State>& state) { return new std::shared_ptr<State>(state); }
    static void unshare(void* data) { delete static_cast<std::shared_ptr<State>*>(data); }
    static void unshareClosure(void* data, GClosure*) { unshare(data); }
    static State* of(void* data) { return static_cast<std::shared_ptr<State>*>(data)->get(); }
};

// The text of an error message of a bus ("Internal data stream error." for a stream that breaks);
// the details go to the log, after `what`.
QString errorTextOf(GstMessage* error, const char* what);

// Runs `end` (the change of a pipeline down to NULL, which waits for its streaming threads, and the
// release of what it holds) beside the GUI thread, which waits for it a bounded time: a pipeline
// held up in a streaming thread (an element stuck in a push) is let go once it is down, `end`
// holding the state those threads write into. `what` names the pipeline in the warning then.
void endPipeline(std::function<void()> end, const char* what);

// The pipeline down to NULL (which waits for its streaming threads), then it and its bus go; both
// are null afterwards. What an `end` of endPipeline runs.
void downToNull(GstElement*& pipeline, GstBus*& bus);

} // namespace Tavrin::Selvo::QtEx
