/*
 * Plays one motion through a queue, both of which live in the user model's store under the
 * motion's path and are reached here by raw pointers that load sets. Starting hands the motion to
 * the queue, and update then advances the queue and derives the loop count from the summed play
 * time. Both update and stop end in finishPlaying, which clears the playing state. Before load
 * there is no queue, so start and stop throw while update returns false. The group name also
 * decides looping and fade times.
 */
#include "framework/model/motion.hpp"

#include "framework/model/vantor_time.hpp"
#include "listed_entry.hpp"
#include "sdk_input.hpp"
#include "store_entry.hpp"

#include <Motion/VantorMotion.hpp>
#include <vantor_user_model.hpp>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Vantor::Framework::AVantorMotion;
using Vantor::Framework::VantorMotion;
using Vantor::Framework::Ex::VantorUserModelEx;

// setGroup compares these names exactly, with case, and gives the two groups their own loop and
// fade settings.
const QString loopGroup = QStringLiteral("Loop");
const QString idleGroup = QStringLiteral("Idle");
const QChar positionSeparator = QLatin1Char('@');

// The frame rate the application assumes when a file names none.
constexpr float defaultFps = 30.0f;

// Motion data is one JSON object (see isJsonObject); the document is parsed once for both uses.
bool isMotionData(const QByteArray& data, const QJsonDocument& document)
{
    return document.isObject() && fitsSdkReader(data);
}

// "Meta"/"Fps" when it is a number, else -1 (as the loader reads it, with its warning).
float readFps(const QJsonDocument& document)
{
    const QJsonValue fps =
        document.object().value(QStringLiteral("Meta")).toObject().value(QStringLiteral("Fps"));
    // A missing "Meta" or "Fps" also ends here, since Qt then yields an empty object or an
    // undefined value.
    if (!fps.isDouble())
        return -1.0f;
    // Beyond the float range the value would be undefined as a float.
    const double limit = std::numeric_limits<float>::max();
    const double value = fps.toDouble();
    return static_cast<float>(value > limit ? limit : value < -limit ? -limit : value);
}

// A negative time means that there is none, and gives nullopt; 0 is a real time and gives 0 ms.
std::optional<std::chrono::milliseconds> optionalMilliseconds(float seconds)
{
    if (seconds < 0.0f)
        return std::nullopt;
    return fromVantorSecond(seconds);
}

} // namespace

struct Motion::Impl
{
    VantorUserModelEx* userModel = nullptr;
    int originIndex = -1;
    QString path;
    QString relativePath;
    QString group;
    // The fade times in force after load, kept so that setGroup can restore them when the group is
    // no longer Idle.
    float defaultFadeIn = 1.0f;
    float defaultFadeOut = 1.0f;
    // Set by load and pointing into the store entry there; null until then, and motion stays null
    // when the data was refused.
    AVantorMotion* motion = nullptr;
    Vantor::Framework::Ex::MotionManagerEx* manager = nullptr;
    bool playing = false;
    float playTime = 0.0f;
    // -1 while nothing plays, 0 from the start of a playback, then the number of loops completed.
    int loopCount = -1;
    float fps = defaultFps;
    bool overridingPhysics = false;
    StoreEntryLease lease;

    const Vantor::Framework::Ex::ModelSetting::Motion* setting() const
    {
        return listedEntry(userModel->modelSetting.motions, originIndex);
    }

    Vantor::Framework::VantorMotionManager* queue() const
    {
        return manager != nullptr ? manager->data() : nullptr;
    }
};

Motion::Motion(const QString& path, VantorUserModelEx* userModel, int originIndex,
               const QString& relativePath, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    d->userModel = userModel;
    d->originIndex = originIndex;
    d->path = path;
    d->relativePath = relativePath;
}

Motion::~Motion() = default;

void Motion::load(const QByteArray& data, const QString& path)
{
    using Store = decltype(VantorUserModelEx::motions);
    const QJsonDocument document = QJsonDocument::fromJson(data);
    VantorUserModelEx::MotionWorker& worker = bindStoreEntry(
        d->userModel->motions, path.toStdString(), d->lease,
        [&data, &document](Store& store, const std::string& key)
        {
            VantorUserModelEx::MotionWorker& made = store[key];
            // The entry has been made by now, so refused data still leaves a manager. Such a
            // motion can be updated and stopped, but start throws.
            if (!isMotionData(data, document))
                return;
            made.motion = Vantor::Framework::Ex::VantorPointer<VantorMotion, AVantorMotion>(
                VantorMotion::Create(reinterpret_cast<const vtrByte*>(data.constData()),
                                     static_cast<vtrUint32>(data.size()), nullptr, nullptr, false));
        });
    d->motion = worker.motion.data();
    d->manager = &worker.manager;

    if (d->motion != nullptr)
    {
        const float fadeIn = modelSettingFadeInSecond();
        const float fadeOut = modelSettingFadeOutSecond();
        // A negative value means that the model settings give no time, and the motion keeps its
        // own.
        if (fadeIn >= 0.0f)
            d->motion->SetFadeInTime(fadeIn);
        if (fadeOut >= 0.0f)
            d->motion->SetFadeOutTime(fadeOut);
        // Read back only after the settings were applied, so the defaults include them: a fade-in
        // of 0.5 in the settings becomes the default 0.5.
        d->defaultFadeIn = d->motion->GetFadeInTime();
        d->defaultFadeOut = d->motion->GetFadeOutTime();
    }

    d->fps = readFps(document);
    // -1 is readFps's mark for a missing number. Other values that are not positive are kept, and
    // getDuration then adds no frame.
    if (d->fps == -1.0f)
    {
        qWarning().noquote() << "Failed to read fps from motion file!" << path;
        d->fps = defaultFps;
    }
}

