#include "settings.hpp"

#include "file_copies.hpp"
#include "folders.hpp"
#include "framework/loading/load_limits.hpp"
#include "framework/loading/safe_path.hpp"
#include "framework/pipeline/vevo_settings.hpp"
#include "script_template_loader.hpp"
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
#include <stdexcept>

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

    const QString effects = userEffectDir();
    if (!QDir(effects).exists())
    {
        if (QDir().mkpath(effects))
        {
            qInfo() << "Create effect dir:" << effects;
        }
        else
        {
            qWarning().noquote() << "Failed to create effect dir!! " << effects;
        }
    }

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
        if (d->secrets->write(Ini::Settings::apiPluginSecretName(plugin), plugin.token))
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
    if (d->ini.version == value)
    {
        return;
    }
    d->ini.version = value;
    emit versionChanged(value);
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
    if (d->ini.trackingQuality == value)
    {
        return;
    }
    d->ini.trackingQuality = value;
    emit trackingQualityChanged(value);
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
    if (d->ini.inputCorrectionLevel == value)
    {
        return;
    }
    d->ini.inputCorrectionLevel = value;
    emit inputCorrectionLevelChanged(value);
}

bool Settings::autoCamera() const
{
    return d->ini.autoCamera;
}

void Settings::setAutoCamera(bool value)
{
    if (d->ini.autoCamera == value)
    {
        return;
    }
    d->ini.autoCamera = value;
    emit autoCameraChanged(value);
}

bool Settings::blinkSyncEnabled() const
{
    return d->ini.blinkSyncEnabled;
}

void Settings::setBlinkSyncEnabled(bool value)
{
    if (d->ini.blinkSyncEnabled == value)
    {
        return;
    }
    d->ini.blinkSyncEnabled = value;
    emit blinkSyncEnabledChanged(value);
}

float Settings::blinkSyncRange() const
{
    return d->ini.blinkSyncRange;
}

void Settings::setBlinkSyncRange(float value)
{
    if (d->ini.blinkSyncRange == value)
    {
        return;
    }
    d->ini.blinkSyncRange = value;
    emit blinkSyncRangeChanged(value);
}

bool Settings::autoBlinkEnabled() const
{
    return d->ini.autoBlinkEnabled;
}

void Settings::setAutoBlinkEnabled(bool value)
{
    if (d->ini.autoBlinkEnabled == value)
    {
        return;
    }
    d->ini.autoBlinkEnabled = value;
    emit autoBlinkEnabledChanged(value);
}

float Settings::autoBlinkFrequency() const
{
    return d->ini.autoBlinkFrequency;
}

void Settings::setAutoBlinkFrequency(float value)
{
    if (d->ini.autoBlinkFrequency == value)
    {
        return;
    }
    d->ini.autoBlinkFrequency = value;
    emit autoBlinkFrequencyChanged(value);
}

bool Settings::autoBlinkIfNoTracking() const
{
    return d->ini.autoBlinkIfNoTracking;
}

void Settings::setAutoBlinkIfNoTracking(bool value)
{
    if (d->ini.autoBlinkIfNoTracking == value)
    {
        return;
    }
    d->ini.autoBlinkIfNoTracking = value;
    emit autoBlinkIfNoTrackingChanged(value);
}

int Settings::moveDelayMs() const
{
    return d->ini.moveDelayMs;
}

void Settings::setMoveDelayMs(int value)
{
    if (d->ini.moveDelayMs == value)
    {
        return;
    }
    d->ini.moveDelayMs = value;
    emit moveDelayMsChanged(value);
}

QSize Settings::maskTextureSize() const
{
    return d->ini.maskTextureSize;
}

void Settings::setMaskTextureSize(const QSize& value)
{
    if (d->ini.maskTextureSize == value)
    {
        return;
    }
    d->ini.maskTextureSize = value;
    emit maskTextureSizeChanged(value);
}

bool Settings::physicsWind() const
{
    return d->ini.physicsWind;
}

void Settings::setPhysicsWind(bool value)
{
    if (d->ini.physicsWind == value)
    {
        return;
    }
    d->ini.physicsWind = value;
    emit physicsWindChanged(value);
}

bool Settings::physicsGravity() const
{
    return d->ini.physicsGravity;
}

void Settings::setPhysicsGravity(bool value)
{
    if (d->ini.physicsGravity == value)
    {
        return;
    }
    d->ini.physicsGravity = value;
    emit physicsGravityChanged(value);
}

bool Settings::windEnabled() const
{
    return d->ini.windEnabled;
}

