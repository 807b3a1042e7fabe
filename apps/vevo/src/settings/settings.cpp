#include "settings.hpp"

#include "file_copies.hpp"
#include "folders.hpp"
#include "framework/loading/load_limits.hpp"
#include "framework/loading/safe_path.hpp"
#include "framework/pipeline/vevo_settings.hpp"
#include "framework/script/script_template_loader.hpp"
#include "settings_impl.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// A keychain that does not answer holds start-up and shutdown for this long at most per entry.
constexpr std::chrono::milliseconds keychainTimeout{3000};

const char* const languageCodes[] = {"ja", "en", "zh-Hans", "ko", "zh-Hant", "th", "id", "es", "pt", "vi"};

QString systemLanguage()
{
    const QLocale locale;
    switch (locale.language())
    {
    case QLocale::Chinese:
        if (locale.script() == QLocale::TraditionalHanScript)
        {
            return QStringLiteral("zh-Hant");
        }
        if (locale.script() == QLocale::SimplifiedHanScript)
        {
            return QStringLiteral("zh-Hans");
        }
        return QStringLiteral("en");
    case QLocale::Indonesian:
        return QStringLiteral("id");
    case QLocale::Japanese:
        return QStringLiteral("ja");
    case QLocale::Korean:
        return QStringLiteral("ko");
    case QLocale::Portuguese:
        return QStringLiteral("pt");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Thai:
        return QStringLiteral("th");
    case QLocale::Vietnamese:
        return QStringLiteral("vi");
    default:
        return QStringLiteral("en");
    }
}

// Copies shipped samples into a user folder; what the user already has is never overwritten.
void seedFolder(const QString& source, const QString& target)
{
    if (!QDir(source).exists())
    {
        qWarning() << source;
        throw std::invalid_argument("Failed to copy dir");
    }
    if (!QDir(target).exists())
    {
        if (!QDir().mkpath(target))
        {
            qWarning() << target;
            throw std::runtime_error("Failed to create dir");
        }
        qDebug() << "Create dir:" << target;
    }
    qDebug() << "Copy dir:" << target;
    QtEx::copyRecursively(source, target);
}

void seedWhenEmpty(const QString& source, const QString& target)
{
    try
    {
        seedFolder(source, target);
    }
    catch (const std::exception&)
    {
        qWarning().noquote() << "Failed to copy dir!! " << source << target;
    }
}

// A user content folder that no seeding fills: made empty, so that the next scan finds it.
void createContentFolder(const QString& path, const char* kind)
{
    if (QDir(path).exists())
    {
        return;
    }
    if (QDir().mkpath(path))
    {
        qInfo() << QByteArray("Create " + QByteArray(kind) + " dir:").constData() << path;
    }
    else
    {
        qWarning().noquote() << QByteArray("Failed to create " + QByteArray(kind) + " dir!! ").constData()
                             << path;
    }
}

void writeTemplate(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        qWarning().noquote() << "Failed to create file!! " << file.fileName();
        return;
    }
    file.write(bytes);
    qDebug() << "Write file:" << file.fileName();
}

// Reads the existing document that a property goes into. A document that exists but cannot be
// read is not replaced by an otherwise empty one: the caller stops with the given error.
Framework::VevoSettingsDocument existingDocument(const QString& path, const char* unreadable)
{
    Framework::VevoSettingsDocument document;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
    {
        return document;
    }
    const auto bytes = Framework::readRegularFile(path, Framework::defaultLoadLimits().fileBytes);
    if (!bytes)
    {
        throw std::runtime_error(unreadable);
    }
    try
    {
        return Framework::VevoSettings::compatibilityLoad(*bytes);
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what() << path;
        throw std::runtime_error(unreadable);
    }
}

// Through a temporary file and a rename, so a failed write leaves the earlier document whole.
bool writeDocument(const QString& path, const Framework::VevoSettingsDocument& document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    const std::string text = Framework::serialize(document);
    file.write(text.data(), qint64(text.size()));
    return file.commit();
}

// Qt 6.4 has no QHostAddress::isPrivateUse: the three private IPv4 ranges.
bool isPrivateUse(const QHostAddress& address)
{
    static const QPair<QHostAddress, int> ranges[] = {
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [&](const QPair<QHostAddress, int>& range) { return address.isInSubnet(range); });
}

// The common shape of a plain setter: an equal value changes nothing and tells nobody.
template <typename T, typename Arg>
void changeSetting(Settings* settings, T& field, const std::type_identity_t<T>& value,
                   void (Settings::*changed)(Arg))
{
    if (field == value)
    {
        return;
    }
    field = value;
    std::invoke(changed, settings, value);
}

} // namespace

