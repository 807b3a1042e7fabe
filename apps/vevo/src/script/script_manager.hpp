#pragma once
// The application's one script manager: the framework's manager with the hub as the scripts'
// root object, the output windows' keys turned into script key events, the remembered set of
// enabled script paths (kept across runs through the settings), the reload of application and
// model scripts, and the catalogue's scripts as a list model. GUI thread.

#include <framework/base/id.hpp>
#include <framework/script/script_manager.hpp>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{

class AppScriptEventHandler;
class ScriptDownloadList;
class VevoCore;

class ScriptManager : public Framework::ScriptManager
{
    Q_OBJECT

public:
    ScriptManager(VevoCore* core, QObject* parent = nullptr);
    ~ScriptManager() override;

    // Null before the first construction and after the destruction.
    static ScriptManager* instance();

    // Installs the key filter on the application; runs on the first append.
    void init() override;
    // Registers the context; it starts enabled when its path is among the last enabled ones.
    void append(Framework::ScriptContext* context) override;

    QStringList lastEnabledScriptPaths() const;
    // Replaces the last and the current enabled script paths alike.
    void setLastEnabledScriptPaths(const QList<QString>& paths);
    // Appends (duplicates kept) or removes every occurrence; the current paths stay.
    void setLastEnabledScriptPath(const QString& path, bool enabled);
    // The paths of the enabled contexts, in the order they were switched on.
    QStringList currentEnabledScriptPaths() const;

    // The application scripts the settings list, then every model's scripts.
    void reload();
    bool hasApplicationScript() const;
    bool hasModelScript(Framework::ModelId id) const;

    ScriptDownloadList* downloadList() const;
    void setupDownloadConnections();

public Q_SLOTS:
    void createDownloadList();

private:
    void onContextEnabledChanged(Framework::ScriptContext* context, bool enabled);

    QPointer<AppScriptEventHandler> m_eventHandler;
    QStringList m_lastEnabledPaths;
    QStringList m_currentEnabledPaths;
    QPointer<VevoCore> m_core;
    QPointer<ScriptDownloadList> m_downloadList;
};

// Hands the key presses and releases of the main windows to the script manager, consuming none.
class AppScriptEventHandler : public QObject
{
    Q_OBJECT

public:
    AppScriptEventHandler(Framework::ScriptManager* manager, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The portable text of a key combination; a bare modifier is "Shift", "Ctrl", "Alt" or
    // "Meta".
    static QString keyText(int key, Qt::KeyboardModifiers modifiers);

private:
    QPointer<Framework::ScriptManager> m_manager;
};

} // namespace Tavrin::Selvo::Vevo
