#include "scene/model.hpp"

#include "collaboration/collaboration_receive_source.hpp"
#include "core/image_provider.hpp"
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "script/script_manager.hpp"

#include <QAudioFormat>

#include "input/mobile_receive_source.hpp"
#include "input/mocopi_source.hpp"
#include "scene/action.hpp"
#include "scene/clear_actions.hpp"
#include "scene/expression_action.hpp"
#include "scene/hotkey_action.hpp"
#include "scene/item.hpp"
#include "scene/model_load_profiler.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"
#include "settings/settings.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/hands_analyzer_source.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/loading/url_paths.hpp>
#include <framework/model/drawable.hpp>
#include <framework/model/expression.hpp>
#include <framework/model/motion.hpp>
#include <framework/model/motion_sync.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/scene/items.hpp>
#include <framework/script/script_model.hpp>

#include <QAudioFormat>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEasingCurve>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLineF>
#include <QSaveFile>
#include <QStringList>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace Ex = Vantor::Framework::Ex;
using namespace std::chrono;

namespace
{

QPointer<Framework::ModelLoadManager>& sharedLoadManager()
{
    static QPointer<Framework::ModelLoadManager> manager;
    return manager;
}

const QString positionXId = QStringLiteral("<X>");
const QString positionYId = QStringLiteral("<Y>");
const QString positionZId = QStringLiteral("<Z>");

Ex::ModelLoadError loadError(const QString& path, Ex::FileError error, Ex::FileType type,
                             const std::string& message)
{
    Ex::ModelLoadError result;
    result.add(path.toStdString(), error, type, message);
    return result;
}

QList<float> toList(const std::vector<float>& values)
{
    return QList<float>(values.begin(), values.end());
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

bool addable(const TrackingConnection&)
{
    return true;
}

bool addable(const AutomationConnection& connection)
{
    return connection.isValid();
}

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

Model::Model(Scene* scene, bool isItem, QObject* parent)
    : Framework::Model(parent), m_scene(scene), m_isItem(isItem),
      m_sourceValues(Framework::SourceAttributes::defaultValues()), m_scriptTrackingValues(m_sourceValues)
{
    // The scene's own models carry items; an item model is carried.
    if (isItem)
        new Framework::ItemBehavior(static_cast<Framework::Model*>(this));
    else
        new Framework::ItemController(this);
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
        path = QDir(path).filePath(json);
    }
    try
    {
        return install(manager->load(path, profiler), false);
    }
    catch (const std::exception& e)
    {
        // An archive that cannot be read at all.
        return loadError(path, Ex::FileError::LoadFailed, Ex::FileType::ModelJson, e.what());
    }
}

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
        m_scriptComponent.scriptModel->setLocked(true);
    }
    else
    {
        m_scriptComponent.homePath = homeDir();
        m_scriptComponent.load(files.value(), this);
        reloadScript();
        if (!m_isItem && document->modelName().isEmpty())
        {
            qDebug() << "Auto model name" << baseFileName();
            document->setModelName(baseFileName());
            document->clearEdited();
        }
    }
    m_initialBoundingRect = boundingRect();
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
    setEventEnabled(false);
    if (Settings* settings = this->settings())
        Framework::Model::update(nanoseconds(0), static_cast<float>(settings->physicsFps()));
    setEventEnabled(events);
}

QUrl Model::url() const
{
    return QUrl::fromLocalFile(modelJsonPath());
}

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

Settings* Model::settings() const
{
    return m_scene != nullptr ? m_scene->settings() : nullptr;
}

// ---- Rows and actions -----------------------------------------------------------------------

void Model::initAnimationGraph()
{
    Framework::VevoSettings* document = vevoSettings();
    if (document->path().isEmpty())
    {
        Framework::ParameterSettings parameters;
        parameters.setupWith(*this);
        document->setParameterSettings(parameters);
        // A model from the program's resources cannot take a file beside it.
        if (!homeDir().isEmpty() && !baseFileName().isEmpty() && !homeDir().startsWith(u':'))
        {
            try
            {
                exportVevoSettings();
            }
            catch (const std::exception& e)
            {
                qWarning() << "Failed to write the default vevo.json of" << name() << e.what();
            }
        }
    }
    setupUiObjects();
    if (!m_graphConnected)
    {
        connect(document, &Framework::VevoSettings::loaded, this, &Model::resetUiObjects);
        m_graphConnected = true;
    }
}

void Model::setupUiObjects()
{
    if (!m_controlRows.isEmpty())
    {
        qDebug() << "Already setup ui object";
        return;
    }
    for (const Framework::Parameter* parameter : parameters())
        new TavrinControlParameter(parameter->id(), this);
    for (const QString& id : {positionXId, positionYId, positionZId})
        new TransformControlParameter(id, this);
    for (const Framework::SourceAttributes::Attribute& attribute : Framework::SourceAttributes::attributes())
        new SourceParameter(this, attribute.id, this);

    const Framework::VevoSettings* document = m_vevoSettings;
    if (!isOtherUserModel())
    {
        const QList<Framework::Motion*> motions = Framework::Model::motions();
        for (int i = 0; i < motions.size(); ++i)
        {
            Framework::Motion* motion = motions[i];
            new MotionAction(motion, this);
            const QString key = motion->relativePath();
            const QString event = document != nullptr ? document->motionEvent(key) : QString();
            motion->setEventName(event.isEmpty() ? QStringLiteral("Normal") : event, QString());
            if (document == nullptr)
                continue;
            if (const auto fade = document->motionFadeIn(key))
                motion->setFadeIn(*fade);
            if (const auto fade = document->motionFadeOut(key))
                motion->setFadeOut(*fade);
            motion->setOverridingPhysics(document->motionOverridingPhysics(key));
        }
        const QList<Framework::Expression*> expressions = Framework::Model::expressions();
        for (int i = 0; i < expressions.size(); ++i)
        {
            Framework::Expression* expression = expressions[i];
            new ExpressionAction(expression, this);
            if (document == nullptr)
                continue;
            if (const auto fade = document->expressionFadeIn(expression->relativePath()))
                expression->setFadeIn(*fade);
            if (const auto fade = document->expressionFadeOut(expression->relativePath()))
                expression->setFadeOut(*fade);
        }
    }
    new ClearMotionAction(this);
    new StopMotionAction(this);
    new ClearExpressionAction(this);

    m_controlRows = findChildren<ControlParameter*>(QString(), Qt::FindDirectChildrenOnly);
    m_controlRowsById.clear();
    // The first row of an id is the one a search finds.
    for (ControlParameter* row : std::as_const(m_controlRows))
    {
        if (!m_controlRowsById.contains(row->id()))
            m_controlRowsById.insert(row->id(), row);
    }
    m_sourceRows = findChildren<SourceParameter*>(QString(), Qt::FindDirectChildrenOnly);
    collectActions();
    m_physicsControlRows.clear();
    if (const Framework::Physics* physics = this->physics())
    {
        for (const QString& id : physics->outputIds())
        {
            if (ControlParameter* row = controlParameter(id, ControlParameter::ModelParameter))
                m_physicsControlRows.append(row);
        }
    }
    Q_EMIT motionCountChanged();
    Q_EMIT expressionCountChanged();
}

