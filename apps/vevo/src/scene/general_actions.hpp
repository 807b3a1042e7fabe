#pragma once
// The application-wide hotkey actions, bound to the settings' shortcut keys. GUI thread only.

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class HotkeysManager;
class Settings;

class GeneralActions : public QObject
{
    Q_OBJECT

public:
    GeneralActions(Settings* settings, HotkeysManager* hotkeys, QObject* parent);

    Settings* settings() const { return m_settings; }
    HotkeysManager* hotkeysManager() const { return m_hotkeys; }

private:
    QPointer<Settings> m_settings;
    QPointer<HotkeysManager> m_hotkeys;
};

} // namespace Tavrin::Selvo::Vevo
