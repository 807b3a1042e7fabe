// Playback of a recording on its model: each tick of the controller's timer takes the value of
// every played parameter at the playback time and sets it as the parameter's override value, so
// the model's next frame shows the recorded pose. Curves are found by id and walked from their
// first point on every tick.
#include "recorder/bezier_fitting.hpp"
#include "recorder/curve_thinning.hpp"
#include "recorder/motion_recorder_context_p.hpp"
#include "settings/settings.hpp"

#include <QDebug>

#include <algorithm>

namespace Tavrin::Selvo::Vevo::Qml
{

using Controller = MotionRecorderContext::Private::PlaybackController;

namespace
{

// The interval between ticks and the length of one manual step. With no core or no settings it
// falls back to 1000 / 30, which integer division makes 33 ms.
std::chrono::milliseconds frameTime(const VevoCore* core)
{
    const Settings* settings = core ? core->settings() : nullptr;
    return settings ? settings->animationFrameTime() : std::chrono::milliseconds(1000 / 30);
}

} // namespace

// Chooses the source of values for the whole controller: the fitted curves or sortedCurves. The
// flag is set in preparePlayback, but the fitted curves are looked at again on each call. If they
// vanish during a playback that began with them, sortedCurves is empty and the next tick stops it.
bool Controller::bezierMode() const
{
    return useBezier && owner->data && !owner->data->bezierCurves.isEmpty();
}

// Looks the model up by id on each call instead of keeping a pointer, so callers must handle null.
// The id is the one taken in start, which can differ from the current selection.
Model* Controller::playedModel() const
{
    if (!owner->core || !playedModelId.isValid())
        return nullptr;
    return owner->core->model(playedModelId);
}

// The latest end among the curves in milliseconds, or 0 without data. Only the last point or
// segment of each curve is read, so these must be in time order. Curves ending at 1200 and 1500
// give 1500.
qint64 Controller::calculateDuration() const
{
    if (!owner->data)
        return 0;
    qint64 duration = 0;
    if (!bezierMode())
    {
        for (const Curve& curve : sortedCurves)
        {
            if (!curve.points.isEmpty())
                duration = std::max<qint64>(duration, curve.points.back().time.count());
        }
        return duration;
    }
    for (const BezierCurve& curve : owner->data->bezierCurves)
    {
        if (!curve.segments.isEmpty())
            duration = std::max(duration, static_cast<qint64>(curve.segments.back().endTime));
    }
    return duration;
}

// The earliest first time among the curves, which callers add to a playback position to get a time
// on the curves. It is empty rather than 0 when no curve has a point, since 0 is a valid start.
// First points at 40 and 25 give 25.
std::optional<qint64> Controller::calculateBaseTime() const
{
    if (!owner->data)
        return std::nullopt;
    std::optional<qint64> base;
    if (!bezierMode())
    {
        for (const Curve& curve : sortedCurves)
        {
            if (!curve.points.isEmpty())
            {
                const qint64 first = curve.points.front().time.count();
                base = std::min(base.value_or(first), first);
            }
        }
        return base;
    }
    for (const BezierCurve& curve : owner->data->bezierCurves)
    {
        if (curve.segments.isEmpty())
            continue;
        const auto start = static_cast<qint64>(curve.segments.front().startTime);
        base = std::min(base.value_or(start), start);
    }
    return base;
}

// Checks that a playback can begin and picks its source of values; an index below 0 stands for all
// parameters. The checks on data, model and index come before the pause, so a request they refuse
// leaves a running playback undisturbed.
bool Controller::preparePlayback(int index)
{
    const Data* data = owner->data.get();
    if (!data || data->curves.isEmpty())
    {
        qDebug() << "No motion data";
        return false;
    }
    if (!owner->selectedModelId.isValid() || !owner->core)
    {
        qDebug() << "No model selected";
        return false;
    }
    if (!owner->core->model(owner->selectedModelId))
    {
        qDebug() << "Model not found";
        return false;
    }
    if (index >= 0 && index >= data->parameters.size())
    {
        qDebug() << "Invalid parameter index:" << index;
        return false;
    }
    if (playing)
        pause();
    useBezier = !data->bezierCurves.isEmpty();
    // Cleared first, or curves of an earlier playback would be found before the new ones in the
    // search by id. The sorted copies are made only when there are no fitted curves to play.
    sortedCurves.clear();
    if (data->bezierCurves.isEmpty())
    {
        bool anyPoint = false;
        for (const Curve& curve : data->curves)
        {
            sortedCurves.append(Curve{curve.id, sortedPoints(curve.points)});
            anyPoint = anyPoint || !curve.points.isEmpty();
        }
        if (!anyPoint)
        {
            qDebug() << "No points to play";
            return false;
        }
    }
    return true;
}

// Places the start so far back that scaledElapsed gives positionMs at this moment. Position 3000
// at speed 2 puts the start 1500 ms ago, and 1500 ms times 2 is 3000 again. Speed must not be 0.
void Controller::anchorAt(int positionMs, TimePoint now)
{
    startTime = now - std::chrono::milliseconds(static_cast<qint64>(static_cast<float>(positionMs) / speed));
}

int Controller::scaledElapsed(TimePoint now) const
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - startTime).count();
    return static_cast<int>(static_cast<float>(elapsed) * speed);
}

