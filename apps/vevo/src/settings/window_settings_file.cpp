#include "window_settings_file.hpp"

#include "file_copies.hpp"
#include "ini_settings.hpp"

#include <framework/base/file_writing.hpp>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Files whose last read failed. What QSettings holds of such a file lacks what the file holds,
// so writing it would lose those settings: the file is left as it is until a read succeeds.
QMutex unreadLock;
QSet<QString> unreadFiles;

// The groups the program's windows keep their settings in (the categories of their Settings
// elements, and the main window's group that the program reads itself).
const char* const knownGroups[] = {
    "backgroundWindow", "cameraWindow", "effectWindow",    "itemWindow",           "lipSync",
    "mainWindow",       "modelWindow",  "parameterWindow", "parameterWindowPopup", "updateWindow"};

// Whether the key is one the program keeps: a setting of one of its groups, named as a property is.
bool isKnownKey(const QString& key)
{
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0 || key.indexOf(u'/', slash + 1) >= 0)
        return false;
    const QStringView group = QStringView(key).left(slash);
    const QStringView name = QStringView(key).mid(slash + 1);
    const bool known = std::any_of(std::begin(knownGroups), std::end(knownGroups),
                                   [group](const char* g) { return group == QLatin1String(g); });
    return known && !name.isEmpty() && !name.front().isDigit() &&
           std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_'); });
}

// What the program can take of a damaged file: its own keys. The rest is what QSettings made of
// the damage (random bytes give groups and keys of their own, an empty key among them).
QSettings::SettingsMap knownKeysOf(const QMap<QString, QVariant>& read)
{
    QSettings::SettingsMap known;
    for (auto it = read.cbegin(); it != read.cend(); ++it)
    {
        if (isKnownKey(it.key()))
            known.insert(it.key(), it.value());
    }
    return known;
}

QString fileNameOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file ? file->fileName() : QString();
}

void markRead(const QString& file, bool read)
{
    const QMutexLocker locker(&unreadLock);
    if (read)
        unreadFiles.remove(file);
    else
        unreadFiles.insert(file);
}

bool wasUnread(const QString& file)
{
    const QMutexLocker locker(&unreadLock);
    return unreadFiles.contains(file);
}

// The ini bytes of `map`, as QSettings writes them, read back whole: every key and nothing cut.
// QSettings writes the ini format only in files of its own: the bytes are made in a private folder.
Framework::FileWriteResult iniBytes(const QSettings::SettingsMap& map, QByteArray& bytes)
{
    QTemporaryDir work;
    if (!work.isValid())
        return {false, Framework::describeWriteError(errno, work.errorString())};
    const QString draft = work.filePath(QStringLiteral("draft.ini"));
    QStringList expected;
    {
        QSettings ini(draft, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return {false, QStringLiteral("the settings could not be written")};
        expected = ini.allKeys();
    }
    bytes.clear();
    if (map.isEmpty())
        return {true, {}};
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("the settings could not be written")};
    bytes = written.readAll();
    if (!Ini::readsBackWhole(bytes, expected))
        return {false, QStringLiteral("only part of the settings reached the disk (it may be full)")};
    return {true, {}};
}

// Moves the file aside and tells it; false, told as well, when the folder does not allow the move.
bool moveDamagedFileAside(const QString& file, const QString& reason)
{
    const QString copy = QtEx::moveAside(file, QStringLiteral(".damaged"));
    if (copy.isEmpty())
    {
        qWarning().noquote() << "The damaged windows' settings cannot be kept aside!!" << file << reason;
        windowSettingsNotices().post(SettingsFileNotices::Notice::DamagedNotKeptAside, file, reason);
        return false;
    }
    qWarning().noquote() << "The damaged windows' settings are kept as" << copy << reason;
    windowSettingsNotices().post(SettingsFileNotices::Notice::DamagedKeptAside, copy, reason);
    return true;
}

// A file that cannot be parsed is moved aside, and what could be read of it is written afresh in
// its place: QSettings holds those keys, and the next write stores them with the later changes.
// A file that cannot be moved is never written over.
bool keepDamagedFile(const QString& file, const QSettings::SettingsMap& read)
{
    if (!moveDamagedFileAside(file, QStringLiteral("the file is damaged")))
        return false;
    QByteArray bytes;
    Framework::FileWriteResult written = iniBytes(read, bytes);
    if (written && !read.isEmpty())
        written = Framework::writeFileWhole(file, bytes);
    if (!written)
        qWarning().noquote() << "Failed to write the windows' settings afresh!!" << file << written.reason;
    return true;
}

