#include "scene/model.hpp"

#include "scene/expression_action.hpp"
#include "scene/item.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/scene/items.hpp>
#include <framework/script/script_model.hpp>

#include <QDebug>
#include <QDir>
#include <QEasingCurve>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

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

// The share of the physics wind that is left after each frame that moves the model on.
constexpr float windDecay = 0.1f;

Ex::ModelLoadError loadError(const QString& path, Ex::FileError error, Ex::FileType type,
                             const std::string& message)
{
    Ex::ModelLoadError result;
    result.add(path.toStdString(), error, type, message);
    return result;
}

} // namespace

Model::Model(Scene* scene, bool isItem, QObject* parent)
    : Framework::Model(parent), m_scene(scene), m_isItem(isItem)
{
    // Items hang on models of either kind through the model's controller.
    new Framework::ItemController(this);
}

Model::~Model() = default;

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
    QString path = url.toLocalFile();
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
        return install(manager->load(path, nullptr), false);
    }
    catch (const std::exception& e)
    {
        // An archive that cannot be read at all.
        return loadError(path, Ex::FileError::LoadFailed, Ex::FileType::ModelJson, e.what());
    }
}

std::optional<Model::LoadError> Model::load(const QByteArray& data)
{
    Framework::ModelLoadManager* manager = loadManager();
    if (manager == nullptr)
        return loadError({}, Ex::FileError::LoadFailed, Ex::FileType::ModelJson, "No model loader!");
    try
    {
        return install(manager->load(data, nullptr), true);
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
    // Scripts reach the model through its script object, found among its children by type.
    new Framework::ScriptModel(this);
    if (!bytes && !m_isItem && document->modelName().isEmpty())
    {
        qDebug() << "Auto model name" << baseFileName();
        document->setModelName(baseFileName());
        document->clearEdited();
    }
    buildActions();
    firstPose();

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

void Model::buildActions()
{
    const QList<Framework::Expression*> expressions = Framework::Model::expressions();
    for (int i = 0; i < expressions.size(); ++i)
        m_expressions.append(new ExpressionAction(expressions[i], i, this));
    const QList<Framework::Motion*> motions = Framework::Model::motions();
    for (int i = 0; i < motions.size(); ++i)
        m_motions.append(new MotionAction(motions[i], i, this));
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
    auto* settings = findChild<Framework::VevoSettings*>(QString(), Qt::FindDirectChildrenOnly);
    if (settings == nullptr)
        throw std::runtime_error("Null live settings!!");
    return settings;
}

Settings* Model::settings() const
{
    return m_scene != nullptr ? m_scene->settings() : nullptr;
}

void Model::update(steady_clock::time_point now, system_clock::time_point wallNow)
{
    if (m_lastUpdateTime == steady_clock::time_point{})
        m_lastUpdateTime = now;
    const nanoseconds dt = now - m_lastUpdateTime;
    Settings* settings = this->settings();

    if (m_updateMode == UpdateMode::Local)
    {
        const qint64 tMs = duration_cast<milliseconds>(wallNow.time_since_epoch()).count();
        Framework::SourceParameters values = m_estimator.predict(tMs);
        if (settings != nullptr && settings->autoBlinkEnabled())
            m_autoBlinker.update(values, tMs);
        m_sourceValues.insert(values);
        if (auto* document = findChild<Framework::VevoSettings*>(QString(), Qt::FindDirectChildrenOnly))
            applyMappedControlValues(document->update(duration_cast<milliseconds>(dt), m_sourceValues));
    }

    // Without settings there is no physics rate, and the model stays where it is.
    if (settings != nullptr)
        Framework::Model::update(dt, static_cast<float>(settings->physicsFps()));
    m_lastUpdateTime = now;
    if (m_updateMode == UpdateMode::Remote)
        return;

    Framework::Physics* physics = this->physics();
    if (physics != nullptr && dt != nanoseconds(0))
        physics->setWind(physics->wind() * (1.0f - windDecay));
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
    if (const auto x = controls.constFind(QStringLiteral("<X>")); x != controls.cend())
        setPositionXParameter(2.0f * x.value() - 1.0f);
    if (const auto y = controls.constFind(QStringLiteral("<Y>")); y != controls.cend())
        setPositionYParameter(2.0f * y.value() - 1.0f);
    if (const auto z = controls.constFind(QStringLiteral("<Z>")); z != controls.cend())
        setPositionZParameter(2.0f * z.value() - 1.0f);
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

// ---- Tracking set-up ------------------------------------------------------------------------

void Model::setTrackingType(AbstractTrackingSource::Type type)
{
    if (type == m_trackingType)
        return;
    m_trackingType = type;
    Q_EMIT trackingTypeChanged(type);
}

void Model::setTrackingLocked(bool locked)
{
    m_trackingLocked = locked;
}

void Model::setMobileWaiting()
{
    if (m_trackingLocked)
    {
        qWarning() << "Tracking Locked";
        return;
    }
    // The phone takes the place of the camera.
    m_cameraDeviceId.clear();
    setTrackingType(AbstractTrackingSource::MobileNetwork);
}

void Model::setCameraDeviceId(const QString& id)
{
    if (id == m_cameraDeviceId)
        return;
    if (m_trackingLocked)
    {
        qWarning() << "Tracking Locked";
        return;
    }
    m_cameraDeviceId = id;
    setTrackingType(id.isEmpty() ? AbstractTrackingSource::None : AbstractTrackingSource::WebCamera);
}

void Model::setHandTrackingDeviceId(const QString& id)
{
    if (m_trackingLocked && !id.isEmpty())
    {
        qDebug() << "Hand Tracking Device Locked";
        return;
    }
    qInfo() << "Set hand tracking device:" << id;
    m_handTrackingDeviceId = id;
}

void Model::setMocopiWaiting()
{
    m_mocopiWaiting = true;
}

void Model::setLipSyncEnabled(bool enabled)
{
    if (enabled == m_lipSyncEnabled)
        return;
    m_lipSyncEnabled = enabled;
    Q_EMIT lipSyncEnabledChanged(enabled);
}

// ---- Collaboration --------------------------------------------------------------------------

void Model::setCollaborationModel(int userNo, QMatrix4x4 matrix)
{
    m_collaborationMatrix = matrix;
    if (Framework::Physics* physics = this->physics())
        physics->setEnabled(false);
    m_collaborationUserNo = userNo;
    setUpdateMode(UpdateMode::Remote);
    setEventEnabled(false);
    setTrackingType(AbstractTrackingSource::CollaborationNetwork);
}

// ---- Placement and items --------------------------------------------------------------------

void Model::setMatrix(const QMatrix4x4& matrix)
{
    // The user-control part that makes the whole local matrix come out as asked.
    const QMatrix4x4 target = matrix * localMatrix().inverted() * userControlTransform().matrix();
    userControlTransform().set(Framework::Transform2D::fromMatrix(target), 0.0f, QEasingCurve::Linear);
}

bool Model::attach(Item* item, const QString& drawableId, const std::array<int, 3>& index,
                   const QVector3D& weight, const QVector3D& controlWeight, const QVector2D& attachPosition,
                   const QVector3D& rotationCenter)
{
    if (item == nullptr)
        return false;
    Framework::ItemAttachTarget target;
    target.model = this;
    target.drawable = drawable(drawableId);
    target.triangle = index;
    target.weight = weight;
    target.controlWeight = controlWeight;
    target.attachPosition = attachPosition;
    if (target.drawable.isNull())
    {
        qWarning() << "Failed to attach: no drawable" << drawableId << "in model" << name();
        return false;
    }
    item->setRotationCenter(rotationCenter);
    // The behaviour refuses, with its own warning, values that do not fit the drawable.
    Framework::ItemHelper::attach(target, item->sceneObject());
    return isAttached(item);
}

bool Model::isAttached(const Item* item) const
{
    if (item == nullptr)
        return false;
    const Framework::ItemController* controller =
        findChild<Framework::ItemController*>(QString(), Qt::FindDirectChildrenOnly);
    return controller != nullptr && controller->contains(item->sceneObject());
}

void Model::detachAllItems()
{
    auto* controller = findChild<Framework::ItemController*>(QString(), Qt::FindDirectChildrenOnly);
    if (controller == nullptr)
        return;
    for (const Framework::SceneObject& object : controller->itemChildren())
        Framework::ItemHelper::detach(this, object);
}

} // namespace Tavrin::Selvo::Vevo
