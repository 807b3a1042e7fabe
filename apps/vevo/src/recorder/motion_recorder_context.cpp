/*
 * Records the parameter values of a selected model over time and turns them into curves for a
 * graph, playback and a motion file. Selecting a model builds an empty data set from its
 * parameters; start then hooks updateParameterValues to the core's updates, and each update adds a
 * sample. Stopping unhooks it and fits the cubic curves, which the getters and the export then
 * read. The private object holds the data and settings that these steps share with the playback
 * controller. The parameter list is fixed while recording, and selecting a model again discards
 * the recording.
 */
#include "recorder/motion_recorder_context.hpp"

#include "core/qml_functions.hpp"
#include "develop/dialogs.hpp"
#include "input/lip_sync_manager.hpp"
#include "recorder/bezier_fitting.hpp"
#include "recorder/curve_thinning.hpp"
#include "recorder/motion_export.hpp"
#include "recorder/motion_recorder_context_p.hpp"
#include "settings/settings.hpp"

#include <Motion/VantorMotionData.hpp>
#include <framework/base/file_writing.hpp>
#include <framework/model/motion_writer.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// How often the elapsed time is refreshed for display. It has no bearing on sampling, which
// follows the core's updates.
constexpr int elapsedDisplayIntervalMs = 100;

} // namespace

// Works without a core or settings: the link to the frame rate signal is then simply left out. The
// back pointer and core are set before updateSelectedModel, which runs on the private object.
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