void Model::resetUiObjects()
{
    // Editors that still hold the old rows see them go on the next turn of the event loop.
    const auto release = [](QObject* object)
    {
        object->setParent(nullptr);
        object->deleteLater();
    };
    for (ControlParameter* row : std::as_const(m_controlRows))
        release(row);
    for (SourceParameter* row : std::as_const(m_sourceRows))
        release(row);
    for (Action* action : std::as_const(m_actions))
        release(action);
    m_controlRows.clear();
    m_controlRowsById.clear();
    m_sourceRows.clear();
    m_actions.clear();
    m_motions.clear();
    m_expressions.clear();
    setupUiObjects();
}

QList<ControlParameter*> Model::controlParameters() const
{
    return findChildren<ControlParameter*>();
}

ControlParameter* Model::controlParameter(const QString& id, ControlParameter::ParameterType type) const
{
    const auto ofType = [type](ControlParameter* row) -> ControlParameter*
    {
        switch (type)
        {
        case ControlParameter::ModelParameter:
            return qobject_cast<TavrinControlParameter*>(row);
        case ControlParameter::Transform:
            return qobject_cast<TransformControlParameter*>(row);
        case ControlParameter::Any:
            return row;
        }
        return nullptr;
    };
    // The editors' lists ask for every row on every read: the rows made with the model are
    // found by id at once, anything else by the search below.
    if (ControlParameter* row = ofType(m_controlRowsById.value(id)))
        return row;
    for (ControlParameter* row : findChildren<ControlParameter*>())
    {
        if (row->id() == id && ofType(row) != nullptr)
            return row;
    }
    return nullptr;
}

bool Model::hasVantorParameter(const QString& id) const
{
    return controlParameter(id, ControlParameter::ModelParameter) != nullptr;
}

QList<ControlParameter*> Model::relatedControlParameters(const QString& sourceId) const
{
    QList<ControlParameter*> rows;
    for (const QString& id : vevoSettings()->relatedControlIds(sourceId))
    {
        const bool transform = id.startsWith(u'<');
        if (ControlParameter* row = controlParameter(id, transform ? ControlParameter::Transform
                                                                   : ControlParameter::ModelParameter))
            rows.append(row);
        else if (!transform)
            qWarning() << "Invalid parameter! src:" << sourceId << ",ctrl:" << id
                       << ",size:" << m_controlRows.size();
    }
    return rows;
}

void Model::createSourceParameter(const QString& id)
{
    m_sourceRows.append(new SourceParameter(this, id, this));
}

SourceParameter* Model::sourceParameter(const QString& id) const
{
    // The editors ask at every value report: the model's own list, not a search of its children
    // by name.
    const auto found = std::find_if(m_sourceRows.cbegin(), m_sourceRows.cend(),
                                    [&id](const SourceParameter* row) { return row->objectName() == id; });
    return found != m_sourceRows.cend() ? *found : nullptr;
}

// ---- Pushed values --------------------------------------------------------------------------

void Model::pushTrackingValues(const QString& key, const Framework::SourceParameters& values,
                               const TrackingOptions& options)
{
    const qint64 ms = duration_cast<milliseconds>(options.time.time_since_epoch()).count();
    Framework::SourceParametersEstimator::Input& input = m_estimator.inputs[key];
    input.push(ms, values, options.weight);
    input.correctionDurationOverride = options.correctionDuration;
}

void Model::pushTrackingValues(const QString& key, const Framework::SourceParameters& values)
{
    pushTrackingValues(key, values, TrackingOptions());
}

void Model::setPluginSourceValues(const QHash<QString, float>& values)
{
    m_pluginSourceBuffer.push(Framework::SourceParameters(values), Framework::TrackingClock::now());
}

void Model::setPluginControlValues(const QHash<QString, float>& values)
{
    m_pluginControlBuffer.push(Framework::SourceParameters(values), Framework::TrackingClock::now());
}

void Model::setTemporaryControlParameterValue(const QString& id, float value)
{
    m_temporaryControlBuffer.push(Framework::SourceParameters{{id, value}}, Framework::TrackingClock::now());
}

void Model::setDirectTavrinParameterValues(const std::vector<float>& values,
                                           Framework::TrackingClock::TimePoint time)
{
    m_remoteParameterBuffer.push(toList(values), time);
}

void Model::setDirectTavrinOpacities(const std::vector<float>& values,
                                     Framework::TrackingClock::TimePoint time)
{
    m_remoteOpacityBuffer.push(toList(values), time);
}

// ---- Frame update ---------------------------------------------------------------------------

void Model::update(steady_clock::time_point now, system_clock::time_point wallNow)
{
    if (m_lastUpdateTime == steady_clock::time_point{})
        m_lastUpdateTime = now;
    const nanoseconds dt = now - m_lastUpdateTime;
    Settings* settings = this->settings();

    if (m_updateMode == UpdateMode::Local)
        updateLocal(duration_cast<milliseconds>(wallNow.time_since_epoch()).count(),
                    duration_cast<milliseconds>(dt), settings);
    else if (m_updateMode == UpdateMode::Remote)
        updateRemote();

    // Values set straight onto the parameters win over the mapping; the editor's last.
    applyDirectControlValues(m_pluginControlBuffer.get());
    applyDirectControlValues(m_scriptComponent.controlValues());
    applyDirectControlValues(m_temporaryControlBuffer.get());

    // Without settings there is no physics rate, and the model stays where it is.
    if (settings != nullptr)
        Framework::Model::update(dt, static_cast<float>(settings->physicsFps()));
    refreshRows(now);
    m_lastUpdateTime = now;
    if (m_updateMode == UpdateMode::Remote)
        return;

    Framework::Physics* physics = this->physics();
    if (physics != nullptr && dt != nanoseconds(0))
        physics->setWind(physics->wind() * (1.0f - devPhysicsWindDecay));
}

void Model::updateLocal(qint64 tMs, milliseconds dt, Settings* settings)
{
    Framework::SourceParameters values = m_estimator.predict(tMs);
    if (settings != nullptr && settings->autoBlinkEnabled())
        m_autoBlinker.update(values, tMs);
    // A plug-in's overwriting values last while it sends them again: once one lapses, its id has
    // back what lay beneath it, or leaves the values when only the plug-in gave it.
    const Framework::SourceParameters plugin = m_pluginSourceBuffer.get();
    m_pluginOverlay.begin(plugin, {&m_scriptTrackingValues, &m_sourceValues});
    m_pluginOverlay.beneath(values, SourceValueOverlay::Tracked);
    m_pluginOverlay.beneath(values, SourceValueOverlay::Final);
    values.insert(plugin);
    // Scripts see the tracked values as they came; their own edits count for this frame only.
    m_scriptTrackingValues.insert(values);
    m_scriptComponent.updateTrackingEvent(m_scriptTrackingValues);
    const Framework::SourceParameters edited = m_scriptComponent.takeEditedValues();
    m_pluginOverlay.beneath(edited, SourceValueOverlay::Final);
    values.insert(edited);
    m_scriptComponent.updateBuffer();
    m_sourceValues.insert(values);
    Q_EMIT sourceValuesChanged(m_sourceValues);
    if (m_vevoSettings != nullptr)
        applyMappedControlValues(m_vevoSettings->update(dt, m_sourceValues));
}

