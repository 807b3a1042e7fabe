#pragma once
// Whether the sound server answers, and a way to bring Qt Multimedia's connection to it back.
// Qt 6.4's PulseAudio connection gives up for good where it finds no server when it connects: at
// the first use of audio in the process, or three seconds after the server went, when it tries
// once to connect again. Its device lists then stay as they were and no stream opens, even once
// the server is back. The connection is an object of Qt's own with a slot that connects again;
// it is found when it is made, at the first use of audio, which this watch makes itself. GUI
// thread.

namespace Tavrin::Selvo::Vevo::SoundServerWatch
{

// Makes the process's first use of Qt's audio devices and keeps the connection object it makes.
// Called again, or after something else used the audio first, it finds nothing new.
void findConnection();

enum class Answer
{
    Yes,
    No,
    Unknown, // a server on the network, which is not asked
};

// Asks the local socket of each server the client library would use (PULSE_SERVER, else the
// user's runtime folder) whether anyone listens there.
Answer serverAnswers();

// Has Qt's connection connect again, a few seconds from now, dropping its streams. Once in ten
// seconds at most, so that a reconnection under way is not begun twice; false when it was not
// asked (too soon, or no connection object was found).
bool reconnect();

} // namespace Tavrin::Selvo::Vevo::SoundServerWatch