// Keeps the position, so playing after a pause goes on from where it stood. It must come before
// run, whose first tick turns back unless playing and playedModelId are set.
void Controller::start(int parameter, int display)
{
    playing = true;
    playedModelId = owner->selectedModelId;
    parameterIndex = parameter;
    displayIndex = display;
    anchorAt(position, owner->clock());
}

// Shows the first pose at once rather than one interval later. The start is announced only after
// that tick has left the playback alive; false means that nothing is running.
bool Controller::run()
{
    initializePlayTimer();
    updatePlayback();
    // The first tick may already have ended a playback that has nothing to show.
    if (!playing || !timer)
        return false;
    timer->start();
    Q_EMIT owner->self->playingChanged(true);
    Q_EMIT owner->self->playbackPositionMsChanged(position);
    Q_EMIT owner->self->playingDisplayIndexChanged(displayIndex);
    return true;
}

// The timer is made once and reused by later playbacks. Without a core none is made, and run then
// returns false.
void Controller::initializePlayTimer()
{
    if (timer || !owner->self || !owner->core)
        return;
    timer = std::make_unique<QTimer>();
    timer->setInterval(frameTime(owner->core));
    QObject::connect(timer.get(), &QTimer::timeout, owner->self, [this] { updatePlayback(); });
}

// One tick. The position is worked out from the clock and not counted up per tick, so a late tick
// skips ahead instead of slowing the playback down.
void Controller::updatePlayback()
{
    if (!playing || !owner->core || !playedModelId.isValid())
    {
        stopPlayback();
        return;
    }
    Model* model = playedModel();
    // The recorded parameters belong to the model the playback began on, so a changed selection
    // ends it.
    if (!model || playedModelId != owner->selectedModelId)
    {
        qDebug() << "Model changed during playback, stopping";
        stopPlayback();
        return;
    }
    const Data* data = owner->data.get();
    if (!data)
    {
        stopPlayback();
        return;
    }
    const TimePoint now = owner->clock();
    const int scaled = scaledElapsed(now);
    const qint64 duration = calculateDuration();
    // The comparison is strict, so a tick that lands exactly on the duration still shows the last
    // pose.
    if (scaled > duration)
    {
        if (!looping)
        {
            position = static_cast<int>(duration);
            // Pausing comes first: seekTo restarts the timer of a playback it finds running, but
            // only moves the position and pose of a paused one.
            owner->self->pause();
            owner->self->seekToStart();
            return;
        }
        position = static_cast<int>(scaled % std::max<qint64>(duration, 1));
        anchorAt(position, now);
    }
    else
    {
        position = scaled;
    }
    Q_EMIT owner->self->playbackPositionMsChanged(position);

    if (!bezierMode() && sortedCurves.isEmpty())
    {
        stopPlayback();
        return;
    }
    const std::optional<qint64> base = calculateBaseTime();
    if (!base)
    {
        stopPlayback();
        return;
    }
    // Positions count from 0 while the curves keep their recorded times. With a base of 25,
    // position 100 reads the curves at 125.
    const qint64 time = *base + scaled;
    if (parameterIndex >= 0 && parameterIndex >= data->parameters.size())
    {
        stopPlayback();
        return;
    }
    const auto apply = [&](const QString& id)
    {
        return bezierMode() ? applyBezierValue(model, id, static_cast<double>(time))
                            : applyOriginalValue(model, id, time);
    };
    if (parameterIndex < 0)
    {
        // The call stands left of the || so that it runs for each parameter; the other way round,
        // the first success would keep the rest from being set. Playback ends only when no curve
        // has a value at this time.
        bool any = false;
        for (const Parameter& parameter : data->parameters)
            any = apply(parameter.id) || any;
        if (!any)
            handlePlaybackEnd(now);
    }
    else if (!apply(data->parameters[parameterIndex].id))
    {
        handlePlaybackEnd(now);
    }
}

