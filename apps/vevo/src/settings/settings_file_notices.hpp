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
        DamagedKeptAside,    // the file could not be read and was moved aside: the copy's path, and why
        DamagedNotKeptAside, // the file could not be read nor moved aside: the file's path, and why
        KeptAfterAFailedRun, // no file; a run that ended with an error left its settings: the copy
        SaveFailed,          // the first failed save since the last that succeeded: the reason
        KeychainUnreachable, // the keychain that holds the settings' secrets went away: what went
    };

    explicit SettingsFileNotices(QObject* parent = nullptr);

    // A notice for the windows, with the reason in the words of the file writers (see
    // Framework::translatedWriteError). One with the same detail as a notice posted before is not
    // told again.
    void post(Notice notice, const QString& detail, const QString& reason = {});
    // The detail of the waiting notice of that kind, once, and its reason; empty when none waits.
    QString take(Notice notice, QString* reason = nullptr);

    // A save of `file` failed: the first failure since the last success posts SaveFailed.
    void saveFailed(const QString& file, const QString& reason);
    void saveSucceeded();
    // The file whose saves fail now, and why they fail; empty while they succeed.
    QString failingFile() const;
    QString failingReason() const;

Q_SIGNALS:
    void posted();
    void failingFileChanged();

private:
    mutable QMutex m_lock;
    struct Waiting
    {
        QString detail;
        QString reason;
    };
    QHash<Notice, Waiting> m_waiting;
    QSet<QString> m_told; // kind and detail of every notice posted
    QString m_failingFile;
    QString m_failingReason;
};

} // namespace Tavrin::Selvo::Vevo
