#include "window_settings_file.hpp"

#include <framework/base/file_writing.hpp>

#include <QFile>
#include <QFileDevice>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>
#include <cerrno>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Files whose last read failed. What QSettings holds of such a file lacks what the file holds,
// so writing it would lose those settings: the file is left as it is until a read succeeds.
QMutex unreadLock;
QSet<QString> unreadFiles;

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

// QSettings parses and writes the ini format only in files of its own: each read and each write
// gets a private folder, so that no copy QSettings keeps of an earlier one is taken for it.
bool readIni(QIODevice& device, QSettings::SettingsMap& map)
{
    const QString file = fileNameOf(device);
    const QByteArray bytes = device.readAll();
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("read.ini"));
    const Framework::FileWriteResult copied =
        work.isValid()
            ? Framework::writeFileWhole(copy, bytes)
            : Framework::FileWriteResult{false, Framework::describeWriteError(errno, work.errorString())};
    if (!copied)
    {
        qWarning().noquote() << "Failed to read the windows' settings!!" << file << copied.reason;
        markRead(file, false);
        return false;
    }
    const QSettings ini(copy, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
    {
        qWarning().noquote() << "The windows' settings cannot be read!!" << file;
        markRead(file, false);
        return false;
    }
    for (const QString& key : ini.allKeys())
        map.insert(key, ini.value(key));
    markRead(file, true);
    return true;
}

// The ini bytes of `map`, as QSettings writes them, read back whole: every key and nothing cut.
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
    // QSettings ends every line it writes: a file cut inside a line lacks the last line end, one
    // cut between lines lacks keys.
    const QString check = work.filePath(QStringLiteral("check.ini"));
    if (const Framework::FileWriteResult copied = Framework::writeFileWhole(check, bytes); !copied)
        return copied;
    QStringList found = QSettings(check, QSettings::IniFormat).allKeys();
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    if (expected != found || !bytes.endsWith('\n'))
        return {false, QStringLiteral("only part of the settings reached the disk (it may be full)")};
    return {true, {}};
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
        qWarning().noquote() << "Failed to write the windows' settings!!" << file << result.reason;
    return bool(result);
}

} // namespace

QSettings::Format windowSettingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni, Qt::CaseSensitive);
    return format;
}

void useWindowSettingsFormat()
{
    QSettings::setDefaultFormat(windowSettingsFormat());
}

} // namespace Tavrin::Selvo::Vevo
