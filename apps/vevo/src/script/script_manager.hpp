#pragma once
// The application's script manager: the framework's manager, plus the remembered set of script
// paths the user has enabled (kept across runs through the settings). GUI thread.

#include <framework/script/script_manager.hpp>

#include <QList>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

class ScriptManager : public Framework::ScriptManager
{
    Q_OBJECT

public:
    ScriptManager(VevoCore* core, QObject* parent = nullptr);

    // A context whose path is remembered as enabled starts enabled; later changes of its switch
    // are remembered.
    void append(Framework::ScriptContext* context) override;

    QStringList currentEnabledScriptPaths() const;
    void setLastEnabledScriptPath(const QString& path, bool enabled);
    void setLastEnabledScriptPaths(const QList<QString>& paths);

    void setupDownloadConnections();
    // Brings the application scripts in line with the script folder (the hub's reloadScript).
    void reload();

private:
    VevoCore* m_core;
    QStringList m_enabledPaths;
};

} // namespace Tavrin::Selvo::Vevo
