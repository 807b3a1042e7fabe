/*
 * Keeps two records under one mutex: notices waiting by kind until taken, and the file whose saves
 * fail now. Reports change them and then emit a signal; receivers fetch the content with take() or
 * the failing getters.
 */
#include "settings_file_notices.hpp"

#include <QMutexLocker>

namespace Tavrin::Selvo::Vevo
{

SettingsFileNotices::SettingsFileNotices(QObject* parent) : QObject(parent) {}

void SettingsFileNotices::post(Notice notice, const QString& detail, const QString& reason)
{
    {
        const QMutexLocker locker(&m_lock);
        // The reason is not part of the key: "1 a.ini" is dropped the second time even with a new
        // reason.
        const QString told = QString::number(int(notice)) + QLatin1Char(' ') + detail;
        if (m_told.contains(told))
            return;
        m_told.insert(told);
        // One slot per kind: a newer detail replaces one not yet taken.
        m_waiting.insert(notice, {detail, reason});
    }
    // Emitted after unlocking, since a directly connected receiver may call take(), which locks
    // the same non-recursive mutex.
    Q_EMIT posted();
}

QString SettingsFileNotices::take(Notice notice, QString* reason)
{
    const QMutexLocker locker(&m_lock);
    const Waiting waiting = m_waiting.take(notice);
    if (reason)
        *reason = waiting.reason;
    return waiting.detail;
}

void SettingsFileNotices::saveFailed(const QString& file, const QString& reason)
{
    bool first = false;
    {
        const QMutexLocker locker(&m_lock);
        // An empty name stands for "saves succeed", so `file` must not be empty.
        first = m_failingFile.isEmpty();
        if (!first && m_failingFile == file && m_failingReason == reason)
            return;
        m_failingFile = file;
        m_failingReason = reason;
        // Bypasses m_told, so a failure after a success is told again.
        if (first)
            m_waiting.insert(Notice::SaveFailed, {reason, {}});
    }
    Q_EMIT failingFileChanged();
    if (first)
        Q_EMIT posted();
}

void SettingsFileNotices::saveSucceeded()
{
    {
        const QMutexLocker locker(&m_lock);
        if (m_failingFile.isEmpty())
            return;
        m_failingFile.clear();
        m_failingReason.clear();
        // A failure no window told yet is over.
        m_waiting.remove(Notice::SaveFailed);
    }
    Q_EMIT failingFileChanged();
}

QString SettingsFileNotices::failingFile() const
{
    const QMutexLocker locker(&m_lock);
    return m_failingFile;
}

QString SettingsFileNotices::failingReason() const
{
    const QMutexLocker locker(&m_lock);
    return m_failingReason;
}

} // namespace Tavrin::Selvo::Vevo
