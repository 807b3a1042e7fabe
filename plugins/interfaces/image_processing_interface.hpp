#pragma once
// The base of the camera-image tracking interfaces. It has no interface id of its own: the host
// finds plug-ins through the derived interfaces.

#include "interfaces/version.hpp"

#include <QImage>
#include <QString>

#include <string>

class QObject;

namespace Tavrin::Selvo::Plugin
{

class ImageProcessingInterface
{
public:
    virtual ~ImageProcessingInterface() = default;

    virtual Version version() const = 0;
    virtual QString pluginName() const = 0;
    // Called once on the GUI thread after setPath; true when the tracker is ready.
    virtual bool init() = 0;
    // One frame of the video source `index` (every camera or video file has its own index for the
    // whole run); true when something was tracked. May throw a standard exception.
    virtual bool process(const QImage& image, int index) = 0;
    // 0 without state for `index`, 3 when the last frame tracked something, 2 otherwise.
    virtual int getState(int index) const = 0;
    virtual bool calibrate(const QImage& image, int index)
    {
        (void)image;
        (void)index;
        return false;
    }
    // The absolute folder (UTF-8) of the plug-in's library, given once before init.
    virtual void setPath(const std::string& path) { (void)path; }
    virtual void setProcessingQuality(int quality) { (void)quality; }
    virtual int checkError() { return 0; }
    virtual QObject* object() { return nullptr; }
};

} // namespace Tavrin::Selvo::Plugin