void Model::updateRemote()
{
    // Only a peer's receiver feeds the buffers with what the peer sends.
    if (trackingType() != AbstractTrackingSource::CollaborationNetwork)
        return;
    const QList<float> values = m_remoteParameterBuffer.get();
    const QList<Framework::Parameter*> parameters = this->parameters();
    for (qsizetype i = 0; i < values.size() && i < parameters.size(); ++i)
    {
        if (parameters[i] != nullptr)
            parameters[i]->setBaseValue(values[i]);
    }
    if (const QList<float> m = m_remoteMatrixBuffer.get(); m.size() == 16)
    {
        QMatrix4x4 matrix;
        std::copy(m.cbegin(), m.cend(), matrix.data());
        setCollaborationMatrix(matrix);
    }
    const QList<float> opacities = m_remoteOpacityBuffer.get();
    const QList<Framework::Part*> parts = this->parts();
    if (opacities.size() == parts.size())
    {
        for (qsizetype i = 0; i < parts.size(); ++i)
            parts[i]->setOverrideOpacity(opacities[i]);
    }
}

void Model::refreshRows(steady_clock::time_point now)
{
    // Editors follow the values about 30 times a second, whatever the frame rate.
    if (m_sourceRows.isEmpty() || m_lastRowRefreshTime >= now - milliseconds(33))
        return;
    for (SourceParameter* row : std::as_const(m_sourceRows))
        Q_EMIT row->valueChanged(row->value());
    for (ControlParameter* row : std::as_const(m_controlRows))
        Q_EMIT row->valueChanged(row->value());
    m_lastRowRefreshTime = now;
}

void Model::applyMappedControlValues(const QHash<QString, float>& controls)
{
    // Mapped values are shares of each parameter's range.
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
    {
        if (Framework::Parameter* parameter = this->parameter(it.key()))
            parameter->setBaseValue(it.value() * (parameter->max() - parameter->min()) + parameter->min());
    }
    // The position controls run from -1 to 1 across the share.
    if (const auto x = controls.constFind(positionXId); x != controls.cend())
        setPositionXParameter(2.0f * x.value() - 1.0f);
    if (const auto y = controls.constFind(positionYId); y != controls.cend())
        setPositionYParameter(2.0f * y.value() - 1.0f);
    if (const auto z = controls.constFind(positionZId); z != controls.cend())
        setPositionZParameter(2.0f * z.value() - 1.0f);
}

void Model::applyDirectControlValues(const Framework::SourceParameters& controls)
{
    if (controls.isEmpty())
        return;
    const QHash<QString, float> values = controls.values();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        if (Framework::Parameter* parameter = this->parameter(it.key()))
            parameter->setBaseValue(it.value());
    }
    if (const auto x = values.constFind(positionXId); x != values.cend())
        setPositionXParameter(x.value());
    if (const auto y = values.constFind(positionYId); y != values.cend())
        setPositionYParameter(y.value());
    if (const auto z = values.constFind(positionZId); z != values.cend())
        setPositionZParameter(z.value());
}

void Model::clearLastUpdatedTime()
{
    m_lastUpdateTime = {};
}

void Model::setUpdateMode(UpdateMode mode)
{
    m_updateMode = mode;
}

ExpressionAction* Model::expression(int index) const
{
    return index >= 0 && index < m_expressions.size() ? m_expressions[index] : nullptr;
}

MotionAction* Model::motion(int index) const
{
    return index >= 0 && index < m_motions.size() ? m_motions[index] : nullptr;
}

QList<int> Model::activeExpressionIndices() const
{
    QList<int> indices;
    for (const ExpressionAction* action : m_expressions)
    {
        if (action->active())
            indices.append(action->index());
    }
    return indices;
}

QList<Ini::Motion> Model::motionRecords() const
{
    QList<Ini::Motion> records;
    for (const MotionAction* action : m_motions)
        records.append({action->index(), action->eventName(), action->running()});
    return records;
}

QList<int> Model::runningLoopIndices() const
{
    QList<int> indices;
    for (const MotionAction* action : m_motions)
    {
        if (action->running() && action->eventName() == QLatin1String("Loop"))
            indices.append(action->index());
    }
    return indices;
}

void Model::applyActions(const QList<int>& expressionIndices, const QList<int>& motionIndices)
{
    for (int index : expressionIndices)
    {
        if (ExpressionAction* action = expression(index))
            action->setActive(true);
    }
    for (int index : motionIndices)
    {
        if (MotionAction* action = motion(index))
            action->start();
    }
}

// ---- Action settings ------------------------------------------------------------------------

Framework::VevoSettings* Model::vevoSettingsOrNull() const
{
    return m_vevoSettings;
}

HotkeysManager* Model::hotkeysManager() const
{
    return m_scene != nullptr ? m_scene->hotkeysManager() : nullptr;
}

namespace
{

// The record's value, or the fallback when the document or the record is missing.
template <typename T, typename Has, typename Get>
T readRecord(const Framework::VevoSettings* document, const QString& key, Has has, Get get, T fallback)
{
    return document != nullptr && (document->*has)(key) ? (document->*get)(key) : fallback;
}

} // namespace

