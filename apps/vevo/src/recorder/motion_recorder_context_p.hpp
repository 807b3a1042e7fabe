#pragma once
// The recorder context's private data, shared by its sources: recording and export
// (motion_recorder_context.cpp), playback (motion_playback.cpp) and the video file
// (motion_video.cpp). GUI thread.

#include "core/vevo_core.hpp"
#include "develop/media_file_handler.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "recorder/motion_video.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/model/parameter.hpp>

#include <QPointer>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace Vantor::Framework
{
struct VantorMotionData;
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Vevo::Qml
{

// One sample of every recorded parameter at time t, parameterOf(i) giving the model's parameter i
// (or null, sampled as 0). Curves grow to the parameter table and take their id once, when they
// are made; a run of equal values keeps its first and its last sample only (a NaN never equals).
template <typename ParameterOf>
void sampleInto(Data& data, std::chrono::milliseconds t, ParameterOf parameterOf)
{
    QList<Curve>& curves = data.curves;
    const QList<Parameter>& parameters = data.parameters;
    for (qsizetype i = curves.size(); i < parameters.size(); ++i)
        curves.append(Curve{parameters[i].id, {}});
    Curve* curve = curves.data();
    for (qsizetype i = 0; i < parameters.size(); ++i, ++curve)
    {
        const Framework::Parameter* parameter = parameterOf(i);
        const float v = parameter ? parameter->value() : 0.0f;
        QList<Point>& points = curve->points;
        const qsizetype n = points.size();
        if (n >= 2 && points[n - 1].value == v && points[n - 2].value == v)
            points[n - 1].time = t;
        else
            points.append({t, v});
    }
}

struct MotionRecorderContext::Private
{
    // Plays the recording on the model it came from through parameter override values, on a
    // timer of its own; positions are milliseconds from the first recorded sample.
    struct PlaybackController
    {
        using TimePoint = std::chrono::steady_clock::time_point;

        explicit PlaybackController(Private* owner) : owner(owner) {}

        Private* owner;
        std::unique_ptr<QTimer> timer;
        bool playing = false;
        Framework::ModelId playedModelId;
        QList<Curve> sortedCurves;
        TimePoint startTime{};
        int parameterIndex = -1;
        int displayIndex = -1;
        bool useBezier = false;
        int position = 0;
        bool looping = false;
        float speed = 1.0f;

        bool bezierMode() const;
        bool preparePlayback(int index);
        void initializePlayTimer();
        void updatePlayback();
        void seekTo(int positionMs);
        qint64 calculateDuration() const;
        std::optional<qint64> calculateBaseTime() const;
        bool applyBezierValue(Model* model, const QString& id, double timeMs);
        bool applyOriginalValue(Model* model, const QString& id, qint64 timeMs);
        void applyInterpolatedValue(const Point* previous, const Point* next, qint64 timeMs, int index);
        void applyPlaybackAtPosition(int positionMs);
        void handlePlaybackEnd(TimePoint now);
        void updatePlaybackPosition(int positionMs);
        void stopPlayback();
        void resetAllParameters();
        void pause();
        // Position 0 of the run is now minus the position's time at the current speed.
        void anchorAt(int positionMs, TimePoint now);
        int scaledElapsed(TimePoint now) const;
        Model* playedModel() const;
        void start(int parameter, int display);
        // The first tick, then the timer; false when that tick already ended the playback.
        bool run();
    };

    QPointer<MotionRecorderContext> self;
    QPointer<VevoCore> core;
    Framework::SceneId sceneId;
    std::unique_ptr<ModelList> modelList;
    std::unique_ptr<ParameterList> parameterList;
    Framework::ModelId selectedModelId;
    bool recording = false;
    std::unique_ptr<Data> data;
    QMetaObject::Connection frameConnection;
    std::chrono::steady_clock::time_point startTime{};
    float smoothing = 0.5f;
    bool useBezierCurves = true;
    bool exportPhysicsParameters = true;
    int recordingElapsedTimeMs = 0;
    std::unique_ptr<QTimer> recordingTimer;
    PlaybackController playback{this};
    // The sampled model's parameter of each recorded one, looked up once per model rather than by
    // id on every frame; null where the model has none or the parameter went.
    QPointer<const Model> sampledModel;
    QList<QPointer<const Framework::Parameter>> sampledParameters;
    Clock clock = [] { return std::chrono::steady_clock::now(); };
    QString videoPath;
    bool muted = true;
    std::unique_ptr<QtEx::MediaFileHandler> mediaFileHandler;
    // The frame-by-frame analysis of startAsync while it runs (a child of the context), and its
    // progress dialog.
    QPointer<VideoAnalysis> videoAnalysis;
    std::unique_ptr<QProgressDialog> analysisProgress;
    bool hadDataBeforeAnalysis = false;

    Model* selectedModel() const
    {
        if (!core || !selectedModelId.isValid())
            return nullptr;
        return core->model(selectedModelId);
    }

    const Framework::Parameter* sampled(const Model* model, qsizetype i)
    {
        const QList<Parameter>& parameters = data->parameters;
        if (model != sampledModel || sampledParameters.size() != parameters.size())
        {
            sampledModel = model;
            sampledParameters.clear();
            sampledParameters.reserve(parameters.size());
            for (const Parameter& parameter : parameters)
                sampledParameters.append(model->parameter(parameter.id));
        }
        if (const Framework::Parameter* parameter = sampledParameters[i])
            return parameter;
        return model->parameter(parameters[i].id);
    }

    std::chrono::milliseconds elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock() - startTime);
    }

    void updateSelectedModel()
    {
        if (!core || !self)
            return;
        Scene* scene = core->scene(sceneId);
        if (!scene)
            return;
        if (Model* model = scene->currentModel())
            self->selectModel(static_cast<int>(model->id().toInt()));
    }

    void onModelsUpdated()
    {
        if (selectedModelId.isValid() && core)
        {
            Scene* scene = core->scene(sceneId);
            if (scene && scene->model(selectedModelId))
                return;
        }
        if (recording)
            self->stop();
        updateSelectedModel();
    }

    void updateElapsedTime()
    {
        if (!recording)
        {
            recordingTimer->stop();
            return;
        }
        const int ms = static_cast<int>(elapsed().count());
        if (ms == recordingElapsedTimeMs)
            return;
        recordingElapsedTimeMs = ms;
        Q_EMIT self->recordingElapsedTimeMsChanged(ms);
    }

    // The parameters checked in the list, among those it shows.
    QSet<QString> checkedIds() const;
    std::unique_ptr<Vantor::Framework::VantorMotionData> convertToVantorMotionData() const;
    // The video's handler, made for the stored path and wired to end a recording with the file.
    void createMediaFileHandler();
    // startAsync's analysis, once the user has read its warning; its end (or stop()) ends the
    // recording as the analysis leaves it.
    void startVideoAnalysis();
    void endVideoAnalysis();

    // The recording's parameter of a list row, or -1.
    int parameterIndexOf(int row) const
    {
        if (!parameterList || row < 0)
            return row;
        return parameterList->displayIndexToParameterIndex(row);
    }
};

} // namespace Tavrin::Selvo::Vevo::Qml
