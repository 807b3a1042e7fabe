#pragma once
// The base of every action, and the binding of a model action's key to its live-settings record.
// A model's actions (one per motion and per expression, and the clear and stop actions) are
// children of the model, which rebuilds them whenever its live settings are loaded again.
// GUI thread only.

#include <QObject>
#include <QString>

#include <functional>

namespace Tavrin::Selvo::Vevo
{

class HotkeyAction;
class Model;

// Something that can be fired from code (the model, the user interface, the plug-in interface and
// scripts call trigger()) or, as a HotkeyAction, by its key combination. What it does runs on
// triggered().
class Action : public QObject
{
    Q_OBJECT

public:
    explicit Action(QObject* parent);

    void trigger();

Q_SIGNALS:
    void triggered();
};

// Which of the live settings' record lists holds an action's key and background flag.
enum class RecordKind
{
    Motion,
    Expression,
};

// Binds the action's key combination and background flag both ways to the model's record of the
// key: the stored values first (reading creates no record), then the write-back, so setting up
// never writes. The key is asked afresh on each use.
void bindRecordHotkey(HotkeyAction* action, Model* model, RecordKind kind, std::function<QString()> key);

// The key rules of an action with a hotkey toggle: with the toggle on, each press (or trigger)
// runs pressed; with it off, held runs at the press and released at the release.
void connectToggleKeys(HotkeyAction* action, std::function<bool()> toggle, std::function<void()> pressed,
                       std::function<void()> held, std::function<void()> released);

} // namespace Tavrin::Selvo::Vevo
