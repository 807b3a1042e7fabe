#pragma once
// The library's trackers as pages of the tracker process selvo-vevo-mediapipe, which runs
// MediaPipe's web solutions in Qt WebEngine. Face and hand trackers have a process each, started
// by the first tracker of the kind: within one browser process the pages' analyses take turns, so
// a face and hands on one camera would each run at a fraction of their rate.

#include "library/mediapipe.hpp"

#include <QString>

#include <string>

namespace mediapipe::tracker_link
{

void setDataFolder(const std::string& folder);
// The local server name of this application's face (or hand) tracker process.
QString serverName(bool hands = false);
FaceMesh* createFaceMesh();
Hands* createHands();

} // namespace mediapipe::tracker_link