void Settings::setWindEnabled(bool value)
{
    if (d->ini.windEnabled == value)
    {
        return;
    }
    d->ini.windEnabled = value;
    emit windEnabledChanged(value);
}

float Settings::windDirection() const
{
    return d->ini.windDirection;
}

void Settings::setWindDirection(float value)
{
    if (d->ini.windDirection == value)
    {
        return;
    }
    d->ini.windDirection = value;
    emit windDirectionChanged(value);
}

float Settings::windStrength() const
{
    return d->ini.windStrength;
}

void Settings::setWindStrength(float value)
{
    if (d->ini.windStrength == value)
    {
        return;
    }
    d->ini.windStrength = value;
    emit windStrengthChanged(value);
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
    if (d->ini.spout2Enabled == value)
    {
        return;
    }
    d->ini.spout2Enabled = value;
    emit spout2EnabledChanged(value);
}

bool Settings::syphonEnabled() const
{
    return d->ini.syphonEnabled;
}

void Settings::setSyphonEnabled(bool value)
{
    if (d->ini.syphonEnabled == value)
    {
        return;
    }
    d->ini.syphonEnabled = value;
    emit syphonEnabledChanged(value);
}

bool Settings::staysOnTop() const
{
    return d->ini.staysOnTop;
}

void Settings::setStaysOnTop(bool value)
{
    if (d->ini.staysOnTop == value)
    {
        return;
    }
    d->ini.staysOnTop = value;
    emit staysOnTopChanged(value);
}

bool Settings::backgroundHotkey() const
{
    return d->ini.backgroundHotkey;
}

void Settings::setBackgroundHotkey(bool value)
{
    if (d->ini.backgroundHotkey == value)
    {
        return;
    }
    d->ini.backgroundHotkey = value;
    emit backgroundHotkeyChanged(value);
}

QStringList Settings::sceneActionOrder() const
{
    return d->ini.sceneActionOrder;
}

void Settings::setSceneActionOrder(const QStringList& value)
{
    if (d->ini.sceneActionOrder == value)
    {
        return;
    }
    d->ini.sceneActionOrder = value;
    emit sceneActionOrderChanged(value);
}

QString Settings::screenshotDir() const
{
    return d->ini.screenshotDir;
}

void Settings::setScreenshotDir(const QString& value)
{
    if (d->ini.screenshotDir == value)
    {
        return;
    }
    d->ini.screenshotDir = value;
    emit screenshotDirChanged(value);
}

int Settings::screenshotTimer() const
{
    return d->ini.screenshotTimer;
}

void Settings::setScreenshotTimer(int value)
{
    if (d->ini.screenshotTimer == value)
    {
        return;
    }
    d->ini.screenshotTimer = value;
    emit screenshotTimerChanged(value);
}

QString Settings::recordDir() const
{
    return d->ini.recordDir;
}

void Settings::setRecordDir(const QString& value)
{
    if (d->ini.recordDir == value)
    {
        return;
    }
    d->ini.recordDir = value;
    emit recordDirChanged(value);
}

QByteArray Settings::recordAudioInputDeviceId() const
{
    return d->ini.recordAudioInputDeviceId;
}

void Settings::setRecordAudioInputDeviceId(const QByteArray& value)
{
    if (d->ini.recordAudioInputDeviceId == value)
    {
        return;
    }
    d->ini.recordAudioInputDeviceId = value;
    emit recordAudioInputDeviceIdChanged(value);
}

QJsonObject Settings::lastEffect() const
{
    return d->ini.lastEffect;
}

void Settings::setLastEffect(const QJsonObject& value)
{
    if (d->ini.lastEffect == value)
    {
        return;
    }
    d->ini.lastEffect = value;
    emit lastEffectChanged(value);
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
    if (d->ini.port == value)
    {
        return;
    }
    d->ini.port = value;
    emit portChanged(value);
}

bool Settings::wifiMobileEnabled() const
{
    return d->ini.wifiMobileEnabled;
}

void Settings::setWifiMobileEnabled(bool value)
{
    if (d->ini.wifiMobileEnabled == value)
    {
        return;
    }
    d->ini.wifiMobileEnabled = value;
    emit wifiMobileEnabledChanged(value);
}

bool Settings::usbMobileEnabled() const
{
    return d->ini.usbMobileEnabled;
}

void Settings::setUsbMobileEnabled(bool value)
{
    if (d->ini.usbMobileEnabled == value)
    {
        return;
    }
    d->ini.usbMobileEnabled = value;
    emit usbMobileEnabledChanged(value);
}

