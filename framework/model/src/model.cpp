#include "framework/model/model.hpp"

#include "model_pipeline.hpp"

#include "framework/pipeline/vevo_settings.hpp"

#include "element_text.hpp"
#include "framework/loading/url_paths.hpp"
#include "framework/model/expression.hpp"
#include "framework/model/motion.hpp"
#include "framework/model/motion_sync.hpp"
#include "framework/model/offscreen.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"
#include "framework/model/physics.hpp"
#include "framework/model/pose.hpp"
#include "sdk_input.hpp"

#include <VantorFramework.hpp>
#include <vantor_user_model.hpp>

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace Ex = Vantor::Framework::Ex;
using Vantor::Framework::VantorFramework;
using Vantor::Framework::VantorMoc;

// ---- ModelTransform ---------------------------------------------------------------------

ModelTransform::ModelTransform(QObject* parent)
{
    setParent(parent);
}

QMatrix4x4 ModelTransform::matrix(float alignHeightScale) const
{
    QMatrix4x4 m = InterpolatedTransform2D::matrix();
    m.scale(alignHeightScale);
    m.scale(m_scaleX, m_scaleY);
    m.scale(m_positionZ * 0.5f + 1.0f);
    m.translate(m_positionX, m_positionY, m_renderPositionZ);
    return m;
}

// ---- Icon -------------------------------------------------------------------------------

Icon::Icon(QObject* parent) : QObject(parent) {}

void Icon::setBytes(QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return;
    const QImage image = reader.read();
    if (!image.isNull())
        m_image = image;
}

bool Icon::isValid() const
{
    return !m_image.isNull();
}

QImage Icon::image() const
{
    return m_image;
}

// ---- Free functions ---------------------------------------------------------------------

QByteArray encodeDecodeJson(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Indented);
}

QVector2D mapPoint(const QMatrix4x4& matrix, const QVector2D& point)
{
    return matrix.map(QVector3D(point, 0.0f)).toVector2D();
}

std::u8string toU8String(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                         static_cast<std::size_t>(utf8.size()));
}

// ---- Model ------------------------------------------------------------------------------

namespace
{

// The user model requires a started SDK and asserts it: the check must come first.
void requireStartedFramework()
{
    if (!VantorFramework::IsStarted())
        throw std::logic_error("Failed to create selvo model! SelvoFramework not initialized!");
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

void warnMissing(const char* text, const QString& path)
{
    qWarning().noquote() << text << path;
}

} // namespace

struct Model::Impl
{
    Ex::VantorUserModelEx userModel;
    QUrl modelJsonUrl;
    QList<QByteArray> textures;
    QList<Parameter*> parameters;
    QList<Part*> parts;
    QList<Drawable*> drawables;
    QList<Offscreen*> offscreens;
    QList<Motion*> motions;
    QList<Expression*> expressions;
    QHash<QString, int> parameterIndex;
    QHash<QString, int> partIndex;
    QHash<QString, int> drawableIndex;
    bool eventEnabled = false;
    ModelTransform transform;
    int drawOrder = 1;
    LayerOption interlayerOption;
    LayerOption wrapOption;
    std::unique_ptr<ModelRendererDelegate> rendererDelegate;
    RandomSource random;
    // Time below a millisecond that the model time has not taken yet.
    std::chrono::nanoseconds remainder{0};
};

Model::Model(QObject* parent) : QObject(parent), d((requireStartedFramework(), std::make_unique<Impl>()))
{
    setObjectName(QStringLiteral("Tavrin Model"));
    Detail::installModelLookupForSettings();
    auto* settings = new VevoSettings(this);
    connect(settings, &VevoSettings::documentChanged, this,
            [this](const VevoSettingsDocument& document) { applyDocument(document); });
    connect(&d->transform, &InterpolatedTransform2D::matrixChanged, this,
            [this](const QMatrix4x4&) { Q_EMIT localMatrixChanged(localMatrix()); });
}

Model::~Model()
{
    // The children hold the user model (motions and expressions lease its store entries): they
    // go before it, and the user model then deletes the SDK model and moc.
    d->rendererDelegate.reset();
    // Not removals: the lists go first, so that the checks of destroyed motions stay quiet.
    d->parameters.clear();
    d->parts.clear();
    d->drawables.clear();
    d->offscreens.clear();
    d->motions.clear();
    d->expressions.clear();
    const QObjectList children = this->children();
    for (QObject* child : children)
        delete child;
}

QString Model::name() const
{
    const VevoSettings* settings = findChild<VevoSettings*>();
    if (settings == nullptr)
        return {};
    const QString modelName = settings->modelName();
    return modelName.isEmpty() ? settings->itemName() : modelName;
}

QUrl Model::iconUrl() const
{
    return {};
}

void Model::userMotionEvent(const QString&) {}

ModelId Model::id() const
{
    return m_id.id();
}

namespace
{

// Why a PNG texture would never become a picture, empty when nothing says so yet: a header that
// states more pixels than the image reader allocates is refused at every decode, and the model
// would draw nothing without a word.
QString refusedTextureReason(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // A header that cannot be read is left to the decode, which says so for itself.
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && qint64(size.width()) * size.height() * 4 > limit)
        return QStringLiteral("The picture of %1 x %2 pixels is larger than a texture may be (%3 MiB)")
            .arg(size.width())
            .arg(size.height())
            .arg(QImageReader::allocationLimit());
    return {};
}

} // namespace

