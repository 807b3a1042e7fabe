#pragma once
// The collaboration manager's records: one per other user seen in the room and one for the local
// user's sharing state. The records hold only guarded handles; the uploaders and downloaders are
// Qt children of the manager. GUI thread.

#include "framework/base/id.hpp"

#include <QByteArray>
#include <QList>
#include <QMatrix4x4>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <vector>

namespace Tavrin::Selvo::ModelUploader
{
class SplitDownloader;
class SplitUploader;
} // namespace Tavrin::Selvo::ModelUploader

namespace Tavrin::Selvo::Vevo
{

struct UserInfo
{
    struct ModelDownloader
    {
        QPointer<ModelUploader::SplitDownloader> downloader;
        // 1 once the sharing user has sent the download addresses.
        float uploadProgress = 0;
        // Shown only by the manager's dump.
        float downloadProgress = 0;
        qint64 received = 0;
        qint64 total = 0;
        QMatrix4x4 matrix;
        // From the model request until the model's bytes arrived.
        bool busy = false;

        // 0 until the addresses arrive, then 0.5 to 1 as the parts are fetched.
        float progress() const;
        bool download(const QList<QUrl>& urls);
    };
    struct ItemDownloader
    {
        int itemLinkId = 0;
        QPointer<ModelUploader::SplitDownloader> downloader;
    };

    int userNo = -1;
    ModelDownloader modelDownloader;
    QList<ItemDownloader> itemDownloaders;
    bool visible = false;
    bool transformLock = false;
};

struct LocalUserInfo
{
    struct ModelUploader
    {
        Framework::ModelId modelId;
        QUrl shareModelUrl;
        QByteArray modelBytes;
        QPointer<Selvo::ModelUploader::SplitUploader> uploader;
        std::vector<int> targetUserNos;

        // Zips the shared model and uploads it under "model" and the model id's number; false,
        // with a warning, when there is nothing to upload or an upload already ran.
        bool upload(const QString& roomName, int userNo);
        bool upload(const QString& roomName, int userNo, const QByteArray& zip);
        // The uploader is detached, not deleted: the next uploader reset schedules that.
        void clear();
    };
    struct ItemUploader
    {
        Framework::SceneObjectId itemId;
        QUrl url;
        QPointer<Selvo::ModelUploader::SplitUploader> uploader;

        // Zips the item's file and uploads it under "item" and the id's number; an empty zip
        // uploads nothing.
        void uploadItem(const QString& roomName, int userNo);
        void clear();
    };

    ModelUploader modelUploader;
    QList<ItemUploader> itemUploaders;

    bool isShareModel() const { return !modelUploader.shareModelUrl.isEmpty(); }
    void clear();
};

} // namespace Tavrin::Selvo::Vevo