// Returns whether the curve covers this time, which updatePlayback uses to detect the end. Times
// before the first point or after the last give false and leave the parameter's override as it
// was.
bool Controller::applyOriginalValue(Model* model, const QString& id, qint64 timeMs)
{
    if (!model || !owner->data)
        return false;
    const auto curve = std::find_if(sortedCurves.cbegin(), sortedCurves.cend(),
                                    [&id](const Curve& c) { return c.id == id; });
    if (curve == sortedCurves.cend() || curve->points.isEmpty())
        return false;
    const QList<Point>& points = curve->points;
    const Point* previous = nullptr;
    const Point* next = nullptr;
    // Finds the last point at or before the time and the one after it. For points at 0, 30 and 60,
    // time 45 gives 30 and 60. On the last point next is left pointing at that same point, or is
    // null if the curve has just one.
    for (qsizetype i = 0; i < points.size() && points[i].time.count() <= timeMs; ++i)
    {
        previous = &points[i];
        if (i + 1 < points.size())
            next = &points[i + 1];
    }
    if (!previous || (previous == &points.back() && timeMs > previous->time.count()))
        return false;
    const int index = owner->data->parameterIndex.value(id, -1);
    if (index < 0)
        return false;
    applyInterpolatedValue(previous, next, timeMs, index);
    return true;
}

void Controller::applyInterpolatedValue(const Point* previous, const Point* next, qint64 timeMs, int index)
{
    const Data* data = owner->data.get();
    if (!previous || !data || !owner->core || !playedModelId.isValid() || index < 0 ||
        index >= data->parameters.size())
        return;
    Model* model = playedModel();
    Framework::Parameter* parameter = model ? model->parameter(data->parameters[index].id) : nullptr;
    if (!parameter)
        return;
    float value = previous->value;
    // Interpolates only when next is truly later, which leaves out the last point and points
    // sharing a time; those keep the value of previous. Between 0 at 100 ms and 10 at 200 ms, time
    // 150 gives u = 0.5 and the value 5.
    if (next && previous->time < next->time)
    {
        const qint64 span = (next->time - previous->time).count();
        float u =
            span < 1 ? 0.0f : static_cast<float>(timeMs - previous->time.count()) / static_cast<float>(span);
        u = std::clamp(u, 0.0f, 1.0f);
        value = previous->value * (1.0f - u) + next->value * u;
    }
    parameter->setOverrideValue(value);
}

bool Controller::applyBezierValue(Model* model, const QString& id, double timeMs)
{
    if (!model || !owner->data)
        return false;
    const QList<BezierCurve>& curves = owner->data->bezierCurves;
    const auto curve =
        std::find_if(curves.cbegin(), curves.cend(), [&id](const BezierCurve& c) { return c.id == id; });
    if (curve == curves.cend() || curve->segments.isEmpty())
        return false;
    const std::optional<float> value = evaluateBezierCurve(*curve, timeMs);
    if (!value)
        return false;
    // A parameter the model does not have is passed over, yet the result stays true: the curve has
    // a value here, so the playback has not ended.
    if (Framework::Parameter* parameter = model->parameter(id))
        parameter->setOverrideValue(*value);
    return true;
}