// Why nothing can be written into the folder, from a small file of our own: the error the system
// gives for it; nothing when it can be written.
std::optional<QString> whyNotWritable(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    errno = 0;
    if (!probe.open())
        return Framework::describeWriteError(errno, probe.errorString());
    errno = 0;
    if (probe.write("x", 1) != 1 || !probe.flush())
        return Framework::describeWriteError(errno, probe.errorString());
    return std::nullopt;
}

bool readIni(QIODevice& device, QSettings::SettingsMap& map)
{
    const QString file = fileNameOf(device);
    const std::optional<Ini::IniContent> read = Ini::readIniBytes(device.readAll());
    if (!read)
    {
        qWarning().noquote() << "Failed to read the windows' settings!!" << file;
        markRead(file, false);
        return false;
    }
    bool kept = read->whole;
    if (kept)
    {
        map.insert(read->values);
    }
    else
    {
        qWarning().noquote() << "The windows' settings cannot be read!!" << file;
        const QSettings::SettingsMap known = knownKeysOf(read->values);
        map.insert(known);
        kept = keepDamagedFile(file, known);
    }
    markRead(file, kept);
    return kept;
}

// `device` is QSettings' own save file, which replaces the file when this returns true. Its commit
// does not check the last flush of its buffer, so the flush is made and checked here.
bool writeIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    const QString file = fileNameOf(device);
    if (wasUnread(file))
    {
        qWarning().noquote() << "The windows' settings are not written over a file that was not read!!"
                             << file;
        windowSettingsNotices().saveFailed(file, QStringLiteral("the file could not be read"));
        return false;
    }
    QByteArray bytes;
    Framework::FileWriteResult result = iniBytes(map, bytes);
    if (result)
    {
        auto* target = qobject_cast<QFileDevice*>(&device);
        errno = 0;
        const bool written = device.write(bytes) == bytes.size() && (!target || target->flush()) &&
                             (!target || target->error() == QFileDevice::NoError);
        if (!written)
            result = {false, Framework::describeWriteError(errno, device.errorString())};
    }
    if (!result)
    {
        qWarning().noquote() << "Failed to write the windows' settings!!" << file << result.reason;
        windowSettingsNotices().saveFailed(file, result.reason);
        return false;
    }
    windowSettingsNotices().saveSucceeded();
    return true;
}

} // namespace

QSettings::Format windowSettingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni, Qt::CaseSensitive);
    return format;
}

SettingsFileNotices& windowSettingsNotices()
{
    static SettingsFileNotices* const instance = new SettingsFileNotices;
    return *instance;
}

bool checkWindowSettingsStored(const QMap<QString, QVariant>& values)
{
    if (QSettings::defaultFormat() != windowSettingsFormat())
        return true;
    // The write is made here and then looked at: a look before the windows' own delayed write has
    // landed (late on a loaded machine) would find a failure that is none. Only the program's own
    // file is looked at.
    QSettings store;
    const QString file = store.fileName();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
    if (store.status() != QSettings::NoError)
    {
        // This format's writer tells its own failures; QSettings gives up without it where the
        // disk refuses even the lock file of the write, which a file of our own finds the reason of.
        if (windowSettingsNotices().failingFile() != file)
        {
            const QString reason = whyNotWritable(QFileInfo(file).absolutePath())
                                       .value_or(QStringLiteral("the settings could not be written"));
            qWarning().noquote() << "The windows' settings did not reach the disk!!" << file << reason;
            windowSettingsNotices().saveFailed(file, reason);
        }
        return false;
    }
    QFile current(file);
    const std::optional<Ini::IniContent> read =
        current.open(QIODevice::ReadOnly) ? Ini::readIniBytes(current.readAll()) : std::nullopt;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        if (!read || read->values.value(it.key()).toString() != it.value().toString())
        {
            qWarning().noquote() << "The windows' settings did not reach the disk!!" << file << it.key();
            windowSettingsNotices().saveFailed(file, QStringLiteral("the settings could not be written"));
            return false;
        }
    }
    return true;
}

void useWindowSettingsFormat()
{
    QSettings::setDefaultFormat(windowSettingsFormat());
    // Looked at before QSettings reads it: QSettings gives up on a file it cannot open (a folder in
    // its place, no permission to read it, a link into a folder that is gone) before this format's
    // reader sees it, and every later write fails the same way. Such a file is moved aside, and the
    // next write makes it afresh.
    const QString file = QSettings().fileName();
    if (const QString reason = QtEx::whyUnopenable(file); !reason.isEmpty())
    {
        if (!moveDamagedFileAside(file, reason))
            windowSettingsNotices().saveFailed(file, reason);
    }
}

} // namespace Tavrin::Selvo::Vevo
