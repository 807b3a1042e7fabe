#pragma once
// The library's trackers as pages of the tracker process selvo-vevo-mediapipe, which runs
// MediaPipe's web solutions in Qt WebEngine. The first tracker starts the process.

#include "library/mediapipe.hpp"

#include <QString>

#include <string>

namespace mediapipe::tracker_link
{

void setDataFolder(const std::string& folder);
// The local server name of this application's tracker process.
QString serverName();
FaceMesh* createFaceMesh();
Hands* createHands();

} // namespace mediapipe::tracker_link