// Returns -1 both when the settings have no entry for this motion and when the entry names no
// time.
float Motion::modelSettingFadeInSecond() const
{
    const auto* setting = d->setting();
    return setting != nullptr && setting->fadeInTime.has_value() ? *setting->fadeInTime : -1.0f;
}

float Motion::modelSettingFadeOutSecond() const
{
    const auto* setting = d->setting();
    return setting != nullptr && setting->fadeOutTime.has_value() ? *setting->fadeOutTime : -1.0f;
}

QString Motion::path() const
{
    return d->path;
}

QString Motion::relativePath() const
{
    return d->relativePath;
}

QString Motion::fileName() const
{
    return QFileInfo(d->path).fileName();
}

QString Motion::name() const
{
    return fileName();
}

int Motion::originIndex() const
{
    return d->originIndex;
}

int Motion::index() const
{
    return indexAmongSiblings(this);
}

QString Motion::defaultGroup() const
{
    const auto* setting = d->setting();
    if (setting == nullptr || !setting->group.has_value())
        return {};
    return QString::fromStdString(*setting->group);
}

QString Motion::group() const
{
    // An empty own group means that none was set, so the group from the model settings shows
    // through.
    return d->group.isEmpty() ? defaultGroup() : d->group;
}

void Motion::setGroup(const QString& group)
{
    // Compares with the group set here, not with the one from the settings, so setting the
    // settings' own group for the first time still applies the loop and fade values.
    if (group == d->group)
        return;
    if (d->motion != nullptr)
    {
        d->motion->SetLoop(group == loopGroup);
        d->motion->SetLoopFadeIn(group != loopGroup);
        // The whole name is compared, so "Idle@Head" is not idle. Leaving Idle, or any other
        // change to an ordinary group, brings back the default fades and drops those set through
        // setFadeInSecond and setFadeOutSecond.
        const bool idle = group == idleGroup;
        d->motion->SetFadeInTime(idle ? 0.0f : d->defaultFadeIn);
        d->motion->SetFadeOutTime(idle ? 0.0f : d->defaultFadeOut);
    }
    d->group = group;
    Q_EMIT groupChanged(group);
}

void Motion::setEventName(const QString& event, const QString& position)
{
    setGroup(position.isEmpty() ? event : event + positionSeparator + position);
}

QString Motion::eventName() const
{
    const QString whole = group();
    const QStringList parts = whole.split(positionSeparator, Qt::KeepEmptyParts);
    // Only a name with exactly one separator is split: "Tap@Head" gives "Tap" here and "Head" as
    // the position. "Tap" and "a@b@c" are returned whole, and their position is empty.
    return parts.size() == 2 ? parts.front() : whole;
}

QString Motion::positionName() const
{
    const QStringList parts = group().split(positionSeparator, Qt::KeepEmptyParts);
    return parts.size() == 2 ? parts.back() : QString();
}

float Motion::defaultFadeInSecond() const
{
    return d->defaultFadeIn;
}

float Motion::defaultFadeOutSecond() const
{
    return d->defaultFadeOut;
}

std::optional<std::chrono::milliseconds> Motion::defaultFadeIn() const
{
    return optionalMilliseconds(d->defaultFadeIn);
}

std::optional<std::chrono::milliseconds> Motion::defaultFadeOut() const
{
    return optionalMilliseconds(d->defaultFadeOut);
}

float Motion::fadeInSecond() const
{
    return d->motion != nullptr ? d->motion->GetFadeInTime() : -1.0f;
}

float Motion::fadeOutSecond() const
{
    return d->motion != nullptr ? d->motion->GetFadeOutTime() : -1.0f;
}

std::optional<std::chrono::milliseconds> Motion::fadeIn() const
{
    return optionalMilliseconds(fadeInSecond());
}

std::optional<std::chrono::milliseconds> Motion::fadeOut() const
{
    return optionalMilliseconds(fadeOutSecond());
}

void Motion::setFadeInSecond(float seconds)
{
    // NaN has to be turned away first, because std::max would return it unchanged and the
    // comparison below would never find it equal.
    if (std::isnan(seconds) || d->motion == nullptr)
        return;
    // Negative times become 0 before the comparison, so -2 on a motion without fade-in changes
    // nothing and emits no signal.
    seconds = std::max(seconds, 0.0f);
    if (seconds == fadeInSecond())
        return;
    d->motion->SetFadeInTime(seconds);
    Q_EMIT fadeInChanged(fromVantorSecond(seconds));
}