Settings::Settings(QObject* parent, std::unique_ptr<SecretStore> secrets)
    : QObject(parent), d(std::make_unique<SettingsImpl>())
{
    d->hub = parent;
    d->secrets = secrets ? std::move(secrets)
                         : makeKeychainSecretStore(QCoreApplication::applicationName(), keychainTimeout);
}

Settings::~Settings()
{
    // A record that was never loaded holds no user value: writing it would replace the user's
    // settings with blank ones (a start-up that failed before init).
    if (d->loaded)
    {
        save();
    }
    removeTempFiles();
}

QString Settings::path()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/settings.ini"));
}

void Settings::init()
{
    load();

    d->updateModelInfoList();
    if (d->modelInfoList.isEmpty())
    {
        seedWhenEmpty(systemModelDir(), userModelDir());
        d->updateModelInfoList();
    }
    d->updateBackgroundInfoList();
    if (d->backgroundInfoList.isEmpty())
    {
        seedWhenEmpty(systemBackgroundDir(), userBackgroundDir());
        d->updateBackgroundInfoList();
    }
    d->updateItemInfoList();
    d->updateEffectInfoList();

    createContentFolder(userEffectDir(), "effect");
    createContentFolder(userItemDir(), "item");

    d->updateScriptList();
    if (d->scriptFolderWatcher)
    {
        return;
    }
    d->scriptFolderWatcher = new QFileSystemWatcher(this);

    const QString scripts = userApplicationScriptDir();
    if (!QDir(scripts).exists() && !QDir().mkpath(scripts))
    {
        qWarning().noquote() << "Failed to create dir!! " << scripts;
    }
    const QDir scriptDir(scripts);
    const QString templates = scriptDir.filePath(QStringLiteral("template"));
    if (scriptDir.exists() && !QDir(templates).exists())
    {
        if (scriptDir.mkdir(QStringLiteral("template")))
        {
            const QDir folder(templates);
            using Loader = Framework::ScriptTemplateLoader;
            writeTemplate(folder, QStringLiteral("hello.js"), Loader::loadHelloJs());
            writeTemplate(folder, QStringLiteral("event.js"), Loader::loadEventJs());
            writeTemplate(folder, QStringLiteral("paint_parameter.js"), Loader::loadPaintParameterJs());
            writeTemplate(folder, QStringLiteral("edit_vantor_parameter.js"),
                          Loader::loadEditVantorParameterJs());
            writeTemplate(folder, QStringLiteral("edit_tracking_parameter.js"),
                          Loader::loadEditTrackingParameterJs());
        }
        else
        {
            qWarning().noquote() << "Failed to create dir!! " << templates;
        }
    }
    d->scriptFolderWatcher->addPath(scripts);
    connect(d->scriptFolderWatcher, &QFileSystemWatcher::directoryChanged, this,
            &Settings::onScriptFolderChanged);
}

void Settings::load()
{
    qDebug() << "Settings load:" << path();
    QSettings settings(path(), QSettings::IniFormat);
    d->ini = Ini::Settings();
    Ini::Settings::LegacySecrets legacy = d->ini.load(settings, defaultModelPath(), *d->secrets);
    d->ini.recovery();
    d->loaded = true;

    // Clear secrets of earlier versions leave the file now, not at the next orderly save. A
    // token stays in the file only while the keychain refuses it, so that it is not lost.
    if (legacy.vantorToken && !d->secrets->write(Ini::Settings::vantorTokenSecretName(), d->ini.vantorToken))
    {
        qWarning() << "Keychain refused the editor-link token; it stays in settings.ini for now";
        legacy.vantorToken = false;
    }
    QList<int> moved;
    for (int entry : legacy.pluginTokenEntries)
    {
        const Ini::ApiPlugin& plugin = d->ini.apiPlugins[entry];
        if (d->secrets->write(Ini::Settings::apiPluginSecretName(d->ini.apiPlugins, entry), plugin.token))
        {
            moved.append(entry);
        }
        else
        {
            qWarning() << "Keychain refused a plug-in token; it stays in settings.ini for now" << plugin.name;
        }
    }
    legacy.pluginTokenEntries = moved;
    Ini::Settings::removeLegacySecrets(settings, legacy);

    if (d->ini.language == u"default")
    {
        d->ini.language = systemLanguage();
    }
    settings.sync();
}

void Settings::save()
{
    qDebug() << "Settings save:" << path();
    QSettings settings(path(), QSettings::IniFormat);
    Ini::Settings::clearGroup(settings);
    d->ini.save(settings, *d->secrets);
    settings.sync();
}

void Settings::reset()
{
    const QString file = path();
    if (!QFileInfo::exists(file))
    {
        qDebug() << "Reset ini but not exists.";
        return;
    }
    if (QFile::remove(file))
    {
        qDebug() << "Reset ini." << file;
    }
    else
    {
        qDebug() << "Failed to remove file" << file;
    }
}

void Settings::removeTempFiles()
{
    removeTemporaryDir();
}

