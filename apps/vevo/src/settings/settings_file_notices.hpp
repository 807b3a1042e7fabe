#pragma once
// What the user is to hear of a settings file that the program keeps (settings.ini, the windows'
// own file): notices that wait until a window takes them, so that one that came before any window
// existed is told by the first window, and each is told once; and whether the file's saves fail
// now, for a mark that stays on screen until a save succeeds. Any thread may report; the signals
// reach their receivers on the receivers' threads.

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class SettingsFileNotices : public QObject
{
    Q_OBJECT

public:
    // What each notice names.
    enum class Notice
    {
        DamagedKeptAside,    // the file could not be read and was moved aside: the copy's path
        DamagedNotKeptAside, // the file could not be read nor moved aside: the file's path
        KeptAfterAFailedRun, // no file; a run that ended with an error left its settings: the copy
        SaveFailed,          // the first failed save since the last that succeeded: the reason
    };

    explicit SettingsFileNotices(QObject* parent = nullptr);

    // A notice for the windows. One with the same detail as a notice posted before is not told
    // again.
    void post(Notice notice, const QString& detail);
    // The detail of the waiting notice of that kind, once; empty when none waits.
    QString take(Notice notice);

    // A save of `file` failed: the first failure since the last success posts SaveFailed.
    void saveFailed(const QString& file, const QString& reason);
    void saveSucceeded();
    // The file whose saves fail now; empty while they succeed.
    QString failingFile() const;

Q_SIGNALS:
    void posted();
    void failingFileChanged();

private:
    mutable QMutex m_lock;
    QHash<Notice, QString> m_waiting;
    QSet<QString> m_told; // kind and detail of every notice posted
    QString m_failingFile;
};

} // namespace Tavrin::Selvo::Vevo