bool Settings::wifiMobileBeaconEnabled() const
{
    return d->ini.wifiMobileBeaconEnabled;
}

void Settings::setWifiMobileBeaconEnabled(bool value)
{
    if (d->ini.wifiMobileBeaconEnabled == value)
    {
        return;
    }
    d->ini.wifiMobileBeaconEnabled = value;
    emit wifiMobileBeaconEnabledChanged(value);
}

int Settings::vantorPort() const
{
    return d->ini.vantorPort;
}

void Settings::setVantorPort(int value)
{
    if (d->ini.vantorPort == value)
    {
        return;
    }
    d->ini.vantorPort = value;
    emit vantorPortChanged(value);
}

QString Settings::vantorToken() const
{
    return d->ini.vantorToken;
}

void Settings::setVantorToken(const QString& value)
{
    if (d->ini.vantorToken == value)
    {
        return;
    }
    d->ini.vantorToken = value;
    emit vantorTokenChanged(value);
}

bool Settings::vantorActive() const
{
    return d->ini.vantorActive;
}

void Settings::setVantorActive(bool value)
{
    if (d->ini.vantorActive == value)
    {
        return;
    }
    d->ini.vantorActive = value;
    emit vantorActiveChanged(value);
}

bool Settings::vantorSendingParameters() const
{
    return d->ini.vantorSendingParameters;
}

void Settings::setVantorSendingParameters(bool value)
{
    if (d->ini.vantorSendingParameters == value)
    {
        return;
    }
    d->ini.vantorSendingParameters = value;
    emit vantorSendingParametersChanged(value);
}

bool Settings::vantorIncludesPhysics() const
{
    return d->ini.vantorIncludesPhysics;
}

void Settings::setVantorIncludesPhysics(bool value)
{
    if (d->ini.vantorIncludesPhysics == value)
    {
        return;
    }
    d->ini.vantorIncludesPhysics = value;
    emit vantorIncludesPhysicsChanged(value);
}

bool Settings::vantorPhysicsWindowOnly() const
{
    return d->ini.vantorPhysicsWindowOnly;
}

void Settings::setVantorPhysicsWindowOnly(bool value)
{
    if (d->ini.vantorPhysicsWindowOnly == value)
    {
        return;
    }
    d->ini.vantorPhysicsWindowOnly = value;
    emit vantorPhysicsWindowOnlyChanged(value);
}

bool Settings::vantorInsertDelay() const
{
    return d->ini.vantorInsertDelay;
}

void Settings::setVantorInsertDelay(bool value)
{
    if (d->ini.vantorInsertDelay == value)
    {
        return;
    }
    d->ini.vantorInsertDelay = value;
    emit vantorInsertDelayChanged(value);
}

int Settings::vantorDelayMs() const
{
    return d->ini.vantorDelayMs;
}

void Settings::setVantorDelayMs(int value)
{
    if (d->ini.vantorDelayMs == value)
    {
        return;
    }
    d->ini.vantorDelayMs = value;
    emit vantorDelayMsChanged(value);
}

bool Settings::vantorNotifyExported() const
{
    return d->ini.vantorNotifyExported;
}

void Settings::setVantorNotifyExported(bool value)
{
    if (d->ini.vantorNotifyExported == value)
    {
        return;
    }
    d->ini.vantorNotifyExported = value;
    emit vantorNotifyExportedChanged(value);
}

bool Settings::vantorForceOverwriting() const
{
    return d->ini.vantorForceOverwriting;
}

void Settings::setVantorForceOverwriting(bool value)
{
    if (d->ini.vantorForceOverwriting == value)
    {
        return;
    }
    d->ini.vantorForceOverwriting = value;
    emit vantorForceOverwritingChanged(value);
}

bool Settings::mocopiEnabled() const
{
    return d->ini.mocopiEnabled;
}

void Settings::setMocopiEnabled(bool value)
{
    if (d->ini.mocopiEnabled == value)
    {
        return;
    }
    d->ini.mocopiEnabled = value;
    emit mocopiEnabledChanged(value);
}

int Settings::mocopiPort() const
{
    return d->ini.mocopiPort;
}

void Settings::setMocopiPort(int value)
{
    if (d->ini.mocopiPort == value)
    {
        return;
    }
    d->ini.mocopiPort = value;
    emit mocopiPortChanged(value);
}

float Settings::mocopiWeight() const
{
    return d->ini.mocopiWeight;
}

