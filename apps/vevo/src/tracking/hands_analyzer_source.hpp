#pragma once
// Hand tracking values from a camera, built like the face analyser: a worker thread per plug-in
// and camera shared by every source that reads them, only the newest queued frame analysed, and
// the results adjusted on the GUI thread. The worker reads the plug-in's right hand under the
// left-hand ids and its left hand under the right-hand ids, as a mirror shows them, and repeats a
// held hand's previous values; the source fills a lost hand with the registered defaults.

#include "interfaces/analyzer_display_info.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/tracking_source.hpp"

#include "framework/pipeline/source_parameters.hpp"

#include <QImage>
#include <QObject>

#include <memory>

namespace Tavrin::Selvo::Plugin
{
class HandsTrackingInterface;
}

namespace Tavrin::Selvo::Vevo
{

class Settings;

class HandsAnalyzerWorker : public QObject
{
    Q_OBJECT

public:
    HandsAnalyzerWorker(std::weak_ptr<Plugin::HandsTrackingInterface> analyzer,
                        const QString& cameraDeviceId);

public Q_SLOTS:
    // Analyses the newest frame offered.
    void processLatest();
    void process(const QImage& frame);
    // Keeps the frame for the worker's thread; runs where the frames are emitted.
    void offerFrame(const QImage& frame);
    void incrementDisplayInfoRefCount();
    void decrementDisplayInfoRefCount();

Q_SIGNALS:
    void lost();
    void detected(Tavrin::Selvo::Framework::SourceParameters parameters);
    void displayInfoChanged(Tavrin::Selvo::Vevo::AnalyzerDisplayInfo left,
                            Tavrin::Selvo::Vevo::AnalyzerDisplayInfo right);
    void unknownErrorOccurred(QString msg = QString());

private:
    Framework::SourceParameters resultSet(const Plugin::HandsTrackingInterface& plugin) const;

    std::weak_ptr<Plugin::HandsTrackingInterface> analyzer;
    int index = -1;
    int displayInfoCount = 0;
    Framework::SourceParameters previous;
    QImage lastFrame;
    LatestFrame latest;
};

class HandsAnalyzerSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    HandsAnalyzerSource(Settings* settings, QObject* parent = nullptr);
    ~HandsAnalyzerSource() override;

    Type type() const override { return Hands; }
    bool isValid() const;

    std::weak_ptr<Plugin::HandsTrackingInterface> analyzer() const;
    // Both reset the source, also for an unchanged value; true when it then analyses.
    bool setAnalyzer(std::weak_ptr<Plugin::HandsTrackingInterface> analyzer);
    QString cameraDeviceId() const;
    bool setCameraDeviceId(const QString& id);

    Framework::SourceParameters rawParameters() const;
    Framework::SourceParameters shiftedParameters() const;
    Framework::SourceParameters adjustedParameters() const;

public Q_SLOTS:
    void setDisplayInfoEnabled(bool enabled);

Q_SIGNALS:
    void displayInfoChanged(Tavrin::Selvo::Vevo::AnalyzerDisplayInfo left,
                            Tavrin::Selvo::Vevo::AnalyzerDisplayInfo right);

private Q_SLOTS:
    void setAnalysisResult(const Tavrin::Selvo::Framework::SourceParameters& parameters);
    void setDisplayInfo(const Tavrin::Selvo::Vevo::AnalyzerDisplayInfo& left,
                        const Tavrin::Selvo::Vevo::AnalyzerDisplayInfo& right);
    void setUndetected();

private:
    void reset();

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
