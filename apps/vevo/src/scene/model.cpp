// The model's core: loading and installing its files, its names and icon, and the live settings
// file it reads, writes and takes pasted settings from. Its rows, actions, tracking and pose are
// in the model_*.cpp files beside it.
#include "scene/model.hpp"

#include "core/image_provider.hpp"
#include "core/vevo_core.hpp"
#include "scene/model_load_profiler.hpp"
#include "scene/scene.hpp"
#include "script/script_manager.hpp"
#include "settings/settings.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/loading/url_paths.hpp>
#include <framework/model/expression.hpp>
#include <framework/model/motion.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/scene/items.hpp>
#include <framework/script/script_model.hpp>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStringList>

#include <exception>
#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace Ex = Vantor::Framework::Ex;
using namespace std::chrono;

namespace
{

// One slot for the whole process, handed out by reference so that setLoadManager can write through
// it. QPointer does not own the manager and turns null when it is destroyed, so a later load meets
// a null pointer and not a dangling one.
QPointer<Framework::ModelLoadManager>& sharedLoadManager()
{
    static QPointer<Framework::ModelLoadManager> manager;
    return manager;
}

// Wraps a single failure in the error type that the load manager also returns, so both kinds leave
// load and install the same way. The path is empty when the model came from memory.
Ex::ModelLoadError loadError(const QString& path, Ex::FileError error, Ex::FileType type,
                             const std::string& message)
{
    Ex::ModelLoadError result;
    result.add(path.toStdString(), error, type, message);
    return result;
}

// What the paste of a connection logs, and how it goes into the settings, by kind.
using TrackingConnection = Framework::ParameterSettings::TrackingConnection;
using AutomationConnection = Framework::ParameterSettings::AutomationConnection;

QString describe(const TrackingConnection& connection)
{
    return connection.sourceId + u' ' + connection.controlId;
}

QString describe(const AutomationConnection& connection)
{
    return connection.controlId;
}

// Overload resolution picks the rule by connection kind: a tracking connection may join as it is,
// an automation connection has to be valid. mergeConnections asks this only for a connection that
// joins, not for one that replaces.
bool addable(const TrackingConnection&)
{
    return true;
}

bool addable(const AutomationConnection& connection)
{
    return connection.isValid();
}

// Gives the two differently named setters one name, so that the mergeConnections template can
// serve both kinds.
void replace(Framework::ParameterSettings& settings, const TrackingConnection& connection)
{
    settings.setTrackingConnection(connection);
}

void replace(Framework::ParameterSettings& settings, const AutomationConnection& connection)
{
    settings.setAutomationConnection(connection);
}

// A pasted connection replaces the one of its control, or joins when the model has the
// parameter; any other is only logged. True when the settings changed.
template <typename Connection>
bool mergeConnections(Framework::ParameterSettings& merged, const QList<Connection>& pasted,
                      const Model& model, const char* kind)
{
    bool changed = false;
    for (const Connection& connection : pasted)
    {
        // Looked up before the model's parameters, so a control that already has a connection
        // takes the pasted one even if the model lacks that parameter. A replacement counts as a
        // change even when the two are equal.
        if (merged.contains(connection))
        {
            replace(merged, connection);
            changed = true;
        }
        else if (model.hasVantorParameter(connection.controlId))
        {
            qDebug().noquote() << QStringLiteral("add %1 connection").arg(QLatin1String(kind))
                               << describe(connection);
            if (addable(connection))
            {
                merged.addConnection(connection);
                changed = true;
            }
            else
            {
                qWarning().noquote() << QStringLiteral("invalid %1 connection").arg(QLatin1String(kind))
                                     << connection.controlId;
            }
        }
        else
        {
            qDebug().noquote() << QStringLiteral("not found %1 connection").arg(QLatin1String(kind))
                               << describe(connection);
        }
    }
    return changed;
}

} // namespace