void Settings::saveModel(const QUrl& url)
{
    if (!url.isLocalFile())
    {
        throw std::invalid_argument("Invalid model URL!");
    }
    for (const ModelInfo& info : std::as_const(d->modelInfoList))
    {
        if (QUrl::fromLocalFile(info.modelJsonPath) != url)
        {
            continue;
        }
        if (info.vevoJsonPath.isEmpty())
        {
            throw std::runtime_error("No vevo.json path!");
        }
        Framework::VevoSettingsDocument document =
            existingDocument(info.vevoJsonPath, "Failed to read model JSON!");
        document.model = info.property;
        if (!writeDocument(info.vevoJsonPath, document))
        {
            throw std::runtime_error("Failed to open model JSON!");
        }
    }
}

void Settings::saveItem(const QUrl& url)
{
    if (!url.isLocalFile())
    {
        throw std::invalid_argument("Invalid item URL!");
    }
    for (const ItemInfo& info : std::as_const(d->itemInfoList))
    {
        if (QUrl::fromLocalFile(info.url) != url)
        {
            continue;
        }
        Framework::VevoSettingsDocument document =
            existingDocument(info.vevoJsonPath, "Failed to read item JSON!");
        document.item = info.property;
        if (!writeDocument(info.vevoJsonPath, document))
        {
            throw std::runtime_error("Failed to open item JSON!");
        }
    }
}

QStringList Settings::applicationScriptPaths() const
{
    return d->applicationScriptPaths;
}

void Settings::reloadApplicationScriptPaths()
{
    d->updateScriptList();
}

QString Settings::version() const
{
    return d->ini.version;
}

void Settings::setVersion(const QString& value)
{
    changeSetting(this, d->ini.version, value, &Settings::versionChanged);
}

QString Settings::defaultUserName() const
{
    return d->ini.defaultUserName;
}

void Settings::setDefaultUserName(const QString& value)
{
    if (value.size() > 16)
    {
        qWarning().noquote() << "Too long " << value.size();
        return;
    }
    if (d->ini.defaultUserName == value)
    {
        return;
    }
    d->ini.defaultUserName = value;
    emit defaultUserNameChanged(value);
}

QStringList Settings::pluginNames() const
{
    return d->pluginNames;
}

void Settings::setPluginNames(const QStringList& value)
{
    if (d->pluginNames == value)
    {
        return;
    }
    d->pluginNames = value;
    emit pluginNamesChanged(value);
    emit currentPluginIndexChanged(currentPluginIndex());
}

int Settings::currentPluginIndex() const
{
    return int(d->pluginNames.indexOf(d->ini.trackingPlugin));
}

void Settings::setCurrentPluginIndex(int index)
{
    if (index < 0 || index >= d->pluginNames.size() || index == currentPluginIndex())
    {
        return;
    }
    d->ini.trackingPlugin = d->pluginNames[index];
    emit currentPluginIndexChanged(index);
}

int Settings::trackingQuality() const
{
    return d->ini.trackingQuality;
}

void Settings::setTrackingQuality(int value)
{
    changeSetting(this, d->ini.trackingQuality, value, &Settings::trackingQualityChanged);
}

int Settings::animationFps() const
{
    return d->ini.animationFps;
}

void Settings::setAnimationFps(int value)
{
    if (value < 1 || value > 200)
    {
        qWarning() << "Invalid FPS!!" << value;
        return;
    }
    if (d->ini.animationFps == value)
    {
        return;
    }
    d->ini.animationFps = value;
    emit animationFpsChanged(value);
}

int Settings::physicsFps() const
{
    return d->ini.physicsFps;
}

void Settings::setPhysicsFps(int value)
{
    if (value < 1 || value > 200)
    {
        qWarning() << "Invalid Physics FPS!!" << value;
        return;
    }
    if (d->ini.physicsFps == value)
    {
        return;
    }
    d->ini.physicsFps = value;
    emit physicsFpsChanged(value);
}

int Settings::trackingFps() const
{
    return d->trackingFps;
}

int Settings::collaborationFps() const
{
    return d->collaborationFps;
}

bool Settings::obsPluginEnabled() const
{
    return d->ini.obsPluginEnabled;
}

void Settings::setObsPluginEnabled(bool)
{
    // The shared-memory output does not exist on this platform: the switch stays off.
}

int Settings::savePasswordEnabled() const
{
    return d->ini.saveLoginData;
}

void Settings::setSavePasswordEnabled(bool on)
{
    const int value = on ? 1 : 0;
    if (d->ini.saveLoginData == value)
    {
        return;
    }
    d->ini.saveLoginData = value;
    if (!on)
    {
        d->ini.email.clear();
        d->ini.password.clear();
        d->ini.loginData.clear();
    }
    emit savePasswordEnabledChanged(on);
}

QString Settings::email() const
{
    return d->ini.email;
}

