#pragma once
// The frame-by-frame analysis of a video file into a recording, run by the recorder context's
// startAsync. GUI thread; runs a nested event loop until the file ends, fails or is cancelled.

#include "recorder/recording_data.hpp"

#include <QString>

#include <memory>

class QProgressDialog;

namespace Tavrin::Selvo::Plugin
{
class FaceTrackingInterface;
} // namespace Tavrin::Selvo::Plugin

namespace Tavrin::Selvo::Vevo
{
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// Each decoded frame that the tracker accepts drives the model through its face values, moves the
// recording clock on by one frame interval, updates the model at that clock and samples it into
// data. False when the tracker or the model went or the user cancelled; the samples taken stay
// either way.
bool analyzeVideo(const QString& path, Model& model,
                  const std::weak_ptr<Plugin::FaceTrackingInterface>& faceTracker, Data& data,
                  QProgressDialog* progress);

} // namespace Tavrin::Selvo::Vevo::Qml
