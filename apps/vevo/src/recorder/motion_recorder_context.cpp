#include "recorder/motion_recorder_context.hpp"

#include "core/vevo_core.hpp"
#include "recorder/bezier_fitting.hpp"
#include "recorder/curve_thinning.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/model/parameter.hpp>

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

constexpr int elapsedDisplayIntervalMs = 100;

// What recording and model selection need of the playback: whether it runs, and taking its values
// off the model it played.
struct PlaybackController
{
    bool playing = false;
    Framework::ModelId playedModelId;
};

} // namespace

struct MotionRecorderContext::Private
{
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
    PlaybackController playback;
    // The sampled model's parameter of each recorded one, looked up once per model rather than by
    // id on every frame; null where the model has none or the parameter went.
    QPointer<const Model> sampledModel;
    QList<QPointer<const Framework::Parameter>> sampledParameters;
    Clock clock = [] { return std::chrono::steady_clock::now(); };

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

    // The recording's parameter of a list row, or -1.
    int parameterIndexOf(int row) const
    {
        if (!parameterList || row < 0)
            return row;
        return parameterList->displayIndexToParameterIndex(row);
    }
};

MotionRecorderContext::MotionRecorderContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->self = this;
    d->core = core;
    d->sceneId = sceneId;
    d->modelList = std::make_unique<ModelList>(core, sceneId);
    d->parameterList = std::make_unique<ParameterList>(this);
    d->updateSelectedModel();
    connect(d->modelList.get(), &ModelList::modelsUpdated, this, [this] { d->onModelsUpdated(); });
    if (Settings* settings = core ? core->settings() : nullptr)
        connect(settings, &Settings::animationFpsChanged, this, &MotionRecorderContext::animationFpsChanged);
}

MotionRecorderContext::~MotionRecorderContext()
{
    disconnect(d->frameConnection);
}

const Data* MotionRecorderContext::data() const
{
    return d->data.get();
}

ModelList* MotionRecorderContext::modelList() const
{
    return d->modelList.get();
}

ParameterList* MotionRecorderContext::parameterList() const
{
    return d->parameterList.get();
}

void MotionRecorderContext::setClock(Clock clock)
{
    d->clock = std::move(clock);
}

bool MotionRecorderContext::recording() const
{
    return d->recording;
}

bool MotionRecorderContext::hasData() const
{
    if (!d->data)
        return false;
    return std::any_of(d->data->curves.cbegin(), d->data->curves.cend(),
                       [](const Curve& curve) { return !curve.points.isEmpty(); });
}

int MotionRecorderContext::selectedModelId() const
{
    return d->selectedModelId.isValid() ? static_cast<int>(d->selectedModelId.toInt()) : -1;
}

float MotionRecorderContext::smoothing() const
{
    return d->smoothing;
}

void MotionRecorderContext::setSmoothing(float smoothing)
{
    const float clamped = std::isnan(smoothing) ? 1.0f : std::clamp(smoothing, 0.0f, 1.0f);
    if (clamped == d->smoothing)
        return;
    d->smoothing = clamped;
    // The graph redraws on the signal, so the new fit must be in place by then.
    if (d->data && !d->recording && clamped > 0.0f)
        approximateBezierCurves(*d->data, clamped);
    Q_EMIT smoothingChanged(clamped);
}

bool MotionRecorderContext::useBezierCurves() const
{
    return d->useBezierCurves;
}

void MotionRecorderContext::setUseBezierCurves(bool use)
{
    if (use == d->useBezierCurves)
        return;
    d->useBezierCurves = use;
    Q_EMIT useBezierCurvesChanged(use);
}

bool MotionRecorderContext::exportPhysicsParameters() const
{
    return d->exportPhysicsParameters;
}

void MotionRecorderContext::setExportPhysicsParameters(bool exported)
{
    if (exported == d->exportPhysicsParameters)
        return;
    d->exportPhysicsParameters = exported;
    Q_EMIT exportPhysicsParametersChanged(exported);
}