QString Settings::password() const
{
    return d->ini.password;
}

QString Settings::lastSelectedDir() const
{
    return d->lastSelectedDir;
}

void Settings::setLastSelectedDir(const QString& path)
{
    const QFileInfo info(path);
    d->lastSelectedDir = info.isDir() ? path : info.path();
}

int Settings::sendSourceIndex() const
{
    return d->sendSourceIndex;
}

void Settings::setSendSourceIndex(int value)
{
    if (d->sendSourceIndex == value)
    {
        return;
    }
    d->sendSourceIndex = value;
    emit sendSourceIndexChanged(value);
}

std::chrono::milliseconds Settings::animationFrameTime() const
{
    return std::chrono::milliseconds(1000 / std::max(d->ini.animationFps, 1));
}

std::chrono::milliseconds Settings::physicsFrameTime() const
{
    return std::chrono::milliseconds(1000 / std::max(d->ini.physicsFps, 1));
}

std::chrono::milliseconds Settings::trackingFrameTime() const
{
    return std::chrono::milliseconds(d->trackingFps != 0 ? 1000 / d->trackingFps : 67);
}

std::chrono::milliseconds Settings::collaborationFrameTime() const
{
    return std::chrono::milliseconds(d->collaborationFps != 0 ? 1000 / d->collaborationFps : 33);
}

int Settings::languageIndex() const
{
    const QString& code = d->ini.language;
    if (code == u"JP")
    {
        return 0;
    }
    for (int i = 0; i < int(std::size(languageCodes)); ++i)
    {
        if (code == QLatin1String(languageCodes[i]))
        {
            return i;
        }
    }
    qWarning() << "Invalid Language Index" << code;
    return -1;
}

void Settings::setLanguageIndex(int index)
{
    if (index == languageIndex())
    {
        return;
    }
    QString code;
    if (index >= 0 && index < int(std::size(languageCodes)))
    {
        code = QLatin1String(languageCodes[index]);
    }
    else
    {
        qWarning() << "Invalid Language Index" << index;
    }
    d->ini.language = code;
    emit languageIndexChanged(index);
    emit languageChanged(code);
}

QString Settings::language() const
{
    return d->ini.language;
}

QStringList Settings::ipAddressList(bool includeLoopback) const
{
    QStringList result;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
    {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
        {
            continue;
        }
        if (address == QHostAddress(QHostAddress::LocalHost))
        {
            if (includeLoopback)
            {
                result.append(address.toString());
            }
        }
        else if (isPrivateUse(address))
        {
            result.append(address.toString());
        }
    }
    return result;
}

QPoint Settings::qmlWindowPosition() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return {store.value(QStringLiteral("x"), 0).toInt(), store.value(QStringLiteral("y"), 0).toInt()};
}

void Settings::setQmlWindowPosition(QPoint position)
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    store.setValue(QStringLiteral("x"), position.x());
    store.setValue(QStringLiteral("y"), position.y());
}

QSize Settings::qmlWindowSize() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return {store.value(QStringLiteral("width"), 0).toInt(),
            store.value(QStringLiteral("height"), 0).toInt()};
}

QColor Settings::qmlBackgroundColor() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return store.value(QStringLiteral("color"), QColor(0, 0, 0, 0)).value<QColor>();
}

QString Settings::qmlBackgroundImagePath() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return store.value(QStringLiteral("image"), QUrl::fromLocalFile(defaultBackgroundPath()).toString())
        .toString();
}

QString Settings::qmlBackgroundVideoPath() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return store.value(QStringLiteral("video"), QString()).toString();
}

QString Settings::qmlBackgroundState() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    if (store.value(QStringLiteral("imageVisible"), true).toBool())
    {
        return QStringLiteral("image");
    }
    if (store.value(QStringLiteral("colorVisible"), false).toBool())
    {
        return QStringLiteral("color");
    }
    return QStringLiteral("transparent");
}

Settings::SceneDisplayInfo Settings::sceneDisplayInfo() const
{
    return {d->ini.matrix, d->ini.models, d->ini.items, d->ini.lastEffect};
}

void Settings::setSceneDisplayInfo(const SceneDisplayInfo& info)
{
    qDebug() << "Save current display";
    d->ini.matrix = info.matrix;
    d->ini.models = info.models;
    d->ini.items = info.items;
}

int Settings::inputCorrectionLevel() const
{
    return d->ini.inputCorrectionLevel;
}

void Settings::setInputCorrectionLevel(int value)
{
    changeSetting(this, d->ini.inputCorrectionLevel, value, &Settings::inputCorrectionLevelChanged);
}

bool Settings::autoCamera() const
{
    return d->ini.autoCamera;
}

void Settings::setAutoCamera(bool value)
{
    changeSetting(this, d->ini.autoCamera, value, &Settings::autoCameraChanged);
}

