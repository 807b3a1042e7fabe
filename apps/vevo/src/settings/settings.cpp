#include "settings.hpp"

#include "file_copies.hpp"
#include "folders.hpp"
#include "framework/base/file_writing.hpp"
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
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// A keychain that does not answer holds start-up and shutdown for this long at most.
constexpr std::chrono::milliseconds keychainTimeout{3000};
// How long after the first unsaved change settings.ini is written; later changes join that write.
constexpr std::chrono::milliseconds saveDelay{1000};
// What the settings of a run that ended with an error are kept as, beside settings.ini.
constexpr const char* failedRunSuffix = ".reset";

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
    const QString path = folder.filePath(name);
    if (const Framework::FileWriteResult written = Framework::writeFileWhole(path, bytes); !written)
    {
        qWarning().noquote() << "Failed to create file!! " << path << written.reason;
        return;
    }
    qDebug() << "Write file:" << path;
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

// The bytes that this process's start wrote into settings.ini from the defaults, where it found
// none: a run that fails leaves nothing of the user's in a file that still holds just these.
struct OwnDefaults
{
    QString file;
    QByteArray bytes;
};

OwnDefaults& ownDefaults()
{
    static OwnDefaults defaults;
    return defaults;
}

// A failed write leaves the earlier document whole and is logged with its reason.
bool writeDocument(const QString& path, const Framework::VevoSettingsDocument& document)
{
    const std::string text = Framework::serialize(document);
    const Framework::FileWriteResult written =
        Framework::writeFileWhole(path, QByteArray(text.data(), qsizetype(text.size())));
    if (!written)
    {
        qWarning().noquote() << "Failed to write settings document!!" << path << written.reason;
    }
    return written.ok;
}

} // namespace

Settings::Settings(QObject* parent, std::unique_ptr<SecretStore> secrets)
    : QObject(parent), d(std::make_unique<SettingsImpl>())
{
    d->hub = parent;
    d->secrets = secrets ? std::move(secrets)
                         : makeKeychainSecretStore(QCoreApplication::applicationName(), keychainTimeout);
    d->notices = new SettingsFileNotices(this);
    d->saveTimer = new QTimer(this);
    d->saveTimer->setSingleShot(true);
    d->saveTimer->setInterval(saveDelay);
    // What changes the record asks for the write itself (SettingsImpl::edit): no list of setters
    // or signals to keep up to date.
    connect(d->saveTimer, &QTimer::timeout, this, &Settings::save);
}

void SettingsImpl::scheduleSave()
{
    // Not restarted by later changes: a setting that changes many times a second must not hold
    // the write back for as long as it keeps changing.
    if (loaded && saveTimer && !saveTimer->isActive())
    {
        saveTimer->start();
    }
}

Settings::~Settings()
{
    // A record that was never loaded holds no user value: writing it would replace the user's
    // settings with blank ones (a start-up that failed before init).
    if (d->loaded)
    {
        save();
        d->finishSecretWrites();
    }
    removeTempFiles();
}

QString Settings::path()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/settings.ini"));
}

