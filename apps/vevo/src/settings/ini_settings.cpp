#include "ini_settings.hpp"

#include "ini_settings_private.hpp"
#include "secret_store.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVersionNumber>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Tavrin::Selvo::Ini
{

Q_LOGGING_CATEGORY(CIniSettings, "selvo.ini", QtInfoMsg)

using namespace detail;

bool Model::Drawable::hasValue() const
{
    return visible.has_value() || itemAttachEnabled.has_value() || multiplyColor.has_value() ||
           screenColor.has_value();
}

QUrl Model::url() const
{
    return QUrl::fromLocalFile(path);
}

QUrl Item::url() const
{
    return QUrl::fromLocalFile(path);
}

bool Model::sameInFile(const Model& other) const
{
    Model a = *this;
    Model b = other;
    a.motions.clear();
    b.motions.clear();
    a.collaborationUserName.clear();
    b.collaborationUserName.clear();
    return a == b;
}

bool Item::sameInFile(const Item& other) const
{
    Item a = *this;
    Item b = other;
    a.motions.clear();
    b.motions.clear();
    return a == b;
}

QString Settings::vantorTokenSecretName()
{
    return QStringLiteral("vantorToken");
}

QString Settings::apiPluginSecretName(const QList<ApiPlugin>& plugins, qsizetype index)
{
    const ApiPlugin& plugin = plugins.at(index);
    const auto same =
        std::count_if(plugins.begin(), plugins.begin() + index,
                      [&](const ApiPlugin& other)
                      { return other.developer == plugin.developer && other.name == plugin.name; });
    const QString name = QStringLiteral("ApiPlugin/%1/%2").arg(plugin.developer, plugin.name);
    return same == 0 ? name : name + QStringLiteral("/%1").arg(same + 1);
}

namespace detail
{

QString k(const char* key)
{
    return QString::fromLatin1(key);
}

} // namespace detail

namespace
{

// A hand-edited file may hold text where a number or a switch belongs: such a value takes the
// key's default instead of whatever the conversion happens to make of it. A number beyond int is
// no int either: the variant's own int conversion would report success and wrap it.
int readInt(const QSettings& s, const QString& key, int fallback)
{
    const QVariant v = s.value(key);
    bool ok = false;
    const qlonglong value = v.toLongLong(&ok);
    const bool inRange = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return ok && inRange ? int(value) : fallback;
}

float readFloat(const QSettings& s, const QString& key, float fallback)
{
    const QVariant v = s.value(key);
    bool ok = false;
    const float value = v.toFloat(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

bool readBool(const QSettings& s, const QString& key, bool fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
    {
        return fallback;
    }
    if (v.typeId() == QMetaType::Bool)
    {
        return v.toBool();
    }
    const QString text = v.toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
    {
        return true;
    }
    if (text == u"false" || text == u"0")
    {
        return false;
    }
    return fallback;
}

QString readString(const QSettings& s, const QString& key, const QString& fallback = {})
{
    const QVariant v = s.value(key);
    if (!v.isValid() || !v.canConvert<QString>())
    {
        return fallback;
    }
    return v.toString();
}

QStringList readStringList(const QSettings& s, const QString& key)
{
    return s.value(key).toStringList();
}

template <typename T> bool isUsable(const T&)
{
    return true;
}

bool isUsable(const QColor& colour)
{
    return colour.isValid();
}

// A placement that flattens what it places (a cut "@Variant" reads as a matrix with zero columns)
// or holds no number cannot be the one that was stored.
bool isUsable(const QMatrix4x4& matrix)
{
    const float* values = matrix.constData();
    if (!std::all_of(values, values + 16, [](float value) { return std::isfinite(value); }))
    {
        return false;
    }
    const double determinant = matrix.determinant();
    return std::isfinite(determinant) && !qFuzzyIsNull(determinant);
}

// A texture has a width and a height; "not set" is the default.
bool isUsable(const QSize& size)
{
    return !size.isEmpty();
}

// Values in QSettings' own encodings (matrices, vectors, colours, sizes, images, JSON), or in
// another form that Qt converts (a colour written as "red"): nothing where the key is missing, no
// conversion exists or it yields no usable value (an invalid colour).
template <typename T> std::optional<T> readConverted(const QSettings& s, const QString& key)
{
    QVariant v = s.value(key);
    if (!v.isValid() || !v.convert(QMetaType::fromType<T>()))
    {
        return std::nullopt;
    }
    T value = v.value<T>();
    if (!isUsable(value))
    {
        return std::nullopt;
    }
    return value;
}

template <typename T> T readTyped(const QSettings& s, const QString& key, const T& fallback = T())
{
    return readConverted<T>(s, key).value_or(fallback);
}

QByteArray readBytes(const QSettings& s, const QString& key)
{
    const QVariant v = s.value(key);
    return v.canConvert<QByteArray>() ? v.toByteArray() : QByteArray();
}

// The number of entries of an array that are really present: the stored "size" is text that
// anyone can edit, so it bounds the loop only together with the entries found; a negative or
// unreadable size reads as 0.
int presentArraySize(QSettings& s, const QString& name)
{
    s.beginGroup(name);
    const int size = readInt(s, QStringLiteral("size"), 0);
    int highest = 0;
    if (size > 0)
    {
        for (const QString& group : s.childGroups())
        {
            bool ok = false;
            const int n = group.toInt(&ok);
            if (ok && n >= 1 && n <= size)
            {
                highest = std::max(highest, n);
            }
        }
    }
    s.endGroup();
    return highest;
}

// Opens the array for reading and answers how many entries to visit.
int beginReadArray(QSettings& s, const QString& name)
{
    const int count = presentArraySize(s, name);
    s.beginReadArray(name);
    return count;
}

QList<int> readIndexArray(QSettings& s, const char* array, const char* entry)
{
    QList<int> result;
    const int count = beginReadArray(s, k(array));
    for (int i = 0; i < count; ++i)
    {
        s.setArrayIndex(i);
        const int value = readInt(s, k(entry), -1);
        if (value >= 0)
        {
            result.append(value);
        }
    }
    s.endArray();
    return result;
}

bool lessThan(const QString& version, int major, int minor)
{
    return QVersionNumber::fromString(version) < QVersionNumber(major, minor, 0);
}

struct NumberedGroup
{
    qint64 number;
    QString name;
    bool model;
};

QList<NumberedGroup> numberedGroups(const QStringList& groups)
{
    QList<NumberedGroup> result;
    for (const QString& group : groups)
    {
        const bool model = group.startsWith(k(modelPrefix));
        const bool item = group.startsWith(k(itemPrefix));
        if (!model && !item)
        {
            continue;
        }
        bool ok = false;
        const qint64 number = group.mid(qsizetype(qstrlen(model ? modelPrefix : itemPrefix))).toLongLong(&ok);
        if (ok)
        {
            result.append({number, group, model});
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const NumberedGroup& a, const NumberedGroup& b) { return a.number < b.number; });
    return result;
}

Model readModel(QSettings& s, const QString& version)
{
    using M = Key::Model;
    Model model;
    model.path = readString(s, k(M::path));
    model.matrix = readTyped<QMatrix4x4>(s, k(M::matrix));
    model.order = readInt(s, k(M::order), 0);
    if (lessThan(version, 1, 6))
    {
        for (const QString& text : readStringList(s, k(M::actExpIndices)))
        {
            bool ok = false;
            const int value = text.toInt(&ok);
            if (ok)
            {
                model.actExpIndices.append(value);
            }
        }
    }
    else
    {
        model.actExpIndices = readIndexArray(s, M::actExpIndices, M::expIndex);
    }
    model.usingMobile = readBool(s, k(M::usingMobile), false);
    model.cameraId = readString(s, k(M::cameraId));
    model.handCameraId = readString(s, k(M::handCameraId));
    model.usingMocopi = readBool(s, k(M::usingMocopi), false);
    model.actMtnIndices = readIndexArray(s, M::actMtnIndices, M::mtnIndex);
    model.lipSyncEnabled = readBool(s, k(M::lipSyncEnabled), true);
    const QStringList invisible = readStringList(s, k(M::invisibleDrawableIds));

    using D = M::Drawable;
    for (const QString& group : s.childGroups())
    {
        if (!group.startsWith(k(drawablePrefix)))
        {
            continue;
        }
        Model::Drawable drawable;
        drawable.id = group.mid(qsizetype(qstrlen(drawablePrefix)));
        s.beginGroup(group);
        if (s.contains(k(D::visible)))
        {
            drawable.visible = readBool(s, k(D::visible), true);
        }
        else if (invisible.contains(drawable.id))
        {
            drawable.visible = false;
        }
        if (s.contains(k(D::itemAttachEnabled)))
        {
            drawable.itemAttachEnabled = readBool(s, k(D::itemAttachEnabled), true);
        }
        drawable.multiplyColor = readConverted<QColor>(s, k(D::multiplyColor));
        drawable.screenColor = readConverted<QColor>(s, k(D::screenColor));
        s.endGroup();
        model.drawables.append(drawable);
    }
    for (const QString& id : invisible)
    {
        const bool known = std::any_of(model.drawables.cbegin(), model.drawables.cend(),
                                       [&](const Model::Drawable& d) { return d.id == id; });
        if (!known)
        {
            Model::Drawable drawable;
            drawable.id = id;
            drawable.visible = false;
            model.drawables.append(drawable);
        }
    }
    return model;
}

Item readItem(QSettings& s)
{
    using I = Key::Item;
    Item item;
    item.path = readString(s, k(I::path));
    item.matrix = readTyped<QMatrix4x4>(s, k(I::matrix));
    item.order = readInt(s, k(I::order), 0);
    item.modelIndex = readInt(s, k(I::modelIndex), -1);
    item.drawableId = readString(s, k(I::drawableId));
    item.index[0] = readInt(s, k(I::index0), 0);
    item.index[1] = readInt(s, k(I::index1), 0);
    item.index[2] = readInt(s, k(I::index2), 0);
    item.weight = readTyped<QVector3D>(s, k(I::weight));
    item.controlWeight = readTyped<QVector3D>(s, k(I::controlWeight));
    item.attachPosition = readTyped<QVector2D>(s, k(I::attachPosition));
    item.physicsWeight = readFloat(s, k(I::physicsWeight), 0.0f);
    item.breathCycle = readInt(s, k(I::breathCycle), 0);
    item.animationFps = readInt(s, k(I::animationFps), 0);
    item.rotationCenter = readTyped<QVector3D>(s, k(I::rotationCenter));
    item.visible = readBool(s, k(I::visible), true);
    item.locked = readBool(s, k(I::locked), false);
    item.effectorWeight = readFloat(s, k(I::effectorWeight), 0.0f);
    item.reverseVertical = readBool(s, k(I::reverseVertical), false);
    item.reverseHorizontal = readBool(s, k(I::reverseHorizontal), false);
    item.actExpIndices = readIndexArray(s, I::actExpIndices, I::expIndex);
    item.attachable = readBool(s, k(I::attachable), true);
    item.interlayerTargetModelIndex = readInt(s, k(I::interlayerTargetModelIndex), -1);
    item.interlayerOrder = readInt(s, k(I::interlayerOrder), 0);
    item.actMtnIndices = readIndexArray(s, I::actMtnIndices, I::mtnIndex);
    item.wrapTargetModelIndex = readInt(s, k(I::wrapTargetModelIndex), -1);
    item.wrapOrder = readInt(s, k(I::wrapOrder), 0);
    return item;
}

// Items name their models by the position the model had when the file was written; once a model
// is dropped those positions shift, so they are translated, and a reference to a dropped model
// becomes "none".
void reindexItems(QList<Item>& items, const QHash<qint64, int>& modelPositions)
{
    const auto translate = [&](int& index)
    {
        if (index >= 0)
        {
            index = modelPositions.value(index, -1);
        }
    };
    for (Item& item : items)
    {
        translate(item.modelIndex);
        translate(item.interlayerTargetModelIndex);
        translate(item.wrapTargetModelIndex);
    }
}

QString standardFolder(QStandardPaths::StandardLocation location)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(location) + QStringLiteral("/selvo VEVO"));
}

// A keychain that does not answer leaves the secret empty for this run; the name is remembered
// so that saving does not delete the stored secret it never saw.
QString readSecret(SecretStore& secrets, const QString& name, QStringList& unanswered,
                   QHash<QString, QString>& known)
{
    const std::optional<QString> value = secrets.read(name);
    if (!value)
    {
        qCWarning(CIniSettings) << "Failed to read secret from keychain:" << name;
        unanswered.append(name);
        return {};
    }
    known.insert(name, *value);
    return *value;
}

} // namespace

Settings::LegacySecrets Settings::load(QSettings& s, const QString& defaultModelPath, SecretStore& secrets)
{
    LegacySecrets legacy;

    // 1
    version = readString(s, k(Key::version));
    defaultUserName = readString(s, k(Key::defaultUserName));
    const QString lastPath = readString(s, k(Key::lastPath), defaultModelPath);
    port = readInt(s, k(Key::port), 54321);
    trackingQuality = readInt(s, k(Key::trackingQuality), 4);
    language = readString(s, k(Key::language), QStringLiteral("default"));
    autoCamera = readBool(s, k(Key::autoCamera), true);
    obsPluginEnabled = false;
    animationFps = readInt(s, k(Key::animationFps), 30);
    physicsFps = readInt(s, k(Key::physicsFps), 30);
    virtualCameraOnStartUp = readBool(s, k(Key::virtualCameraOnStartUp), false);
    favoriteItems = readStringList(s, k(Key::favoriteItems));
    matrix = readTyped<QMatrix4x4>(s, k(Key::matrix));
    backgroundHotkey = readBool(s, k(Key::backgroundHotkey), false);
    // 2: background hotkeys came with 2.0.0
    if (lessThan(version, 2, 0))
    {
        backgroundHotkey = false;
    }
    // 3
    screenshotDir = readString(s, k(Key::screenshotDir), standardFolder(QStandardPaths::PicturesLocation));
    wifiMobileEnabled = readBool(s, k(Key::wifiMobileEnabled), false);

    // 4
    QHash<qint64, int> modelPositions;
    for (const NumberedGroup& group : numberedGroups(s.childGroups()))
    {
        if (group.model)
        {
            s.beginGroup(group.name);
            Model model = readModel(s, version);
            s.endGroup();
            if (QFileInfo::exists(model.path))
            {
                if (!modelPositions.contains(group.number))
                {
                    modelPositions.insert(group.number, int(models.size()));
                }
                models.append(model);
            }
            else
            {
                qWarning() << "model file is not exist!" << model.path;
            }
            continue;
        }
        const QString path = readString(s, group.name + u'/' + k(Key::Item::path));
        if (path.isEmpty())
        {
            qWarning() << "(settings.ini)item path is empty!";
            continue;
        }
        if (!QFileInfo::exists(path))
        {
            qWarning() << "(settings.ini)item file is not exist!" << path;
            continue;
        }
        s.beginGroup(group.name);
        items.append(readItem(s));
        s.endGroup();
    }
    reindexItems(items, modelPositions);

    // 5
    staysOnTop = readBool(s, k(Key::staysOnTop), false);
    const int savePasswordEnabled = readInt(s, k(Key::savePasswordEnabled), -1);
    saveLoginData = readInt(s, k(Key::saveLoginData), savePasswordEnabled);
    legacy.signIn = s.contains(k(Key::email)) || s.contains(k(Key::password));
    email = readString(s, k(Key::email));
    password = readString(s, k(Key::password));
    loginData = readString(s, k(Key::loginData));
    trackingPlugin = readString(s, k(Key::trackingPlugin), QStringLiteral("MediaPipe FaceMesh"));

    // 6
    if (models.isEmpty())
    {
        Model model;
        model.path = lastPath;
        models.append(model);
    }
    // 7
    qCDebug(CIniSettings) << "Load QSettings:" << s.fileName();

    // 8: before 1.6.0 blink synchronisation was off by default and its range meant something else
    if (lessThan(version, 1, 6) && !readBool(s, k(Key::blinkSyncEnabled), false))
    {
        blinkSyncEnabled = true;
        blinkSyncRange = 0.75f;
    }
    else
    {
        blinkSyncEnabled = readBool(s, k(Key::blinkSyncEnabled), true);
        blinkSyncRange = readFloat(s, k(Key::blinkSyncRange), 0.75f);
    }

    // 9
    lipSyncEnabled = readBool(s, k(Key::lipSyncEnabled), false);
    lipSyncDeviceId = readBytes(s, k(Key::lipSyncDeviceId));
    lipSyncScale = readFloat(s, k(Key::lipSyncScale), 1.0f);
    lipSyncThreshold = readFloat(s, k(Key::lipSyncThreshold), 0.01f);
    lipSyncOffDelayMSecs = readInt(s, k(Key::lipSyncOffDelayMSecs), 300);
    lipSyncBlendWithCamera = readBool(s, k(Key::lipSyncBlendWithCamera), false);
    lipSyncAScale = readFloat(s, k(Key::lipSyncAScale), 1.0f);
    lipSyncIScale = readFloat(s, k(Key::lipSyncIScale), 1.0f);
    lipSyncUScale = readFloat(s, k(Key::lipSyncUScale), 1.0f);
    lipSyncEScale = readFloat(s, k(Key::lipSyncEScale), 1.0f);
    lipSyncOScale = readFloat(s, k(Key::lipSyncOScale), 1.0f);
    physicsWind = readBool(s, k(Key::physicsWind), false);

    // 10
    using A = Key::Adjuster;
    using P = Key::Adjuster::Parameter;
    s.beginGroup(k(A::group));
    const int adjusterCount = beginReadArray(s, k(A::prefix));
    for (int i = 0; i < adjusterCount; ++i)
    {
        s.setArrayIndex(i);
        const QPair<QString, QString> key(readString(s, k(A::pluginName)), readString(s, k(A::cameraId)));
        Adjuster& adjuster = adjusters[key];
        const int parameterCount = beginReadArray(s, k(P::prefix));
        adjuster.parameters.resize(parameterCount);
        for (int j = 0; j < parameterCount; ++j)
        {
            s.setArrayIndex(j);
            Adjuster::Parameter& parameter = adjuster.parameters[j];
            parameter.id = readString(s, k(P::id));
            parameter.defaultValue = readFloat(s, k(P::defaultValue), 0.0f);
            parameter.lowerScale = readFloat(s, k(P::lowerScale), 1.0f);
            parameter.upperScale = readFloat(s, k(P::upperScale), 1.0f);
        }
        s.endArray();
    }
    s.endArray();
    s.endGroup();

    // 11
    screenshotTimer = readInt(s, k(Key::screenshotTimer), 0);
    pluginApiEnabled = readBool(s, k(Key::pluginApiEnabled), false);
    pluginApiPort = readInt(s, k(Key::pluginApiPort), 22022);
    using AP = Key::ApiPlugin;
    const int pluginCount = beginReadArray(s, k(AP::prefix));
    for (int i = 0; i < pluginCount; ++i)
    {
        s.setArrayIndex(i);
        ApiPlugin plugin;
        plugin.name = readString(s, k(AP::name));
        plugin.developer = readString(s, k(AP::developer));
        plugin.version = readString(s, k(AP::version));
        plugin.icon = readTyped<QImage>(s, k(AP::icon));
        plugin.approved = readBool(s, k(AP::approved), false);
        plugin.enabled = readBool(s, k(AP::enabled), false);
        plugin.autoStart = readBool(s, k(AP::autoStart), false);
        plugin.programPath = readString(s, k(AP::programPath));
        plugin.programHash = readBytes(s, k(AP::programHash));
        if (s.contains(k(AP::token)))
        {
            plugin.token = readString(s, k(AP::token));
            legacy.pluginTokenEntries.append(i);
        }
        apiPlugins.append(plugin);
    }
    s.endArray();
    for (int i = 0; i < apiPlugins.size(); ++i)
    {
        if (!legacy.pluginTokenEntries.contains(i))
        {
            apiPlugins[i].token =
                readSecret(secrets, apiPluginSecretName(apiPlugins, i), unansweredSecrets, knownSecrets);
        }
    }
    moveDelayMs = readInt(s, k(Key::moveDelayMs), 100);
    physicsGravity = readBool(s, k(Key::physicsGravity), false);
    scriptEnabled = readBool(s, k(Key::scriptEnabled), false);
    enabledScriptPaths = readStringList(s, k(Key::enabledScriptPaths));
    newModel = readBool(s, k(Key::newModel), false);
    newTavrinItem = readBool(s, k(Key::newTavrinItem), false);
    newAnimatedItem = readBool(s, k(Key::newAnimatedItem), false);
    newStillItem = readBool(s, k(Key::newStillItem), false);
    favoriteModels = readStringList(s, k(Key::favoriteModels));
    vantorPort = readInt(s, k(Key::vantorPort), 22033);
    vantorActive = readBool(s, k(Key::vantorActive), false);
    vantorSendingParameters = readBool(s, k(Key::vantorSendingParameters), false);
    vantorIncludesPhysics = readBool(s, k(Key::vantorIncludesPhysics), false);
    vantorPhysicsWindowOnly = readBool(s, k(Key::vantorPhysicsWindowOnly), false);
    vantorInsertDelay = readBool(s, k(Key::vantorInsertDelay), false);
    vantorDelayMs = readInt(s, k(Key::vantorDelayMs), 1000);
    vantorNotifyExported = readBool(s, k(Key::vantorNotifyExported), false);
    vantorForceOverwriting = readBool(s, k(Key::vantorForceOverwriting), false);
    if (s.contains(k(Key::vantorToken)))
    {
        vantorToken = readString(s, k(Key::vantorToken));
        legacy.vantorToken = true;
    }
    else
    {
        vantorToken = readSecret(secrets, vantorTokenSecretName(), unansweredSecrets, knownSecrets);
    }

    // 12
    s.beginGroup(k(A::group));
    s.beginReadArray(k(A::prefix));
    for (int i = 0; i < adjusterCount; ++i)
    {
        s.setArrayIndex(i);
        const QPair<QString, QString> key(readString(s, k(A::pluginName)), readString(s, k(A::cameraId)));
        adjusters[key].pluginJson = readTyped<QJsonObject>(s, k(A::pluginJson));
    }
    s.endArray();
    s.endGroup();

    // 13
    mocopiEnabled = readBool(s, k(Key::mocopiEnabled), false);
    mocopiPort = readInt(s, k(Key::mocopiPort), 12351);
    mocopiWeight = readFloat(s, k(Key::mocopiWeight), 1.0f);
    s.beginGroup(k(Key::Shortcut::group));
    for (const ShortcutField& shortcut : shortcutFields)
    {
        this->*shortcut.field = readString(s, k(shortcut.key), QString::fromLatin1(shortcut.fallback));
    }
    s.endGroup();

    // 14: the older quality steps map onto the correction level; a hand-edited quality must not
    // overflow on the way, so the product is taken in 64 bits and kept within the level's range.
    const int correctionDefault = s.contains(k(Key::trackingQuality))
                                      ? int(std::clamp<qint64>(qint64(trackingQuality) * 20 + 10, 0, 100))
                                      : 100;
    inputCorrectionLevel = readInt(s, k(Key::inputCorrectionLevel), correctionDefault);

    // 15
    spout2Enabled = readBool(s, k(Key::spout2Enabled), false);
    syphonEnabled = readBool(s, k(Key::syphonEnabled), false);
    usbMobileEnabled = readBool(s, k(Key::usbMobileEnabled), false);
    wifiMobileBeaconEnabled = readBool(s, k(Key::wifiMobileBeaconEnabled), false);
    windEnabled = readBool(s, k(Key::windEnabled), false);
    windDirection = readFloat(s, k(Key::windDirection), 0.0f);
    windStrength = readFloat(s, k(Key::windStrength), 0.0f);
    lastEffect = readTyped<QJsonObject>(s, k(Key::lastEffect));
    s.beginGroup(k(Key::Shortcut::group));
    recordKey = readString(s, k(Key::Shortcut::recordKey));
    s.endGroup();
    newImageBackground = readBool(s, k(Key::newImageBackground), false);
    newVideoBackground = readBool(s, k(Key::newVideoBackground), false);
    newEffect = readBool(s, k(Key::newEffect), false);
    autoBlinkEnabled = readBool(s, k(Key::autoBlinkEnabled), false);
    autoBlinkFrequency = readFloat(s, k(Key::autoBlinkFrequency), 0.5f);
    autoBlinkIfNoTracking = readBool(s, k(Key::autoBlinkIfNoTracking), false);
    sceneActionOrder = readStringList(s, k(Key::sceneActionOrder));
    recordDir = readString(s, k(Key::recordDir), standardFolder(QStandardPaths::MoviesLocation));
    recordAudioInputDeviceId = readBytes(s, k(Key::recordAudioInputDeviceId));
    maskTextureSize = readTyped<QSize>(s, k(Key::maskTextureSize));
    return legacy;
}

void Settings::recovery()
{
    if (defaultUserName.size() > 16)
    {
        qCWarning(CIniSettings) << "Invalid Default User Name!!" << defaultUserName;
        defaultUserName.clear();
    }
    if (trackingQuality < 0 || trackingQuality > 4)
    {
        qCWarning(CIniSettings) << "Invalid Tracking Quality!!" << trackingQuality;
        trackingQuality = 4;
    }
    inputCorrectionLevel = std::clamp(inputCorrectionLevel, 0, 100);
    if (animationFps <= 0 || animationFps > 200)
    {
        qCWarning(CIniSettings) << "Invalid FPS!!" << animationFps;
        animationFps = 30;
    }
    if (physicsFps <= 0 || physicsFps > 200)
    {
        qCWarning(CIniSettings) << "Invalid Physics FPS!!" << physicsFps;
        physicsFps = 30;
    }
    const QString running = QCoreApplication::applicationVersion();
    if (version != running)
    {
        qCDebug(CIniSettings) << "saved version" << version << " current version" << running;
    }
}
} // namespace Tavrin::Selvo::Ini