bool Settings::blinkSyncEnabled() const
{
    return d->ini.blinkSyncEnabled;
}

void Settings::setBlinkSyncEnabled(bool value)
{
    changeSetting(this, d->ini.blinkSyncEnabled, value, &Settings::blinkSyncEnabledChanged);
}

float Settings::blinkSyncRange() const
{
    return d->ini.blinkSyncRange;
}

void Settings::setBlinkSyncRange(float value)
{
    changeSetting(this, d->ini.blinkSyncRange, value, &Settings::blinkSyncRangeChanged);
}

bool Settings::autoBlinkEnabled() const
{
    return d->ini.autoBlinkEnabled;
}

void Settings::setAutoBlinkEnabled(bool value)
{
    changeSetting(this, d->ini.autoBlinkEnabled, value, &Settings::autoBlinkEnabledChanged);
}

float Settings::autoBlinkFrequency() const
{
    return d->ini.autoBlinkFrequency;
}

void Settings::setAutoBlinkFrequency(float value)
{
    changeSetting(this, d->ini.autoBlinkFrequency, value, &Settings::autoBlinkFrequencyChanged);
}

bool Settings::autoBlinkIfNoTracking() const
{
    return d->ini.autoBlinkIfNoTracking;
}

void Settings::setAutoBlinkIfNoTracking(bool value)
{
    changeSetting(this, d->ini.autoBlinkIfNoTracking, value, &Settings::autoBlinkIfNoTrackingChanged);
}

int Settings::moveDelayMs() const
{
    return d->ini.moveDelayMs;
}

void Settings::setMoveDelayMs(int value)
{
    changeSetting(this, d->ini.moveDelayMs, value, &Settings::moveDelayMsChanged);
}

QSize Settings::maskTextureSize() const
{
    return d->ini.maskTextureSize;
}

void Settings::setMaskTextureSize(const QSize& value)
{
    changeSetting(this, d->ini.maskTextureSize, value, &Settings::maskTextureSizeChanged);
}

bool Settings::physicsWind() const
{
    return d->ini.physicsWind;
}

void Settings::setPhysicsWind(bool value)
{
    changeSetting(this, d->ini.physicsWind, value, &Settings::physicsWindChanged);
}

bool Settings::physicsGravity() const
{
    return d->ini.physicsGravity;
}

void Settings::setPhysicsGravity(bool value)
{
    changeSetting(this, d->ini.physicsGravity, value, &Settings::physicsGravityChanged);
}

bool Settings::windEnabled() const
{
    return d->ini.windEnabled;
}

void Settings::setWindEnabled(bool value)
{
    changeSetting(this, d->ini.windEnabled, value, &Settings::windEnabledChanged);
}

float Settings::windDirection() const
{
    return d->ini.windDirection;
}

void Settings::setWindDirection(float value)
{
    changeSetting(this, d->ini.windDirection, value, &Settings::windDirectionChanged);
}

float Settings::windStrength() const
{
    return d->ini.windStrength;
}

void Settings::setWindStrength(float value)
{
    changeSetting(this, d->ini.windStrength, value, &Settings::windStrengthChanged);
}

bool Settings::virtualCameraOnStartUp() const
{
    return d->ini.virtualCameraOnStartUp;
}

void Settings::setVirtualCameraOnStartUp(bool value)
{
    if (d->ini.virtualCameraOnStartUp == value)
    {
        return;
    }
    d->ini.virtualCameraOnStartUp = value;
}

bool Settings::spout2Enabled() const
{
    return d->ini.spout2Enabled;
}

void Settings::setSpout2Enabled(bool value)
{
    changeSetting(this, d->ini.spout2Enabled, value, &Settings::spout2EnabledChanged);
}

bool Settings::syphonEnabled() const
{
    return d->ini.syphonEnabled;
}

void Settings::setSyphonEnabled(bool value)
{
    changeSetting(this, d->ini.syphonEnabled, value, &Settings::syphonEnabledChanged);
}

bool Settings::staysOnTop() const
{
    return d->ini.staysOnTop;
}

void Settings::setStaysOnTop(bool value)
{
    changeSetting(this, d->ini.staysOnTop, value, &Settings::staysOnTopChanged);
}

bool Settings::backgroundHotkey() const
{
    return d->ini.backgroundHotkey;
}

void Settings::setBackgroundHotkey(bool value)
{
    changeSetting(this, d->ini.backgroundHotkey, value, &Settings::backgroundHotkeyChanged);
}

QStringList Settings::sceneActionOrder() const
{
    return d->ini.sceneActionOrder;
}

void Settings::setSceneActionOrder(const QStringList& value)
{
    changeSetting(this, d->ini.sceneActionOrder, value, &Settings::sceneActionOrderChanged);
}

QString Settings::screenshotDir() const
{
    return d->ini.screenshotDir;
}