// Reached when no played curve has a value at the current time. A loop restarts from 0 and leaves
// setting the pose to the next tick. With a duration of 0 it ends even when looping, as there is
// nothing to go round.
void Controller::handlePlaybackEnd(TimePoint now)
{
    if (looping && calculateDuration() > 0)
    {
        position = 0;
        startTime = now;
        Q_EMIT owner->self->playbackPositionMsChanged(0);
        return;
    }
    owner->self->pause();
    owner->self->seekToStart();
}

// Keeps the position, the indices and the override values, so the model holds its pose and play
// can go on. Only stopPlayback and resetAllParameters give the parameters back.
void Controller::pause()
{
    if (!playing)
        return;
    playing = false;
    if (timer)
        timer->stop();
    Q_EMIT owner->self->playingChanged(false);
    Q_EMIT owner->self->playingDisplayIndexChanged(displayIndex);
}

// Does nothing unless playing, so the overrides left by a paused playback stay. Callers that need
// them gone call resetAllParameters in that case.
void Controller::stopPlayback()
{
    if (!playing)
        return;
    playing = false;
    if (timer)
        timer->stop();
    if (owner->core && playedModelId.isValid() && owner->data)
        resetAllParameters();
    parameterIndex = -1;
    displayIndex = -1;
    Q_EMIT owner->self->playingChanged(false);
    Q_EMIT owner->self->playbackPositionMsChanged(position);
    Q_EMIT owner->self->playingDisplayIndexChanged(-1);
    Q_EMIT owner->self->playbackStopped();
    qDebug() << "Playback stopped";
}

// Works on the model last played, not on the one selected, because that is where the overrides
// were set. It needs the recorded parameter list and so must run before that data is replaced.
void Controller::resetAllParameters()
{
    Model* model = playedModel();
    if (!model || !owner->data)
        return;
    for (const Parameter& recorded : owner->data->parameters)
    {
        if (Framework::Parameter* parameter = model->parameter(recorded.id))
            parameter->resetOverrideValue();
    }
    Q_EMIT owner->self->allParametersResetted();
}

// Moves to a position within 0 and the duration and shows its pose, playing or not. Before any
// playback has begun there is no played model, so only the position changes.
void Controller::seekTo(int positionMs)
{
    const qint64 duration = calculateDuration();
    if (duration < 1)
        return;
    const int p = static_cast<int>(std::clamp<qint64>(positionMs, 0, duration));
    position = p;
    const bool running = playing && timer && timer->isActive();
    if (running)
        timer->stop();
    applyPlaybackAtPosition(p);
    updatePlaybackPosition(p);
    // The start is anchored anew, otherwise the next tick would jump back to the old course. The
    // new position is announced by that tick.
    if (running && owner->self)
    {
        anchorAt(p, owner->clock());
        playing = true;
        timer->start();
        Q_EMIT owner->self->playingChanged(true);
    }
    else
    {
        Q_EMIT owner->self->playbackPositionMsChanged(position);
    }
}

void Controller::applyPlaybackAtPosition(int positionMs)
{
    Model* model = playedModel();
    const Data* data = owner->data.get();
    const std::optional<qint64> base = calculateBaseTime();
    if (!model || !data || !base)
        return;
    const qint64 time = *base + positionMs;
    // The results are ignored here: a curve without a value at this position leaves its parameter
    // as it was and does not end the playback.
    const auto apply = [&](const QString& id)
    {
        if (bezierMode())
            applyBezierValue(model, id, static_cast<double>(time));
        else
            applyOriginalValue(model, id, time);
    };
    if (parameterIndex < 0)
    {
        for (const Parameter& parameter : data->parameters)
            apply(parameter.id);
    }
    else if (parameterIndex < data->parameters.size())
    {
        apply(data->parameters[parameterIndex].id);
    }
}