std::optional<Ex::ModelLoadError> Model::setModelFiles(const ModelFiles& files)
{
    Ex::VantorUserModelEx& user = d->userModel;
    d->modelJsonUrl = files.modelJsonUrl;
    user.modelSetting = files.setting;
    const Ex::ModelSetting& setting = user.modelSetting;

    auto* settings = findChild<VevoSettings*>();
    settings->setDocument(files.vevoSettings);
    settings->setPath(files.vevoJsonUrl.toLocalFile());
    user.homeDirectory = files.home.toStdString();

    const auto fail =
        [](const std::string& path, Ex::FileError error, Ex::FileType type, const std::string& message)
    {
        Ex::ModelLoadError loadError;
        loadError.add(path, error, type, message);
        return std::optional<Ex::ModelLoadError>(std::move(loadError));
    };

    const QByteArray moc = files.findEntry(fromStd(setting.moc));
    if (moc.isEmpty())
        return fail(setting.moc, Ex::FileError::Empty, Ex::FileType::Moc, "Failed to load moc! Empty file.");
    switch (setMoc(moc))
    {
    case 0:
        break;
    case 1:
        return fail(setting.moc, Ex::FileError::InvalidMoc, Ex::FileType::Moc, {});
    case 2:
        return fail(setting.moc, Ex::FileError::InvalidMoc, Ex::FileType::Moc, "Null model.");
    case 3:
        return fail(setting.moc, Ex::FileError::InvalidMocVersion, Ex::FileType::Moc,
                    std::string("current ") + Ex::mocVersionDescription(VantorMoc::GetLatestMocVersion()));
    case 4:
        return fail(setting.moc, Ex::FileError::InvalidMoc, Ex::FileType::Moc, "inconsistent moc");
    default:
        return fail(setting.moc, Ex::FileError::NotImpl, Ex::FileType::Moc, "Unknown error.");
    }

    for (const std::string& texture : setting.textures)
    {
        const QByteArray bytes = files.findEntry(fromStd(texture));
        if (bytes.isEmpty())
            return fail(texture, Ex::FileError::Empty, Ex::FileType::Texture, {});
        if (!addTexturePng(bytes))
            throw std::runtime_error("Failed to load texture! Unexpected format.");
        if (const QString refused = refusedTextureReason(bytes); !refused.isEmpty())
            return fail(texture, Ex::FileError::InvalidTexture, Ex::FileType::Texture, refused.toStdString());
    }

    // Optional files: missing or broken, each is a warning and the load goes on.
    if (setting.physics)
    {
        const QString path = fromStd(*setting.physics);
        const QByteArray bytes = files.findEntry(path);
        if (bytes.isEmpty())
            warnMissing("Failed to load physics! No file.", path);
        else
        {
            const QByteArray json = encodeDecodeJson(bytes);
            if (json.isEmpty())
                warnMissing("Failed to load physics! Invalid file.", path);
            else
                (new Physics(&user, this))->load(json);
        }
    }
    if (setting.pose)
    {
        const QString path = fromStd(*setting.pose);
        const QByteArray bytes = files.findEntry(path);
        if (bytes.isEmpty())
            warnMissing("Failed to load pose! No file.", path);
        else
            (new Pose(&user, this))->load(bytes);
    }
    if (setting.displayInfo)
    {
        const QString path = fromStd(*setting.displayInfo);
        const QByteArray bytes = files.findEntry(path);
        if (bytes.isEmpty())
            warnMissing("Failed to load display info! No file.", path);
        else
        {
            auto* displayInfo = new DisplayInfo(&user, this);
            try
            {
                displayInfo->load(encodeDecodeJson(bytes));
            }
            catch (const std::exception& e)
            {
                qWarning().noquote() << "Failed to load display info!" << e.what() << path;
                delete displayInfo;
            }
        }
    }
    if (setting.userData)
    {
        const QString path = fromStd(*setting.userData);
        const QByteArray bytes = files.findEntry(path);
        if (bytes.isEmpty())
            warnMissing("Failed to load user data! No file.", path);
        else if (const auto problem = user.installUserData(viewOf(bytes), path.toStdString()))
            qWarning().noquote() << fromStd(problem->detail) << path;
    }

    int index = 0;
    for (const Ex::ModelSetting::Motion& entry : setting.motions)
    {
        const QString relative = fromStd(entry.file);
        const QByteArray bytes = files.findEntry(relative);
        if (bytes.isEmpty())
            warnMissing("Failed to load motion! No file.", relative);
        else
        {
            const QString path = files.home + relative;
            Motion* motion = addMotion(path, index, relative);
            motion->load(bytes, path);
            motion->setEventName(QStringLiteral("Normal"), QString());
            installMotionEvents(path);
        }
        ++index;
    }
    for (const MotionProperty& record : files.vevoSettings.motions)
    {
        if (record.fileKey == MotionProperty::clearKey || record.fileKey == MotionProperty::stopKey ||
            hasMotion(record.fileKey))
            continue;
        const QByteArray bytes = files.findEntry(record.fileKey);
        if (bytes.isEmpty())
            warnMissing("Failed to load motion! No file.", record.fileKey);
        else
            addMotion(files.home + record.fileKey, record.fileKey, bytes);
    }

    index = 0;
    for (const Ex::ModelSetting::Expression& entry : setting.expressions)
    {
        const QString relative = fromStd(entry.file);
        const QByteArray bytes = files.findEntry(relative);
        if (bytes.isEmpty())
            warnMissing("Failed to load expression! No file.", relative);
        else
        {
            const QString path = files.home + relative;
            addExpression(path, index, relative)->load(bytes, path);
        }
        ++index;
    }
    for (const ExpressionProperty& record : files.vevoSettings.expressions)
    {
        if (record.fileKey == ExpressionProperty::clearKey || hasExpression(record.fileKey))
            continue;
        const QByteArray bytes = files.findEntry(record.fileKey);
        if (bytes.isEmpty())
            warnMissing("Failed to load expression! No file.", record.fileKey);
        else
            addExpression(files.home + record.fileKey, record.fileKey, bytes);
    }

    if (setting.motionSync)
    {
        const QString path = fromStd(*setting.motionSync);
        const QByteArray bytes = files.findEntry(path);
        if (bytes.isEmpty())
            warnMissing("Failed to load motionsync! No file.", path);
        else
        {
            const QByteArray json = encodeDecodeJson(bytes);
            if (json.isEmpty())
                warnMissing("Failed to load motionsync! Invalid file.", path);
            else
                (new MotionSync(&user, this))->load(json);
        }
    }

    QString iconPath = files.vevoSettings.model.icon;
    if (iconPath.isEmpty())
        iconPath = files.vevoSettings.item.icon;
    if (iconPath.isEmpty())
    {
        for (auto it = files.entries.keyBegin(); it != files.entries.keyEnd(); ++it)
        {
            if (it->startsWith(QStringLiteral("ico_"), Qt::CaseSensitive))
            {
                iconPath = *it;
                break;
            }
        }
    }
    if (!iconPath.isEmpty())
    {
        QByteArray bytes = files.findEntry(iconPath);
        if (!bytes.isEmpty())
            (new Icon(this))->setBytes(bytes);
    }

    setEventEnabled(true);
    applyDocument(files.vevoSettings);
    return std::nullopt;
}

