#pragma once
// The face-mesh tracking plug-in (libfacetrace): face parameters, landmark overlays and the
// user's calibration data over the MediaPipe face-mesh wrapper, one tracker per camera index.
// Called from every face analyser thread at once; one frame is analysed at a time.

#include "interfaces/face_tracking_interface.hpp"

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::Plugin::MediaPipe
{

class MediaPipeFaceMesh : public QObject, public FaceTrackingInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.MediaPipeFaceMesh")
    Q_INTERFACES(Tavrin::Selvo::Plugin::FaceTrackingInterface)

public:
    MediaPipeFaceMesh();
    ~MediaPipeFaceMesh() override;

    Version version() const override;
    QString pluginName() const override;
    bool init() override;
    bool process(const QImage& image, int index) override;
    int getState(int index) const override;
    bool calibrate(const QImage& image, int index) override;
    void setPath(const std::string& path) override;
    QObject* object() override;
    Framework::FaceParameters getParameters(int index) const override;
    Vevo::AnalyzerDisplayInfo getDisplayInfo(int index) const override;
    void importJson(const QJsonObject& json, int index) override;
    QJsonObject exportJson(int index) const override;
    bool isJsonChanged(int index) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Tavrin::Selvo::Plugin::MediaPipe
