#pragma once
// A model's part in the scripts: it lists the model's script folder with the script manager,
// keeps one script context per script of the model in step with the packaged scripts and the
// "scripts" folder of the model's home folder, hands the frame's tracking values to the scripts
// and calls their update, collects the parameter values scripts set, and forwards the model's
// user motion events. Held by value in the model; GUI thread only.

#include <framework/pipeline/source_parameters.hpp>
#include <framework/pipeline/source_parameters_buffer.hpp>

#include <QList>
#include <QPointer>
#include <QString>

class QFileSystemWatcher;
class QObject;

namespace Tavrin::Selvo::Framework
{
class ModelScriptContext;
class ScriptModel;
struct ModelFiles;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Model;
class ScriptManager;

class ScriptComponent
{
public:
    ScriptComponent() = default;
    ScriptComponent(const ScriptComponent&) = delete;
    ScriptComponent& operator=(const ScriptComponent&) = delete;
    // Unlists the model's script folder; the contexts go with the model, their parent.
    ~ScriptComponent();

    // Lists the model's script folder with the script manager.
    void setup(Model* model);
    // A context per "scripts/*.js" entry of the model's file set.
    void load(const Framework::ModelFiles& files, QObject* parent);
    // Brings the contexts in step with the scripts folder and starts watching it.
    void reload(QObject* parent);
    QString scriptRootPath() const;

    // The frame's values into the scripts' live values, then the ready scripts' update.
    void updateTrackingEvent(const Framework::SourceParameters& values);
    // The values scripts wrote into the live values since the last take.
    Framework::SourceParameters takeEditedValues();
    // The parameter values scripts set into the buffer while scripting is on; otherwise the
    // buffer empties.
    void updateBuffer();
    // The latest unexpired value per parameter id.
    Framework::SourceParameters controlValues() { return parameterBuffer.get(); }
    // The event reaches the model's scripts, then every application script.
    void userMotionEvent(const QString& text);

    QList<QPointer<Framework::ModelScriptContext>> contexts;
    QPointer<Framework::ScriptModel> scriptModel;
    QPointer<QFileSystemWatcher> watcher;
    Framework::SourceParametersBuffer parameterBuffer{1, 500};
    QPointer<ScriptManager> scriptManager;
    QString homePath;

private:
    Framework::ModelScriptContext* createContext(QObject* parent);
    void onDirectoryChanged(const QString& path, QObject* parent);
    void forget(const QString& path);
};

} // namespace Tavrin::Selvo::Vevo