#define VEVO_ACTION_SETTING(Kind, KindUpper, Name, Type, Fallback)                                           \
    Type Model::Kind##Name(const QString& key) const                                                         \
    {                                                                                                        \
        return readRecord<Type>(m_vevoSettings, key, &Framework::VevoSettings::has##KindUpper##Property,     \
                                &Framework::VevoSettings::Kind##Name, Fallback);                             \
    }

#define VEVO_ACTION_SETTER(Kind, KindUpper, Name, Type)                                                      \
    void Model::set##KindUpper##Name(const QString& key, Type value)                                         \
    {                                                                                                        \
        Framework::VevoSettings* document = vevoSettings();                                                  \
        if (!document->has##KindUpper##Property(key))                                                        \
            document->add##KindUpper##Property(key);                                                         \
        document->set##KindUpper##Name(key, value);                                                          \
    }

VEVO_ACTION_SETTING(motion, Motion, Name, QString, QString())
VEVO_ACTION_SETTING(motion, Motion, Hotkey, QKeyCombination, QKeyCombination(Qt::Key_unknown))
VEVO_ACTION_SETTING(motion, Motion, HotkeyBackground, bool, true)
VEVO_ACTION_SETTING(motion, Motion, HotkeyToggle, bool, true)
VEVO_ACTION_SETTING(expression, Expression, Name, QString, QString())
VEVO_ACTION_SETTING(expression, Expression, Hotkey, QKeyCombination, QKeyCombination(Qt::Key_unknown))
VEVO_ACTION_SETTING(expression, Expression, HotkeyBackground, bool, true)
VEVO_ACTION_SETTING(expression, Expression, HotkeyToggle, bool, true)
VEVO_ACTION_SETTING(expression, Expression, FadeIn, std::optional<milliseconds>, std::nullopt)
VEVO_ACTION_SETTING(expression, Expression, FadeOut, std::optional<milliseconds>, std::nullopt)

VEVO_ACTION_SETTER(motion, Motion, Name, const QString&)
VEVO_ACTION_SETTER(motion, Motion, Hotkey, QKeyCombination)
VEVO_ACTION_SETTER(motion, Motion, HotkeyBackground, bool)
VEVO_ACTION_SETTER(motion, Motion, HotkeyToggle, bool)
VEVO_ACTION_SETTER(motion, Motion, Event, const QString&)
VEVO_ACTION_SETTER(motion, Motion, FadeIn, milliseconds)
VEVO_ACTION_SETTER(motion, Motion, FadeOut, milliseconds)
VEVO_ACTION_SETTER(motion, Motion, OverridingPhysics, bool)
VEVO_ACTION_SETTER(expression, Expression, Name, const QString&)
VEVO_ACTION_SETTER(expression, Expression, Hotkey, QKeyCombination)
VEVO_ACTION_SETTER(expression, Expression, HotkeyBackground, bool)
VEVO_ACTION_SETTER(expression, Expression, HotkeyToggle, bool)
VEVO_ACTION_SETTER(expression, Expression, FadeIn, milliseconds)
VEVO_ACTION_SETTER(expression, Expression, FadeOut, milliseconds)

#undef VEVO_ACTION_SETTING
#undef VEVO_ACTION_SETTER

void Model::collectActions()
{
    m_actions = findChildren<Action*>(QString(), Qt::FindDirectChildrenOnly);
    m_motions = findChildren<MotionAction*>(QString(), Qt::FindDirectChildrenOnly);
    m_expressions = findChildren<ExpressionAction*>(QString(), Qt::FindDirectChildrenOnly);
}

ClearMotionAction* Model::clearMotionAct() const
{
    return findChild<ClearMotionAction*>();
}

StopMotionAction* Model::stopMotionAct() const
{
    return findChild<StopMotionAction*>();
}

ClearExpressionAction* Model::clearExpressionAct() const
{
    return findChild<ClearExpressionAction*>();
}

namespace
{

Framework::Motion* motionAt(const Framework::Model& model, int index)
{
    if (index < 0)
        throw std::logic_error("Invalid motion index!!");
    return index < model.motionCount() ? model.motion(index) : nullptr;
}

// Whether the file lies inside the folder: whole path components, so a sibling folder whose
// name begins with the folder's is outside.
bool isInsideFolder(const QString& path, const QString& folder)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath()) + u'/';
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

// The file's bytes, once they hold a JSON object: the framework takes broken motion and
// expression files with a warning, and nothing should come into the model from one.
QByteArray readJsonFile(const QString& path, const char* openFailure, const char* invalid)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        qWarning() << "Failed to open file" << path;
        throw std::runtime_error(openFailure);
    }
    QByteArray bytes = file.readAll();
    if (!QJsonDocument::fromJson(bytes).isObject())
        throw std::runtime_error(invalid);
    return bytes;
}

} // namespace

bool Model::startMotion(int index)
{
    Framework::Motion* motion = motionAt(*this, index);
    return motion != nullptr && motion->start();
}

bool Model::stopMotion(int index)
{
    Framework::Motion* motion = motionAt(*this, index);
    if (motion == nullptr)
        return false;
    motion->stop();
    return true;
}

bool Model::resetAllExpression()
{
    Framework::Model::resetAllExpression();
    return true;
}

namespace
{

struct FileTexts
{
    const char* exists;
    const char* openFailure;
    const char* invalid;
    const char* loadFailure;
    const char* copyFailure;
};

// The action of a file already in the model, or a new one for a file that loads. The file is
// loaded before it is copied, so a file that does not load leaves the folder untouched.
template <typename Act, typename Object>
Act* takeFile(Model& model, const QString& path, const QString& target, const QList<Act*>& existing,
              const FileTexts& texts, const std::function<Object*(const QString&, const QByteArray&)>& add,
              const std::function<void()>& remove, const std::function<void()>& record)
{
    // Before any copy: a file of the same name already in the model keeps its contents.
    for (Act* action : existing)
    {
        if (action->path() == target)
        {
            qDebug() << texts.exists << target;
            return action;
        }
    }
    const QByteArray bytes = readJsonFile(path, texts.openFailure, texts.invalid);
    Object* object = add(QDir(model.homeDir()).relativeFilePath(target), bytes);
    if (object == nullptr)
        throw std::runtime_error(texts.loadFailure);
    if (path != target && !Framework::copyFileOverwrite(path, target))
    {
        remove();
        throw std::runtime_error(texts.copyFailure);
    }
    record();
    return new Act(object, &model);
}

} // namespace

MotionAction* Model::addMotion(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw std::logic_error("Invalid motion!!");
    const QString target = QDir(homeDir()).filePath(QFileInfo(path).fileName());
    const QString relativePath = QDir(homeDir()).relativeFilePath(target);
    const qsizetype before = m_motions.size();
    MotionAction* action = takeFile<MotionAction, Framework::Motion>(
        *this, path, target, m_motions,
        {"This motion already exists!", "Failed to open motion file!!", "Invalid motion file!!",
         "Failed to load motion file!!", "Failed to copy motion file!"},
        [&](const QString& key, const QByteArray& bytes)
        { return Framework::Model::addMotion(target, key, bytes); },
        [&] { Framework::Model::removeMotion(target); },
        [&]
        {
            if (m_vevoSettings != nullptr && !m_vevoSettings->hasMotionProperty(relativePath))
            {
                m_vevoSettings->addMotionProperty(relativePath);
                m_vevoSettings->setMotionName(relativePath, QFileInfo(relativePath).baseName());
            }
        });
    collectActions();
    if (m_motions.size() != before)
    {
        Q_EMIT motionAdded(path, target);
        Q_EMIT motionCountChanged();
    }
    return action;
}

ExpressionAction* Model::addExpression(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw std::logic_error("Invalid expression!!");
    const QString target =
        isInsideFolder(path, homeDir()) ? path : QDir(homeDir()).filePath(QFileInfo(path).fileName());
    const QString relativePath = QDir(homeDir()).relativeFilePath(target);
    const qsizetype before = m_expressions.size();
    ExpressionAction* action = takeFile<ExpressionAction, Framework::Expression>(
        *this, path, target, m_expressions,
        {"This expression already exists!", "Failed to open expression file!!", "Invalid expression file!!",
         "Failed to load expression file!!", "Failed to copy exp file!"},
        [&](const QString& key, const QByteArray& bytes)
        { return Framework::Model::addExpression(target, key, bytes); },
        [&] { Framework::Model::removeExpression(target); },
        [&]
        {
            if (m_vevoSettings != nullptr && !m_vevoSettings->hasExpressionProperty(relativePath))
            {
                m_vevoSettings->addExpressionProperty(relativePath);
                m_vevoSettings->setExpressionName(relativePath, QFileInfo(relativePath).baseName());
            }
        });
    collectActions();
    if (m_expressions.size() != before)
    {
        Q_EMIT expressionAdded(path, target);
        Q_EMIT expressionCountChanged();
    }
    return action;
}

namespace
{

// Asked before the framework object goes, while the actions still know their path.
template <typename Act> QList<Act*> actionsOf(const QList<Act*>& actions, const QString& path)
{
    QList<Act*> matching;
    for (Act* action : actions)
    {
        if (action->path() == path)
            matching.append(action);
    }
    return matching;
}

template <typename Act> void releaseLater(const QList<Act*>& actions)
{
    for (Act* action : actions)
    {
        action->setParent(nullptr);
        action->deleteLater();
    }
}

} // namespace