int MotionRecorderContext::recordingElapsedTimeMs() const
{
    return d->recordingElapsedTimeMs;
}

bool MotionRecorderContext::playing() const
{
    return d->playback.playing;
}

int MotionRecorderContext::animationFps() const
{
    Settings* settings = d->core ? d->core->settings() : nullptr;
    return settings ? settings->animationFps() : 0;
}

void MotionRecorderContext::start()
{
    if (d->recording)
        stop();
    if (!d->data || !d->selectedModel())
    {
        qDebug() << "No model selected";
        return;
    }
    if (d->playback.playing)
        stopPlayback();
    else
        resetAllParameters();

    const bool hadData = hasData();
    d->data->curves.clear();
    d->startTime = d->clock();
    d->frameConnection =
        connect(d->core, &VevoCore::updated, this, &MotionRecorderContext::updateParameterValues);

    d->recording = true;
    d->recordingElapsedTimeMs = 0;
    Q_EMIT recordingChanged(true);
    Q_EMIT recordingElapsedTimeMsChanged(0);

    if (!d->recordingTimer)
    {
        d->recordingTimer = std::make_unique<QTimer>();
        d->recordingTimer->setInterval(elapsedDisplayIntervalMs);
        connect(d->recordingTimer.get(), &QTimer::timeout, this, [this] { d->updateElapsedTime(); });
    }
    d->recordingTimer->start();

    if (hasData() != hadData)
        Q_EMIT hasDataChanged(hasData());
    qDebug() << "motion recorder start";
}

void MotionRecorderContext::updateParameterValues()
{
    if (!d->core || !d->data || !d->recording || !d->selectedModelId.isValid())
        return;
    const Model* model = d->core->model(d->selectedModelId);
    if (!model)
        return;

    const std::chrono::milliseconds t = d->elapsed();
    QList<Curve>& curves = d->data->curves;
    const bool wasEmpty = curves.isEmpty() || curves.front().points.isEmpty();
    const QList<Parameter>& parameters = d->data->parameters;
    // The parameters cannot change while recording (selection is refused), so a curve takes its
    // id once, when it is made.
    for (qsizetype i = curves.size(); i < parameters.size(); ++i)
        curves.append(Curve{parameters[i].id, {}});

    Curve* curve = curves.data();
    for (qsizetype i = 0; i < parameters.size(); ++i, ++curve)
    {
        const Framework::Parameter* parameter = d->sampled(model, i);
        const float v = parameter ? parameter->value() : 0.0f;
        QList<Point>& points = curve->points;
        // A run of equal values keeps its first and its last sample only; a NaN never equals.
        const qsizetype n = points.size();
        if (n >= 2 && points[n - 1].value == v && points[n - 2].value == v)
            points[n - 1].time = t;
        else
            points.append({t, v});
    }

    if (wasEmpty && !curves.isEmpty() && !curves.front().points.isEmpty())
        Q_EMIT hasDataChanged(true);
}

void MotionRecorderContext::stop()
{
    if (!d->recording)
        return;
    disconnect(d->frameConnection);
    if (d->recordingTimer)
        d->recordingTimer->stop();
    d->recording = false;
    Q_EMIT recordingChanged(false);
    if (d->data && d->smoothing > 0.0f)
        approximateBezierCurves(*d->data, d->smoothing);
    if (d->parameterList)
        d->parameterList->uncheckUnchangedParameters();
    Q_EMIT hasDataChanged(hasData());
    qDebug() << "motion recorder stop";
}

void MotionRecorderContext::stopPlayback()
{
    // Playback never starts yet; once it does, stopping takes its values off the model.
    if (!d->playback.playing)
        return;
    d->playback.playing = false;
    resetAllParameters();
    Q_EMIT playingChanged(false);
    Q_EMIT playbackStopped();
    qDebug() << "Playback stopped";
}

