#pragma once
// One script file of the user's in its own JavaScript engine, with the globals "Vevo" and
// "vevo" installed, and the calls of its event functions by name. The script manager switches
// contexts on and off and fans the frame and input events out to them. GUI thread.

#include <framework/base/id.hpp>

#include <QByteArray>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

class QFileSystemWatcher;
class QJSEngine;

namespace Tavrin::Selvo::Framework
{

class ImagePainter;
class ScriptModel;

// The two-line text of a script error ("name : message [file:line] \n stack: ..."); empty for a
// value that is no error.
QString toErrorMessage(const QJSValue& error);
// "name : message" of an error; empty for any other value.
QString toSimpleErrorMessage(const QJSValue& error);

class ScriptContext : public QObject
{
    Q_OBJECT

public:
    enum ScriptType
    {
        ApplicationScript = 0,
        ModelScript = 1,
        DeveloperScript = 2,
    };
    Q_ENUM(ScriptType)

    // With a null engine the context makes one of its own, with the console installed.
    ScriptContext(ScriptType type, QJSEngine* engine = nullptr, QObject* parent = nullptr);
    ~ScriptContext() override;

    // Reads the file and keeps its code pending; true when it was read. The path is kept either
    // way. Starts watching the file.
    bool load(const QString& path);
    void setPath(const QString& path);
    void setBytes(const QByteArray& code);
    void setName(const QString& name);
    // load(path); false without a path.
    bool reload();
    // Clears the event functions, then evaluates the pending code.
    QJSValue evaluate();
    void watchScriptFile();

    // Only records the switch and signals a change; the manager runs or stops the context.
    void setEnabled(bool enabled);
    bool enabled() const;
    // The master switch of all scripts.
    bool rootEnabled() const;
    bool ready() const;
    // Re-reads a changed file, evaluates pending code, then calls onEnable.
    void run();
    void stop();

    // Calls the global function of that name, its arguments fitted to its declaration: one
    // argument fewer drops the leading context argument, and "update()" gets none.
    QJSValue callFunction(const QString& name, const QList<QVariant>& args);
    bool isCallable(const QString& name) const;
    void clearFunction(const QString& name);

    // Run before every event call.
    virtual void setupGlobalProperties() = 0;
    virtual QUrl iconUrl() const;
    // Each returns what the script function returned; undefined when it is missing.
    virtual QJSValue enabledEvent();
    virtual QJSValue startEvent();
    virtual QJSValue updateEvent();
    virtual QJSValue paintEvent();
    virtual QJSValue keyPressEvent(const QString& key);
    virtual QJSValue keyReleaseEvent(const QString& key);
    virtual QJSValue mousePressEvent(float x, float y, Qt::MouseButton button);
    virtual QJSValue mouseReleaseEvent(float x, float y, Qt::MouseButton button);
    virtual QJSValue mouseMoveEvent(float x, float y);
    virtual QJSValue mouseWheelEvent(float x, float y);
    virtual QJSValue disabledEvent();
    virtual QJSValue modelAddEvent(Tavrin::Selvo::Framework::ScriptModel* model);
    virtual std::optional<ModelId> modelId() const;
    virtual QJSValue userEvent(Tavrin::Selvo::Framework::ScriptModel* model, const QString& text);

    int id() const;
    ScriptType type() const;
    QString path() const;
    QString name() const;
    QJSEngine* engine() const;
    // Made on first use, a child of the context.
    ImagePainter* painter();
    bool reloadPending() const;
    bool codePending() const;

    // The context that most recently evaluated code or called a function; null once it is gone.
    static ScriptContext* current();
    static QString toString(ScriptType type);

Q_SIGNALS:
    void evaluated();
    void errorOccurred(const QJSValue& result);
    void scriptFileChanged();
    void enabledChanged(bool value);

protected:
    // Calls the event function; a thrown error is warned about with the text and reported.
    QJSValue callEvent(const char* function, const char* warning, const QList<QVariant>& args);
    // Wraps an object for this engine; the engine never owns it.
    QJSValue wrap(QObject* object) const;
    void setContextArgument(const QVariant& argument);
    QVariant contextArgument() const;

private:
    void reset();
    void onScriptFileChanged(const QString& path);
    QJSValue toScriptValue(const QVariant& value) const;

    int m_id;
    QString m_path;
    QByteArray m_code;
    QString m_name;
    bool m_enabled = false;
    ScriptType m_type;
    QVariant m_contextArgument;
    QPointer<QJSEngine> m_engine;
    QPointer<ImagePainter> m_painter;
    QJSValue m_contextValue;
    QJSValue m_painterValue;
    bool m_reloadPending = false;
    bool m_codePending = false;
    QFileSystemWatcher* m_watcher = nullptr;

    static inline QPointer<ScriptContext> s_current;
    static inline int s_counter = 0;
};

} // namespace Tavrin::Selvo::Framework