bool Model::removeMotion(const QString& path)
{
    const Framework::Motion* motion = findMotionFromPath(path);
    if (motion == nullptr)
        return false;
    const QString relativePath = motion->relativePath();
    const auto actions = actionsOf(m_motions, path);
    if (!Framework::Model::removeMotion(path))
        return false;
    releaseLater(actions);
    collectActions();
    if (m_vevoSettings != nullptr && m_vevoSettings->hasMotionProperty(relativePath))
        m_vevoSettings->removeMotionProperty(relativePath);
    Q_EMIT motionCountChanged();
    return true;
}

bool Model::removeExpression(const QString& path)
{
    const Framework::Expression* expression = findExpressionFromPath(path);
    if (expression == nullptr)
        return false;
    const QString relativePath = expression->relativePath();
    const auto actions = actionsOf(m_expressions, path);
    if (!Framework::Model::removeExpression(path))
        return false;
    releaseLater(actions);
    collectActions();
    if (m_vevoSettings != nullptr && m_vevoSettings->hasExpressionProperty(relativePath))
        m_vevoSettings->removeExpressionProperty(relativePath);
    Q_EMIT expressionCountChanged();
    return true;
}

namespace
{

// Every hotkey action of the model bound to the combination, in tree order.
QList<HotkeyAction*> boundActions(const Model& model, QKeyCombination combination)
{
    QList<HotkeyAction*> bound;
    for (HotkeyAction* action : model.findChildren<HotkeyAction*>())
    {
        if (action->hotkey()->keyCombination() == combination)
            bound.append(action);
    }
    return bound;
}

bool isUnknownKey(QKeyCombination combination)
{
    return combination == QKeyCombination(Qt::Key_unknown);
}

} // namespace

void Model::triggerActions(QKeyCombination combination)
{
    if (isUnknownKey(combination))
    {
        qWarning() << "trigger action with unknown key!";
        return;
    }
    for (HotkeyAction* action : boundActions(*this, combination))
        action->trigger();
}

void Model::activateActions(QKeyCombination combination)
{
    if (isUnknownKey(combination))
    {
        qWarning() << "activate hotkey trigger with unknown key!";
        return;
    }
    for (HotkeyAction* action : boundActions(*this, combination))
        Q_EMIT action->activated();
}

void Model::deactivateActions(QKeyCombination combination)
{
    if (isUnknownKey(combination))
    {
        qWarning() << "deactivate hotkey trigger with unknown key!";
        return;
    }
    for (HotkeyAction* action : boundActions(*this, combination))
        Q_EMIT action->deactivated();
}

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

QUrl Model::iconUrl() const
{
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

// ---- Tracking set-up ------------------------------------------------------------------------

VevoCore* Model::core() const
{
    return m_scene != nullptr ? m_scene->core() : nullptr;
}

void Model::createOwnSources()
{
    VevoCore* core = this->core();
    m_handsSource = new HandsAnalyzerSource(settings(), this);
    if (core != nullptr)
        m_handsSource->setAnalyzer(core->currentHandsAnalyzer());
    connect(m_handsSource, &AbstractTrackingSource::parametersChanged, this, &Model::pushHandsValues);
    connect(m_handsSource, &AbstractTrackingSource::errorOccurred, this,
            [this](const QString& message)
            {
                clearHandTrackingSource();
                Q_EMIT sourceErrorOccured(message);
            });

    m_mocopiSource = new MocopiSource(core, this);
    connect(m_mocopiSource, &MocopiSource::addressChanged, this,
            [this] { Q_EMIT mocopiAddressChanged(mocopiAddress()); });
    connect(m_mocopiSource, &AbstractTrackingSource::parametersChanged, this,
            [this](const Framework::SourceParameters& values)
            {
                const Settings* settings = this->settings();
                TrackingOptions options;
                options.weight = settings != nullptr ? settings->mocopiWeight() : 1.0f;
                options.correctionDuration = 50;
                pushTrackingValues(QStringLiteral("Mocopi%1").arg(mocopiAddress()), values, options);
            });

    if (LipSyncManager* lipSync = core != nullptr ? core->lipSyncManager() : nullptr)
    {
        connect(lipSync, &LipSyncManager::sourceParametersChanged, this, &Model::pushLipSyncValues);
        connect(lipSync, &LipSyncManager::scaleChanged, this,
                [this](float scale)
                {
                    if (Framework::MotionSync* sync = motionSync())
                        sync->setScale(scale);
                });
        connect(lipSync, &LipSyncManager::audioBufferChanged, this, &Model::feedMotionSync);
    }
}

AbstractTrackingSource::Type Model::trackingType() const
{
    return m_trackingSource != nullptr ? m_trackingSource->type() : AbstractTrackingSource::None;
}

void Model::setTrackingSource(AbstractTrackingSource* source)
{
    if (AbstractTrackingSource* old = m_trackingSource)
    {
        // The old source may be the sender of the signal that replaces it.
        disconnect(old, nullptr, this, nullptr);
        old->deleteLater();
    }
    m_trackingSource = source;
}

void Model::dropTrackingSource(bool announce)
{
    setTrackingSource(nullptr);
    qInfo() << "Clear face tracking source";
    if (announce)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::None);
}

void Model::clearTrackingSource()
{
    if (m_trackingSource == nullptr || m_otherUserModel)
        return;
    dropTrackingSource(true);
}

FaceAnalyzerSource* Model::faceSource() const
{
    const AbstractTrackingSource::Type type = trackingType();
    if (type != AbstractTrackingSource::WebCamera && type != AbstractTrackingSource::Video)
        return nullptr;
    return qobject_cast<FaceAnalyzerSource*>(m_trackingSource.data());
}

FaceAnalyzerSource* Model::faceSourceFor(std::function<QString()> key)
{
    if (FaceAnalyzerSource* present = faceSource())
        return present;
    auto* source = new FaceAnalyzerSource(settings(), this);
    if (VevoCore* core = this->core())
        source->setAnalyzer(core->currentFaceAnalyzer());
    connect(source, &AbstractTrackingSource::parametersChanged, this,
            [this, key = std::move(key)](const Framework::SourceParameters& values)
            { pushTrackingValues(key(), values); });
    connect(source, &AbstractTrackingSource::errorOccurred, this,
            [this](const QString& message)
            {
                clearTrackingSource();
                Q_EMIT sourceErrorOccured(message);
            });
    setTrackingSource(source);
    return source;
}

QString Model::cameraDeviceId() const
{
    const FaceAnalyzerSource* source = faceSource();
    return source != nullptr ? source->cameraDeviceId() : QString();
}

QString Model::videoFile() const
{
    const FaceAnalyzerSource* source = faceSource();
    return source != nullptr ? source->videoFile() : QString();
}

void Model::setCameraDeviceId(const QString& id)
{
    setFaceInput(id, false);
}

void Model::setVideoFile(const QString& path)
{
    setFaceInput(path, true);
}

