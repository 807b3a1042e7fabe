#pragma once
// One loaded script with its JavaScript engine. The script takes events through global
// functions it defines ("onStart", "onUpdate", "onPaint", "onModelAdd"); an event reaches it only
// while it is ready: enabled by the user, and scripting switched on as a whole. GUI thread.

#include <QJSValue>
#include <QObject>
#include <QString>

class QJSEngine;

namespace Tavrin::Selvo::Framework
{

class ScriptModel;

class ScriptContext : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        ApplicationScript = 0,
        ModelScript = 1,
        DeveloperScript = 2,
    };
    Q_ENUM(Type)

    // With a null engine the context makes (and owns) one of its own.
    ScriptContext(Type type, QJSEngine* engine, QObject* parent = nullptr);
    ~ScriptContext() override;

    Type type() const;
    // The script file; empty until load.
    QString path() const;
    // The file's name, as the log names the script.
    QString name() const;
    QJSEngine* engine() const;

    // Reads and evaluates the file. The path is kept also when that fails (the failure is
    // logged, reported through errorOccurred and written to the script log); false then.
    virtual bool load(const QString& path);

    bool enabled() const;
    void setEnabled(bool enabled);
    // Set by the script manager from its master switch.
    bool scriptingEnabled() const;
    void setScriptingEnabled(bool enabled);
    bool ready() const;

    // Each calls the script's event function when the script defines it; the result of the call,
    // or an undefined value.
    virtual QJSValue startEvent();
    virtual QJSValue updateEvent();
    virtual QJSValue paintEvent();
    virtual QJSValue modelAddEvent(Tavrin::Selvo::Framework::ScriptModel* model);

Q_SIGNALS:
    void enabledChanged(bool enabled);
    void errorOccurred(const QString& message);

protected:
    QJSValue callEvent(const char* function, const QJSValueList& arguments = {});

private:
    void reportError(const QString& message, const QString& file, int line);

    Type m_type;
    QJSEngine* m_engine;
    bool m_ownsEngine;
    QString m_path;
    bool m_enabled = false;
    bool m_scriptingEnabled = false;
};

} // namespace Tavrin::Selvo::Framework