void Model::applyDocument(const VevoSettingsDocument& document)
{
    for (const MotionProperty& record : document.motions)
    {
        if (Motion* motion = findMotionFromRelativePath(record.fileKey))
            motion->setEventName(record.event, QString());
    }
    Physics* physics = this->physics();
    const std::vector<float>& values = document.physicsWeight.values;
    if (physics != nullptr && !values.empty() && !physics->importWeightValues(values))
        qWarning() << "Failed to import physics weight" << values.size()
                   << physics->exportWeightValues().size();
}

int Model::setMoc(const QByteArray& bytes)
{
    Ex::VantorUserModelEx& user = d->userModel;
    if (bytes.isEmpty() || !fitsSdkReader(bytes))
        return 1;
    const auto size = static_cast<vtrUint32>(bytes.size());
    {
        // The core validates and reads the version only from a 64-byte-aligned image.
        void* aligned = VantorFramework::AllocateAligned(size, 64);
        if (aligned == nullptr)
            return 1;
        std::memcpy(aligned, bytes.constData(), size);
        const bool consistent = VantorMoc::HasMocConsistency(aligned, size);
        const std::uint32_t version = consistent ? 0 : vtrGetMocVersion(aligned, size);
        VantorFramework::DeallocateAligned(aligned);
        if (!consistent)
            return version > VantorMoc::GetLatestMocVersion() ? 3 : 4;
    }

    // A refused moc or model is not kept: the frame update and the accessors then see no moc.
    VantorMoc* moc = VantorMoc::Create(reinterpret_cast<const vtrByte*>(bytes.constData()), size, false);
    if (moc == nullptr)
        return 1;
    if (moc->GetMocVersion() > VantorMoc::GetLatestMocVersion())
    {
        VantorMoc::Delete(moc);
        return 3;
    }
    Vantor::Framework::VantorModel* model = moc->CreateModel();
    if (model == nullptr)
    {
        VantorMoc::Delete(moc);
        return 2;
    }
    user.moc = moc;
    user.model = model;
    model->SetOverrideFlagForModelParameterRepeat(false);
    user.core = std::make_unique<Ex::VantorCoreEx>(model->GetModel());
    user.setupVantorIdMap();

    const auto build = [this, &user](auto& list, auto* index, std::uint64_t count, auto make)
    {
        for (std::uint64_t i = 0; i < count; ++i)
        {
            auto* child = make(i);
            list.append(child);
            connect(child, &QObject::destroyed, this, [&list, child] { list.removeAll(child); });
            if (index != nullptr)
                index->insert(child->id(), static_cast<int>(list.size() - 1));
        }
    };
    build(d->parameters, &d->parameterIndex, user.core->parameters.count,
          [&](std::uint64_t i) { return new Parameter(i, &user, this); });
    build(d->parts, &d->partIndex, user.core->parts.count,
          [&](std::uint64_t i) { return new Part(i, &user, this); });
    build(d->drawables, &d->drawableIndex, user.core->drawables.count,
          [&](std::uint64_t i) { return new Drawable(i, &user, this); });
    build(d->offscreens, static_cast<QHash<QString, int>*>(nullptr), user.core->offscreen.count,
          [&](std::uint64_t i) { return new Offscreen(i, &user, this); });
    return 0;
}

bool Model::addTexturePng(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() != "png")
        return false;
    d->textures.append(bytes);
    return true;
}

void Model::installMotionEvents(const QString& path)
{
    const std::string key = path.toStdString();
    const auto found = d->userModel.motions.find(key);
    if (found == d->userModel.motions.end())
        return;
    found->second.manager.setCallback([this](std::string value)
                                      { userMotionEvent(QString::fromStdString(value)); });
}

