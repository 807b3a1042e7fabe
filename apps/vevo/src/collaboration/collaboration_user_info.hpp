#pragma once
// The collaboration manager's records: one per other user seen in the room and one for the local
// user's sharing state. The records hold only guarded handles; the uploaders and downloaders are
// Qt children of the manager. GUI thread.

#include "framework/base/id.hpp"

#include <QByteArray>
#include <QList>
#include <QMatrix4x4>
#include <QPointer>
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

        // The uploader is detached, not deleted: the next uploader reset schedules that.
        void clear();
    };
    struct ItemUploader
    {
        Framework::SceneObjectId itemId;
        QUrl url;
        QPointer<Selvo::ModelUploader::SplitUploader> uploader;

        void clear();
    };

    ModelUploader modelUploader;
    QList<ItemUploader> itemUploaders;

    bool isShareModel() const { return !modelUploader.shareModelUrl.isEmpty(); }
    void clear();
};

} // namespace Tavrin::Selvo::Vevo
