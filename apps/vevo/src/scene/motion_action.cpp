#include "scene/motion_action.hpp"

#include "scene/action.hpp"
#include "scene/model.hpp"

#include <framework/model/motion.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

using std::chrono::milliseconds;

MotionAction::MotionAction(Framework::Motion* motion, Model* model)
    : HotkeyAction(model->hotkeysManager(), model), m_model(model), m_motion(motion)
{
    using Document = Framework::VevoSettings;
    if (const Document* document = model->vevoSettingsOrNull())
    {
        connect(document, &Document::motionNameChanged, this,
                [this](const QString& fileKey, const QString& name)
                {
                    if (fileKey == key())
                        Q_EMIT nameChanged(name);
                });
    }
    connect(motion, &Framework::Motion::fadeInChanged, this, &MotionAction::fadeInChanged);
    connect(motion, &Framework::Motion::fadeOutChanged, this, &MotionAction::fadeOutChanged);
    connect(motion, &Framework::Motion::groupChanged, this, [this] { Q_EMIT eventNameChanged(eventName()); });
    connect(motion, &Framework::Motion::started, this, &MotionAction::started);
    connect(motion, &Framework::Motion::stopped, this, &MotionAction::stopped);
    connect(motion, &Framework::Motion::loopCountChanged, this, &MotionAction::loopCountChanged);
    connect(motion, &Framework::Motion::overridingPhysicsChanged, this,
            &MotionAction::overridingPhysicsChanged);

    bindRecordHotkey(this, model, RecordKind::Motion, [this] { return key(); });
    m_hotkeyToggle = model->motionHotkeyToggle(key());
    connect(this, &MotionAction::hotkeyToggleChanged, model,
            [this](bool enabled)
            {
                if (m_model)
                    m_model->setMotionHotkeyToggle(key(), enabled);
            });
    if (const Document* document = model->vevoSettingsOrNull())
    {
        connect(document, &Document::motionHotkeyToggleChanged, this,
                [this](const QString& fileKey, bool enabled)
                {
                    if (fileKey == key())
                        setHotkeyToggle(enabled);
                });
    }

    connectToggleKeys(
        this, [this] { return m_hotkeyToggle; }, [this] { start(); }, [this] { start(); },
        [this] { stop(); });
}

QString MotionAction::key() const
{
    return m_motion ? m_motion->relativePath() : QString();
}

QString MotionAction::name() const
{
    return m_model ? m_model->motionName(key()) : QString();
}

void MotionAction::setName(const QString& name)
{
    if (m_model)
        m_model->setMotionName(key(), name);
}

QString MotionAction::file() const
{
    return m_motion ? m_motion->fileName() : QString();
}

QString MotionAction::path() const
{
    return m_motion ? m_motion->path() : QString();
}

milliseconds MotionAction::fadeIn() const
{
    return m_motion ? m_motion->fadeIn().value_or(milliseconds(0)) : milliseconds(0);
}

void MotionAction::setFadeIn(milliseconds fade)
{
    if (m_model)
        m_model->setMotionFadeIn(key(), fade);
}

milliseconds MotionAction::fadeOut() const
{
    return m_motion ? m_motion->fadeOut().value_or(milliseconds(0)) : milliseconds(0);
}

void MotionAction::setFadeOut(milliseconds fade)
{
    if (m_model)
        m_model->setMotionFadeOut(key(), fade);
}

int MotionAction::index() const
{
    return m_motion ? m_motion->index() : -1;
}

int MotionAction::modelJsonIndex() const
{
    return m_motion ? m_motion->originIndex() : -1;
}

QString MotionAction::eventName() const
{
    return m_motion ? m_motion->eventName() : QString();
}

void MotionAction::setEventName(const QString& name)
{
    // The event it plays by already (a scene restoring its motions) makes no record of it, and
    // leaves the mapping unedited.
    if (m_model && name != eventName())
        m_model->setMotionEvent(key(), name);
}

MotionAction::Mode MotionAction::mode() const
{
    const QString event = eventName();
    if (event.isEmpty() || event == QLatin1String("Normal"))
        return Mode::Normal;
    if (event == QLatin1String("Idle"))
        return Mode::Idle;
    if (event == QLatin1String("Loop"))
        return Mode::Loop;
    return Mode::Other;
}

void MotionAction::setMode(Mode mode)
{
    switch (mode)
    {
    case Mode::Normal:
        setEventName(QStringLiteral("Normal"));
        return;
    case Mode::Idle:
        setEventName(QStringLiteral("Idle"));
        return;
    case Mode::Loop:
        setEventName(QStringLiteral("Loop"));
        return;
    default:
        qWarning() << "Invalid motion mode!!" << int(mode);
    }
}

milliseconds MotionAction::duration() const
{
    return m_motion ? m_motion->loopDuration() : milliseconds(0);
}

bool MotionAction::running() const
{
    return m_motion && m_motion->isPlaying();
}

int MotionAction::loopCount() const
{
    return m_motion ? m_motion->loopCount() : -1;
}

bool MotionAction::isOverridingPhysics() const
{
    return m_motion && m_motion->isOverridingPhysics();
}

void MotionAction::setOverridingPhysics(bool enabled)
{
    if (m_model)
        m_model->setMotionOverridingPhysics(key(), enabled);
}

void MotionAction::setHotkeyToggle(bool enabled)
{
    if (enabled == m_hotkeyToggle)
        return;
    m_hotkeyToggle = enabled;
    Q_EMIT hotkeyToggleChanged(enabled);
}

bool MotionAction::start()
{
    if (!m_motion)
        return false;
    try
    {
        return m_motion->start();
    }
    catch (const std::exception& e)
    {
        // A motion whose file did not load has nothing to play.
        qWarning() << "Failed to start motion:" << m_motion->path() << e.what();
        return false;
    }
}

bool MotionAction::stop()
{
    return m_motion && m_motion->stop();
}

} // namespace Tavrin::Selvo::Vevo
