#include <framework/script/script_context.hpp>

#include <framework/script/script_log_pool.hpp>
#include <framework/script/script_model.hpp>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>

namespace Tavrin::Selvo::Framework
{

ScriptContext::ScriptContext(Type type, QJSEngine* engine, QObject* parent)
    : QObject(parent), m_type(type), m_engine(engine ? engine : new QJSEngine()),
      m_ownsEngine(engine == nullptr)
{
    if (m_ownsEngine)
    {
        m_engine->installExtensions(QJSEngine::ConsoleExtension);
    }
}

ScriptContext::~ScriptContext()
{
    if (m_ownsEngine)
    {
        delete m_engine;
    }
}

ScriptContext::Type ScriptContext::type() const
{
    return m_type;
}

QString ScriptContext::path() const
{
    return m_path;
}

QString ScriptContext::name() const
{
    return QFileInfo(m_path).fileName();
}

QJSEngine* ScriptContext::engine() const
{
    return m_engine;
}

bool ScriptContext::load(const QString& path)
{
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        reportError(QStringLiteral("Failed to open script file: %1").arg(path), path, 0);
        return false;
    }
    const QString code = QString::fromUtf8(file.readAll());
    QStringList stack;
    const QJSValue result = m_engine->evaluate(code, path, 1, &stack);
    if (result.isError())
    {
        reportError(QStringLiteral("Failed to load script! %1 %2").arg(name(), result.toString()), path,
                    result.property(QStringLiteral("lineNumber")).toInt());
        return false;
    }
    return true;
}

bool ScriptContext::enabled() const
{
    return m_enabled;
}

void ScriptContext::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
    {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

bool ScriptContext::scriptingEnabled() const
{
    return m_scriptingEnabled;
}

void ScriptContext::setScriptingEnabled(bool enabled)
{
    m_scriptingEnabled = enabled;
}

bool ScriptContext::ready() const
{
    return m_enabled && m_scriptingEnabled;
}

QJSValue ScriptContext::startEvent()
{
    return callEvent("onStart");
}

QJSValue ScriptContext::updateEvent()
{
    return callEvent("onUpdate");
}

QJSValue ScriptContext::paintEvent()
{
    return callEvent("onPaint");
}

QJSValue ScriptContext::modelAddEvent(ScriptModel* model)
{
    if (!model)
    {
        return callEvent("onModelAdd", {QJSValue(QJSValue::NullValue)});
    }
    // The model owns its script object; the engine must never collect it.
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    return callEvent("onModelAdd", {m_engine->newQObject(model)});
}

QJSValue ScriptContext::callEvent(const char* function, const QJSValueList& arguments)
{
    QJSValue callee = m_engine->globalObject().property(QLatin1String(function));
    if (!callee.isCallable())
    {
        return {};
    }
    QJSValue result = callee.call(arguments);
    if (result.isError())
    {
        const QString type = result.property(QStringLiteral("name")).toString();
        qWarning().noquote() << QStringLiteral("Failed to call script! %1() ").arg(QLatin1String(function)) +
                                    name()
                             << type;
        reportError(QStringLiteral("%1: %2").arg(name(), result.toString()), m_path,
                    result.property(QStringLiteral("lineNumber")).toInt());
    }
    return result;
}

void ScriptContext::reportError(const QString& message, const QString& file, int line)
{
    qWarning().noquote() << message;
    ScriptLogPool::LogItem item;
    item.type = QtCriticalMsg;
    item.message = message;
    item.file = file;
    item.line = line;
    item.consoleLog = false;
    ScriptLogPool::instance()->append(item);
    Q_EMIT errorOccurred(message);
}

} // namespace Tavrin::Selvo::Framework
