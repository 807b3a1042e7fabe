/*
 * Holds one script: its code, its engine, its canvas and the calls into its event functions.
 * load() and setBytes() merely store code and mark it pending; run() reloads a changed file,
 * evaluates pending code and then calls onEnable, while stop() calls onDisable. The events go
 * through callEvent() to callFunction(), which looks the function up by name and fits the
 * arguments to its declaration. Errors leave through errorOccurred(), which the constructor
 * connects to the log pool.
 */
#include <framework/script/image_painter.hpp>
#include <framework/script/script_context.hpp>
#include <framework/script/script_log_pool.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJSEngine>
#include <QMetaEnum>

namespace Tavrin::Selvo::Framework
{

using Script::Private::SharedData;

// Gives an empty string for a value that is not an error. Spaces in the file name become "%20",
// which is itself a numbered marker but survives, because the two substitutions after it take the
// lower markers %4 and %5.
QString toErrorMessage(const QJSValue& error)
{
    if (!error.isError())
    {
        return {};
    }
    // One marker at a time, lowest first: a marker that an inserted text brings along takes part
    // in the substitutions after it.
    return QStringLiteral("%1 : %2 [%3:%4] \n stack: %5")
        .arg(error.property(QStringLiteral("name")).toString())
        .arg(error.property(QStringLiteral("message")).toString())
        .arg(error.property(QStringLiteral("fileName"))
                 .toString()
                 .replace(QLatin1Char(' '), QLatin1String("%20")))
        .arg(error.property(QStringLiteral("lineNumber")).toInt())
        .arg(error.property(QStringLiteral("stack")).toString());
}

QString toSimpleErrorMessage(const QJSValue& error)
{
    if (!error.isError())
    {
        return {};
    }
    // The two-argument arg() replaces both markers in one pass, so a "%2" inside the error's name
    // stays as it is.
    return QStringLiteral("%1 : %2").arg(error.property(QStringLiteral("name")).toString(),
                                         error.property(QStringLiteral("message")).toString());
}

ScriptContext::ScriptContext(ScriptType type, QJSEngine* engine, QObject* parent)
    : QObject(parent), m_id(s_counter++), m_type(type), m_engine(engine)
{
    setObjectName(QStringLiteral("%1 %2").arg(toString(type)).arg(m_id));
    // An engine made here is a child of the context and gets the console object; an engine passed
    // in is used as it stands.
    if (!m_engine)
    {
        m_engine = new QJSEngine(this);
        m_engine->installExtensions(QJSEngine::ConsoleExtension);
    }
    if (QObject* global = SharedData::globalObject)
    {
        // Scripts reach the same object under both spellings. If it does not exist yet, neither
        // name is defined and the context still gets built.
        m_engine->globalObject().setProperty(QStringLiteral("Vevo"), wrap(global));
        m_engine->globalObject().setProperty(QStringLiteral("vevo"), wrap(global));
    }
    else
    {
        qWarning() << "GlobalObject is not ready!!";
    }
    connect(this, &ScriptContext::errorOccurred, this,
            [](const QJSValue& error)
            {
                ScriptLogPool::instance()->append({QtCriticalMsg, toSimpleErrorMessage(error),
                                                   error.property(QStringLiteral("fileName")).toString(),
                                                   error.property(QStringLiteral("lineNumber")).toInt(),
                                                   false});
            });
}

ScriptContext::~ScriptContext() = default;

// The path is remembered even if the file cannot be read, so reload() can try again later; the
// code held so far is then left untouched. Success leaves the new code pending and does not run
// it.
bool ScriptContext::load(const QString& path)
{
    setPath(path);
    m_reloadPending = false;
    // Only a regular file: opening a pipe or a device would block the GUI thread.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    setBytes(file.readAll());
    if (!m_watcher)
    {
        watchScriptFile();
    }
    return true;
}

void ScriptContext::setPath(const QString& path)
{
    m_path = path;
    // A name already present wins: the first path supplies its file name, and later paths do not
    // replace it or a name given through setName().
    if (m_name.isEmpty())
    {
        m_name = QFileInfo(path).fileName();
    }
}

void ScriptContext::setBytes(const QByteArray& code)
{
    m_code = code;
    m_codePending = true;
}

void ScriptContext::setName(const QString& name)
{
    m_name = name;
}

bool ScriptContext::reload()
{
    // Code handed over through setBytes() alone has no file to read again.
    if (m_path.isEmpty())
    {
        return false;
    }
    return load(m_path);
}

// Replaces the running script in the same engine. The handlers listed in reset() are nulled first,
// so one that the new text no longer defines cannot be called from the old text. Code that
// succeeded is dropped, so a second call without new code resets the handlers and returns
// undefined; code that failed is kept and can be evaluated again.
QJSValue ScriptContext::evaluate()
{
    m_codePending = false;
    m_reloadPending = false;
    reset();
    if (m_code.isEmpty())
    {
        return {};
    }
    // Lets current() name this context while the code runs. It is not cleared afterwards and keeps
    // pointing here until another context takes over.
    s_current = this;
    QJSValue result = m_engine->evaluate(QString::fromUtf8(m_code), m_path, 1);
    if (result.isError())
    {
        qWarning().noquote() << "Error!!" << int(result.errorType()) << toErrorMessage(result);
        Q_EMIT errorOccurred(result);
    }
    else
    {
        m_code.clear();
        Q_EMIT evaluated();
    }
    return result;
}

void ScriptContext::watchScriptFile()
{
    if (!m_watcher)
    {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ScriptContext::onScriptFileChanged);
    }
    if (!m_path.isEmpty() && !m_watcher->files().contains(m_path))
    {
        m_watcher->addPath(m_path);
    }
}

