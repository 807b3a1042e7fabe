#pragma once
// Where the players the program owns end: the media files' players (and their sound's decoders),
// the frame-by-frame decoder's player, the windows' players (the tutorial clip, the background
// video) and the video-file cameras' pipelines. Each is stopped and destroyed only from the GUI
// thread's own event loop, never from inside a signal the media framework emits (which goes on
// with the player once the signal has returned); a Qt player only once its pipeline no longer
// changes state (Qt 6.4's player walks its decoder tables, without a lock, from the decoder's
// streaming threads while it loads), and with its source cleared before it is destroyed (its
// decoder would otherwise remove its last pads into the player's destroyed tables). Every
// connection from the player is cut at once, so nothing hears of it any more; at the end of the
// run those still waiting are ended before the application object goes. Real camera devices end
// with their camera. GUI thread.

#include <QObject>

#include <memory>

class QMediaPlayer;

namespace Tavrin::Selvo::QtEx
{

class MediaTeardown
{
public:
    // Takes the object: cuts its connections, and deletes it once the event loop is back; its
    // destructor stops what it plays.
    static void retire(std::unique_ptr<QObject> player);
    // Takes the player: cuts its connections, and once the event loop is back and its pipeline no
    // longer changes state (at most a few seconds), stops it and clears its source (so that its
    // decoder goes while the player is whole), and deletes it (with its children, the sink and
    // outputs it renders into) once the stop has been through the event loop.
    static void retire(std::unique_ptr<QMediaPlayer> player);
    // Ends every player still waiting, at once; true when there was none. Called when the run
    // ends, and by tests that need every player gone.
    static bool finishAll();
    // Players retired and not ended yet.
    static int pending();
};

} // namespace Tavrin::Selvo::QtEx