void MotionRecorderContext::resetAllParameters()
{
    if (!d->core || !d->playback.playedModelId.isValid() || !d->data)
        return;
    Model* model = d->core->model(d->playback.playedModelId);
    if (!model)
        return;
    for (const Parameter& recorded : d->data->parameters)
    {
        if (Framework::Parameter* parameter = model->parameter(recorded.id))
            parameter->resetOverrideValue();
    }
    Q_EMIT allParametersResetted();
}

void MotionRecorderContext::selectModel(int modelId)
{
    if (!d->core)
        return;
    if (d->playback.playing)
        stopPlayback();
    else
        resetAllParameters();
    if (d->recording)
    {
        qDebug() << "Cannot change model while recording";
        return;
    }
    const Framework::ModelId id(static_cast<std::uint64_t>(modelId));
    const Model* model = d->core->model(id);
    if (!model)
    {
        qDebug() << "Model not found:" << modelId;
        return;
    }
    d->selectedModelId = id;

    auto data = std::make_unique<Data>();
    for (int index = 0; index < model->parameterCount(); ++index)
    {
        const Framework::Parameter* parameter = model->parameter(index);
        if (!parameter)
            continue;
        data->parameterIndex.insert(parameter->id(), static_cast<int>(data->parameters.size()));
        data->parameters.append({parameter->id(), parameter->name(), parameter->min(), parameter->max(),
                                 parameter->defaultValue(), parameter->isPhysicsOutput()});
    }
    d->data = std::move(data);

    d->parameterList->notifyDataChanged();
    Q_EMIT hasDataChanged(hasData());
    Q_EMIT selectedModelIdChanged(modelId);
}

QVariantList MotionRecorderContext::getParameterDataOriginal(int parameterIndex) const
{
    const int index = d->parameterIndexOf(parameterIndex);
    if (index < 0)
    {
        qDebug() << "getParameterDataOriginal: invalid displayIndex" << parameterIndex;
        return {};
    }
    if (!d->data || index >= d->data->parameters.size())
    {
        qDebug() << "getParameterDataOriginal: invalid parameterIndex" << index;
        return {};
    }
    const QString& id = d->data->parameters[index].id;
    const auto curve = std::find_if(d->data->curves.cbegin(), d->data->curves.cend(),
                                    [&id](const Curve& c) { return c.id == id; });
    if (curve == d->data->curves.cend() || curve->points.isEmpty())
    {
        qDebug() << "getParameterDataOriginal: no curve or points for parameter" << index;
        return {};
    }
    QVariantList points;
    for (const Point& point : sortedPoints(curve->points))
    {
        points.append(QVariantMap{{QStringLiteral("time"), QVariant::fromValue<qint64>(point.time.count())},
                                  {QStringLiteral("value"), point.value}});
    }
    return points;
}

QVariantList MotionRecorderContext::getParameterDataBezier(int parameterIndex) const
{
    const int index = d->parameterIndexOf(parameterIndex);
    if (index < 0)
    {
        qDebug() << "getParameterDataBezier: invalid displayIndex" << parameterIndex;
        return {};
    }
    if (!d->data || index >= d->data->parameters.size())
    {
        qDebug() << "getParameterDataBezier: invalid parameterIndex" << index;
        return {};
    }
    if (d->data->bezierCurves.isEmpty() || index >= d->data->bezierCurves.size())
    {
        qDebug() << "getParameterDataBezier: no bezier curves";
        return {};
    }
    QVariantList segments;
    for (const BezierSegment& s : d->data->bezierCurves[index].segments)
    {
        segments.append(QVariantMap{{QStringLiteral("startTime"), s.startTime},
                                    {QStringLiteral("startValue"), s.startValue},
                                    {QStringLiteral("controlTime1"), s.controlTime1},
                                    {QStringLiteral("controlValue1"), s.controlValue1},
                                    {QStringLiteral("controlTime2"), s.controlTime2},
                                    {QStringLiteral("controlValue2"), s.controlValue2},
                                    {QStringLiteral("endTime"), s.endTime},
                                    {QStringLiteral("endValue"), s.endValue}});
    }
    return segments;
}

} // namespace Tavrin::Selvo::Vevo::Qml