void Settings::setScreenshotDir(const QString& value)
{
    changeSetting(this, d->ini.screenshotDir, value, &Settings::screenshotDirChanged);
}

int Settings::screenshotTimer() const
{
    return d->ini.screenshotTimer;
}

void Settings::setScreenshotTimer(int value)
{
    changeSetting(this, d->ini.screenshotTimer, value, &Settings::screenshotTimerChanged);
}

QString Settings::recordDir() const
{
    return d->ini.recordDir;
}

void Settings::setRecordDir(const QString& value)
{
    changeSetting(this, d->ini.recordDir, value, &Settings::recordDirChanged);
}

QByteArray Settings::recordAudioInputDeviceId() const
{
    return d->ini.recordAudioInputDeviceId;
}

void Settings::setRecordAudioInputDeviceId(const QByteArray& value)
{
    changeSetting(this, d->ini.recordAudioInputDeviceId, value, &Settings::recordAudioInputDeviceIdChanged);
}

QJsonObject Settings::lastEffect() const
{
    return d->ini.lastEffect;
}

void Settings::setLastEffect(const QJsonObject& value)
{
    changeSetting(this, d->ini.lastEffect, value, &Settings::lastEffectChanged);
}

QString Settings::loginData() const
{
    return d->ini.loginData;
}

void Settings::setLoginData(const QString& value)
{
    if (d->ini.loginData == value)
    {
        return;
    }
    d->ini.loginData = value;
}

bool Settings::hasNewModel() const
{
    return d->ini.newModel;
}

void Settings::setHasNewModel(bool value)
{
    d->ini.newModel = value;
    emit hasNewModelChanged();
}

bool Settings::hasNewTavrinItem() const
{
    return d->ini.newTavrinItem;
}

void Settings::setHasNewTavrinItem(bool value)
{
    d->ini.newTavrinItem = value;
    emit hasNewTavrinItemChanged();
}

bool Settings::hasNewAnimatedItem() const
{
    return d->ini.newAnimatedItem;
}

void Settings::setHasNewAnimatedItem(bool value)
{
    d->ini.newAnimatedItem = value;
    emit hasNewAnimatedItemChanged();
}

bool Settings::hasNewStillItem() const
{
    return d->ini.newStillItem;
}

void Settings::setHasNewStillItem(bool value)
{
    d->ini.newStillItem = value;
    emit hasNewStillItemChanged();
}

bool Settings::hasNewImageBackground() const
{
    return d->ini.newImageBackground;
}

void Settings::setHasNewImageBackground(bool value)
{
    d->ini.newImageBackground = value;
    emit hasNewImageBackgroundChanged();
}

bool Settings::hasNewVideoBackground() const
{
    return d->ini.newVideoBackground;
}

void Settings::setHasNewVideoBackground(bool value)
{
    d->ini.newVideoBackground = value;
    emit hasNewVideoBackgroundChanged();
}

bool Settings::hasNewEffect() const
{
    return d->ini.newEffect;
}

void Settings::setHasNewEffect(bool value)
{
    d->ini.newEffect = value;
    emit hasNewEffectChanged();
}

bool Settings::scriptEnabled() const
{
    return d->ini.scriptEnabled;
}

void Settings::setScriptEnabled(bool value)
{
    d->ini.scriptEnabled = value;
}

QStringList Settings::enabledScriptPaths() const
{
    return d->ini.enabledScriptPaths;
}

void Settings::setEnabledScriptPaths(const QStringList& value)
{
    d->ini.enabledScriptPaths = value;
}

int Settings::port() const
{
    return d->ini.port;
}

void Settings::setPort(int value)
{
    changeSetting(this, d->ini.port, value, &Settings::portChanged);
}

bool Settings::wifiMobileEnabled() const
{
    return d->ini.wifiMobileEnabled;
}

void Settings::setWifiMobileEnabled(bool value)
{
    changeSetting(this, d->ini.wifiMobileEnabled, value, &Settings::wifiMobileEnabledChanged);
}

bool Settings::usbMobileEnabled() const
{
    return d->ini.usbMobileEnabled;
}

void Settings::setUsbMobileEnabled(bool value)
{
    changeSetting(this, d->ini.usbMobileEnabled, value, &Settings::usbMobileEnabledChanged);
}

bool Settings::wifiMobileBeaconEnabled() const
{
    return d->ini.wifiMobileBeaconEnabled;
}

void Settings::setWifiMobileBeaconEnabled(bool value)
{
    changeSetting(this, d->ini.wifiMobileBeaconEnabled, value, &Settings::wifiMobileBeaconEnabledChanged);
}

int Settings::vantorPort() const
{
    return d->ini.vantorPort;
}

void Settings::setVantorPort(int value)
{
    changeSetting(this, d->ini.vantorPort, value, &Settings::vantorPortChanged);
}

