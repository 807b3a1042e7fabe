#pragma once
// Face tracking values from a camera or a video file. The face plug-in runs on a worker thread
// shared by every source that reads the same input with the same plug-in (a model's source, the
// camera window's, the collaboration sender's); a busy worker analyses only the newest of the
// frames queued meanwhile. Results come back to each source on the GUI thread, which applies the
// user's stored adjustment and emits them. The plug-in's calibration data is kept in the settings
// per plug-in and input.

#include "interfaces/analyzer_display_info.hpp"
#include "interfaces/face_parameters.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/image_source.hpp"
#include "tracking/tracking_source.hpp"

#include "framework/pipeline/source_parameters.hpp"

#include <QImage>
#include <QJsonObject>
#include <QObject>

#include <memory>

namespace Tavrin::Selvo::Plugin
{
class FaceTrackingInterface;
}

namespace Tavrin::Selvo::Framework
{
// The record's values under their enumeration keys ("FaceFound", "Yaw", ...), all 15.
SourceParameters toSourceParameters(const FaceParameters& parameters);
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Settings;

// Lives on its bundle's thread; constructed on the GUI thread.
class FaceAnalyzerWorker : public QObject
{
    Q_OBJECT

public:
    // Takes the input's camera index (kept for the whole run) and hands the stored calibration
    // data to the plug-in.
    FaceAnalyzerWorker(std::weak_ptr<Plugin::FaceTrackingInterface> analyzer, const QString& name,
                       const QJsonObject& pluginJson);

    int cameraIndex() const { return index; }

public Q_SLOTS:
    // Analyses the newest frame offered.
    void processLatest();
    void process(const QImage& image);
    void calibrate();
    // Keeps the frame for the worker's thread; runs where the frames are emitted.
    void offerFrame(const QImage& image);
    void incrementDisplayInfoRefCount();
    void decrementDisplayInfoRefCount();

Q_SIGNALS:
    void calibrated();
    void calibrationFailed(QString msg);
    void lost();
    void detected(Tavrin::Selvo::Framework::FaceParameters parameters);
    void displayInfoChanged(Tavrin::Selvo::Vevo::AnalyzerDisplayInfo info);
    void unknownErrorOccurred(QString msg = QString());
    void pluginJsonChanged(QJsonObject json);

private:
    std::weak_ptr<Plugin::FaceTrackingInterface> analyzer;
    int index = -1;
    int displayInfoCount = 0;
    QImage lastImage;
    LatestFrame latest;
};

class FaceAnalyzerSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    // The settings must outlive the source.
    FaceAnalyzerSource(Settings* settings, QObject* parent = nullptr);
    ~FaceAnalyzerSource() override;

    Type type() const override;
    bool isValid() const;

    std::weak_ptr<Plugin::FaceTrackingInterface> analyzer() const;
    // Each setter resets the source, also for an unchanged value; true when it then analyses.
    bool setAnalyzer(std::weak_ptr<Plugin::FaceTrackingInterface> analyzer);
    QString cameraDeviceId() const;
    bool setCameraDeviceId(const QString& id);
    QString videoFile() const;
    bool setVideoFile(const QString& path);

    // Calibrates the plug-in on the last analysed frame; failures are only logged.
    void calibrate();

    Framework::FaceParameters rawParameters() const;
    Framework::SourceParameters shiftedParameters() const;
    Framework::SourceParameters adjustedParameters() const;

public Q_SLOTS:
    void setDisplayInfoEnabled(bool enabled);

Q_SIGNALS:
    void displayInfoChanged(Tavrin::Selvo::Vevo::AnalyzerDisplayInfo info);

private Q_SLOTS:
    void setAnalysisResult(const Tavrin::Selvo::Framework::FaceParameters& parameters);
    void setDisplayInfo(const Tavrin::Selvo::Vevo::AnalyzerDisplayInfo& info);
    void setUndetected();
    void setPluginJson(const QJsonObject& json);

private:
    void resetThread();
    // Clears the camera and the video file and rests from the face last found.
    void endInput() override;

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