void Model::setFaceInput(const QString& input, bool video)
{
    if (input == (video ? videoFile() : cameraDeviceId()))
        return;
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    const AbstractTrackingSource::Type before = trackingType();
    const bool fresh = faceSource() == nullptr;
    // A source keeps the key it was made with, also when it later follows the other input.
    FaceAnalyzerSource* source =
        video ? faceSourceFor([input] { return QStringLiteral("Video%1").arg(input); })
              : faceSourceFor([this] { return QStringLiteral("Face%1").arg(cameraDeviceId()); });
    if (fresh && video)
    {
        connect(source, &AbstractTrackingSource::finished, this,
                [this, input]
                {
                    qDebug() << "Video file tracking finished:" << input;
                    clearTrackingSource();
                });
    }
    if (!(video ? source->setVideoFile(input) : source->setCameraDeviceId(input)))
    {
        qWarning() << (video ? "Failed to set video file" : "Failed to set camera device id") << input;
        dropTrackingSource(before != AbstractTrackingSource::None);
        return;
    }
    qInfo() << (video ? "Set face tracking source: Video File" : "Set face tracking device: Webcam") << input;
    const AbstractTrackingSource::Type type =
        video ? AbstractTrackingSource::Video : AbstractTrackingSource::WebCamera;
    if (before != type)
        Q_EMIT trackingTypeChanged(type);
    if (video)
        Q_EMIT videoFileChanged(input);
    else
        Q_EMIT cameraDeviceIdChanged(input);
}

void Model::resetTrackingPlugin()
{
    FaceAnalyzerSource* source = faceSource();
    VevoCore* core = this->core();
    if (source != nullptr && core != nullptr)
        source->setAnalyzer(core->currentFaceAnalyzer());
}

MobileReceiveSource* Model::newMobileSource()
{
    auto* source = new MobileReceiveSource(core(), this);
    connect(source, &AbstractTrackingSource::parametersChanged, this,
            [this](const Framework::SourceParameters& values)
            { pushTrackingValues(QStringLiteral("Mobile%1").arg(mobileUserId()), values); });
    connect(source, &AbstractTrackingSource::errorOccurred, this,
            [this](const QString& message)
            {
                clearTrackingSource();
                Q_EMIT sourceErrorOccured(message);
            });
    connect(source, &MobileReceiveSource::keyClicked, this, &Model::triggerActions);
    connect(source, &MobileReceiveSource::keyPressed, this, &Model::activateActions);
    connect(source, &MobileReceiveSource::keyReleased, this, &Model::deactivateActions);
    return source;
}

QString Model::mobileUserId() const
{
    const auto* source = qobject_cast<const MobileReceiveSource*>(m_trackingSource.data());
    return source != nullptr ? source->address() : QString();
}

bool Model::isMobileWaiting() const
{
    const auto* source = qobject_cast<const MobileReceiveSource*>(m_trackingSource.data());
    return source != nullptr && source->isWaiting();
}

void Model::setMobileWaiting()
{
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    const AbstractTrackingSource::Type before = trackingType();
    MobileReceiveSource* source = newMobileSource();
    source->setWaiting(true);
    connect(source, &MobileReceiveSource::connected, this,
            [this]
            {
                qInfo() << "Set face tracking device: Mobile wait" << mobileUserId();
                Q_EMIT mobileUserIdChanged(mobileUserId());
            });
    setTrackingSource(source);
    qInfo() << "Set face tracking device: Mobile waiting";
    if (before != AbstractTrackingSource::MobileNetwork)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::MobileNetwork);
    Q_EMIT mobileUserIdChanged(QString());
}

void Model::setMobileUserId(const QString& id)
{
    if (id == mobileUserId())
        return;
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    const AbstractTrackingSource::Type before = trackingType();
    MobileReceiveSource* source = newMobileSource();
    source->setAddress(id);
    setTrackingSource(source);
    qInfo() << "Set face tracking device: Mobile" << id;
    if (before != AbstractTrackingSource::MobileNetwork)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::MobileNetwork);
    Q_EMIT mobileUserIdChanged(id);
}

int Model::collaborationUserNo() const
{
    const auto* source = qobject_cast<const CollaborationReceiveSource*>(m_trackingSource.data());
    return source != nullptr ? source->userNo() : -1;
}

void Model::setCollaborationUserNo(int userNo)
{
    if (userNo == collaborationUserNo())
        return;
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    const AbstractTrackingSource::Type before = trackingType();
    auto* source = new CollaborationReceiveSource(this, userNo, this);
    connect(source, &CollaborationReceiveSource::enabledChanged, this,
            [this](bool enabled)
            {
                if (enabled)
                    return;
                qDebug() << "collab sync user disconnected";
                if (!m_otherUserModel)
                    clearTrackingSource();
            });
    connect(source, &CollaborationReceiveSource::requestRemoveCollaborationItems, this,
            &Model::requestRemoveCollaborationItems);
    setTrackingSource(source);
    qInfo() << "Set face tracking device: Collaboration" << userNo;
    if (before != AbstractTrackingSource::CollaborationNetwork)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::CollaborationNetwork);
    Q_EMIT collaborationUserNoChanged(userNo);
}

void Model::setHandTrackingDeviceId(const QString& id)
{
    if (isTrackingSourceLocked() && !id.isEmpty())
    {
        qDebug() << "Hand Tracking Device Locked";
        return;
    }
    if (m_handsSource == nullptr)
        return;
    const bool before = isUsingHandTracking();
    if (m_handsSource->setCameraDeviceId(id) != before)
        Q_EMIT isUsingHandTrackingChanged(isUsingHandTracking());
    qInfo() << "Set hand tracking device:" << id;
    Q_EMIT handTrackingDeviceIdChanged(handTrackingDeviceId());
}

void Model::clearHandTrackingSource()
{
    setHandTrackingDeviceId(QString());
}

bool Model::isUsingHandTracking() const
{
    return m_handsSource != nullptr && m_handsSource->isValid();
}

QString Model::handTrackingDeviceId() const
{
    return isUsingHandTracking() ? m_handsSource->cameraDeviceId() : QString();
}

void Model::setMocopiAddress(const QString& address)
{
    if (isTrackingSourceLocked() && !address.isEmpty())
    {
        qDebug() << "Mocopi Device Locked";
        return;
    }
    if (m_mocopiSource != nullptr)
        m_mocopiSource->setAddress(address);
}

void Model::setMocopiWaiting()
{
    if (m_mocopiSource != nullptr)
        m_mocopiSource->setWaiting(true);
}

QString Model::mocopiAddress() const
{
    return m_mocopiSource != nullptr ? m_mocopiSource->address() : QString();
}

bool Model::isMocopiWaiting() const
{
    return m_mocopiSource != nullptr && m_mocopiSource->waiting();
}

void Model::setTrackingParent(Model* parent)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_trackingParentConnections))
        disconnect(connection);
    m_trackingParentConnections.clear();
    if (parent == nullptr || parent == this)
        return;
    m_trackingParentConnections = {
        connect(parent, &Model::trackingTypeChanged, this,
                [this](AbstractTrackingSource::Type type)
                {
                    // A video file or a peer is the parent's own.
                    if (type != AbstractTrackingSource::WebCamera &&
                        type != AbstractTrackingSource::MobileNetwork)
                        clearTrackingSource();
                }),
        connect(parent, &Model::cameraDeviceIdChanged, this, &Model::setCameraDeviceId),
        connect(parent, &Model::mobileUserIdChanged, this, &Model::setMobileUserId),
        connect(parent, &Model::handTrackingDeviceIdChanged, this, &Model::setHandTrackingDeviceId),
        connect(parent, &Model::mocopiAddressChanged, this, &Model::setMocopiAddress),
    };
    switch (parent->trackingType())
    {
    case AbstractTrackingSource::WebCamera:
        setCameraDeviceId(parent->cameraDeviceId());
        break;
    case AbstractTrackingSource::MobileNetwork:
        setMobileUserId(parent->mobileUserId());
        break;
    default:
        clearTrackingSource();
        break;
    }
    if (parent->isUsingHandTracking())
        setHandTrackingDeviceId(parent->handTrackingDeviceId());
    setMocopiAddress(parent->mocopiAddress());
}

