#pragma once
// The hands tracking plug-in (libpalmtrace): hand parameters, a smoothed presence per hand and
// skeleton overlays over the MediaPipe hands wrapper, one tracker per camera index. Called from
// every hands analyser thread at once; one mutex serialises all of it.

#include "interfaces/hands_tracking_interface.hpp"

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::Plugin::MediaPipe
{

class MediaPipeHands : public QObject, public HandsTrackingInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.MediaPipeHands")
    Q_INTERFACES(Tavrin::Selvo::Plugin::HandsTrackingInterface)

public:
    MediaPipeHands();
    ~MediaPipeHands() override;

    Version version() const override;
    QString pluginName() const override;
    bool init() override;
    // Exceptions of the wrapper reach the caller.
    bool process(const QImage& image, int index) override;
    int getState(int index) const override;
    bool calibrate(const QImage& image, int index) override;
    void setPath(const std::string& path) override;
    void setProcessingQuality(int quality) override;
    QObject* object() override;
    int getLeftState(int index) const override;
    int getRightState(int index) const override;
    Framework::HandsParameters getParameters(int index) const override;
    Vevo::AnalyzerDisplayInfo getLeftDisplayInfo(int index) const override;
    Vevo::AnalyzerDisplayInfo getRightDisplayInfo(int index) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Tavrin::Selvo::Plugin::MediaPipe
