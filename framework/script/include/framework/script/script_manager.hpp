#pragma once
// The registry of every script context and the single switch of scripting: it owns the global
// object, the script folders and the template list, and fans the frame, paint, key, mouse and
// start events out to the enabled contexts, announcing each fan-out. It does not own the
// contexts. GUI thread.

#include <framework/base/id.hpp>
#include <framework/script/script_context.hpp>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class ModelScriptContext;
class ScriptDelegateInterface;
class ScriptDirInfoList;
class ScriptGlobalObject;
class ScriptTemplateList;

class ScriptManager : public QObject
{
    Q_OBJECT

public:
    // Without a global object the manager makes its own; either way it is published to the
    // contexts made from now on.
    explicit ScriptManager(const QString& applicationScriptDir = QString(),
                           ScriptGlobalObject* globalObject = nullptr, QObject* parent = nullptr);
    // Scripting ends with the manager: the switch goes off and the shared pointers are cleared.
    ~ScriptManager() override;

    // Runs once, on the first append.
    virtual void init();
    // Registers the context (twice when appended twice); its switch is followed from now on.
    virtual void append(Tavrin::Selvo::Framework::ScriptContext* context);
    // Schedules the deletion of the first context with that path.
    void remove(const QString& path);
    // Unregisters every context with that path and deletes the file.
    void removeScriptFile(const QString& path);

    void setEnabled(bool value);
    bool enabled() const;
    // Borrowed: never deleted by the framework.
    void setDelegate(ScriptDelegateInterface* delegate);
    // For good: every later run of a context is followed by its start event.
    void setReadyToStartEvent();
    bool isReadyToStart() const;

    void applicationUpdateEvent();
    void paintEvent();
    void keyPressEvent(const QString& key);
    void keyReleaseEvent(const QString& key);
    void mousePressEvent(float x, float y, Qt::MouseButton button);
    void mouseReleaseEvent(float x, float y, Qt::MouseButton button);
    void mouseMoveEvent(float x, float y);
    void mouseWheelEvent(float x, float y);

    int count() const;
    QList<QPointer<ScriptContext>> scriptContexts() const;
    ScriptContext* scriptContext(const QString& path) const;
    ScriptContext* scriptContext(unsigned long index) const;
    bool contains(const QString& path) const;
    QList<ModelScriptContext*> modelScriptContexts() const;
    QList<ModelScriptContext*> modelScriptContexts(ModelId id) const;
    QList<ScriptContext*> applicationScriptContexts() const;
    ScriptDirInfoList* scriptDirInfoList() const;
    ScriptTemplateList* scriptTemplateList() const;
    ScriptGlobalObject* globalObject() const;

Q_SIGNALS:
    void appended(Tavrin::Selvo::Framework::ScriptContext* scriptContext);
    void removed(const QString& path);
    void enabledChanged(bool value);
    void contextEnabledChanged(const QString& path, bool value);
    void startEventOccurred();
    void applicationUpdateEventOccurred();
    void paintEventOccurred();
    void keyPressEventOccurred(const QString& key);
    void keyReleaseEventOccurred(const QString& key);
    void mousePressEventOccurred(float x, float y, Qt::MouseButton button);
    void mouseReleaseEventOccurred(float x, float y, Qt::MouseButton button);
    void mouseMoveEventOccurred(float x, float y);
    void mouseWheelEventOccurred(float x, float y);

private:
    void onContextEnabledChanged(ScriptContext* context, bool value);
    void onContextDestroyed(const QString& path);
    // Calls the event on every enabled context of a copy of the list: contexts appended while a
    // script runs are first reached by the next fan-out. False, calling nothing, while scripting
    // is off.
    template <typename Event> bool fanOut(Event&& event, bool includeModelScripts = true);

    bool m_initialized = false;
    bool m_readyToStartEvent = false;
    QPointer<ScriptGlobalObject> m_globalObject;
    QList<QPointer<ScriptContext>> m_contexts;
    QPointer<ScriptDirInfoList> m_scriptDirInfoList;
    QPointer<ScriptTemplateList> m_scriptTemplateList;
};

} // namespace Tavrin::Selvo::Framework