QString Settings::savedLanguage()
{
    const QString language =
        QSettings(path(), QSettings::IniFormat).value(QLatin1String(Ini::Settings::Key::language)).toString();
    for (const char* code : languageCodes)
    {
        if (language == QLatin1String(code))
            return language;
    }
    return systemLanguage();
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
    const bool noFile = !QFileInfo::exists(path()) && !QFileInfo(path()).isSymLink();
    if (noFile)
    {
        tellCopyOfAFailedRun();
    }
    QSettings settings(path(), QSettings::IniFormat);
    // Loaded anew, not changed: no write is asked for until the record changes after the load.
    d->loaded = false;
    Ini::Settings& record = d->edit();
    record = Ini::Settings();
    Ini::Settings::LegacySecrets legacy = record.load(settings, defaultModelPath(), *d->secrets);
    record.recovery();
    d->loaded = true;
    // A file that QSettings cannot parse gave what it could (nothing, for random bytes), and would
    // refuse every later write; one that cannot be opened gave nothing: either is kept aside and
    // written afresh at the end of the load.
    d->damagedReason = whyUnreadable(path());
    d->damaged = !d->damagedReason.isEmpty();
    if (d->damaged)
    {
        d->damagedCopy.clear();
    }

    // Clear secrets of earlier versions leave the file now, not at the next orderly save. A
    // token stays in the file only while the keychain refuses it, so that it is not lost.
    const auto moveSecret = [this](const QString& name, const QString& value)
    {
        if (!d->secrets->write(name, value))
        {
            return false;
        }
        d->ini.knownSecrets.insert(name, value);
        return true;
    };
    if (legacy.vantorToken && !moveSecret(Ini::Settings::vantorTokenSecretName(), d->ini.vantorToken))
    {
        qWarning() << "Keychain refused the editor-link token; it stays in settings.ini for now";
        legacy.vantorToken = false;
    }
    QList<int> moved;
    for (int entry : legacy.pluginTokenEntries)
    {
        const Ini::ApiPlugin& plugin = d->ini.apiPlugins[entry];
        if (moveSecret(Ini::Settings::apiPluginSecretName(d->ini.apiPlugins, entry), plugin.token))
        {
            moved.append(entry);
        }
        else
        {
            qWarning() << "Keychain refused a plug-in token; it stays in settings.ini for now" << plugin.name;
        }
    }
    legacy.pluginTokenEntries = moved;
    if (legacy.any() && !d->damaged)
    {
        const Framework::FileWriteResult cleaned = Ini::Settings::rewriteFile(
            path(), [&legacy](QSettings& file) { Ini::Settings::removeLegacySecrets(file, legacy); });
        if (!cleaned)
        {
            qWarning().noquote() << "Failed to remove the old secrets from settings.ini!!" << cleaned.reason;
        }
    }

    if (d->ini.language == u"default")
    {
        // The system's language stands in for "default" in memory; the file keeps it until the
        // next change is written.
        const bool wasLoaded = std::exchange(d->loaded, false);
        d->edit().language = systemLanguage();
        d->loaded = wasLoaded;
    }

    ownDefaults() = {};
    if (noFile)
    {
        QByteArray bytes;
        if (Ini::Settings::iniBytes(
                {}, [this](QSettings& file) { d->ini.save(file); }, bytes))
        {
            ownDefaults() = {path(), bytes};
        }
    }
    if (d->damaged)
    {
        qWarning().noquote() << "settings.ini cannot be read; the start takes what could be read!!" << path()
                             << d->damagedReason;
        save();
    }
}

void Settings::scheduleSave()
{
    d->scheduleSave();
}

QString Settings::whyUnreadable(const QString& file)
{
    if (const QString reason = QtEx::whyUnopenable(file); !reason.isEmpty() || !QFileInfo::exists(file))
    {
        return reason;
    }
    QFile current(file);
    if (!current.open(QIODevice::ReadOnly))
    {
        return QStringLiteral("the file could not be read");
    }
    const QByteArray bytes = current.readAll();
    if (current.error() != QFileDevice::NoError)
    {
        return QStringLiteral("the file could not be read");
    }
    return Ini::Settings::parses(bytes) ? QString() : QStringLiteral("the file is damaged");
}

bool Settings::keepDamagedFile()
{
    const QString file = path();
    const QString copy = QtEx::moveAside(file, QStringLiteral(".damaged"));
    if (copy.isEmpty())
    {
        // Never written over: every save fails, and each start says so.
        qWarning().noquote() << "Failed to keep the damaged settings.ini aside!!" << file;
        d->notices->post(SettingsFileNotices::Notice::DamagedNotKeptAside, file, d->damagedReason);
        return false;
    }
    qWarning().noquote() << "The damaged settings.ini is kept as" << copy;
    d->damagedCopy = copy;
    d->notices->post(SettingsFileNotices::Notice::DamagedKeptAside, copy, d->damagedReason);
    return true;
}

void Settings::tellCopyOfAFailedRun()
{
    // The latest copy holds the user's settings: a failed run that held only its own defaults
    // left none (reset()).
    const QList<QString> copies = QtEx::copiesOf(path(), QLatin1String(failedRunSuffix));
    if (!copies.isEmpty())
    {
        qInfo().noquote() << "No settings.ini; the settings of a run that ended with an error are kept as"
                          << copies.last();
        d->notices->post(SettingsFileNotices::Notice::KeptAfterAFailedRun, copies.last());
    }
}

SettingsFileNotices* Settings::notices() const
{
    return d->notices;
}

void Settings::close()
{
    if (d->loaded)
    {
        save();
    }
    d->loaded = false;
    d->saveTimer->stop();
    d->finishSecretWrites();
}

void SettingsImpl::storeChangedSecrets(QObject* owner)
{
    for (const Ini::Settings::Secret& secret : ini.changedSecrets())
    {
        // Counted as known while the write is under way, so that the next save does not ask for
        // it again.
        ini.knownSecrets.insert(secret.name, secret.value);
        // One write per entry at a time: a value that changes while its write is under way (a
        // plug-in that registers again and again) is written once that write has ended, and
        // only its latest value.
        if (secretsUnderWay.contains(secret.name))
        {
            secretsToWrite.insert(secret.name, secret.value);
        }
        else
        {
            startSecretWrite(owner, secret);
        }
    }
}