// m_scriptTrackingValues is initialised from m_sourceValues, so m_sourceValues has to stay
// declared before it in the class: members are initialised in declaration order, whatever the
// order written here.
Model::Model(Scene* scene, bool isItem, QObject* parent)
    : Framework::Model(parent), m_scene(scene), m_isItem(isItem),
      m_sourceValues(Framework::SourceAttributes::defaultValues()), m_scriptTrackingValues(m_sourceValues)
{
    // The scene's own models carry items; an item model is carried.
    if (isItem)
        new Framework::ItemBehavior(static_cast<Framework::Model*>(this));
    else
        new Framework::ItemController(this);
    // Only direct children are searched, so settings that belong to an object nested deeper are
    // not picked up. The result may be null, which connectDocumentEdits, name and iconUrl allow
    // for and vevoSettings answers by throwing.
    m_vevoSettings = findChild<Framework::VevoSettings*>(QString(), Qt::FindDirectChildrenOnly);
    connectDocumentEdits();
    createOwnSources();
    if (VevoCore* core = scene != nullptr ? scene->core() : nullptr)
        m_scriptComponent.scriptManager = core->scriptManager();
}

Model::~Model() = default;

void Model::connectDocumentEdits()
{
    if (m_vevoSettings == nullptr)
        return;
    // Edits of a motion's or expression's record reach the framework object it names; a key that
    // names none is passed over.
    const auto onMotion = [this](auto apply)
    {
        // The returned slot holds apply by value, because it is called long after
        // connectDocumentEdits and its local lambdas are gone. The motion is looked up anew on
        // each edit, so no pointer to one is kept between edits.
        return [this, apply](const QString& fileKey, const auto& value)
        {
            if (Framework::Motion* motion = findMotionFromRelativePath(fileKey))
                apply(motion, value);
        };
    };
    const auto onExpression = [this](auto apply)
    {
        return [this, apply](const QString& fileKey, const auto& value)
        {
            if (Framework::Expression* expression = findExpressionFromRelativePath(fileKey))
                apply(expression, value);
        };
    };
    using Document = Framework::VevoSettings;
    // Passing this as the context object ends these connections with the model, so the captured
    // pointer is not used after its destruction.
    connect(m_vevoSettings, &Document::motionEventChanged, this,
            onMotion([](Framework::Motion* m, const QString& event) { m->setEventName(event, QString()); }));
    connect(m_vevoSettings, &Document::motionFadeInChanged, this,
            onMotion([](Framework::Motion* m, milliseconds fade) { m->setFadeIn(fade); }));
    connect(m_vevoSettings, &Document::motionFadeOutChanged, this,
            onMotion([](Framework::Motion* m, milliseconds fade) { m->setFadeOut(fade); }));
    connect(m_vevoSettings, &Document::motionOverridingPhysicsChanged, this,
            onMotion([](Framework::Motion* m, bool enabled) { m->setOverridingPhysics(enabled); }));
    connect(m_vevoSettings, &Document::expressionFadeInChanged, this,
            onExpression([](Framework::Expression* e, milliseconds fade) { e->setFadeIn(fade); }));
    connect(m_vevoSettings, &Document::expressionFadeOutChanged, this,
            onExpression([](Framework::Expression* e, milliseconds fade) { e->setFadeOut(fade); }));
}

Scene* Model::scene() const
{
    return m_scene;
}

// Sets the manager for all models at once, without taking ownership. Until it is called, or after
// it is called with null, both load overloads return the "No model loader!" error.
void Model::setLoadManager(Framework::ModelLoadManager* manager)
{
    sharedLoadManager() = manager;
}

Framework::ModelLoadManager* Model::loadManager()
{
    return sharedLoadManager();
}

std::optional<Model::LoadError> Model::load(const QUrl& url)
{
    auto* profiler = new ModelLoadSimpleProfiler(this, url.toLocalFile());
    QString path = Framework::toLocalFileOrQrc(url);
    Framework::ModelLoadManager* manager = loadManager();
    if (manager == nullptr)
        return loadError(path, Ex::FileError::LoadFailed, Ex::FileType::ModelJson, "No model loader!");
    if (const QFileInfo folder(path); folder.isDir())
    {
        // A model folder names its model3.json, at the top or one folder down.
        const QString json = Framework::findModelJsonPath(QDir(path), 1);
        if (json.isEmpty())
            return loadError(path, Ex::FileError::FailedToFound, Ex::FileType::ModelJson,
                             "No model3.json in the folder");
        // The name found is relative to the folder: "sub/cat.model3.json" in "/models/cat" becomes
        // "/models/cat/sub/cat.model3.json". From here on path names the file, also in the error
        // below.
        path = QDir(path).filePath(json);
    }
    try
    {
        // install runs inside the try as well, so what it throws itself, such as the exception
        // from vevoSettings for a model without live settings, also comes back as a load error.
        return install(manager->load(path, profiler), false);
    }
    catch (const std::exception& e)
    {
        // An archive that cannot be read at all.
        return loadError(path, Ex::FileError::LoadFailed, Ex::FileType::ModelJson, e.what());
    }
}

