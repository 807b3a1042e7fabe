#pragma once
// Two-state objects that announce their changes: a hotkey trigger is active while its key
// combination is held, a source trigger while tracking values lie in given ranges. GUI thread only.

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Framework
{
class SourceParameters;
}

namespace Tavrin::Selvo::Vevo
{

class Hotkey;
class HotkeysManager;
class Model;

class Trigger : public QObject
{
    Q_OBJECT

public:
    explicit Trigger(QObject* parent);

    bool active() const { return m_active; }
    void setActive(bool active);
    void activate() { setActive(true); }
    void deactivate() { setActive(false); }

Q_SIGNALS:
    void activeChanged(bool active);
    void activated();
    void deactivated();

private:
    bool m_active = false;
};

class SourceTrigger : public Trigger
{
    Q_OBJECT

public:
    // Holds when the values carry the id and its value lies in [min, max].
    struct RangeCond
    {
        QString id;
        float min = 0.0f;
        float max = 0.0f;
        bool operator()(const Framework::SourceParameters& values) const;
    };

    explicit SourceTrigger(QObject* parent, QList<RangeCond> conditions = {});
    // A child of the model that re-evaluates on each frame's tracking values.
    explicit SourceTrigger(Model* model, QList<RangeCond> conditions = {});

    const QList<RangeCond>& conditions() const { return m_conditions; }
    // Active while every condition holds (no conditions: always).
    void update(const Framework::SourceParameters& values);

private:
    QList<RangeCond> m_conditions;
};

// Registers its combination with the hotkeys manager, which must outlive it.
class HotkeyTrigger : public Trigger
{
    Q_OBJECT

public:
    HotkeyTrigger(HotkeysManager* manager, QObject* parent);

    // Qt::Key_unknown without modifiers when there is no hotkey.
    QKeyCombination keyCombination() const;
    void setKeyCombination(QKeyCombination combination);
    // Portable key-sequence text; empty without a hotkey.
    QString keyCombinationString() const;
    // Native key-sequence text; only the first combination counts, unparsable text is no key.
    void setKeyCombinationString(const QString& text);
    bool isBackgroundEnabled() const { return m_backgroundEnabled; }
    void setBackgroundEnabled(bool enabled);
    bool isDuplicate() const;

Q_SIGNALS:
    void keyCombinationChanged(QKeyCombination combination);
    void keyCombinationStringChanged(const QString& text);
    void backgroundEnabledChanged(bool enabled);
    void duplicateChanged(bool duplicate);

private:
    QPointer<HotkeysManager> m_manager;
    QPointer<Hotkey> m_hotkey;
    bool m_backgroundEnabled = false;
};

} // namespace Tavrin::Selvo::Vevo
