/*
 * Answers the script's global object: versions, scenes, models, parameters, window data and the
 * opening of files. Most reads ask the delegate held in the shared state at that moment and fall
 * back to an empty or neutral value without one or on an exception. Scenes, and through them
 * models and items, are searched below the root, so setRoot must come first. The Cached variants
 * keep their first answer until resetCache.
 */
#include <framework/base/id.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/script/script_context.hpp>
#include <framework/script/script_delegate_interface.hpp>
#include <framework/script/script_global_object.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_scene.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonObject>
#include <QMessageBox>
#include <QSettings>
#include <QTimerEvent>
#include <QUrl>

#include <exception>

namespace Tavrin::Selvo::Framework
{

using Script::Private::SharedData;

namespace
{

void internalError()
{
    qWarning() << "Internal Script Error!!";
}

// Asks the delegate of this moment; its fallback without one or when it throws.
template <typename T, typename Ask> T askDelegate(T fallback, Ask&& ask)
{
    // Read once into a local, so the test and the call use the same delegate even if the shared
    // pointer changes meanwhile.
    ScriptDelegateInterface* delegate = SharedData::delegate;
    if (!delegate)
    {
        return fallback;
    }
    try
    {
        // Only exceptions derived from std::exception are turned into the fallback; any other type
        // passes through to the caller.
        return ask(*delegate);
    }
    catch (const std::exception&)
    {
        internalError();
        return fallback;
    }
}

// Computes on the first call and returns the stored copy afterwards. An empty answer is stored as
// well, so a list first read without a delegate stays empty until the cache is reset.
template <typename T, typename Compute> T cached(std::optional<T>& cache, Compute&& compute)
{
    if (!cache)
    {
        cache = compute();
    }
    return *cache;
}

} // namespace

// The match is exact and case sensitive: "onKeyDown" is an input event, "onkeydown" is not.
// openFile relies on it.
bool isInputEvent(const QString& name)
{
    for (const char* input : {"onMouseDown", "onMouseMove", "onMouseUp", "onWheel", "onKeyDown", "onKeyUp"})
    {
        if (name == QLatin1String(input))
        {
            return true;
        }
    }
    return false;
}

ScriptGlobalObject::ScriptGlobalObject(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<QList<ScriptScene*>>();
    qRegisterMetaType<QList<ScriptModel*>>();
    qRegisterMetaType<QList<ScriptItem*>>();
}

// The dialogs are created without a parent, so destroying this object would not take an open one
// with it. Once the dialog is gone the pointer is null and deleting it does nothing.
ScriptGlobalObject::~ScriptGlobalObject()
{
    // A dialog whose scripts are gone is not left open.
    delete m_modal.data();
}

void ScriptGlobalObject::setRoot(QObject* root)
{
    m_root = root;
}

// Needed whenever the data behind the Cached getters may have changed, since they do not notice it
// themselves.
void ScriptGlobalObject::resetCache()
{
    m_parameters.reset();
    m_registeredModels.reset();
    m_registeredItems.reset();
    m_shaderEffectLayerIds.reset();
}

QString ScriptGlobalObject::version() const
{
    return QStringLiteral("2.0.0");
}

// The keys here are lower case, while insertParameter reads capitalised ones, so a record from
// this list cannot be handed back to it unchanged.
QJsonArray ScriptGlobalObject::parameters() const
{
    try
    {
        QJsonArray records;
        for (const SourceAttributes::Attribute& attribute : SourceAttributes::attributes())
        {
            records.append(QJsonObject{{QStringLiteral("id"), attribute.id},
                                       {QStringLiteral("createdBy"), attribute.createdBy},
                                       {QStringLiteral("group"), attribute.group},
                                       {QStringLiteral("max"), double(attribute.max)},
                                       {QStringLiteral("min"), double(attribute.min)},
                                       {QStringLiteral("base"), double(attribute.base)},
                                       {QStringLiteral("repeat"), attribute.repeat}});
        }
        return records;
    }
    catch (const std::exception&)
    {
        internalError();
        return {};
    }
}

QJsonArray ScriptGlobalObject::parametersCached()
{
    return cached(m_parameters, [this] { return parameters(); });
}

QList<ScriptScene*> ScriptGlobalObject::scenes() const
{
    if (!m_root)
    {
        return {};
    }
    // Depth first: a child before its own descendants, siblings in the order they came.
    return m_root->findChildren<ScriptScene*>();
}

// Flattens the scenes in the order scenes() gives, so one scene's models stay together. Without a
// root the list is empty.
QList<ScriptModel*> ScriptGlobalObject::models() const
{
    QList<ScriptModel*> models;
    for (const ScriptScene* scene : scenes())
    {
        models.append(scene->models());
    }
    return models;
}

QList<ScriptItem*> ScriptGlobalObject::items() const
{
    QList<ScriptItem*> items;
    for (const ScriptScene* scene : scenes())
    {
        items.append(scene->items());
    }
    return items;
}

QString ScriptGlobalObject::applicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

QObject* ScriptGlobalObject::currentModel() const
{
    // The type is spelled out because nullptr alone would deduce std::nullptr_t. The cast makes an
    // object of any other class read as null.
    return askDelegate<QObject*>(nullptr,
                                 [](ScriptDelegateInterface& delegate) -> QObject*
                                 { return qobject_cast<ScriptModel*>(delegate.currentModel()); });
}

QObject* ScriptGlobalObject::currentScene() const
{
    return askDelegate<QObject*>(nullptr,
                                 [](ScriptDelegateInterface& delegate) -> QObject*
                                 { return qobject_cast<ScriptScene*>(delegate.currentScene()); });
}

QString ScriptGlobalObject::iniPath() const
{
    return askDelegate(QString(), [](ScriptDelegateInterface& delegate) { return delegate.iniPath(); });
}

// A default QSettings takes its file from the organisation and application names set on
// QCoreApplication, so this follows them and not the delegate's iniPath().
QString ScriptGlobalObject::qmlIniPath() const
{
    return QSettings().fileName();
}

int ScriptGlobalObject::currentWindow() const
{
    return askDelegate(-1, [](ScriptDelegateInterface& delegate) { return delegate.currentWindow(); });
}

void ScriptGlobalObject::setCurrentWindow(int number)
{
    // This also refuses the -1 that currentWindow() answers without a delegate, so writing a
    // failed read back changes nothing.
    if (number < 0)
    {
        qWarning() << "Invalid window number:" << number;
        return;
    }
    // askDelegate has to return a value, so the lambda hands back a 0 that nobody reads.
    // showMessage does the same.
    askDelegate(0,
                [number](ScriptDelegateInterface& delegate)
                {
                    delegate.setCurrentWindow(number);
                    return 0;
                });
}

QString ScriptGlobalObject::currentSceneId() const
{
    return askDelegate(QString(),
                       [](ScriptDelegateInterface& delegate)
                       {
                           const SceneId id = delegate.currentSceneId();
                           // Scripts get the number as text: 7 becomes "7", and an invalid id
                           // becomes an empty string.
                           return id.isValid() ? QString::number(id.toInt()) : QString();
                       });
}

QJsonArray ScriptGlobalObject::registeredModels() const
{
    return askDelegate(QJsonArray(),
                       [](ScriptDelegateInterface& delegate) { return delegate.registeredModels(); });
}

QJsonArray ScriptGlobalObject::registeredModelsCached()
{
    return cached(m_registeredModels, [this] { return registeredModels(); });
}

QJsonArray ScriptGlobalObject::registeredItems() const
{
    return askDelegate(QJsonArray(),
                       [](ScriptDelegateInterface& delegate) { return delegate.registeredItems(); });
}

QJsonArray ScriptGlobalObject::registeredItemsCached()
{
    return cached(m_registeredItems, [this] { return registeredItems(); });
}

int ScriptGlobalObject::fps() const
{
    return askDelegate(0, [](ScriptDelegateInterface& delegate) { return delegate.fps(); });
}

int ScriptGlobalObject::width() const
{
    return askDelegate(0, [](ScriptDelegateInterface& delegate) { return delegate.width(); });
}

int ScriptGlobalObject::height() const
{
    return askDelegate(0, [](ScriptDelegateInterface& delegate) { return delegate.height(); });
}

QStringList ScriptGlobalObject::shaderEffectLayerIds() const
{
    return askDelegate(QStringList(),
                       [](ScriptDelegateInterface& delegate) { return delegate.shaderEffectLayerIds(); });
}

QStringList ScriptGlobalObject::shaderEffectLayerIdsCached()
{
    return cached(m_shaderEffectLayerIds, [this] { return shaderEffectLayerIds(); });
}

QColor ScriptGlobalObject::rgba(float r, float g, float b, float a) const
{
    return QColor::fromRgbF(r, g, b, a);
}

QColor ScriptGlobalObject::rgb(float r, float g, float b) const
{
    return rgba(r, g, b, 1.0f);
}

// A value that is no object supplies no keys, so the id stays empty and nothing is registered.
// With {Id: "Smile", Max: 2} the entry has maximum 2; leaving Max out gives 1.
void ScriptGlobalObject::insertParameter(const QJSValue& json)
{
    SourceAttributes::Attribute attribute;
    // Set by the code and not read from the script's object, so these entries are always marked as
    // coming from a script.
    attribute.createdBy = QStringLiteral("Script");
    attribute.max = 1.0f;
    const auto read = [&json](const char* key, auto&& take)
    {
        const QString name = QLatin1String(key);
        // Missing keys must be skipped, not read: an undefined property would turn into the text
        // "undefined" as the id and into NaN as a number, overwriting the defaults.
        if (json.isObject() && json.hasProperty(name))
        {
            take(json.property(name));
        }
    };
    read("Id", [&](const QJSValue& v) { attribute.id = v.toString(); });
    read("Group", [&](const QJSValue& v) { attribute.group = v.toString(); });
    read("Max", [&](const QJSValue& v) { attribute.max = float(v.toNumber()); });
    read("Min", [&](const QJSValue& v) { attribute.min = float(v.toNumber()); });
    read("Base", [&](const QJSValue& v) { attribute.base = float(v.toNumber()); });
    read("Repeat", [&](const QJSValue& v) { attribute.repeat = v.toBool(); });
    // An empty id means "not registered" everywhere else: such a parameter could never be read.
    if (!attribute.id.isEmpty())
    {
        try
        {
            SourceAttributes::append(attribute);
        }
        catch (const std::exception&)
        {
            internalError();
        }
    }
    // Dropped so that the next parametersCached() includes the new entry.
    m_parameters.reset();
}

void ScriptGlobalObject::showMessage(const QString& text)
{
    askDelegate(0,
                [&text](ScriptDelegateInterface& delegate)
                {
                    delegate.showMessage(text);
                    return 0;
                });
}

// Returns true once the question is on screen, not once the file is open. The user's answer comes
// later from the event loop, and a failure to open is then only logged.
bool ScriptGlobalObject::openFile(const QString& path)
{
    // A file can be asked for only while a mouse, wheel or key event is being handled, so a script
    // cannot raise the question from its per-frame update.
    if (!isInputEvent(SharedData::currentEvent))
    {
        return false;
    }
    try
    {
        const QFileInfo file(path);
        // The existence test comes first, so a missing file returns false without the warning
        // beginModal gives when a dialog is already open.
        if (!file.exists() || !beginModal("openFile"))
        {
            return false;
        }
        auto* question =
            new QMessageBox(QMessageBox::Question, QStringLiteral("Open File"),
                            tr("OS標準のアプリケーションで開きますか? \n%1").arg(file.fileName()),
                            QMessageBox::Yes | QMessageBox::No);
        // path is copied into the lambda because the caller's string may be gone when the answer
        // arrives. The connection is made before showModal, so no answer is missed.
        connect(question, &QDialog::finished, question,
                [path](int answer)
                {
                    if (answer == QMessageBox::Yes && !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                    {
                        qWarning() << "The file could not be opened:" << path;
                    }
                });
        showModal(question);
        return true;
    }
    catch (const std::exception&)
    {
        internalError();
        return false;
    }
}

QJsonArray ScriptGlobalObject::currentParameters(const QString& modelId)
{
    return askDelegate(QJsonArray(),
                       [&modelId](ScriptDelegateInterface& delegate)
                       {
                           // Parsed inside the delegate call, so an exception from parsing also
                           // ends in the empty array. An id that does not parse gives the same
                           // result, with a warning, and the delegate is not asked.
                           const ModelId id = ModelId::parseFuzzy(modelId);
                           if (!id.isValid())
                           {
                               qWarning().noquote() << "Invalid Model ID:" << modelId;
                               return QJsonArray();
                           }
                           return delegate.currentParameters(id);
                       });
}

} // namespace Tavrin::Selvo::Framework