void Controller::updatePlaybackPosition(int positionMs)
{
    // seekTo stores the position before it gets here, so the announcement is its caller's.
    if (positionMs == position)
        return;
    position = positionMs;
    Q_EMIT owner->self->playbackPositionMsChanged(position);
}

bool MotionRecorderContext::playing() const
{
    return d->playback.playing;
}

int MotionRecorderContext::playbackPositionMs() const
{
    return d->playback.position;
}

int MotionRecorderContext::durationMs() const
{
    return static_cast<int>(d->playback.calculateDuration());
}

bool MotionRecorderContext::looping() const
{
    return d->playback.looping;
}

void MotionRecorderContext::setLooping(bool looping)
{
    if (looping == d->playback.looping)
        return;
    d->playback.looping = looping;
    Q_EMIT loopingChanged(looping);
}

float MotionRecorderContext::playbackSpeed() const
{
    return d->playback.speed;
}

void MotionRecorderContext::setPlaybackSpeed(float speed)
{
    // NaN would pass through std::clamp, so it is turned into normal speed first. The lower bound
    // of 0.1 also keeps anchorAt from dividing by zero.
    const float clamped = std::isnan(speed) ? 1.0f : std::clamp(speed, 0.1f, 5.0f);
    if (clamped == d->playback.speed)
        return;
    d->playback.speed = clamped;
    Q_EMIT playbackSpeedChanged(clamped);
}

int MotionRecorderContext::playingDisplayIndex() const
{
    return d->playback.displayIndex;
}

void MotionRecorderContext::playAll()
{
    Controller& playback = d->playback;
    if (!playback.preparePlayback(-1))
        return;
    playback.start(-1, -1);
    if (playback.run())
        qDebug() << "Playback started";
}

// The argument is a row as displayed, which parameterIndexOf turns into an index into the recorded
// parameters. Both are kept: one to find the curve, the other to announce to the view.
void MotionRecorderContext::play(int parameterIndex)
{
    Controller& playback = d->playback;
    const int index = d->parameterIndexOf(parameterIndex);
    if (index < 0)
    {
        qDebug() << "play: invalid displayIndex" << parameterIndex;
        return;
    }
    if (!playback.preparePlayback(index))
        return;
    playback.start(index, parameterIndex);
    // Holds the other recorded parameters at their defaults so that only the chosen one moves.
    // This has to follow start, which sets the model that playedModel looks up.
    if (Model* model = playback.playedModel())
    {
        const QList<Parameter>& parameters = d->data->parameters;
        for (qsizetype i = 0; i < parameters.size(); ++i)
        {
            Framework::Parameter* parameter = i == index ? nullptr : model->parameter(parameters[i].id);
            if (parameter)
                parameter->setOverrideValue(parameters[i].defaultValue);
        }
    }
    if (playback.run())
        qDebug() << "Playback started for parameter index:" << parameterIndex;
}

void MotionRecorderContext::pause()
{
    d->playback.pause();
}

void MotionRecorderContext::seekTo(int positionMs)
{
    d->playback.seekTo(positionMs);
}

void MotionRecorderContext::seekToStart()
{
    seekTo(0);
}

void MotionRecorderContext::seekToEnd()
{
    seekTo(static_cast<int>(d->playback.calculateDuration()));
}

// The step is one frame of recorded time whatever the playback speed. At 33 ms per frame, position
// 20 goes to 0 and not below.
void MotionRecorderContext::stepBackward()
{
    const auto frame = static_cast<int>(frameTime(d->core).count());
    seekTo(std::max(0, d->playback.position - frame));
}

void MotionRecorderContext::stepForward()
{
    const auto frame = static_cast<int>(frameTime(d->core).count());
    seekTo(static_cast<int>(std::min<qint64>(d->playback.position + frame, d->playback.calculateDuration())));
}

void MotionRecorderContext::stopPlayback()
{
    d->playback.stopPlayback();
}

void MotionRecorderContext::resetAllParameters()
{
    d->playback.resetAllParameters();
}

} // namespace Tavrin::Selvo::Vevo::Qml