// The same route for a model held in memory. Passing true to install selects the handling of a
// peer's model, and errors carry an empty path since there is no file to name.
std::optional<Model::LoadError> Model::load(const QByteArray& data)
{
    auto* profiler = new ModelLoadSimpleProfiler(this, QStringLiteral("bytearray"));
    Framework::ModelLoadManager* manager = loadManager();
    if (manager == nullptr)
        return loadError({}, Ex::FileError::LoadFailed, Ex::FileType::ModelJson, "No model loader!");
    try
    {
        return install(manager->load(data, profiler), true);
    }
    catch (const std::exception& e)
    {
        return loadError({}, Ex::FileError::LoadFailed, Ex::FileType::ModelJson, e.what());
    }
}

// Both load overloads end here; an empty optional means success. The order matters: files first,
// then settings, scripts and name, then the first pose, and last the mapping, which needs the
// model's parameters in place.
std::optional<Model::LoadError> Model::install(const Framework::ModelLoadResult& files, bool bytes)
{
    if (!files.has_value())
        return files.error();
    try
    {
        if (auto failed = setModelFiles(files.value()))
            return failed;
    }
    catch (const std::exception& e)
    {
        qCritical() << "Failed to set model files!" << e.what();
        // The caller gets only the kind of failure, with no path or message; the exception's text
        // goes to the log line above.
        return loadError({}, Ex::FileError::LoadFailed, Ex::FileType::Moc, {});
    }

    Framework::VevoSettings* document = vevoSettings();
    if (bytes && document->data() == nullptr)
    {
        qWarning() << "setup default!";
        document->setupDefault();
    }
    // Scripts reach the model through its script object, found among its children by type. A
    // peer's model runs no scripts of its own.
    m_scriptComponent.setup(this);
    m_scriptComponent.scriptModel = new Framework::ScriptModel(this);
    if (bytes)
    {
        // homePath is not set on this branch, and that is what makes a later reloadScript pass
        // this model over.
        m_scriptComponent.scriptModel->setLocked(true);
    }
    else
    {
        // Has to be set before reloadScript below, which does nothing while it is empty.
        m_scriptComponent.homePath = homeDir();
        m_scriptComponent.load(files.value(), this);
        reloadScript();
        if (!m_isItem && document->modelName().isEmpty())
        {
            qDebug() << "Auto model name" << baseFileName();
            document->setModelName(baseFileName());
            // The name was filled in here and not by the user, so the document must not count as
            // edited merely because the model was opened.
            document->clearEdited();
        }
    }
    // Taken before firstPose, so it holds the bounds the model has before any motion or physics is
    // applied to it.
    m_initialBoundingRect = boundingRect();
    // Connected after the automatic naming, so that setting that name is not passed on as
    // vevoJsonEdited.
    connect(document, &Framework::VevoSettings::edited, this, &Model::vevoJsonEdited);
    Q_EMIT nameChanged(name());
    if (bytes)
        registerIcon();
    firstPose();
    connectPhysicsReactions();

    // A model without a mapping of its own (or without a .vevo.json of its own) follows the
    // default connections for its parameters; a peer's model is driven by the peer instead.
    const bool hasParameters = document->data() != nullptr && document->data()->parameter.has_value();
    try
    {
        if (bytes)
        {
            // Empty settings stand in for the missing ones here, where a model from disk gets the
            // default connections.
            if (!hasParameters)
                document->setParameterSettings(Framework::ParameterSettings());
        }
        else if (!hasParameters || document->path().isEmpty())
        {
            Framework::ParameterSettings parameters;
            parameters.setupWith(*this);
            document->setParameterSettings(parameters);
        }
    }
    catch (const std::exception& e)
    {
        // The model still shows and plays its motions; only tracking does not reach it.
        qWarning() << "Failed to set up the default mapping of" << name() << e.what();
    }
    return std::nullopt;
}

// Publishes the first icon that has an image under the key iconUrl builds for a peer's model: id 7
// gives "model7". The two must change together, or the URL finds no image.
void Model::registerIcon()
{
    VevoCore* core = m_scene != nullptr ? m_scene->core() : nullptr;
    ImageProvider* provider = core != nullptr ? core->imageProvider() : nullptr;
    if (provider == nullptr)
        return;
    for (const Framework::Icon* icon : findChildren<Framework::Icon*>())
    {
        if (!icon->image().isNull())
        {
            provider->addImage(QStringLiteral("model") + QString::number(id().toInt()), icon->image(), this);
            return;
        }
    }
}