QString Settings::vantorToken() const
{
    return d->ini.vantorToken;
}

void Settings::setVantorToken(const QString& value)
{
    changeSetting(this, d->ini.vantorToken, value, &Settings::vantorTokenChanged);
}

bool Settings::vantorActive() const
{
    return d->ini.vantorActive;
}

void Settings::setVantorActive(bool value)
{
    changeSetting(this, d->ini.vantorActive, value, &Settings::vantorActiveChanged);
}

bool Settings::vantorSendingParameters() const
{
    return d->ini.vantorSendingParameters;
}

void Settings::setVantorSendingParameters(bool value)
{
    changeSetting(this, d->ini.vantorSendingParameters, value, &Settings::vantorSendingParametersChanged);
}

bool Settings::vantorIncludesPhysics() const
{
    return d->ini.vantorIncludesPhysics;
}

void Settings::setVantorIncludesPhysics(bool value)
{
    changeSetting(this, d->ini.vantorIncludesPhysics, value, &Settings::vantorIncludesPhysicsChanged);
}

bool Settings::vantorPhysicsWindowOnly() const
{
    return d->ini.vantorPhysicsWindowOnly;
}

void Settings::setVantorPhysicsWindowOnly(bool value)
{
    changeSetting(this, d->ini.vantorPhysicsWindowOnly, value, &Settings::vantorPhysicsWindowOnlyChanged);
}

bool Settings::vantorInsertDelay() const
{
    return d->ini.vantorInsertDelay;
}

void Settings::setVantorInsertDelay(bool value)
{
    changeSetting(this, d->ini.vantorInsertDelay, value, &Settings::vantorInsertDelayChanged);
}

int Settings::vantorDelayMs() const
{
    return d->ini.vantorDelayMs;
}

void Settings::setVantorDelayMs(int value)
{
    changeSetting(this, d->ini.vantorDelayMs, value, &Settings::vantorDelayMsChanged);
}

bool Settings::vantorNotifyExported() const
{
    return d->ini.vantorNotifyExported;
}

void Settings::setVantorNotifyExported(bool value)
{
    changeSetting(this, d->ini.vantorNotifyExported, value, &Settings::vantorNotifyExportedChanged);
}

bool Settings::vantorForceOverwriting() const
{
    return d->ini.vantorForceOverwriting;
}

void Settings::setVantorForceOverwriting(bool value)
{
    changeSetting(this, d->ini.vantorForceOverwriting, value, &Settings::vantorForceOverwritingChanged);
}

bool Settings::mocopiEnabled() const
{
    return d->ini.mocopiEnabled;
}

void Settings::setMocopiEnabled(bool value)
{
    changeSetting(this, d->ini.mocopiEnabled, value, &Settings::mocopiEnabledChanged);
}

int Settings::mocopiPort() const
{
    return d->ini.mocopiPort;
}

void Settings::setMocopiPort(int value)
{
    changeSetting(this, d->ini.mocopiPort, value, &Settings::mocopiPortChanged);
}

float Settings::mocopiWeight() const
{
    return d->ini.mocopiWeight;
}

void Settings::setMocopiWeight(float value)
{
    changeSetting(this, d->ini.mocopiWeight, value, &Settings::mocopiWeightChanged);
}

QString Settings::screenshotKey() const
{
    return d->ini.screenshotKey;
}

void Settings::setScreenshotKey(const QString& value)
{
    changeSetting(this, d->ini.screenshotKey, value, &Settings::screenshotKeyChanged);
}

QString Settings::recordKey() const
{
    return d->ini.recordKey;
}

void Settings::setRecordKey(const QString& value)
{
    changeSetting(this, d->ini.recordKey, value, &Settings::recordKeyChanged);
}

QString Settings::resetModelKey() const
{
    return d->ini.resetModelKey;
}

void Settings::setResetModelKey(const QString& value)
{
    changeSetting(this, d->ini.resetModelKey, value, &Settings::resetModelKeyChanged);
}

QString Settings::resetSceneKey() const
{
    return d->ini.resetSceneKey;
}

void Settings::setResetSceneKey(const QString& value)
{
    changeSetting(this, d->ini.resetSceneKey, value, &Settings::resetSceneKeyChanged);
}

QString Settings::selectNextModelKey() const
{
    return d->ini.selectNextModelKey;
}

void Settings::setSelectNextModelKey(const QString& value)
{
    changeSetting(this, d->ini.selectNextModelKey, value, &Settings::selectNextModelKeyChanged);
}

QString Settings::selectNextSceneObjectKey() const
{
    return d->ini.selectNextSceneObjectKey;
}

void Settings::setSelectNextSceneObjectKey(const QString& value)
{
    changeSetting(this, d->ini.selectNextSceneObjectKey, value, &Settings::selectNextSceneObjectKeyChanged);
}