bool Model::motionSyncEnabled() const
{
    return m_vevoSettings != nullptr && m_vevoSettings->motionSyncEnabled() && collaborationUserNo() == -1;
}

void Model::setMotionSyncEnabled(bool enabled)
{
    if (motionSync() == nullptr)
    {
        qWarning() << "Failed to set motion sync! No motion sync!";
        return;
    }
    if (m_vevoSettings != nullptr)
        m_vevoSettings->setMotionSyncEnabled(enabled);
}

void Model::feedMotionSync(const QByteArray& buffer)
{
    Framework::MotionSync* sync = motionSync();
    const VevoCore* core = m_scene != nullptr ? m_scene->core() : nullptr;
    const LipSyncManager* lipSync = core != nullptr ? core->lipSyncManager() : nullptr;
    if (m_updateMode == UpdateMode::Remote || sync == nullptr || lipSync == nullptr)
        return;
    // Below the microphone's threshold the motion sync hears nothing, so the mouth rests.
    const bool enable = motionSyncEnabled() && lipSync->volumePreview() > lipSync->threshold();
    sync->setEnabled(enable);
    if (!enable)
    {
        sync->clearAudioBuffer();
        return;
    }
    const QAudioFormat format = lipSync->audioFormat();
    if (format.channelCount() == 1 && format.sampleFormat() == QAudioFormat::Float)
    {
        sync->setAudioBuffer(buffer, format.sampleRate());
        return;
    }
    // The motion sync takes mono floats: the first channel of each whole frame, normalised.
    const int frameBytes = format.bytesPerFrame();
    const int frames = frameBytes > 0 ? format.framesForBytes(int(buffer.size())) : 0;
    QByteArray samples(qsizetype(frames) * qsizetype(sizeof(float)), Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
    {
        const float value = format.normalizedSampleValue(buffer.constData() + qsizetype(i) * frameBytes);
        std::memcpy(samples.data() + qsizetype(i) * qsizetype(sizeof(float)), &value, sizeof(float));
    }
    sync->setAudioBuffer(samples, format.sampleRate());
}

float Model::lipSyncSampleWeight(const Framework::SourceParameters& values)
{
    float sum = 0.0f;
    for (const char* vowel :
         {"LipSyncMouthA", "LipSyncMouthI", "LipSyncMouthU", "LipSyncMouthE", "LipSyncMouthO"})
        sum += values.value(QLatin1String(vowel));
    return std::pow(10.0f, std::clamp(2.0f * sum - 1.0f, -1.0f, 1.0f));
}

void Model::pushLipSyncValues(const Framework::SourceParameters& values)
{
    // A model that follows a peer takes the peer's mouth.
    if (!lipSyncEnabled())
        return;
    const VevoCore* core = m_scene != nullptr ? m_scene->core() : nullptr;
    const LipSyncManager* lipSync = core != nullptr ? core->lipSyncManager() : nullptr;
    const QString device = lipSync != nullptr ? QString::fromUtf8(lipSync->inputDeviceId()) : QString();
    TrackingOptions options;
    options.weight = lipSyncSampleWeight(values);
    options.correctionDuration = 50;
    pushTrackingValues(QStringLiteral("Microphone%1").arg(device), values, options);
}

void Model::pushHandsValues(const Framework::SourceParameters& values)
{
    struct Group
    {
        const char* name;
        const char* found;
        Framework::SourceParameters values;
    };
    Group groups[] = {{"HandLeft", "HandLeftFound", {}},
                      {"HandRight", "HandRightFound", {}},
                      {"HandBoth", "HandBothFound", {}}};
    const QHash<QString, float> all = values.values();
    for (auto it = all.begin(); it != all.end(); ++it)
    {
        const QString group = Framework::SourceAttributes::attribute(it.key()).group;
        for (Group& g : groups)
        {
            if (group == QLatin1String(g.name))
                g.values.insert(it.key(), it.value());
        }
    }
    const QString key = QStringLiteral("Hands%1").arg(handTrackingDeviceId());
    for (const Group& g : groups)
    {
        TrackingOptions options;
        options.weight = std::max(0.1f, g.values.value(QLatin1String(g.found)));
        pushTrackingValues(key, g.values, options);
    }
}

void Model::setLipSyncEnabled(bool enabled)
{
    if (enabled == m_lipSyncEnabled)
        return;
    m_lipSyncEnabled = enabled;
    Q_EMIT lipSyncEnabledChanged(enabled);
}

// ---- Collaboration --------------------------------------------------------------------------

namespace
{

bool isFinite(const QMatrix4x4& m)
{
    return std::all_of(m.constData(), m.constData() + 16, [](float v) { return std::isfinite(v); });
}

// A peer's placement that can stand for a model: real numbers, invertible, since every later
// placement is measured against it, and invertible in the model's plane too, where a matrix that
// turns the plane edge-on would leave nothing to see.
bool isPlacement(const QMatrix4x4& m)
{
    bool invertible = false;
    const QMatrix4x4 inverse = m.inverted(&invertible);
    const double flat = double(m(0, 0)) * double(m(1, 1)) - double(m(0, 1)) * double(m(1, 0));
    return invertible && flat != 0.0 && isFinite(m) && isFinite(inverse);
}

// The user-control transform that makes the whole local matrix come out as target.
Framework::Transform2D userControlFor(const QMatrix4x4& target, const QMatrix4x4& local,
                                      const QMatrix4x4& userControl)
{
    return Framework::Transform2D::fromMatrix(target * local.inverted() * userControl);
}

// A transform that shows the model: a flat placement of real numbers that does not shrink it to
// a point (a scale of 0 leaves no ratio of the view's axes, and hit tests and wind turn NaN).
bool showsModel(const Framework::Transform2D& t)
{
    return t.scale > 0.0f && std::isfinite(t.scale) && std::isfinite(t.rotation.radians()) &&
           std::isfinite(t.translation.x()) && std::isfinite(t.translation.y());
}

} // namespace

void Model::initCollaborationMatrix(QMatrix4x4 matrix)
{
    // The peer's depth is its own.
    matrix(2, 3) = 0.0f;
    if (!isPlacement(matrix))
    {
        qWarning() << "Invalid collaboration matrix!!" << matrix;
        return;
    }
    m_collaborationMatrix = matrix;
}

void Model::setCollaborationModel(int userNo, QMatrix4x4 matrix)
{
    initCollaborationMatrix(matrix);
    if (Framework::Physics* physics = this->physics())
        physics->setEnabled(false);
    m_permanentCollaborationUserNo = userNo;
    setCollaborationUserNo(userNo);
    setUpdateMode(UpdateMode::Remote);
    m_otherUserModel = true;
    setEventEnabled(false);
    // A peer's motions and expressions are the peer's to play.
    resetUiObjects();
}

void Model::setCollaborationMatrix(QMatrix4x4 matrix)
{
    // The peer's depth is its own.
    matrix(2, 3) = 0.0f;
    // A matrix that would collapse the model or holds no numbers moves nothing: the model keeps
    // its last good placement, and the next good matrix is measured from it. The stored matrix is
    // always a placement, so its inverse is sound.
    if (!isPlacement(matrix))
        return;
    const QMatrix4x4 target = localMatrix() * m_collaborationMatrix.inverted() * matrix;
    const Framework::Transform2D placed =
        userControlFor(target, localMatrix(), userControlTransform().matrix());
    if (!showsModel(placed))
        return;
    // Stored before the move, so that the peer's items, which follow the move at once, read the
    // new placement together with the new local matrix.
    m_collaborationMatrix = matrix;
    userControlTransform().set(placed, 0.0f, QEasingCurve::Linear);
}

void Model::setCollaborationMatrix(const QMatrix4x4& matrix, Framework::TrackingClock::TimePoint time)
{
    m_remoteMatrixBuffer.push(QList<float>(matrix.constData(), matrix.constData() + 16), time);
}

// ---- Placement and items --------------------------------------------------------------------

void Model::setMatrix(const QMatrix4x4& matrix)
{
    userControlTransform().set(userControlFor(matrix, localMatrix(), userControlTransform().matrix()), 0.0f,
                               QEasingCurve::Linear);
}

void Model::resetUserControlTransform(const QMatrix4x4& reference)
{
    const auto [transform, scale] = Framework::Transform2D::fromScaledMatrix(reference);
    Q_UNUSED(transform);
    const QMatrix4x4 neutral = Framework::Transform2D().scaledMatrix(scale);
    userControlTransform().set(Framework::Transform2D::fromMatrix(reference.inverted() * neutral), 0.0f,
                               QEasingCurve::Linear);
}

// ---- Live settings files --------------------------------------------------------------------

void Model::importVevoSettings(const QUrl& url)
{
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
    // The old file stays whole until the new text is complete on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("Failed to open vevo.json file!!");
    if (file.write(json) != json.size() || !file.commit())
        throw std::runtime_error("Failed to write vevo.json file!!");
    document->clearEdited();
    qInfo() << "Saved vevo.json to:" << path;
    Q_EMIT vevoJsonSaved();
}

void Model::exportVevoSettings()
{
    const Framework::VevoSettings* document = vevoSettings();
    const QString path = document->path().isEmpty() ? document->defaultVevoJsonPath() : document->path();
    exportVevoSettings(QUrl::fromLocalFile(path));
}

void Model::pasteVevoSettings(const QByteArray& json)
{
    Framework::VevoSettings* document = vevoSettings();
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
        const bool tracking =
            mergeConnections(merged, pasted->parameter->trackingConnections, *this, "tracking");
        const bool automation =
            mergeConnections(merged, pasted->parameter->automationConnections, *this, "automation");
        if (tracking || automation)
            document->setParameterSettings(merged);
    }
    document->setPhysicsWeightWhole(pasted->physicsWeight.whole);
    if (pasted->physicsWeight.values.size() == current->physicsWeight.values.size())
        document->setPhysicsWeight(pasted->physicsWeight.values);
    Q_EMIT vevoJsonLoaded();
}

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

