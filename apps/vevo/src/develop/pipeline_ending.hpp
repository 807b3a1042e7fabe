#pragma once
// What the program's own GStreamer pipelines share (develop/video_pipeline.hpp,
// develop/audio_decoding.hpp): the text of an error on their bus, and their end. GUI thread.

#include <QString>

#include <functional>

typedef struct _GstMessage GstMessage;

namespace Tavrin::Selvo::QtEx
{

// The text of an error message of a bus ("Internal data stream error." for a stream that breaks);
// the details go to the log, after `what`.
QString errorTextOf(GstMessage* error, const char* what);

// Runs `end` (the change of a pipeline down to NULL, which waits for its streaming threads, and the
// release of what it holds) beside the GUI thread, which waits for it a bounded time: a pipeline
// held up in a streaming thread (an element stuck in a push) is let go once it is down, `end`
// holding the state those threads write into. `what` names the pipeline in the warning then.
void endPipeline(std::function<void()> end, const char* what);

} // namespace Tavrin::Selvo::QtEx
