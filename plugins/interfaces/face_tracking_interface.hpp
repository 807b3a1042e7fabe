#pragma once
// A face tracking plug-in. One instance serves every video source of the application at once,
// from several analyser threads: implementations serialise access to their own state.

#include "interfaces/analyzer_display_info.hpp"
#include "interfaces/face_parameters.hpp"
#include "interfaces/image_processing_interface.hpp"

#include <QJsonObject>
#include <QtPlugin>

namespace Tavrin::Selvo::Plugin
{

class FaceTrackingInterface : public ImageProcessingInterface
{
public:
    // The values of the last frame of `index`; all 0.0 without state or without a face.
    virtual Framework::FaceParameters getParameters(int index) const = 0;
    // The overlay of the last frame of `index`; the empty form without state.
    virtual Vevo::AnalyzerDisplayInfo getDisplayInfo(int index) const = 0;
    // The user's calibration data of `index`, creating the state when there is none yet.
    virtual void importJson(const QJsonObject& json, int index) = 0;
    virtual QJsonObject exportJson(int index) const = 0;
    // True when the calibration data of `index` changed and should be stored again.
    virtual bool isJsonChanged(int index) const = 0;
};

} // namespace Tavrin::Selvo::Plugin

Q_DECLARE_INTERFACE(Tavrin::Selvo::Plugin::FaceTrackingInterface, "com.tavrin.selvo.FaceTrackingInterface")