namespace
{

// Lists the child; a child destroyed while still listed was not removed through the model.
template <class T> void appendWatched(QObject* model, QList<T*>& list, T* child, const char* complaint)
{
    list.append(child);
    QObject::connect(child, &QObject::destroyed, model,
                     [&list, child, complaint]
                     {
                         if (list.contains(child))
                         {
                             qCritical() << complaint;
                             list.removeAll(child);
                         }
                     });
}

// A half-made child goes again: the caller gets null and nothing stays listed.
template <class T> void dropUnfinished(QList<T*>& list, T* child, const std::exception& e)
{
    qWarning() << e.what();
    if (child != nullptr)
    {
        list.removeAll(child);
        delete child;
    }
}

} // namespace

Motion* Model::addMotion(const QString& path, int index, const QString& relativePath)
{
    auto* motion = new Motion(path, &d->userModel, index, relativePath, this);
    appendWatched(this, d->motions, motion, "Invalid remove motion!");
    return motion;
}

Motion* Model::addMotion(const QString& path, const QString& relativePath, const QByteArray& bytes)
{
    Motion* motion = nullptr;
    try
    {
        motion = addMotion(path, -1, relativePath);
        motion->load(bytes, path);
        motion->setEventName(QStringLiteral("Normal"), QString());
        installMotionEvents(path);
        Q_EMIT motionAdded(motion);
        Q_EMIT motionCountChanged(static_cast<int>(d->motions.size()));
        return motion;
    }
    catch (const std::exception& e)
    {
        dropUnfinished(d->motions, motion, e);
        return nullptr;
    }
}

Expression* Model::addExpression(const QString& path, int index, const QString& relativePath)
{
    auto* expression = new Expression(path, &d->userModel, index, relativePath, this);
    appendWatched(this, d->expressions, expression, "Invalid remove expression!");
    return expression;
}

Expression* Model::addExpression(const QString& path, const QString& relativePath, const QByteArray& bytes)
{
    Expression* expression = nullptr;
    try
    {
        expression = addExpression(path, -1, relativePath);
        expression->load(bytes, path);
        Q_EMIT expressionAdded(expression);
        Q_EMIT expressionCountChanged(static_cast<int>(d->expressions.size()));
        return expression;
    }
    catch (const std::exception& e)
    {
        dropUnfinished(d->expressions, expression, e);
        return nullptr;
    }
}

bool Model::hasMotion(const QString& relativePath) const
{
    return std::any_of(d->motions.begin(), d->motions.end(),
                       [&](const Motion* m) { return m->relativePath() == relativePath; });
}

bool Model::hasExpression(const QString& relativePath) const
{
    return std::any_of(d->expressions.begin(), d->expressions.end(),
                       [&](const Expression* e) { return e->relativePath() == relativePath; });
}

namespace
{

// Takes every element with the path out of the list; the count of those removed.
template <class Element, class Emit>
int removeByPath(QList<Element*>& list, const QString& path, Emit emitRemoved)
{
    int removed = 0;
    const QList<Element*> copy = list;
    for (Element* element : copy)
    {
        if (element->path() != path)
            continue;
        list.removeAll(element);
        element->setParent(nullptr);
        element->deleteLater();
        emitRemoved(static_cast<int>(list.size()));
        ++removed;
    }
    return removed;
}

} // namespace

bool Model::removeMotion(const QString& path)
{
    const int removed = removeByPath(d->motions, path,
                                     [&](int count)
                                     {
                                         Q_EMIT motionRemoved(path);
                                         Q_EMIT motionCountChanged(count);
                                     });
    if (removed > 1)
        qWarning() << "Invalid remove motion!" << removed;
    return removed > 0;
}

bool Model::removeExpression(const QString& path)
{
    const int removed = removeByPath(d->expressions, path,
                                     [&](int count)
                                     {
                                         Q_EMIT expressionRemoved(path);
                                         Q_EMIT expressionCountChanged(count);
                                     });
    if (removed > 1)
        qWarning() << "Invalid remove expression!" << removed;
    return removed > 0;
}

QList<Motion*> Model::eventMotions(const QString& name) const
{
    QList<Motion*> result;
    for (Motion* motion : d->motions)
    {
        if (motion->eventName() == name)
            result.append(motion);
    }
    return result;
}

Motion* Model::findMotionFromRelativePath(const QString& relativePath) const
{
    for (Motion* motion : d->motions)
    {
        if (motion->relativePath() == relativePath)
            return motion;
    }
    return nullptr;
}

void Model::setEventEnabled(bool enabled)
{
    d->eventEnabled = enabled;
}

bool Model::eventEnabled() const
{
    return d->eventEnabled;
}

void Model::setRandomSource(RandomSource source)
{
    d->random = std::move(source);
}

void Model::idleRule()
{
    bool idlePlaying = false;
    bool otherPlaying = false;
    QList<Motion*> playingIdle;
    for (Motion* motion : d->motions)
    {
        if (!motion->isPlaying())
            continue;
        if (motion->eventName() == QLatin1String("Idle"))
        {
            idlePlaying = true;
            playingIdle.append(motion);
        }
        else
            otherPlaying = true;
    }
    if (idlePlaying && otherPlaying)
    {
        for (Motion* motion : playingIdle)
            motion->stop();
        return;
    }
    if (idlePlaying || otherPlaying)
        return;
    // Only motions with motion data: starting one without throws, and this runs in the frame
    // tick, where an exception ends the application.
    QList<Motion*> candidates;
    for (Motion* motion : eventMotions(QStringLiteral("Idle")))
    {
        if (motion->vantorMotion() != nullptr && motion->motionManager() != nullptr)
            candidates.append(motion);
    }
    if (candidates.isEmpty())
        return;
    const int count = static_cast<int>(candidates.size());
    int pick = d->random ? d->random(count) : static_cast<int>(QRandomGenerator::global()->bounded(count));
    pick = std::clamp(pick, 0, count - 1);
    candidates[pick]->startWithPriority(AbstractMotionPriority::Idle);
}

