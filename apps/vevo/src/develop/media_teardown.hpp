#pragma once
// Where the players the program owns end: the media files' pipelines and their sound's decoders,
// the frame-by-frame decoder's, the windows' (the tutorial clip and the background video) and the
// video-file cameras' pipelines (develop/video_pipeline.hpp, develop/audio_decoding.hpp). Each is
// deleted only from the GUI thread's own event loop, never from inside a report of its own (which
// goes on with the player once the report has returned), and its destructor takes its pipeline
// down within a bound. Every connection from the player is cut at once, so nothing hears of it any
// more; at the end of the run those still waiting are ended before the application object goes.
// Real camera devices end with their camera. GUI thread.

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

class MediaTeardown
{
public:
    // Takes the object: cuts its connections, and deletes it once the event loop is back; its
    // destructor stops what it plays.
    static void retire(std::unique_ptr<QObject> player);
    // Ends every player still waiting, at once; true when there was none. Called when the run
    // ends, and by tests that need every player gone.
    static bool finishAll();
    // Players retired and not ended yet.
    static int pending();
};

} // namespace Tavrin::Selvo::QtEx
