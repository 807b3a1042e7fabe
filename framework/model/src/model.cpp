#include "framework/model/model.hpp"
#include "model_private.hpp"

#include "model_pipeline.hpp"

#include "framework/pipeline/vevo_settings.hpp"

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

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QJsonDocument>

#include <cstring>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

using Detail::fromStd;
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

void warnMissing(const char* text, const QString& path)
{
    qWarning().noquote() << text << path;
}

} // namespace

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

} // namespace Tavrin::Selvo::Framework