void Settings::setMocopiWeight(float value)
{
    if (d->ini.mocopiWeight == value)
    {
        return;
    }
    d->ini.mocopiWeight = value;
    emit mocopiWeightChanged(value);
}

QString Settings::screenshotKey() const
{
    return d->ini.screenshotKey;
}

void Settings::setScreenshotKey(const QString& value)
{
    if (d->ini.screenshotKey == value)
    {
        return;
    }
    d->ini.screenshotKey = value;
    emit screenshotKeyChanged(value);
}

QString Settings::recordKey() const
{
    return d->ini.recordKey;
}

void Settings::setRecordKey(const QString& value)
{
    if (d->ini.recordKey == value)
    {
        return;
    }
    d->ini.recordKey = value;
    emit recordKeyChanged(value);
}

QString Settings::resetModelKey() const
{
    return d->ini.resetModelKey;
}

void Settings::setResetModelKey(const QString& value)
{
    if (d->ini.resetModelKey == value)
    {
        return;
    }
    d->ini.resetModelKey = value;
    emit resetModelKeyChanged(value);
}

QString Settings::resetSceneKey() const
{
    return d->ini.resetSceneKey;
}

void Settings::setResetSceneKey(const QString& value)
{
    if (d->ini.resetSceneKey == value)
    {
        return;
    }
    d->ini.resetSceneKey = value;
    emit resetSceneKeyChanged(value);
}

QString Settings::selectNextModelKey() const
{
    return d->ini.selectNextModelKey;
}

void Settings::setSelectNextModelKey(const QString& value)
{
    if (d->ini.selectNextModelKey == value)
    {
        return;
    }
    d->ini.selectNextModelKey = value;
    emit selectNextModelKeyChanged(value);
}

QString Settings::selectNextSceneObjectKey() const
{
    return d->ini.selectNextSceneObjectKey;
}

void Settings::setSelectNextSceneObjectKey(const QString& value)
{
    if (d->ini.selectNextSceneObjectKey == value)
    {
        return;
    }
    d->ini.selectNextSceneObjectKey = value;
    emit selectNextSceneObjectKeyChanged(value);
}

QString Settings::maximizeWindowKey() const
{
    return d->ini.maximizeWindowKey;
}

void Settings::setMaximizeWindowKey(const QString& value)
{
    if (d->ini.maximizeWindowKey == value)
    {
        return;
    }
    d->ini.maximizeWindowKey = value;
    emit maximizeWindowKeyChanged(value);
}

QString Settings::resetFaceKey() const
{
    return d->ini.resetFaceKey;
}

void Settings::setResetFaceKey(const QString& value)
{
    if (d->ini.resetFaceKey == value)
    {
        return;
    }
    d->ini.resetFaceKey = value;
    emit resetFaceKeyChanged(value);
}

QString Settings::resetLeftHandKey() const
{
    return d->ini.resetLeftHandKey;
}

void Settings::setResetLeftHandKey(const QString& value)
{
    if (d->ini.resetLeftHandKey == value)
    {
        return;
    }
    d->ini.resetLeftHandKey = value;
    emit resetLeftHandKeyChanged(value);
}

QString Settings::resetRightHandKey() const
{
    return d->ini.resetRightHandKey;
}

void Settings::setResetRightHandKey(const QString& value)
{
    if (d->ini.resetRightHandKey == value)
    {
        return;
    }
    d->ini.resetRightHandKey = value;
    emit resetRightHandKeyChanged(value);
}

QString Settings::resetBothHandKey() const
{
    return d->ini.resetBothHandKey;
}

void Settings::setResetBothHandKey(const QString& value)
{
    if (d->ini.resetBothHandKey == value)
    {
        return;
    }
    d->ini.resetBothHandKey = value;
    emit resetBothHandKeyChanged(value);
}

QString Settings::openModelWindowKey() const
{
    return d->ini.openModelWindowKey;
}

void Settings::setOpenModelWindowKey(const QString& value)
{
    if (d->ini.openModelWindowKey == value)
    {
        return;
    }
    d->ini.openModelWindowKey = value;
    emit openModelWindowKeyChanged(value);
}

QString Settings::openCameraWindowKey() const
{
    return d->ini.openCameraWindowKey;
}

void Settings::setOpenCameraWindowKey(const QString& value)
{
    if (d->ini.openCameraWindowKey == value)
    {
        return;
    }
    d->ini.openCameraWindowKey = value;
    emit openCameraWindowKeyChanged(value);
}

QString Settings::openBackgroundWindowKey() const
{
    return d->ini.openBackgroundWindowKey;
}