void Model::update(std::chrono::nanoseconds dt, float physicsRate)
{
    Ex::VantorUserModelEx& user = d->userModel;
    if (user.moc == nullptr || user.model == nullptr || !user.core)
        return;
    // Time does not run backwards.
    dt = std::max(dt, std::chrono::nanoseconds(0));
    const float seconds = static_cast<float>(dt.count()) * 1e-9f;
    const std::chrono::nanoseconds carried = d->remainder + dt;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(carried);
    d->remainder = carried - ms;

    Vantor::Framework::VantorModel* model = user.model;
    model->LoadParameters();
    const QList<Parameter*> parameters = d->parameters;
    for (Parameter* parameter : parameters)
    {
        if (parameter->isBaseValueEnabled())
            parameter->setValue(parameter->baseValue());
    }
    if (user.motionSync && user.motionSync->enabled())
        user.motionSync->update(model, ms);
    if (d->eventEnabled)
        idleRule();

    bool motionsRan = false;
    bool physicsOverridden = false;
    for (Motion* motion : d->motions)
    {
        if (motion->update(seconds))
        {
            motionsRan = true;
            physicsOverridden = physicsOverridden || motion->isOverridingPhysics();
        }
    }
    if (motionsRan)
    {
        for (Parameter* parameter : parameters)
        {
            if (parameter->isBaseValueEnabled())
                parameter->setBaseValue(parameter->value());
        }
    }
    const auto physicsStep = [&]
    {
        for (Parameter* parameter : parameters)
        {
            if (parameter->isPrePhysicsValueEnabled())
                parameter->setValue(parameter->prePhysicsValue());
        }
        if (user.physics)
            user.physics->update(model, seconds, physicsRate);
    };
    if (physicsOverridden)
    {
        physicsStep();
        for (Motion* motion : d->motions)
        {
            if (motion->isOverridingPhysics())
                motion->update(0.0f);
        }
    }
    model->SaveParameters();
    for (auto& [key, expression] : user.expressions)
    {
        if (expression.data() != nullptr)
            expression->motionManager().data()->UpdateMotion(model, seconds);
    }
    if (!physicsOverridden)
        physicsStep();
    if (user.pose)
        user.pose->update(model, ms.count());
    for (Part* part : d->parts)
    {
        if (part->isOverrideOpacityEnabled())
            part->setOpacity(part->overrideOpacity());
    }
    for (Parameter* parameter : parameters)
    {
        if (parameter->isOverrideValueEnabled())
            parameter->setValue(parameter->overrideValue());
    }
    model->Update();
    d->transform.update(static_cast<float>(ms.count()));
    user.modelTime += ms.count();
    Q_EMIT modelTimeChanged(std::chrono::milliseconds(user.modelTime));
}

void Model::resetParameters()
{
    for (Parameter* parameter : d->parameters)
    {
        parameter->setBaseValue(parameter->defaultValue());
        parameter->reset();
    }
    if (d->userModel.model != nullptr)
        d->userModel.model->SaveParameters();
}

void Model::resetPose()
{
    if (d->userModel.pose && d->userModel.model != nullptr)
        d->userModel.pose->reset(d->userModel.model);
}

void Model::resetAllExpression()
{
    for (Expression* expression : d->expressions)
        expression->reset();
}

void Model::stopMotion()
{
    for (Motion* motion : d->motions)
    {
        // A motion that was never loaded has no queue to stop (and stop would throw).
        if (motion->motionManager() != nullptr)
            motion->stop();
    }
}

void Model::setRendererDelegate(std::unique_ptr<ModelRendererDelegate> delegate)
{
    d->rendererDelegate = std::move(delegate);
}

ModelRendererDelegate* Model::rendererDelegate() const
{
    return d->rendererDelegate.get();
}

Ex::VantorUserModelEx& Model::userModel()
{
    return d->userModel;
}

const Ex::VantorUserModelEx& Model::userModel() const
{
    return d->userModel;
}

Vantor::Framework::VantorModel* Model::vantorModel() const
{
    return d->userModel.model;
}

Vantor::Framework::VantorMoc* Model::vantorMoc() const
{
    return d->userModel.moc;
}

int Model::mocVersion() const
{
    return d->userModel.moc == nullptr ? 0 : static_cast<int>(d->userModel.moc->GetMocVersion());
}

QString Model::mocVersionDescription() const
{
    return QString::fromUtf8(Ex::mocVersionDescription(static_cast<Ex::MocVersion>(mocVersion())));
}

QUrl Model::modelJsonUrl() const
{
    return d->modelJsonUrl;
}

namespace
{

const Ex::VantorCoreEx* coreOf(const Ex::VantorUserModelEx& user)
{
    return user.core.get();
}

template <class T> T* at(const QList<T*>& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

template <class T> T* byId(const QList<T*>& list, const QHash<QString, int>& index, const QString& id)
{
    const auto found = index.constFind(id);
    if (found == index.constEnd())
        return nullptr;
    // Positions move when an element is deleted from outside; the id still finds it.
    T* element = at(list, *found);
    if (element != nullptr && element->id() == id)
        return element;
    const auto match = std::find_if(list.begin(), list.end(), [&](const T* e) { return e->id() == id; });
    return match == list.end() ? nullptr : *match;
}

} // namespace

QSizeF Model::canvasPixelSize() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? QSizeF() : QSizeF(core->sizeInPixels.x, core->sizeInPixels.y);
}

