#include "window_settings_file.hpp"

#include "file_copies.hpp"
#include "ini_settings.hpp"

#include <framework/base/file_writing.hpp>

#include <QFile>
#include <QFileDevice>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QtDebug>

#include <cerrno>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Files whose last read failed. What QSettings holds of such a file lacks what the file holds,
// so writing it would lose those settings: the file is left as it is until a read succeeds.
QMutex unreadLock; // and for lastFile
QSet<QString> unreadFiles;
// The windows' settings file: the one the default settings name, or the last this format read or
// wrote.
QString lastFile;

QString fileNameOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const QString name = file ? file->fileName() : QString();
    const QMutexLocker locker(&unreadLock);
    lastFile = name;
    return name;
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

// A file that cannot be parsed is moved aside, and what could be read of it is written afresh in
// its place: QSettings holds those keys, and the next write stores them with the later changes.
// A file that cannot be moved is never written over.
bool keepDamagedFile(const QString& file, const QSettings::SettingsMap& read)
{
    const QString copy = QtEx::moveAside(file, QStringLiteral(".damaged"));
    if (copy.isEmpty())
    {
        qWarning().noquote() << "The damaged windows' settings cannot be kept aside!!" << file;
        windowSettingsNotices().post(SettingsFileNotices::Notice::DamagedNotKeptAside, file);
        return false;
    }
    qWarning().noquote() << "The damaged windows' settings are kept as" << copy;
    windowSettingsNotices().post(SettingsFileNotices::Notice::DamagedKeptAside, copy);
    QByteArray bytes;
    Framework::FileWriteResult written = iniBytes(read, bytes);
    if (written && !read.isEmpty())
        written = Framework::writeFileWhole(file, bytes);
    if (!written)
        qWarning().noquote() << "Failed to write the windows' settings afresh!!" << file << written.reason;
    return true;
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
    map.insert(read->values);
    bool kept = read->whole;
    if (!kept)
    {
        qWarning().noquote() << "The windows' settings cannot be read!!" << file;
        kept = keepDamagedFile(file, read->values);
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
    // Not through a QSettings of its own: making one writes what others left unwritten.
    QString file;
    {
        const QMutexLocker locker(&unreadLock);
        file = lastFile;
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
    // Known before the first read: a file that does not exist yet is never read.
    const QString file = QSettings().fileName();
    const QMutexLocker locker(&unreadLock);
    lastFile = file;
}

} // namespace Tavrin::Selvo::Vevo
