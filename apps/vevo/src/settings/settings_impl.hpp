#pragma once
// The private data of the settings object, shared by the files that implement it.

#include "content_info.hpp"
#include "ini_settings.hpp"
#include "secret_store.hpp"

#include <QFileSystemWatcher>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class Settings;

struct SettingsImpl
{
    // The owner. The hub keeps the download manager and the image provider as its own children;
    // the content look-ups find them there.
    QPointer<QObject> hub;
    std::unique_ptr<SecretStore> secrets;
    Ini::Settings ini;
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
    bool loaded = false; // settings.ini was read; only then does shutdown write it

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
};

} // namespace Tavrin::Selvo::Vevo
