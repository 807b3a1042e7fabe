#pragma once
// Holds the script contexts, the scripts' master switch and the delegate, and hands the frame's
// events to the contexts that are ready. GUI thread.

#include <framework/script/script_context.hpp>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Framework
{

class ScriptDelegate;
class ScriptTemplateList;

class ScriptManager : public QObject
{
    Q_OBJECT

public:
    explicit ScriptManager(QObject* parent = nullptr);
    ~ScriptManager() override;

    // Takes ownership. A context appended after the start event, while scripting is on, gets its
    // start event at once.
    virtual void append(ScriptContext* context);
    // Schedules the deletion of the first context with that path; nothing when none has it.
    void remove(const QString& path);
    QList<QPointer<ScriptContext>> scriptContexts() const;

    // The manager becomes the delegate's parent when it has none.
    void setDelegate(ScriptDelegate* delegate);
    ScriptDelegate* delegate() const;

    bool enabled() const;
    // Nothing when unchanged; otherwise runs or stops every context and emits enabledChanged.
    void setEnabled(bool enabled);

    bool isReadyToStart() const;
    void setReadyToStartEvent();
    void applicationUpdateEvent();
    void paintEvent();

    ScriptTemplateList* scriptTemplateList() const;

Q_SIGNALS:
    void enabledChanged(bool enabled);
    void startEventOccurred();
    void applicationUpdateEventOccurred();
    void paintEventOccurred();

private:
    QList<QPointer<ScriptContext>> m_contexts;
    QPointer<ScriptDelegate> m_delegate;
    ScriptTemplateList* m_templates;
    bool m_enabled = false;
    bool m_readyToStart = false;
};

} // namespace Tavrin::Selvo::Framework
