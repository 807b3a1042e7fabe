#pragma once

// One motion file (motion3.json) of a loaded model: the SDK motion and the queue it plays in,
// kept in the user model's motion store, with the application's event name, fades in
// milliseconds, playing state, loop counter and frame-rate-aware duration on top.
//
// Lives on the GUI thread; the model is its parent and drives update once per frame.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Vantor::Framework
{
class AVantorMotion;
namespace Ex
{
class MotionManagerEx;
class VantorUserModelEx;
} // namespace Ex
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Framework
{

// The priority handed to the SDK queue. Nothing reads it back; it does not decide what plays.
enum class AbstractMotionPriority : int
{
    Idle = 1,
    Force = 3,
};

class Motion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(float defaultFadeInSecond READ defaultFadeInSecond CONSTANT)
    Q_PROPERTY(float defaultFadeOutSecond READ defaultFadeOutSecond CONSTANT)
    Q_PROPERTY(int originIndex READ originIndex CONSTANT)
    Q_PROPERTY(QString eventName READ eventName WRITE setEventName)

public:
    // originIndex: the position in the model setting's flattened motion list, -1 when the
    // motion is not listed there. The user model is not owned and must outlive every call.
    Motion(const QString& path, Vantor::Framework::Ex::VantorUserModelEx* userModel, int originIndex,
           const QString& relativePath, QObject* parent);
    ~Motion() override;

    // Binds the store entry of path (parsed from data only when no living motion holds it),
    // applies the model setting's fades and reads the frame rate. Data that is not a motion
    // leaves the object without an SDK motion: it loads, plays nothing and keeps its
    // 1-second default fades.
    void load(const QByteArray& data, const QString& path);

    float modelSettingFadeInSecond() const;
    float modelSettingFadeOutSecond() const;

    QString path() const;
    QString relativePath() const;
    QString fileName() const;
    QString name() const;
    int originIndex() const;
    int index() const;

    QString defaultGroup() const;
    QString group() const;
    // "Loop" loops and "Idle" plays without fades; any other text plays once with the
    // default fades. Only the whole text counts.
    void setGroup(const QString& group);
    void setEventName(const QString& event, const QString& position = QString());
    QString eventName() const;
    QString positionName() const;

    float defaultFadeInSecond() const;
    float defaultFadeOutSecond() const;
    std::optional<std::chrono::milliseconds> defaultFadeIn() const;
    std::optional<std::chrono::milliseconds> defaultFadeOut() const;

    float fadeInSecond() const;
    float fadeOutSecond() const;
    std::optional<std::chrono::milliseconds> fadeIn() const;
    std::optional<std::chrono::milliseconds> fadeOut() const;
    // A negative fade is taken as 0 and NaN is ignored: the SDK would read either as a motion
    // that never becomes visible.
    void setFadeInSecond(float seconds);
    void setFadeOutSecond(float seconds);
    void setFadeIn(std::chrono::milliseconds fade);
    void setFadeOut(std::chrono::milliseconds fade);

    // Throw std::logic_error without an SDK motion ("Invalid VantorMotion!") or queue
    // ("Invalid VantorMotionManager!").
    Q_INVOKABLE bool start();
    bool startWithPriority(AbstractMotionPriority priority);
    bool isFinished() const;
    bool stop();
    // Advances the queue by seconds; true when it wrote parameters.
    bool update(float seconds);

    // The file's duration in seconds, with one source frame added when withFrame is set.
    float getDuration(bool withFrame) const;
    std::chrono::milliseconds duration() const;
    std::chrono::milliseconds loopDuration() const;

    bool isLoop() const;
    void setLoop(bool loop);
    bool isPlaying() const;
    int loopCount() const;
    float fps() const;
    bool isOverridingPhysics() const;
    void setOverridingPhysics(bool overriding);

    // The SDK objects of the store entry; null before load (the motion also without motion data).
    Vantor::Framework::AVantorMotion* vantorMotion() const;
    Vantor::Framework::Ex::MotionManagerEx* motionManager() const;

Q_SIGNALS:
    void groupChanged(const QString& group);
    void fadeInChanged(std::chrono::milliseconds fade);
    void fadeOutChanged(std::chrono::milliseconds fade);
    void started();
    void stopped();
    void loopCountChanged(int count);
    void overridingPhysicsChanged(bool overriding);

private:
    void setLoopCount(int count);
    void finishPlaying();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Framework
