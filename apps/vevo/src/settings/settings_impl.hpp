#pragma once
// The private data of the settings object, shared by the files that implement it.

#include "content_info.hpp"
#include "ini_settings.hpp"
#include "secret_store.hpp"

#include <QFileSystemWatcher>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

namespace Tavrin::Selvo::Vevo
{

class DownloadManager;
class Settings;
struct UpdateInfo;

struct SettingsImpl
{
private:
    Ini::Settings record;

public:
    // What settings.ini holds, for reading. It changes only through edit(): whatever changes in
    // it asks for the write of the file, wherever the change comes from.
    const Ini::Settings& ini = record;
    // The record to change. The write follows a second later (once settings.ini was read), so a
    // run that is killed or crashes after that keeps the change.
    Ini::Settings& edit()
    {
        scheduleSave();
        return record;
    }
    // Starts the debounced write, unless one is pending already.
    void scheduleSave();
    // Starts writing the secrets that changed since the keychain last heard of them; their
    // answers come to `owner`'s thread later.
    void storeChangedSecrets(QObject* owner);
    void startSecretWrite(QObject* owner, const Ini::Settings::Secret& secret);
    QSet<QString> secretsUnderWay;          // entries with a write under way
    QHash<QString, QString> secretsToWrite; // their newer values, written once that write ends
    // Waits, without serving events and within the keychain's bound, for the secret writes still
    // under way (the end of the run).
    void finishSecretWrites();

    // The owner. The hub keeps the download manager and the image provider as its own children;
    // the content look-ups find them there.
    QPointer<QObject> hub;
    std::unique_ptr<SecretStore> secrets;
    int trackingFps = 0;
    int collaborationFps = 0;
    QList<ModelInfo> modelInfoList;
    QList<ItemInfo> itemInfoList;
    QList<BackgroundInfo> backgroundInfoList;
    QList<EffectInfo> effectInfoList;
    QStringList applicationScriptPaths;
    QPointer<QFileSystemWatcher> scriptFolderWatcher;
    QStringList pluginNames;
    int sendSourceIndex = -1;
    QString lastSelectedDir;
    bool loaded = false;                    // settings.ini was read; only then is it written
    QTimer* saveTimer = nullptr;            // the save a change asked for; a child of the settings object
    SettingsFileNotices* notices = nullptr; // a child of the settings object
    // settings.ini as it lies on the disk cannot be parsed: the next save writes it afresh, once
    // the damaged file is kept aside (as damagedCopy).
    bool damaged = false;
    QString damagedReason; // why, as whyUnreadable() says it
    QString damagedCopy;

    void updateModelInfoList();
    void updateItemInfoList();
    void updateBackgroundInfoList();
    void updateEffectInfoList();
    void sortModelList();
    void sortItemList();
    void sortBackgroundList();
    void sortEffectList();
    void updateScriptList();

    // The download catalogue merged into the lists right after their scans, and the addresses of
    // newer versions of listed entries.
    void findDownloadModelInfoList();
    void findDownloadItemInfoList();
    void findDownloadBackgroundInfoList();
    void findDownloadEffectInfoList();
    QUrl findNewVersionModel(int index) const;
    QUrl findNewVersionItem(int index) const;
    QUrl findNewVersionBackground(int index) const;
    QUrl findNewVersionEffect(int index) const;

    // The hub's download manager, found among its children on first use.
    DownloadManager* downloadManager() const;
    // A copy of the manager's catalogue without the new-version marks of the files installed
    // since the manager read it; nothing without a manager or a catalogue.
    std::optional<UpdateInfo> catalogue() const;
    // Clears the new-version mark of the catalogue's entries of that file: an installed entry is
    // the version the catalogue offers. kind: "models", "items", "backgrounds" or "effects".
    void clearNewVersionMark(const QString& kind, const QString& file);

    mutable QPointer<DownloadManager> downloads;
    // Kind, file, version and date of every catalogue entry installed in this run; a catalogue
    // that offers another version of the file marks it again.
    QSet<QString> installedEntries;
};

} // namespace Tavrin::Selvo::Vevo