QSizeF Model::canvasSize() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr || core->pixelsPerUnit == 0.0f)
        return QSizeF();
    return QSizeF(core->sizeInPixels.x / core->pixelsPerUnit, core->sizeInPixels.y / core->pixelsPerUnit);
}

QPointF Model::canvasCenter() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? QPointF() : QPointF(core->originInPixels.x, core->originInPixels.y);
}

float Model::pixelsPerUnit() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0.0f : core->pixelsPerUnit;
}

float Model::alignHeightScale() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr || core->sizeInPixels.y == 0.0f)
        return 1.0f;
    return 2.0f * core->pixelsPerUnit / core->sizeInPixels.y;
}

int Model::vertexCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->drawables.vertexCount());
}

int Model::triangleCount() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr)
        return 0;
    int sum = 0;
    for (std::uint64_t i = 0; i < core->drawables.count; ++i)
        sum += core->drawables.indexCount(i);
    return sum;
}

int Model::parameterCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->parameters.count);
}

int Model::partCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->parts.count);
}

int Model::drawableCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->drawables.count);
}

int Model::offscreenCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->offscreen.count);
}

Parameter* Model::parameter(int index) const
{
    return at(d->parameters, index);
}

Parameter* Model::parameter(const QString& id) const
{
    return byId(d->parameters, d->parameterIndex, id);
}

Parameter* Model::parameter(const Vantor::Framework::VantorId* id) const
{
    const auto& map = d->userModel.parameterIndexByHandle;
    const auto found = map.find(id);
    return found == map.end() ? nullptr : at(d->parameters, found->second);
}

bool Model::hasParameter(const QString& id) const
{
    return parameter(id) != nullptr;
}

Part* Model::part(int index) const
{
    return at(d->parts, index);
}

Part* Model::part(const QString& id) const
{
    return byId(d->parts, d->partIndex, id);
}

Drawable* Model::drawable(int index) const
{
    return at(d->drawables, index);
}

Drawable* Model::drawable(const QString& id) const
{
    return byId(d->drawables, d->drawableIndex, id);
}

Motion* Model::motion(int index) const
{
    return at(d->motions, index);
}

Expression* Model::expression(int index) const
{
    return at(d->expressions, index);
}

QList<Parameter*> Model::parameters() const
{
    return d->parameters;
}

QList<Part*> Model::parts() const
{
    return d->parts;
}

QList<Drawable*> Model::drawables() const
{
    return d->drawables;
}

QList<Offscreen*> Model::offscreens() const
{
    return d->offscreens;
}

QList<Motion*> Model::motions() const
{
    return d->motions;
}

QList<Expression*> Model::expressions() const
{
    return d->expressions;
}

QList<Drawable*> Model::sortedDrawables() const
{
    QList<Drawable*> result = d->drawables;
    std::stable_sort(result.begin(), result.end(),
                     [](const Drawable* a, const Drawable* b)
                     { return a->renderOrder() > b->renderOrder(); });
    return result;
}

Expression* Model::findExpressionFromName(const QString& name) const
{
    for (auto it = d->expressions.crbegin(); it != d->expressions.crend(); ++it)
    {
        if ((*it)->name() == name)
            return *it;
    }
    return nullptr;
}

Expression* Model::findExpressionFromRelativePath(const QString& relativePath) const
{
    for (Expression* expression : d->expressions)
    {
        if (expression->relativePath() == relativePath)
            return expression;
    }
    return nullptr;
}

Expression* Model::findExpressionFromPath(const QString& path) const
{
    for (Expression* expression : d->expressions)
    {
        if (expression->path() == path)
            return expression;
    }
    return nullptr;
}

QImage Model::textureImage(int index) const
{
    if (index < 0 || index >= d->textures.size())
        return {};
    return QImage::fromData(d->textures[index], "PNG");
}

QImage Model::textureImage(const QString& path) const
{
    const std::vector<std::string>& textures = d->userModel.modelSetting.textures;
    const auto found = std::find(textures.begin(), textures.end(), path.toStdString());
    if (found == textures.end())
    {
        qDebug().noquote() << "Invalid Texture ID: " + path;
        throw std::runtime_error("Invalid Texture ID!");
    }
    return textureImage(static_cast<int>(found - textures.begin()));
}

QList<QImage> Model::textureImages() const
{
    QList<QImage> result;
    for (int i = 0; i < d->textures.size(); ++i)
        result.append(textureImage(i));
    return result;
}

QStringList Model::maskIds() const
{
    QStringList result;
    for (const Drawable* drawable : d->drawables)
    {
        for (const Drawable* mask : drawable->masks())
            result.append(mask->id());
    }
    return result;
}

QSet<Drawable::BlendMode> Model::totalBlendMode() const
{
    QSet<Drawable::BlendMode> result;
    for (const Drawable* drawable : d->drawables)
        result.insert(drawable->blendMode());
    return result;
}

Physics* Model::physics() const
{
    return findChild<Physics*>();
}

MotionSync* Model::motionSync() const
{
    return findChild<MotionSync*>();
}

ModelTransform& Model::userControlTransform()
{
    return d->transform;
}

const ModelTransform& Model::userControlTransform() const
{
    return d->transform;
}

QMatrix4x4 Model::localMatrix() const
{
    return d->transform.matrix(alignHeightScale());
}

// ---- Extent, layers and draw order ----------------------------------------------------

int Model::textureCount() const
{
    return static_cast<int>(d->userModel.modelSetting.textures.size());
}

QRectF Model::boundingRect() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr)
        return {};
    const Ex::BoundingRect r = core->drawables.boundingRect();
    return QRectF(r.minX, r.minY, r.width(), r.height());
}