void Settings::setOpenBackgroundWindowKey(const QString& value)
{
    if (d->ini.openBackgroundWindowKey == value)
    {
        return;
    }
    d->ini.openBackgroundWindowKey = value;
    emit openBackgroundWindowKeyChanged(value);
}

QString Settings::openEffectWindowKey() const
{
    return d->ini.openEffectWindowKey;
}

void Settings::setOpenEffectWindowKey(const QString& value)
{
    if (d->ini.openEffectWindowKey == value)
    {
        return;
    }
    d->ini.openEffectWindowKey = value;
    emit openEffectWindowKeyChanged(value);
}

QString Settings::openCollabWindowKey() const
{
    return d->ini.openCollabWindowKey;
}

void Settings::setOpenCollabWindowKey(const QString& value)
{
    if (d->ini.openCollabWindowKey == value)
    {
        return;
    }
    d->ini.openCollabWindowKey = value;
    emit openCollabWindowKeyChanged(value);
}

QString Settings::openItemWindowKey() const
{
    return d->ini.openItemWindowKey;
}

void Settings::setOpenItemWindowKey(const QString& value)
{
    if (d->ini.openItemWindowKey == value)
    {
        return;
    }
    d->ini.openItemWindowKey = value;
    emit openItemWindowKeyChanged(value);
}

QString Settings::openSceneObjWindowKey() const
{
    return d->ini.openSceneObjWindowKey;
}

void Settings::setOpenSceneObjWindowKey(const QString& value)
{
    if (d->ini.openSceneObjWindowKey == value)
    {
        return;
    }
    d->ini.openSceneObjWindowKey = value;
    emit openSceneObjWindowKeyChanged(value);
}

QString Settings::openMotionExpWindowKey() const
{
    return d->ini.openMotionExpWindowKey;
}

void Settings::setOpenMotionExpWindowKey(const QString& value)
{
    if (d->ini.openMotionExpWindowKey == value)
    {
        return;
    }
    d->ini.openMotionExpWindowKey = value;
    emit openMotionExpWindowKeyChanged(value);
}

QString Settings::openParameterWindowKey() const
{
    return d->ini.openParameterWindowKey;
}

void Settings::setOpenParameterWindowKey(const QString& value)
{
    if (d->ini.openParameterWindowKey == value)
    {
        return;
    }
    d->ini.openParameterWindowKey = value;
    emit openParameterWindowKeyChanged(value);
}

QString Settings::openAccountWindowKey() const
{
    return d->ini.openAccountWindowKey;
}

void Settings::setOpenAccountWindowKey(const QString& value)
{
    if (d->ini.openAccountWindowKey == value)
    {
        return;
    }
    d->ini.openAccountWindowKey = value;
    emit openAccountWindowKeyChanged(value);
}

QString Settings::openOptionWindowKey() const
{
    return d->ini.openOptionWindowKey;
}

void Settings::setOpenOptionWindowKey(const QString& value)
{
    if (d->ini.openOptionWindowKey == value)
    {
        return;
    }
    d->ini.openOptionWindowKey = value;
    emit openOptionWindowKeyChanged(value);
}

QString Settings::openPluginWindowKey() const
{
    return d->ini.openPluginWindowKey;
}

void Settings::setOpenPluginWindowKey(const QString& value)
{
    if (d->ini.openPluginWindowKey == value)
    {
        return;
    }
    d->ini.openPluginWindowKey = value;
    emit openPluginWindowKeyChanged(value);
}

QString Settings::openScriptWindowKey() const
{
    return d->ini.openScriptWindowKey;
}

void Settings::setOpenScriptWindowKey(const QString& value)
{
    if (d->ini.openScriptWindowKey == value)
    {
        return;
    }
    d->ini.openScriptWindowKey = value;
    emit openScriptWindowKeyChanged(value);
}

QString Settings::openVantorWindowKey() const
{
    return d->ini.openVantorWindowKey;
}

void Settings::setOpenVantorWindowKey(const QString& value)
{
    if (d->ini.openVantorWindowKey == value)
    {
        return;
    }
    d->ini.openVantorWindowKey = value;
    emit openVantorWindowKeyChanged(value);
}

QString Settings::openSceneWindowKey() const
{
    return d->ini.openSceneWindowKey;
}

void Settings::setOpenSceneWindowKey(const QString& value)
{
    if (d->ini.openSceneWindowKey == value)
    {
        return;
    }
    d->ini.openSceneWindowKey = value;
    emit openSceneWindowKeyChanged(value);
}
} // namespace Tavrin::Selvo::Vevo