void ScriptContext::onScriptFileChanged(const QString& path)
{
    qDebug() << "script file changed" << path;
    // A deleted file changes nothing: the functions already evaluated stay in use.
    if (!QFileInfo::exists(path))
    {
        return;
    }
    // An editor that saves by replacing the file ends the watch of the old one.
    watchScriptFile();
    // Set before the signals, so that a listener that calls run() in response finds the reload
    // pending.
    m_reloadPending = true;
    Q_EMIT scriptFileChanged();
    // Switching off and on gives listeners of enabledChanged() both edges of a restart. A disabled
    // script keeps the pending flag until its next run().
    if (m_enabled)
    {
        setEnabled(false);
        setEnabled(true);
    }
}

// Records the state and signals a change; calling run() or stop() is left to whoever listens.
void ScriptContext::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
    {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

bool ScriptContext::enabled() const
{
    return m_enabled;
}

bool ScriptContext::rootEnabled() const
{
    return SharedData::enabled;
}

bool ScriptContext::ready() const
{
    return enabled() && rootEnabled();
}

// Code is evaluated only when new code is pending; otherwise the script keeps its global state
// from the previous run and just gets onEnable again. If the reload fails, the earlier functions
// stay in use.
void ScriptContext::run()
{
    if (m_reloadPending && !reload())
    {
        qWarning() << "Failed to reload script!!";
        // Needed when there is no path: reload() then returns before load() can clear the flag,
        // and the warning would repeat on each run.
        m_reloadPending = false;
    }
    if (m_codePending)
    {
        evaluate();
    }
    // Also after a failed evaluation: function declarations exist before the code runs.
    enabledEvent();
}

void ScriptContext::stop()
{
    disabledEvent();
}

// Calls a global script function and returns its result, an error value if it threw an error, or
// undefined if no such function exists. Nothing is reported here; that is left to the callers.
QJSValue ScriptContext::callFunction(const QString& name, const QList<QVariant>& args)
{
    s_current = this;
    // A global property lookup answers as the script text "typeof name" would: a top-level let
    // of one evaluation is not seen by the next either.
    const QJSValue function = m_engine->globalObject().property(name);
    if (!function.isCallable())
    {
        return {};
    }
    const int declared = function.property(QStringLiteral("length")).toInt();
    QList<QVariant> fitted = args;
    // A function declaring one parameter fewer than it is offered does not want the context:
    // onKeyDown(key) gets the key, onKeyDown(context, key) gets both. With other counts the full
    // list is passed, and the script can still read surplus values through "arguments".
    if (declared == fitted.size() - 1)
    {
        fitted.removeFirst();
    }
    // Matters for the tracking update, which offers two arguments: with none declared, the step
    // above does not apply and both would be passed.
    if (declared == 0 && name == QLatin1String("update"))
    {
        fitted.clear();
    }
    // Done after the lookup, so an event the script does not handle costs no refresh of its
    // globals.
    setupGlobalProperties();
    QJSValueList values;
    values.reserve(fitted.size());
    for (const QVariant& arg : fitted)
    {
        values.append(arg.metaType() == QMetaType::fromType<QObject*>() ? wrap(arg.value<QObject*>())
                                                                        : m_engine->toScriptValue(arg));
    }
    // Holds the event's name while the script function runs, for code that the script calls into.
    SharedData::currentEvent = name;
    QJSValue result = function.call(values);
    SharedData::currentEvent.clear();
    return result;
}

bool ScriptContext::isCallable(const QString& name) const
{
    return m_engine->globalObject().property(name).isCallable();
}

void ScriptContext::clearFunction(const QString& name)
{
    s_current = this;
    // Null is not callable, so later calls by this name return undefined without an error until a
    // script defines the function again.
    m_engine->globalObject().setProperty(name, QJSValue(QJSValue::NullValue));
}

QUrl ScriptContext::iconUrl() const
{
    return {};
}

// An undefined result, as from a script without this function, passes silently. After an error the
// function stays in place; updateEvent() and paintEvent() remove theirs themselves.
QJSValue ScriptContext::callEvent(const char* function, const char* warning, const QList<QVariant>& args)
{
    QJSValue result = callFunction(QLatin1String(function), args);
    if (result.isError())
    {
        qWarning().noquote() << warning << objectName() << int(result.errorType());
        Q_EMIT errorOccurred(result);
    }
    return result;
}

QJSValue ScriptContext::enabledEvent()
{
    return callEvent("onEnable", "Failed to call script! onEnable() ", {m_contextArgument});
}

QJSValue ScriptContext::startEvent()
{
    return callEvent("start", "Failed to call script! start() ", {m_contextArgument});
}

QJSValue ScriptContext::updateEvent()
{
    QJSValue result = callEvent("update", "Failed to call script! update() ", {m_contextArgument});
    if (result.isError())
    {
        // One report, not one per frame: the function is gone until the code is evaluated again.
        clearFunction(QStringLiteral("update"));
    }
    return result;
}

QJSValue ScriptContext::paintEvent()
{
    // A script may declare paint(context, painter) or just paint(painter); callFunction() drops
    // the context for the second form.
    QJSValue result =
        callEvent("paint", "Failed to call script! paint() ", {m_contextArgument, painter()->toVariant()});
    if (result.isError())
    {
        clearFunction(QStringLiteral("paint"));
    }
    return result;
}

QJSValue ScriptContext::keyPressEvent(const QString& key)
{
    return callEvent("onKeyDown", "Failed to call script! onKeyDown() ", {m_contextArgument, key});
}

QJSValue ScriptContext::keyReleaseEvent(const QString& key)
{
    return callEvent("onKeyUp", "Failed to call script! onKeyUp() ", {m_contextArgument, key});
}

QJSValue ScriptContext::mousePressEvent(float x, float y, Qt::MouseButton button)
{
    // The button reaches the script as Qt's numeric flag: 1 for left, 2 for right, 4 for middle.
    return callEvent("onMouseDown", "Failed to call script! onMouseDown() ",
                     {m_contextArgument, x, y, uint(button)});
}

QJSValue ScriptContext::mouseReleaseEvent(float x, float y, Qt::MouseButton button)
{
    return callEvent("onMouseUp", "Failed to call script! onMouseUp() ",
                     {m_contextArgument, x, y, uint(button)});
}

QJSValue ScriptContext::mouseMoveEvent(float x, float y)
{
    return callEvent("onMouseMove", "Failed to call script! mouseMove() ", {m_contextArgument, x, y});
}

QJSValue ScriptContext::mouseWheelEvent(float x, float y)
{
    return callEvent("onWheel", "Failed to call script! mouseWheel() ", {m_contextArgument, x, y});
}

QJSValue ScriptContext::disabledEvent()
{
    QJSValue result = callEvent("onDisable", "Failed to call script! onDisable() ", {m_contextArgument});
    // Clearing comes after the call, so whatever onDisable draws disappears too. The member is
    // tested directly because painter() would create a canvas just to clear it.
    if (m_painter)
    {
        m_painter->clear();
    }
    return result;
}

// Passes the added model in place of the context argument. A null model arrives in the script as
// null, and a function declared without parameters gets nothing.
QJSValue ScriptContext::modelAddEvent(ScriptModel* model)
{
    return callEvent("onModelAdd", "Failed to call script! onModelAdd() ",
                     {model ? model->toVariant() : QVariant::fromValue<QObject*>(nullptr)});
}

std::optional<ModelId> ScriptContext::modelId() const
{
    return std::nullopt;
}

QJSValue ScriptContext::userEvent(ScriptModel*, const QString& text)
{
    return callEvent("userEvent", "Failed to call script! userEvent() ", {m_contextArgument, text});
}

int ScriptContext::id() const
{
    return m_id;
}

ScriptContext::ScriptType ScriptContext::type() const
{
    return m_type;
}

QString ScriptContext::path() const
{
    return m_path;
}

QString ScriptContext::name() const
{
    return m_name;
}

QJSEngine* ScriptContext::engine() const
{
    return m_engine;
}

// Created on first use as a child of this context, with its script wrapper made once beside it.
// Since reset() calls this, a context has a canvas from its first evaluation on.
ImagePainter* ScriptContext::painter()
{
    if (!m_painter)
    {
        m_painter = new ImagePainter(this);
        m_painterValue = wrap(m_painter);
    }
    return m_painter;
}

bool ScriptContext::reloadPending() const
{
    return m_reloadPending;
}

bool ScriptContext::codePending() const
{
    return m_codePending;
}

ScriptContext* ScriptContext::current()
{
    return s_current;
}

QString ScriptContext::toString(ScriptType type)
{
    // valueToKey() returns a null pointer for a value outside the enum, which becomes an empty
    // string.
    return QLatin1String(QMetaEnum::fromType<ScriptType>().valueToKey(type));
}

QJSValue ScriptContext::toScriptValue(const QVariant& value) const
{
    if (value.metaType() != QMetaType::fromType<QObject*>())
    {
        return m_engine->toScriptValue(value);
    }
    // The wrappers of every call are kept: a fresh one per call would also take and give back a
    // page of the engine's value storage each time.
    QObject* object = value.value<QObject*>();
    // The null test comes first because a context argument that holds no object also reads as null
    // and would otherwise match.
    if (object && object == m_contextArgument.value<QObject*>())
    {
        return m_contextValue;
    }
    if (object && object == m_painter)
    {
        return m_painterValue;
    }
    return wrap(object);
}

QJSValue ScriptContext::wrap(QObject* object) const
{
    if (!object)
    {
        return QJSValue(QJSValue::NullValue);
    }
    // Without this the engine may take ownership of an object that has no parent and delete it
    // during garbage collection, while C++ code still uses it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return m_engine->newQObject(object);
}

void ScriptContext::setContextArgument(const QVariant& argument)
{
    // The argument and its wrapper are set together, because toScriptValue() returns the wrapper
    // whenever it meets the same object.
    m_contextArgument = argument;
    m_contextValue = argument.metaType() == QMetaType::fromType<QObject*>()
                         ? wrap(argument.value<QObject*>())
                         : m_engine->toScriptValue(argument);
}

QVariant ScriptContext::contextArgument() const
{
    return m_contextArgument;
}

void ScriptContext::reset()
{
    // Also creates the canvas if there is none yet, and emits its painted() signal.
    painter()->clear();
    for (const char* name : {"onEnable", "start", "update", "paint", "onDisable", "onDestroy", "onMouseDown",
                             "onMouseMove", "onMouseUp", "onKeyDown", "onKeyUp"})
    {
        clearFunction(QLatin1String(name));
    }
}

} // namespace Tavrin::Selvo::Framework