QString Settings::maximizeWindowKey() const
{
    return d->ini.maximizeWindowKey;
}

void Settings::setMaximizeWindowKey(const QString& value)
{
    changeSetting(this, d->ini.maximizeWindowKey, value, &Settings::maximizeWindowKeyChanged);
}

QString Settings::resetFaceKey() const
{
    return d->ini.resetFaceKey;
}

void Settings::setResetFaceKey(const QString& value)
{
    changeSetting(this, d->ini.resetFaceKey, value, &Settings::resetFaceKeyChanged);
}

QString Settings::resetLeftHandKey() const
{
    return d->ini.resetLeftHandKey;
}

void Settings::setResetLeftHandKey(const QString& value)
{
    changeSetting(this, d->ini.resetLeftHandKey, value, &Settings::resetLeftHandKeyChanged);
}

QString Settings::resetRightHandKey() const
{
    return d->ini.resetRightHandKey;
}

void Settings::setResetRightHandKey(const QString& value)
{
    changeSetting(this, d->ini.resetRightHandKey, value, &Settings::resetRightHandKeyChanged);
}

QString Settings::resetBothHandKey() const
{
    return d->ini.resetBothHandKey;
}

void Settings::setResetBothHandKey(const QString& value)
{
    changeSetting(this, d->ini.resetBothHandKey, value, &Settings::resetBothHandKeyChanged);
}

QString Settings::openModelWindowKey() const
{
    return d->ini.openModelWindowKey;
}

void Settings::setOpenModelWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openModelWindowKey, value, &Settings::openModelWindowKeyChanged);
}

QString Settings::openCameraWindowKey() const
{
    return d->ini.openCameraWindowKey;
}

void Settings::setOpenCameraWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openCameraWindowKey, value, &Settings::openCameraWindowKeyChanged);
}

QString Settings::openBackgroundWindowKey() const
{
    return d->ini.openBackgroundWindowKey;
}

void Settings::setOpenBackgroundWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openBackgroundWindowKey, value, &Settings::openBackgroundWindowKeyChanged);
}

QString Settings::openEffectWindowKey() const
{
    return d->ini.openEffectWindowKey;
}

void Settings::setOpenEffectWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openEffectWindowKey, value, &Settings::openEffectWindowKeyChanged);
}

QString Settings::openCollabWindowKey() const
{
    return d->ini.openCollabWindowKey;
}

void Settings::setOpenCollabWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openCollabWindowKey, value, &Settings::openCollabWindowKeyChanged);
}

QString Settings::openItemWindowKey() const
{
    return d->ini.openItemWindowKey;
}

void Settings::setOpenItemWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openItemWindowKey, value, &Settings::openItemWindowKeyChanged);
}

QString Settings::openSceneObjWindowKey() const
{
    return d->ini.openSceneObjWindowKey;
}

void Settings::setOpenSceneObjWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openSceneObjWindowKey, value, &Settings::openSceneObjWindowKeyChanged);
}

QString Settings::openMotionExpWindowKey() const
{
    return d->ini.openMotionExpWindowKey;
}

void Settings::setOpenMotionExpWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openMotionExpWindowKey, value, &Settings::openMotionExpWindowKeyChanged);
}

QString Settings::openParameterWindowKey() const
{
    return d->ini.openParameterWindowKey;
}

void Settings::setOpenParameterWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openParameterWindowKey, value, &Settings::openParameterWindowKeyChanged);
}

QString Settings::openAccountWindowKey() const
{
    return d->ini.openAccountWindowKey;
}

void Settings::setOpenAccountWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openAccountWindowKey, value, &Settings::openAccountWindowKeyChanged);
}

QString Settings::openOptionWindowKey() const
{
    return d->ini.openOptionWindowKey;
}

void Settings::setOpenOptionWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openOptionWindowKey, value, &Settings::openOptionWindowKeyChanged);
}

QString Settings::openPluginWindowKey() const
{
    return d->ini.openPluginWindowKey;
}

void Settings::setOpenPluginWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openPluginWindowKey, value, &Settings::openPluginWindowKeyChanged);
}

QString Settings::openScriptWindowKey() const
{
    return d->ini.openScriptWindowKey;
}

void Settings::setOpenScriptWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openScriptWindowKey, value, &Settings::openScriptWindowKeyChanged);
}

QString Settings::openVantorWindowKey() const
{
    return d->ini.openVantorWindowKey;
}

void Settings::setOpenVantorWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openVantorWindowKey, value, &Settings::openVantorWindowKeyChanged);
}

QString Settings::openSceneWindowKey() const
{
    return d->ini.openSceneWindowKey;
}

void Settings::setOpenSceneWindowKey(const QString& value)
{
    changeSetting(this, d->ini.openSceneWindowKey, value, &Settings::openSceneWindowKeyChanged);
}
} // namespace Tavrin::Selvo::Vevo