int Model::depth() const
{
    return drawableCount() + offscreenCount();
}

bool Model::isValid() const
{
    return d->userModel.model != nullptr;
}

int Model::drawOrder() const
{
    return d->drawOrder;
}

void Model::setDrawOrder(int order)
{
    if (d->drawOrder == order)
        return;
    d->drawOrder = order;
    Q_EMIT drawOrderChanged(order);
}

LayerOption& Model::interlayerOption()
{
    return d->interlayerOption;
}

void Model::setInterlayerTargetModelId(ModelId id)
{
    if (d->interlayerOption.targetModelId == id)
        return;
    d->interlayerOption.targetModelId = id;
    Q_EMIT interlayerTargetModelIdChanged();
}

void Model::setInterlayerOrder(int order)
{
    if (d->interlayerOption.order == order)
        return;
    d->interlayerOption.order = order;
    Q_EMIT interlayerOrderChanged();
}

LayerOption& Model::wrapOption()
{
    return d->wrapOption;
}

void Model::setWrapTargetModelId(ModelId id)
{
    if (d->wrapOption.targetModelId == id)
        return;
    d->wrapOption.targetModelId = id;
    Q_EMIT wrapTargetModelIdChanged();
}

void Model::setWrapOrder(int order)
{
    if (d->wrapOption.order == order)
        return;
    d->wrapOption.order = order;
    Q_EMIT wrapOrderChanged();
}

// ---- Model-wide SDK switches --------------------------------------------------------------

bool Model::overrideMultiplyColorsEnabled() const
{
    return vantorModel() != nullptr && vantorModel()->GetOverrideFlagForModelMultiplyColors();
}

void Model::setOverrideMultiplyColorsEnabled(bool enabled)
{
    if (vantorModel() != nullptr)
        vantorModel()->SetOverrideFlagForModelMultiplyColors(enabled);
}

bool Model::overrideScreenColorsEnabled() const
{
    return vantorModel() != nullptr && vantorModel()->GetOverrideFlagForModelScreenColors();
}

void Model::setOverrideScreenColorsEnabled(bool enabled)
{
    if (vantorModel() != nullptr)
        vantorModel()->SetOverrideFlagForModelScreenColors(enabled);
}

bool Model::overrideFlagForModelParameterRepeat() const
{
    return vantorModel() != nullptr && vantorModel()->GetOverrideFlagForModelParameterRepeat();
}

void Model::setOverrideFlagForModelParameterRepeat(bool enabled)
{
    if (vantorModel() != nullptr)
        vantorModel()->SetOverrideFlagForModelParameterRepeat(enabled);
}

// ---- Hit testing ---------------------------------------------------------------------------

namespace
{

bool isHitArea(const Drawable* drawable)
{
    return drawable->id().startsWith(QLatin1String("HitArea"));
}

bool isHit(const Drawable* drawable, const QVector2D& point, bool skipHitAreas, bool visibleOnly,
           bool userVisibleOnly)
{
    if (skipHitAreas && isHitArea(drawable))
        return false;
    if (visibleOnly && !drawable->isVisible())
        return false;
    if (userVisibleOnly && !drawable->isUserVisible())
        return false;
    // The box first: most drawables are far from the point and their meshes need not be read.
    return drawable->boundingRect().contains(point.toPointF()) && drawable->contains(point);
}

} // namespace

Drawable* Model::findHitDrawable(const QVector2D& point, bool skipHitAreas, bool visibleOnly,
                                 bool userVisibleOnly) const
{
    for (Drawable* drawable : sortedDrawables())
    {
        if (isHit(drawable, point, skipHitAreas, visibleOnly, userVisibleOnly))
            return drawable;
    }
    return nullptr;
}

QList<Drawable*> Model::findHitDrawables(const QVector2D& point, bool skipHitAreas, bool visibleOnly,
                                         bool userVisibleOnly) const
{
    QList<Drawable*> result;
    for (Drawable* drawable : d->drawables)
    {
        if (isHit(drawable, point, skipHitAreas, visibleOnly, userVisibleOnly))
            result.append(drawable);
    }
    return result;
}

QList<QPolygonF> Model::drawablePolygons(bool includeHitAreas) const
{
    QList<QPolygonF> result;
    for (const Drawable* drawable : d->drawables)
    {
        if (!drawable->isVisible() || !drawable->isUserVisible())
            continue;
        if (!includeHitAreas && isHitArea(drawable))
            continue;
        result.append(drawable->polygon());
    }
    return result;
}

// ---- Placement -----------------------------------------------------------------------------

float Model::positionXParameter() const
{
    return d->transform.positionX();
}

float Model::positionYParameter() const
{
    return d->transform.positionY();
}

float Model::positionZParameter() const
{
    return d->transform.positionZ();
}

float Model::scaleXParameter() const
{
    return d->transform.scaleX();
}

float Model::scaleYParameter() const
{
    return d->transform.scaleY();
}

