#pragma once
// The frame-by-frame analysis of a video file into a recording, started by the recorder context's
// startAsync. GUI thread; it runs from the event loop, a frame at a time as the decoder hands
// them, and nothing waits for it.

#include "recorder/recording_data.hpp"

#include <framework/pipeline/source_parameters_adjuster.hpp>

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>

class QProgressBar;
class QProgressDialog;

namespace Tavrin::Selvo::Plugin
{
class FaceTrackingInterface;
} // namespace Tavrin::Selvo::Plugin

namespace Tavrin::Selvo::QtEx
{
class MediaFileDecoder;
} // namespace Tavrin::Selvo::QtEx

namespace Tavrin::Selvo::Vevo
{
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// Each decoded frame that the tracker accepts drives the model through its face values, moves the
// recording clock on by one frame interval, updates the model at that clock and samples it into
// data. The progress dialog (when given) shows how far it got, modal, and its cancel button ends
// the analysis at the next frame; nothing here runs the event loop. The owner keeps data alive
// while the analysis lives.
class VideoAnalysis : public QObject
{
    Q_OBJECT

public:
    VideoAnalysis(const QString& path, Model& model, std::weak_ptr<Plugin::FaceTrackingInterface> faceTracker,
                  Data& data, QProgressDialog* progress, QObject* parent = nullptr);
    ~VideoAnalysis() override;

    // Starts decoding and returns at once.
    void start();
    // Ends the analysis here: no frame is taken after it and `ended` is not signalled. The owner
    // then lets the analysis go with deleteLater, which is also safe from inside a frame.
    void stop();

Q_SIGNALS:
    // Once, by a queued call, so that the analysis may be destroyed from it: false when the
    // tracker or the model went or the user cancelled; the samples taken stay either way.
    void ended(bool whole);

private:
    void frame(const QImage& image);
    void end();

    QString m_path;
    QPointer<Model> m_model;
    std::weak_ptr<Plugin::FaceTrackingInterface> m_faceTracker;
    Data& m_data;
    QPointer<QProgressDialog> m_progress;
    QPointer<QProgressBar> m_bar; // the dialog's, fed without its setValue
    std::unique_ptr<QtEx::MediaFileDecoder> m_decoder;
    Framework::SourceParametersAdjuster m_adjuster;
    std::chrono::steady_clock::time_point m_steadyStart;
    std::chrono::system_clock::time_point m_systemStart;
    std::chrono::milliseconds m_clock{0};
    bool m_ended = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
