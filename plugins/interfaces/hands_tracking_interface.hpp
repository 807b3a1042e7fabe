#pragma once
// A hands tracking plug-in; like the face trackers, one instance serves every video source.

#include "interfaces/analyzer_display_info.hpp"
#include "interfaces/hands_parameters.hpp"
#include "interfaces/image_processing_interface.hpp"

#include <QtPlugin>

namespace Tavrin::Selvo::Plugin
{

class HandsTrackingInterface : public ImageProcessingInterface
{
public:
    // 2: present and detected in the last frame; 1: still present by its smoothed presence but
    // not detected; 0: lost, or no state for `index`.
    virtual int getLeftState(int index) const = 0;
    virtual int getRightState(int index) const = 0;
    // The values of the last frame of `index`, not smoothed; all 0.0 without state.
    virtual Framework::HandsParameters getParameters(int index) const = 0;
    virtual Vevo::AnalyzerDisplayInfo getLeftDisplayInfo(int index) const = 0;
    virtual Vevo::AnalyzerDisplayInfo getRightDisplayInfo(int index) const = 0;
};

} // namespace Tavrin::Selvo::Plugin

Q_DECLARE_INTERFACE(Tavrin::Selvo::Plugin::HandsTrackingInterface, "com.tavrin.selvo.HandsTrackingInterface")