void Model::setPositionXParameter(float x)
{
    d->transform.setPositionX(x);
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setPositionYParameter(float y)
{
    d->transform.setPositionY(y);
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setPositionZParameter(float z)
{
    d->transform.setPositionZ(z);
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setScaleXParameter(float x)
{
    d->transform.setScaleX(x);
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setScaleYParameter(float y)
{
    d->transform.setScaleY(y);
    Q_EMIT localMatrixChanged(localMatrix());
}

bool Model::isReverseHorizontal() const
{
    return d->transform.scaleX() == -1.0f;
}

bool Model::isReverseVertical() const
{
    return d->transform.scaleY() == -1.0f;
}

void Model::setReverseHorizontal(bool reverse)
{
    setScaleXParameter(reverse ? -1.0f : 1.0f);
}

void Model::setReverseVertical(bool reverse)
{
    setScaleYParameter(reverse ? -1.0f : 1.0f);
}

float Model::renderPositionZ() const
{
    return d->transform.renderPositionZ();
}

void Model::setRenderPositionZ(float z)
{
    d->transform.setRenderPositionZ(z);
}

QMatrix4x4 Model::mvpMatrix() const
{
    return d->rendererDelegate ? d->rendererDelegate->mvpMatrix() : QMatrix4x4();
}

QMatrix4x4 Model::worldMatrix() const
{
    return d->rendererDelegate ? d->rendererDelegate->worldMatrix() : QMatrix4x4();
}

QVector2D Model::mapToParent(const QVector2D& point) const
{
    return mapPoint(localMatrix(), point);
}

QVector2D Model::mapToScreen(const QVector2D& point) const
{
    return d->rendererDelegate ? mapPoint(d->rendererDelegate->mvpMatrix(), point) : point;
}

QVector2D Model::mapFromScreen(const QVector2D& point) const
{
    return d->rendererDelegate ? mapPoint(d->rendererDelegate->mvpMatrix().inverted(), point) : point;
}

void Model::alignRight(const Model* other)
{
    if (other == nullptr)
    {
        qWarning() << "Failed to align!!";
        return;
    }
    QMatrix4x4 m = other->userControlTransform().matrix();
    const double w1 = boundingRect().width() * double(alignHeightScale());
    const double w2 = other->boundingRect().width() * double(other->alignHeightScale());
    m.translate(static_cast<float>((w1 + w2) / 2.0), 0.0f);
    const QMatrix4x4 parentToScreen = other->mvpMatrix() * other->localMatrix().inverted();
    auto [t, k] = Transform2D::fromScaledMatrix(parentToScreen * m);
    // Kept on the screen: x within the scaled half width, y within the unit half height.
    t.translation.setX(std::clamp(t.translation.x(), -k, k));
    t.translation.setY(std::clamp(t.translation.y(), -1.0f, 1.0f));
    m = t.scaledMatrix(k);
    d->transform.set(Transform2D::fromMatrix(parentToScreen.inverted() * m), 0.0f, QEasingCurve::Linear);
}

void Model::setParentModelEntity(ModelId id)
{
    if (d->rendererDelegate)
        d->rendererDelegate->setParentModelEntity(id);
}

void Model::clearParentEntity()
{
    if (d->rendererDelegate)
        d->rendererDelegate->clearParentEntity();
}

bool Model::isVisible() const
{
    return d->rendererDelegate && d->rendererDelegate->isVisible();
}

void Model::setVisible(bool visible)
{
    if (d->rendererDelegate)
        d->rendererDelegate->setVisible(visible);
}

// ---- File paths ----------------------------------------------------------------------------

namespace
{

QString optionalPath(const QString& home, const std::optional<std::string>& path)
{
    return path ? home + fromStd(*path) : QString();
}

template <class Entries> const auto& entryAt(const Entries& entries, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        throw std::out_of_range("model setting index out of range");
    return entries[static_cast<std::size_t>(index)];
}

QString baseNameOf(const QString& fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

} // namespace

QString Model::homeDir() const
{
    return fromStd(d->userModel.homeDirectory);
}

QString Model::mocPath() const
{
    return homeDir() + fromStd(d->userModel.modelSetting.moc);
}

QStringList Model::texturePaths() const
{
    QStringList result;
    for (const std::string& texture : d->userModel.modelSetting.textures)
        result.append(homeDir() + fromStd(texture));
    return result;
}

QString Model::texturePath(int index) const
{
    return homeDir() + fromStd(entryAt(d->userModel.modelSetting.textures, index));
}

QString Model::motionPath(int index) const
{
    return homeDir() + fromStd(entryAt(d->userModel.modelSetting.motions, index).file);
}

QString Model::expressionPath(int index) const
{
    return homeDir() + fromStd(entryAt(d->userModel.modelSetting.expressions, index).file);
}

QString Model::physicsPath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.physics);
}

QString Model::posePath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.pose);
}

QString Model::displayInfoPath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.displayInfo);
}

QString Model::userDataPath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.userData);
}

void Model::setModelJsonUrl(const QUrl& url)
{
    if (!url.isValid())
        throw std::runtime_error("Invalid URL!");
    if (url.isRelative())
        throw std::runtime_error("Invalid URL!!");
    d->modelJsonUrl = url;
}

QString Model::modelJsonPath() const
{
    return toLocalFileOrQrc(d->modelJsonUrl);
}

QString Model::modelJsonFileName() const
{
    return d->modelJsonUrl.isValid() ? d->modelJsonUrl.fileName(QUrl::FullyDecoded) : QString();
}

QString Model::baseFileName() const
{
    const QString jsonName = modelJsonFileName();
    if (!jsonName.isEmpty())
        return baseNameOf(jsonName);
    const QString moc = mocPath();
    if (!moc.isEmpty())
        return baseNameOf(QFileInfo(moc).fileName());
    return {};
}

int Model::motionCount() const
{
    return static_cast<int>(d->motions.size());
}

int Model::expressionCount() const
{
    return static_cast<int>(d->expressions.size());
}

Motion* Model::findMotionFromPath(const QString& path) const
{
    const auto found = std::find_if(d->motions.begin(), d->motions.end(),
                                    [&](const Motion* m) { return m->path() == path; });
    return found == d->motions.end() ? nullptr : *found;
}

} // namespace Tavrin::Selvo::Framework