void Motion::setFadeOutSecond(float seconds)
{
    if (std::isnan(seconds) || d->motion == nullptr)
        return;
    seconds = std::max(seconds, 0.0f);
    if (seconds == fadeOutSecond())
        return;
    d->motion->SetFadeOutTime(seconds);
    Q_EMIT fadeOutChanged(fromVantorSecond(seconds));
}

void Motion::setFadeIn(std::chrono::milliseconds fade)
{
    setFadeInSecond(toVantorSecond(fade));
}

void Motion::setFadeOut(std::chrono::milliseconds fade)
{
    setFadeOutSecond(toVantorSecond(fade));
}

bool Motion::start()
{
    return startWithPriority(AbstractMotionPriority::Force);
}

bool Motion::startWithPriority(AbstractMotionPriority priority)
{
    if (d->motion == nullptr)
        throw std::logic_error("Invalid VantorMotion!");
    if (d->queue() == nullptr)
        throw std::logic_error("Invalid VantorMotionManager!");
    const auto handle = d->queue()->StartMotionPriority(d->motion, false, static_cast<int>(priority));
    // A restart during playback sets time and count back to 0 but does not emit started again,
    // because playing is still true.
    if (!d->queue()->IsFinished())
    {
        d->playTime = 0.0f;
        setLoopCount(0);
        if (!d->playing)
        {
            d->playing = true;
            Q_EMIT started();
        }
    }
    return handle != Vantor::Framework::InvalidMotionQueueEntryHandleValue;
}

bool Motion::isFinished() const
{
    return d->queue() == nullptr || d->queue()->IsFinished();
}

bool Motion::stop()
{
    if (d->queue() == nullptr)
        throw std::logic_error("Invalid VantorMotionManager!");
    d->queue()->StopAllMotions();
    // Called directly so that stopped is emitted now and not at the next update, which then finds
    // nothing left to do.
    finishPlaying();
    return true;
}

bool Motion::update(float seconds)
{
    auto* queue = d->queue();
    if (queue == nullptr)
        return false;
    // A queue with playbacks writes into the model; there is none before the moc.
    const bool updated = d->userModel->model != nullptr && queue->UpdateMotion(d->userModel->model, seconds);
    // The update that ends the playback still returns its result, so Model::update takes over the
    // last values the motion wrote.
    if (queue->IsFinished())
    {
        finishPlaying();
        return updated;
    }
    d->playTime += seconds;
    const float loop = getDuration(true);
    // The test keeps a zero duration out of the division. With 2 s at 30 fps a loop lasts about
    // 2.033 s, so a play time of 4.5 s gives 2.21 and a count of 2.
    if (loop > 0.0f)
        setLoopCount(saturatingInt32(d->playTime / loop));
    return updated;
}

float Motion::getDuration(bool withFrame) const
{
    if (d->motion == nullptr)
        return 0.0f;
    const float duration = d->motion->GetLoopDuration();
    // Adds the time of one frame, as the last frame is shown for that long before the loop begins
    // again: 2 s at 30 fps become about 2.033 s. A rate of 0 or less adds nothing.
    if (withFrame && d->fps > 0.0f)
        return duration + 1.0f / d->fps;
    return duration;
}

std::chrono::milliseconds Motion::duration() const
{
    return fromVantorSecond(getDuration(false));
}

std::chrono::milliseconds Motion::loopDuration() const
{
    return fromVantorSecond(getDuration(true));
}

bool Motion::isLoop() const
{
    return d->motion != nullptr && d->motion->GetLoop();
}

void Motion::setLoop(bool loop)
{
    if (d->motion == nullptr)
        throw std::logic_error("Failed to set loop! Src is null.");
    d->motion->SetLoop(loop);
}

bool Motion::isPlaying() const
{
    return d->playing;
}

int Motion::loopCount() const
{
    return d->loopCount;
}

float Motion::fps() const
{
    return d->fps;
}

bool Motion::isOverridingPhysics() const
{
    return d->overridingPhysics;
}

void Motion::setOverridingPhysics(bool overriding)
{
    // Model::update reads this flag to run physics before the expressions and to apply this motion
    // once more afterwards.
    d->overridingPhysics = overriding;
    Q_EMIT overridingPhysicsChanged(overriding);
}

AVantorMotion* Motion::vantorMotion() const
{
    return d->motion;
}

Vantor::Framework::Ex::MotionManagerEx* Motion::motionManager() const
{
    return d->manager;
}

void Motion::setLoopCount(int count)
{
    if (count == d->loopCount)
        return;
    // Stored before the signal, so a slot that asks for loopCount gets the new value.
    d->loopCount = count;
    Q_EMIT loopCountChanged(count);
}

// Runs in every update while the queue is finished, so it must be repeatable: setLoopCount ignores
// an equal count, and the playing flag lets stopped out once per playback.
void Motion::finishPlaying()
{
    setLoopCount(-1);
    if (d->playing)
    {
        d->playing = false;
        Q_EMIT stopped();
    }
}

} // namespace Tavrin::Selvo::Framework