// An analysis still running is deleted directly here instead of being ended through stop, so the
// core's updates have to be unblocked by hand. The core is not owned and goes on after this
// object.
MotionRecorderContext::~MotionRecorderContext()
{
    disconnect(d->frameConnection);
    if (d->videoAnalysis)
    {
        delete d->videoAnalysis.data();
        if (d->core)
            d->core->blockUpdate(false);
    }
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

// Curves without points count as no data, so the answer stays false until a sample has been taken.
bool MotionRecorderContext::hasData() const
{
    if (!d->data)
        return false;
    return std::any_of(d->data->curves.cbegin(), d->data->curves.cend(),
                       [](const Curve& curve) { return !curve.points.isEmpty(); });
}

// -1 stands for no selection.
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
    // std::clamp lets NaN through, and NaN would then compare unequal to the stored value on each
    // call, so it is mapped to 1 first.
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

// 0 means that there are no settings to ask.
int MotionRecorderContext::animationFps() const
{
    Settings* settings = d->core ? d->core->settings() : nullptr;
    return settings ? settings->animationFps() : 0;
}

// Begins a new take on the selected model, ending a running one first. The old samples are
// dropped, while the parameters chosen by selectModel stay.
void MotionRecorderContext::start()
{
    if (d->recording)
        stop();
    if (!d->data || !d->selectedModel())
    {
        qDebug() << "No model selected";
        return;
    }
    // Overrides left by a playback must be gone before sampling begins. stopPlayback clears them
    // only while playing, so a paused playback needs the direct reset.
    if (d->playback.playing)
        stopPlayback();
    else
        resetAllParameters();

    // Taken before the curves are cleared, so that the end of this method can tell whether hasData
    // changed and signal only then.
    const bool hadData = hasData();
    d->data->curves.clear();
    d->startTime = d->clock();
    if (!d->videoPath.isEmpty())
    {
        qInfo() << "motion recorder(video) start:" << d->videoPath;
        Model* model = d->selectedModel();
        if (!model)
            return;
        // A player that failed is shared with nobody: the file is opened afresh here first, so
        // that the face and lip sync take the same new player, and the one that failed plays no
        // more beside it.
        if (d->mediaFileHandler && !d->mediaFileHandler->isValid())
            d->createMediaFileHandler();
        model->setVideoFile(d->videoPath);
        LipSyncManager* lipSync = d->core->lipSyncManager();
        if (lipSync && lipSync->lipSyncEnabled() && videoHasAudio())
        {
            qDebug() << "Start lip sync listening for video recording";
            lipSync->startWithFile(d->videoPath);
        }
        if (d->mediaFileHandler)
            d->mediaFileHandler->play();
        else
            qWarning() << "MediaFileHandler is null.";
    }
    // One sample per core update. The connection is kept so that stop and the destructor can cut
    // it; left in place, a second take would be sampled twice per update.
    d->frameConnection =
        connect(d->core, &VevoCore::updated, this, &MotionRecorderContext::updateParameterValues);

    d->recording = true;
    d->recordingElapsedTimeMs = 0;
    Q_EMIT recordingChanged(true);
    Q_EMIT recordingElapsedTimeMsChanged(0);

    // Made on the first take and reused, so the timeout is connected just once.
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

// Takes one sample of each parameter per core update. The time is read once and shared, so the
// points of one frame line up across the curves.
void MotionRecorderContext::updateParameterValues()
{
    if (!d->core || !d->data || !d->recording || !d->selectedModelId.isValid())
        return;
    const Model* model = d->core->model(d->selectedModelId);
    if (!model)
        return;

    const std::chrono::milliseconds t = d->elapsed();
    // A reference and not a copy: after sampleInto it shows the new points, and the check below
    // relies on that to signal only the first sample of a take.
    const QList<Curve>& curves = d->data->curves;
    const bool wasEmpty = curves.isEmpty() || curves.front().points.isEmpty();
    // The parameters cannot change while recording (selection is refused).
    sampleInto(*d->data, t, [this, model](qsizetype i) { return d->sampled(model, i); });

    if (wasEmpty && !curves.isEmpty() && !curves.front().points.isEmpty())
        Q_EMIT hasDataChanged(true);
}

// Ends the take; calling it when idle does nothing. A video analysis has its own way to end and
// skips the rest of this method.
void MotionRecorderContext::stop()
{
    if (!d->recording)
        return;
    if (d->videoAnalysis)
        return d->endVideoAnalysis();
    disconnect(d->frameConnection);
    if (!d->videoPath.isEmpty())
    {
        if (d->mediaFileHandler)
            d->mediaFileHandler->stop();
        else
            qWarning() << "MediaFileHandler is null.";
    }
    if (d->recordingTimer)
        d->recordingTimer->stop();
    d->recording = false;
    Q_EMIT recordingChanged(false);
    // The fit needs the whole take, so it waits until sampling has ended. It is done before
    // hasDataChanged, so that whoever reads the curves on that signal gets the new ones.
    if (d->data && d->smoothing > 0.0f)
        approximateBezierCurves(*d->data, d->smoothing);
    if (d->parameterList)
        d->parameterList->uncheckUnchangedParameters();
    Q_EMIT hasDataChanged(hasData());
    qDebug() << "motion recorder stop";
}

void MotionRecorderContext::exportMotionData()
{
    if (!d->data || !hasData())
    {
        qWarning() << "No motion data to export";
        return;
    }
    // Fits only when no curves exist yet, for example when the smoothing was 0 as the recording
    // stopped and was raised without a new fit. Curves already there are used as they are.
    if (d->useBezierCurves && d->smoothing > 0.0f && d->data->bezierCurves.isEmpty())
        approximateBezierCurves(*d->data, d->smoothing);
    // A name typed without a suffix gets the filter's, before the dialog asks about replacing a
    // file of that name.
    QtEx::FileQuestion question = QtEx::FileQuestion::save(
        QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Export Motion Data"),
        QDir::homePath(), QStringLiteral("Motion JSON (*.motion3.json)"));
    question.defaultSuffix = QStringLiteral("motion3.json");
    QtEx::askForFile(question, this, [this](const QString& path) { writeMotion(path); });
}

// Converts, serialises and writes the recording to the chosen path. Each failure ends here with a
// warning, and only a failed write is also shown to the user.
void MotionRecorderContext::writeMotion(const QString& path)
{
    if (path.isEmpty())
    {
        qDebug() << "Export cancelled";
        return;
    }
    // The recording as it is once the user has chosen: the context's own, read anew.
    const std::unique_ptr<Vantor::Framework::VantorMotionData> motion = d->convertToVantorMotionData();
    if (!motion)
    {
        qWarning() << "Failed to convert motion data";
        return;
    }
    QString text;
    try
    {
        const QJsonObject json = Framework::toJsonObject(*motion, 1.0f, 1.0f, QString());
        text = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    }
    catch (const std::exception& error)
    {
        qWarning() << "Failed to write motion data:" << error.what();
        return;
    }
    // Done on the finished text, because a number widened from single precision prints with many
    // digits: 0.1 becomes 0.10000000149011612 and is cut back to 0.1 here.
    text = shortenNumbers(text);

    // Whole or not at all: a failed write leaves the old file as it was.
    const Framework::FileWriteResult written = Framework::writeFileWhole(path, text.toUtf8());
    if (!written)
    {
        qWarning() << "Failed to write file:" << path << written.reason;
        errorMessageBox(
            tr("モーションを書き出せませんでした。 %1").arg(Framework::reasonSentence(written.reason)));
        return;
    }
    qDebug() << "Motion data exported to:" << path;
    // Opens the folder that holds the file, not the file itself.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

// Reads the check marks through the list's roles and returns ids, so the result does not depend on
// how rows map to the recorded parameters. Without a list the set is empty.
QSet<QString> MotionRecorderContext::Private::checkedIds() const
{
    QSet<QString> checked;
    if (!parameterList)
        return checked;
    for (int row = 0; row < parameterList->rowCount(); ++row)
    {
        const QModelIndex index = parameterList->index(row);
        if (parameterList->data(index, ParameterList::CheckedRole).toBool())
            checked.insert(parameterList->data(index, ParameterList::ParameterIdRole).toString());
    }
    return checked;
}

// Gathers the current settings and check marks into options for the stateless converter. The
// result is null without data or when the converter finds nothing to write, and the caller owns it
// otherwise.
std::unique_ptr<Vantor::Framework::VantorMotionData>
MotionRecorderContext::Private::convertToVantorMotionData() const
{
    if (!data)
    {
        qWarning() << "No curves to export";
        return nullptr;
    }
    MotionExportOptions options;
    options.smoothing = smoothing;
    options.useBezierCurves = useBezierCurves;
    options.exportPhysicsParameters = exportPhysicsParameters;
    options.checkedIds = checkedIds();
    Settings* settings = core ? core->settings() : nullptr;
    options.fps = settings ? settings->animationFps() : 0;
    return convertToMotionData(*data, options);
}

void MotionRecorderContext::selectModel(int modelId)
{
    if (!d->core)
        return;
    // Must happen before the data is replaced below, because the reset walks the old parameter
    // list to find which overrides to clear.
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

    // Built aside and moved in once complete. A refused or unknown model has returned by now, so
    // the earlier recording survives a failed selection.
    auto data = std::make_unique<Data>();
    for (int index = 0; index < model->parameterCount(); ++index)
    {
        const Framework::Parameter* parameter = model->parameter(index);
        if (!parameter)
            continue;
        // Maps the id to a place in data->parameters, not to the model's own index. The two part
        // once a null parameter is skipped: with index 2 missing, the model's index 3 is stored as
        // 2. The insert comes before the append so that size() is the place about to be filled.
        data->parameterIndex.insert(parameter->id(), static_cast<int>(data->parameters.size()));
        data->parameters.append({parameter->id(), parameter->name(), parameter->min(), parameter->max(),
                                 parameter->defaultValue(), parameter->isPhysicsOutput()});
    }
    d->data = std::move(data);

    // The list and the signals come after the swap, so that listeners reading back find the new
    // parameters and an empty recording.
    d->parameterList->notifyDataChanged();
    Q_EMIT hasDataChanged(hasData());
    Q_EMIT selectedModelIdChanged(modelId);
}

// The recorded points of one displayed row as maps of time in milliseconds and value, in time
// order. A bad index or an empty curve gives an empty list.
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
    // Found by id, since the curves need not stand in the order of the parameters.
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
    // Here the parameter's index is used directly, so bezierCurves must hold its curves in the
    // order of data->parameters. The bounds check above covers a shorter list.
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