void Model::setPhysicsWeight(const QString& parameterId, float weight)
{
    Framework::Physics* physics = this->physics();
    Framework::Parameter* parameter = this->parameter(parameterId);
    if (physics == nullptr || parameter == nullptr)
    {
        qWarning() << "Failed to set physics weight! No physics!";
        return;
    }
    parameter->setPhysicsWeight(weight);
    vevoSettings()->setPhysicsWeight(physics->exportWeightValues());
}

void Model::setPhysicsWeight(float weight)
{
    if (Framework::Physics* physics = this->physics())
        physics->setWeight(weight);
    vevoSettings()->setPhysicsWeightWhole(weight);
}

void Model::setPhysicsEnabled(bool enabled)
{
    if (Framework::Physics* physics = this->physics())
        physics->setEnabled(enabled);
}

QVector2D Model::gravityFor(bool followsRotation, double angle)
{
    if (!followsRotation)
        return QVector2D(0.0f, -1.0f);
    return QVector2D(float(-std::sin(angle)), float(-std::abs(std::cos(angle))));
}

QVector2D Model::movementWind(const Framework::Transform2D& previous, const Framework::Transform2D& current)
{
    const float zoom = current.scale / previous.scale - 1.0f;
    const float turn = (current.rotation - previous.rotation).zeroNormalized().degrees() / 100.0f;
    return (current.translation - previous.translation) + QVector2D(1.0f, 1.0f) * zoom +
           QVector2D(1.0f, 1.0f) * turn;
}

std::optional<QVector2D> Model::breezeWind(qint64 utcMs, float direction, float strength)
{
    const qint64 k = utcMs / 2000;
    const double f = double(utcMs % 1000) / 1000.0;
    const float a = float(std::sin(double(k)));
    const float b = float(std::sin(double(k - 1)));
    const float c = float(0.38 * std::sin(2.0 * M_PI * f) + 0.62 * double(a) - double(direction));
    if (!(std::abs(a - b) < 0.92f) || !(strength > 0.0f))
        return std::nullopt;
    return QVector2D(0.5f * c * strength / 10.0f, 0.0f);
}

void Model::connectPhysicsReactions()
{
    if (physics() == nullptr)
        return;
    if (Settings* s = settings())
        connect(s, &Settings::physicsGravityChanged, this, &Model::followGravity, Qt::UniqueConnection);
    connect(this, &Framework::Model::worldMatrixChanged, this, &Model::windFromMovement,
            Qt::UniqueConnection);
    connect(this, &Framework::Model::modelTimeChanged, this, &Model::blowBreeze, Qt::UniqueConnection);
}

void Model::followGravity(bool on)
{
    Framework::Physics* physics = this->physics();
    if (physics == nullptr)
        return;
    double angle = 0.0;
    if (on)
    {
        const QLineF mapped = userControlTransform().matrix().toTransform().map(QLineF(0.0, 0.0, 1.0, 0.0));
        angle = qDegreesToRadians(mapped.angle());
    }
    physics->setGravity(gravityFor(on, angle));
}

void Model::windFromMovement()
{
    Framework::Physics* physics = this->physics();
    const Settings* s = settings();
    if (physics == nullptr || s == nullptr)
        return;
    const Framework::Transform2D current = Framework::Transform2D::fromScaledMatrix(mvpMatrix()).first;
    if (s->physicsGravity())
    {
        const float r = current.rotation.radians();
        physics->setGravity(QVector2D(std::sin(r), -std::abs(std::cos(r))));
    }
    if (s->physicsWind())
        physics->addWind(movementWind(m_lastWorldTransform, current));
    m_lastWorldTransform = current;
}

void Model::blowBreeze()
{
    Framework::Physics* physics = this->physics();
    const Settings* s = settings();
    if (physics == nullptr || s == nullptr || !s->windEnabled())
        return;
    const auto wind = breezeWind(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch(), s->windDirection(),
                                 s->windStrength());
    if (wind)
        physics->addWind(*wind);
}

} // namespace Tavrin::Selvo::Vevo
