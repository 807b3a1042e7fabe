#pragma once
// A work-around that every QAudioDecoder of this process needs once a media player has a video
// sink: Qt's GStreamer back end then registers its own video sink element ("qtvideosink") at the
// highest rank, and the audio decoder's pipeline, which also builds a video branch for a file
// with video, picks that element, whose set-up never completes outside a player: the decoder
// hangs (or crashes) without a buffer. Lowering the element's rank keeps it out of automatic
// picking; players create it by name and do not notice.

class QAudioDecoder;

namespace Tavrin::Selvo::QtEx
{

// Starts the decoder after taking the player's video sink element out of automatic picking.
void startAudioDecoder(QAudioDecoder& decoder);

} // namespace Tavrin::Selvo::QtEx
