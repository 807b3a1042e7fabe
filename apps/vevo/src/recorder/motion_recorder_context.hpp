#pragma once
// The motion recorder window of one scene window: it picks one model of the scene, records how
// that model's parameters move frame by frame while tracking drives it, and thins and fits the
// recorded curves for the graph, playback and export. GUI thread; the frame sampler runs on the
// hub's `updated`, after every scene has been updated.

#include "recorder/model_list.hpp"
#include "recorder/parameter_list.hpp"
#include "recorder/recording_data.hpp"

#include <framework/base/id.hpp>

#include <QAbstractListModel>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MotionRecorderContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY hasDataChanged)
    Q_PROPERTY(QAbstractListModel* modelList READ modelList CONSTANT)
    Q_PROPERTY(QAbstractListModel* parameterList READ parameterList CONSTANT)
    Q_PROPERTY(int selectedModelId READ selectedModelId NOTIFY selectedModelIdChanged)
    Q_PROPERTY(float smoothing READ smoothing WRITE setSmoothing NOTIFY smoothingChanged)
    Q_PROPERTY(
        bool useBezierCurves READ useBezierCurves WRITE setUseBezierCurves NOTIFY useBezierCurvesChanged)
    Q_PROPERTY(bool exportPhysicsParameters READ exportPhysicsParameters WRITE setExportPhysicsParameters
                   NOTIFY exportPhysicsParametersChanged)
    Q_PROPERTY(int recordingElapsedTimeMs READ recordingElapsedTimeMs NOTIFY recordingElapsedTimeMsChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(int playbackPositionMs READ playbackPositionMs NOTIFY playbackPositionMsChanged)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY durationMsChanged)
    Q_PROPERTY(bool looping READ looping WRITE setLooping NOTIFY loopingChanged)
    Q_PROPERTY(float playbackSpeed READ playbackSpeed WRITE setPlaybackSpeed NOTIFY playbackSpeedChanged)
    Q_PROPERTY(int playingDisplayIndex READ playingDisplayIndex NOTIFY playingDisplayIndexChanged)
    Q_PROPERTY(int animationFps READ animationFps NOTIFY animationFpsChanged)
    Q_PROPERTY(QString videoPath READ videoPath WRITE setVideoPath NOTIFY videoPathChanged)
    Q_PROPERTY(QString videoDescription READ videoDescription NOTIFY videoDescriptionChanged)
    Q_PROPERTY(bool videoHasAudio READ videoHasAudio NOTIFY videoHasAudioChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Selects the scene's current model, when there is one.
    MotionRecorderContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);
    ~MotionRecorderContext() override;

    // The recording of the selected model; null until a model is selected.
    const Data* data() const;
    ModelList* modelList() const;
    ParameterList* parameterList() const;
    // The monotonic clock of recording times (the steady clock unless a test sets its own).
    void setClock(Clock clock);

    bool recording() const;
    // Some recorded curve holds a point.
    bool hasData() const;
    // -1 while no model is selected.
    int selectedModelId() const;
    // Always within [0, 1]; a NaN counts as 1. A change refits the curves (when idle and above 0)
    // before it is announced.
    float smoothing() const;
    void setSmoothing(float smoothing);
    bool useBezierCurves() const;
    void setUseBezierCurves(bool use);
    bool exportPhysicsParameters() const;
    void setExportPhysicsParameters(bool exported);
    int recordingElapsedTimeMs() const;
    bool playing() const;
    int playbackPositionMs() const;
    // Computed on every read from the curves last prepared for playback; never announced.
    int durationMs() const;
    bool looping() const;
    void setLooping(bool looping);
    float playbackSpeed() const;
    // Clamped to [0.1, 5]; a change while playing rescales the whole elapsed time.
    void setPlaybackSpeed(float speed);
    // The parameter list row being played, -1 for all.
    int playingDisplayIndex() const;
    // The application's animation frame rate, read from the settings each time (0 without them).
    int animationFps() const;
    QString videoPath() const;
    // Stops a running recording first; an empty path removes the video.
    void setVideoPath(const QString& path);
    // "clip.mp4 (12.50 sec)", with "Audio only" appended for a file without pictures.
    QString videoDescription() const;
    bool videoHasAudio() const;
    bool muted() const;
    void setMuted(bool muted);

    // Starts a new recording of the selected model (restarting a running one); without a model
    // it logs "No model selected" and changes nothing.
    Q_INVOKABLE void start();
    // Ends the recording, fits the curves when smoothing is on and unchecks the parameters that
    // did not move.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void playAll();
    // Plays one parameter list row, holding the other recorded parameters at their defaults.
    Q_INVOKABLE void play(int parameterIndex);
    // Keeps the position and the pose.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void seekToStart();
    Q_INVOKABLE void seekToEnd();
    Q_INVOKABLE void stepBackward();
    Q_INVOKABLE void stepForward();
    Q_INVOKABLE void seekTo(int positionMs);
    Q_INVOKABLE void stopPlayback();
    // Removes the values a playback set on the played model.
    Q_INVOKABLE void resetAllParameters();
    // Asks for a file and returns at once; once the user has chosen it, the checked parameters'
    // curves are written there as a motion file.
    Q_INVOKABLE void exportMotionData();
    // Refused while recording; selecting any model, the same one too, starts an empty recording.
    Q_INVOKABLE void selectModel(int modelId);
    // The graph's data of a parameter list row: its recorded points in time order ("time",
    // "value"), or its fitted segments. A bad row gives an empty list and one debug line.
    Q_INVOKABLE QVariantList getParameterDataOriginal(int parameterIndex) const;
    Q_INVOKABLE QVariantList getParameterDataBezier(int parameterIndex) const;
    // Only local files; any other address is refused with a warning.
    Q_INVOKABLE void setVideoUrl(const QUrl& url);
    // Asks for a video file and returns at once; the chosen file becomes the video path.
    Q_INVOKABLE void selectVideoPath();
    // Starts analysing the video frame by frame through the face tracker, behind a progress
    // dialog, once the user has read the warning, and returns at once; the analysis runs from the
    // event loop and ends the recording when it ends (or stop() ends it).
    Q_INVOKABLE void startAsync();

public Q_SLOTS:
    // One sample of every parameter of the model; only the frame connection calls it.
    void updateParameterValues();

Q_SIGNALS:
    void recordingChanged(bool recording);
    void hasDataChanged(bool hasData);
    void selectedModelIdChanged(int modelId);
    void smoothingChanged(float smoothing);
    void useBezierCurvesChanged(bool use);
    void exportPhysicsParametersChanged(bool exported);
    void recordingElapsedTimeMsChanged(int ms);
    void playingChanged(bool playing);
    void playbackPositionMsChanged(int positionMs);
    void durationMsChanged(int durationMs);
    void loopingChanged(bool looping);
    void playbackSpeedChanged(float speed);
    void playingDisplayIndexChanged(int displayIndex);
    void playbackStopped();
    void allParametersResetted();
    void animationFpsChanged();
    void videoPathChanged(const QString& path);
    void videoDescriptionChanged(const QString& description);
    void videoHasAudioChanged(bool hasAudio);
    void mutedChanged(bool muted);

public:
    // Opaque; its definition is shared by the context's sources only.
    struct Private;

private:
    // The second half of exportMotionData, once the user has chosen the file (nothing when
    // cancelled).
    void writeMotion(const QString& path);

    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