void SettingsImpl::startSecretWrite(QObject* owner, const Ini::Settings::Secret& secret)
{
    secretsUnderWay.insert(secret.name);
    secrets->startWrite(secret.name, secret.value, owner,
                        [this, owner, secret](bool stored)
                        {
                            secretsUnderWay.remove(secret.name);
                            // Forgotten when it failed, so that the next save tries again.
                            const auto known = ini.knownSecrets.constFind(secret.name);
                            if (!stored && known != ini.knownSecrets.cend() && *known == secret.value)
                            {
                                ini.knownSecrets.remove(secret.name);
                            }
                            if (const auto next = secretsToWrite.constFind(secret.name);
                                next != secretsToWrite.cend())
                            {
                                const Ini::Settings::Secret newer{secret.name, *next};
                                secretsToWrite.erase(next);
                                startSecretWrite(owner, newer);
                            }
                        });
}

void SettingsImpl::finishSecretWrites()
{
    // No answer is heard from here on: the writes that waited for one start now, behind the
    // writes of their entries, so that the latest value is the one the keychain keeps.
    for (auto it = secretsToWrite.cbegin(); it != secretsToWrite.cend(); ++it)
    {
        secrets->startWrite(it.key(), it.value(), nullptr, {});
    }
    secretsToWrite.clear();
    secretsUnderWay.clear();
    if (!secrets->finishWrites(keychainTimeout))
    {
        qWarning() << "The keychain did not store every secret in time!!";
    }
}

bool Settings::save()
{
    qDebug() << "Settings save:" << path();
    d->saveTimer->stop();
    const QString file = path();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const auto write = [this, &file]
    {
        // A file that cannot be parsed is written afresh, but only once its bytes are kept aside.
        if (d->damaged && d->damagedCopy.isEmpty())
        {
            keepDamagedFile();
        }
        return Ini::Settings::rewriteFile(
            file,
            [this](QSettings& settings)
            {
                Ini::Settings::clearGroup(settings);
                d->ini.save(settings);
            },
            d->damaged && !d->damagedCopy.isEmpty());
    };
    Framework::FileWriteResult written = write();
    if (!written && !d->damaged)
    {
        if (const QString reason = whyUnreadable(file); !reason.isEmpty())
        {
            // Damaged while the program ran.
            qWarning().noquote() << "settings.ini can no longer be read!!" << file << reason;
            d->damaged = true;
            d->damagedReason = reason;
            d->damagedCopy.clear();
            written = write();
        }
    }
    // Neither the file nor the keychain waits for the other: the keychain's answers come later,
    // and nothing here waits for them.
    d->storeChangedSecrets(this);
    if (written)
    {
        d->damaged = false;
        d->notices->saveSucceeded();
        return true;
    }
    qWarning().noquote() << "Failed to save settings!!" << file << written.reason;
    // A file that stays where it could not be read is why, whatever the write said.
    d->notices->saveFailed(file, d->damaged && d->damagedCopy.isEmpty() ? d->damagedReason : written.reason);
    return false;
}

void Settings::reset()
{
    const QString file = path();
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
    {
        qDebug() << "Reset ini but not exists.";
        return;
    }
    // A run that began on its defaults and failed before anything changed them holds nothing of
    // the user's: its file goes, so that the next start names the copy that holds the user's
    // settings, not a copy of those defaults.
    const OwnDefaults& own = ownDefaults();
    if (own.file == file && QFileInfo(file).isFile())
    {
        const auto bytes = Framework::readRegularFile(file, Framework::defaultLoadLimits().fileBytes);
        if (bytes && *bytes == own.bytes && QFile::remove(file))
        {
            qWarning().noquote() << "Reset ini; it held only the defaults of this run, removed" << file;
            return;
        }
    }
    // The user's settings are not lost with the run: the next start begins with the defaults and
    // says where they lie.
    if (const QString copy = QtEx::moveAside(file, QLatin1String(failedRunSuffix)); !copy.isEmpty())
    {
        qWarning().noquote() << "Reset ini; the settings are kept as" << copy;
    }
    else
    {
        qWarning().noquote() << "Failed to move settings.ini aside; it stays" << file;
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
    d->edit().language = code;
    emit languageIndexChanged(index);
    emit languageChanged(code);
}

QString Settings::language() const
{
    return d->ini.language;
}
} // namespace Tavrin::Selvo::Vevo