void Model::reloadScript()
{
    // A model from memory has no home folder, and so no scripts folder to follow.
    if (!m_scriptComponent.homePath.isEmpty())
        m_scriptComponent.reload(this);
}

void Model::userMotionEvent(const QString& value)
{
    m_scriptComponent.userMotionEvent(value);
}

void Model::firstPose()
{
    // The first pose fires no user events of the motions.
    const bool events = eventEnabled();
    // Switched off only for this update; the earlier value is put back afterwards, so a model
    // whose events were already off keeps them off.
    setEventEnabled(false);
    // A step of zero computes the pose without advancing time. Without a scene there are no
    // settings, and the model gets no first pose here.
    if (Settings* settings = this->settings())
        Framework::Model::update(nanoseconds(0), static_cast<float>(settings->physicsFps()));
    setEventEnabled(events);
}

QUrl Model::url() const
{
    return QUrl::fromLocalFile(modelJsonPath());
}

// For callers that cannot go on without the document: it never returns null but throws. Code that
// may run without one uses vevoSettingsOrNull or tests m_vevoSettings.
Framework::VevoSettings* Model::vevoSettings() const
{
    if (m_vevoSettings == nullptr)
        throw std::runtime_error("Null live settings!!");
    return m_vevoSettings;
}

bool Model::isEdited() const
{
    return vevoSettings()->isEdited();
}

bool Model::holdsUnansweredEdits() const
{
    // A peer's copy is the peer's to edit: nothing of it is saved here.
    const Framework::VevoSettings* settings = vevoSettingsOrNull();
    // Letting edits go at count 3 stores 3, and this turns false. Once a further edit changes the
    // count, it is true again, so the answer covers only the edits made up to then.
    return !isOtherUserModel() && settings && settings->isEdited() && m_editsLetGo != settings->editCount();
}

// Remembers the count only. The document stays marked as edited, so isEdited still returns true.
void Model::letEditsGo()
{
    if (const Framework::VevoSettings* settings = vevoSettingsOrNull())
        m_editsLetGo = settings->editCount();
}

void Model::keepEdits()
{
    m_editsLetGo.reset();
}

Settings* Model::settings() const
{
    return m_scene != nullptr ? m_scene->settings() : nullptr;
}

// With item name "hat" and model name "cat", an item is called "hat" and any other model "cat".
// Each falls back to the other name when its own is empty, and the result is empty when both are.
QString Model::name() const
{
    if (m_vevoSettings == nullptr)
        return {};
    const QString itemName = m_vevoSettings->itemName();
    if (m_isItem && !itemName.isEmpty())
        return itemName;
    const QString modelName = m_vevoSettings->modelName();
    return modelName.isEmpty() ? itemName : modelName;
}

QString Model::displayName() const
{
    if (const QString own = name(); !own.isEmpty())
        return own;
    if (const QString base = baseFileName(); !base.isEmpty())
        return base;
    return QStringLiteral("No Name");
}

QString Model::listedName() const
{
    const QString peer = isOtherUserModel() ? collaborationUserName() : QString();
    // Both values go into one arg call, which fills them in a single pass: a "%2" inside the
    // model's name stays as text. Chained calls would replace it.
    return peer.isEmpty() ? name() : QStringLiteral("%1 (%2)").arg(name(), peer);
}

QUrl Model::iconUrl() const
{
    // A peer's icon is served from the image provider, where registerIcon put it. If no icon has
    // an image, the search goes on with the settings' icon path below.
    if (isOtherUserModel())
    {
        for (const Framework::Icon* icon : findChildren<Framework::Icon*>())
        {
            if (!icon->image().isNull())
                return QUrl(QStringLiteral("image://ruvadovi/model") + QString::number(id().toInt()));
        }
    }
    if (m_vevoSettings == nullptr)
        return {};
    // The setting before the folder's check, which asks the file system.
    const QString iconPath = m_vevoSettings->modelIconPath();
    if (iconPath.isEmpty() || homeDir().isEmpty() || !QFileInfo(homeDir()).isDir())
        return {};
    const QFileInfo file(QDir(homeDir()).filePath(iconPath));
    return Framework::isImageFile(file) ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl();
}

// ---- Live settings files --------------------------------------------------------------------

void Model::importVevoSettings(const QUrl& url)
{
    // Checked only for local files, to give a clearer message; a resource URL that does not exist
    // fails at open below.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        throw std::runtime_error("File not found!!");
    const QString path = Framework::toLocalFileOrQrc(url);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Failed to open vevo.json file!!");
    const QByteArray bytes = file.readAll();
    Framework::VevoSettings* document = vevoSettings();
    // Read first: a file that does not parse leaves the document, its path and the physics
    // weights as they were, so later saves still go where they went.
    if (!Framework::VevoSettings::compatibilityLoad(bytes).isValid())
        throw std::runtime_error("Invalid vevo.json!!");
    // Reset before fromJson, so that it cannot overwrite weights the new document brings.
    if (Framework::Physics* physics = this->physics())
        physics->setWeightToAll(1.0f);
    document->setPath(path);
    document->fromJson(bytes);
    qInfo() << "Loaded vevo.json from:" << path;
    Q_EMIT vevoJsonLoaded();
}

void Model::exportVevoSettings(const QUrl& url)
{
    if (!url.isLocalFile())
        throw std::logic_error("Path is not local file");
    Framework::VevoSettings* document = vevoSettings();
    const QString path = url.toLocalFile();
    const QByteArray json = document->toJson();
    // The old file stays whole unless the new text reaches the disk whole.
    const Framework::FileWriteResult written = Framework::writeFileWhole(path, json);
    if (!written)
    {
        qWarning().noquote() << "Failed to write vevo.json file!!" << path << written.reason;
        throw std::runtime_error(written.reason.toStdString());
    }
    // Reached only after a successful write, so a failed save leaves the edits marked. The
    // document's path is left alone: exporting to another place does not redirect later saves.
    document->clearEdited();
    qInfo() << "Saved vevo.json to:" << path;
    Q_EMIT vevoJsonSaved();
}

// Saves where the document was loaded from, or to its default path when it has none, and throws as
// the overload above does.
void Model::exportVevoSettings()
{
    const Framework::VevoSettings* document = vevoSettings();
    const QString path = document->path().isEmpty() ? document->defaultVevoJsonPath() : document->path();
    exportVevoSettings(QUrl::fromLocalFile(path));
}

void Model::pasteVevoSettings(const QByteArray& json)
{
    Framework::VevoSettings* document = vevoSettings();
    // A copy, so the merging below does not touch the live document until setParameterSettings
    // hands over the result.
    std::optional<Framework::VevoSettingsDocument> current;
    if (document->data() != nullptr)
        current = *document->data();
    std::optional<Framework::VevoSettingsDocument> pasted;
    try
    {
        pasted = Framework::VevoSettings::compatibilityLoad(json);
    }
    catch (const std::exception& e)
    {
        qDebug() << "Pasted text is no vevo.json:" << e.what();
    }
    if (!current || !pasted || !current->isValid() || !pasted->isValid())
    {
        qWarning() << "Failed to copy settings. Invalid vevo.json!";
        return;
    }
    if (current->parameter && pasted->parameter)
    {
        Framework::ParameterSettings& merged = *current->parameter;
        // Both merges are run and stored before they are tested. Joined directly with ||, a
        // changed tracking connection would skip the automation merge.
        const bool tracking =
            mergeConnections(merged, pasted->parameter->trackingConnections, *this, "tracking");
        const bool automation =
            mergeConnections(merged, pasted->parameter->automationConnections, *this, "automation");
        if (tracking || automation)
            document->setParameterSettings(merged);
    }
    document->setPhysicsWeightWhole(pasted->physicsWeight.whole);
    // The weights are a plain list matched by position, so they are taken only when the counts
    // agree: 3 pasted weights for a model with 5 are passed over, and only the whole weight
    // applies.
    if (pasted->physicsWeight.values.size() == current->physicsWeight.values.size())
        document->setPhysicsWeight(pasted->physicsWeight.values);
    Q_EMIT vevoJsonLoaded();
}

// Names the control parameters that have no parameter info, one per line; an empty string means
// none is missing.
QString Model::checkError() const
{
    QStringList missing;
    for (const TavrinControlParameter* row :
         findChildren<TavrinControlParameter*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (!row->hasParameterInfo())
            missing.append(row->name());
    }
    return missing.join(u'\n');
}

} // namespace Tavrin::Selvo::Vevo
