/*
 * Reports how far a model download has come and starts or ends the transfers of the local user's
 * shared model and items. An upload runs in stages: the file is zipped, then handed to a split
 * uploader with the room, the user's number and a name built from the id. The uploader and
 * downloader handles can turn null at any time, so they are tested before use.
 */
#include "collaboration/collaboration_user_info.hpp"

#include "online/split_downloader.hpp"
#include "online/split_uploader.hpp"

#include <framework/loading/model_folder.hpp>

#include <QDebug>
#include <QFileInfo>

namespace Tavrin::Selvo::Vevo
{

float UserInfo::ModelDownloader::progress() const
{
    // Without a known part count only the peer's upload counts, and the division below is avoided:
    // with uploadProgress at 1 this gives 0.5. With 3 of 4 parts received the last line gives (1 +
    // 0.75) / 2 = 0.875.
    if (total < 1)
    {
        return uploadProgress / 2;
    }
    if (received > total)
    {
        return 1;
    }
    return (uploadProgress + float(received) / float(total)) / 2;
}

bool UserInfo::ModelDownloader::download(const QList<QUrl>& urls)
{
    // The counters restart before the downloader is tested, so they describe the new list even
    // when the call returns false.
    received = 0;
    total = urls.size();
    return downloader && downloader->download(urls);
}

bool LocalUserInfo::ModelUploader::upload(const QString& roomName, int userNo)
{
    if (shareModelUrl.isEmpty())
    {
        qWarning() << "Model path is empty!";
        return false;
    }
    // toLocalFile() is empty for a URL that is not a local file, so such a URL ends at the
    // exists() check.
    const QFileInfo file(shareModelUrl.toLocalFile());
    if (!file.exists())
    {
        qWarning() << "Model path is not exists!" << shareModelUrl;
        return false;
    }
    const QByteArray zip = Framework::zip(file);
    if (zip.isEmpty())
    {
        qWarning() << "Model zip error!" << shareModelUrl;
        return false;
    }
    return upload(roomName, userNo, zip);
}

bool LocalUserInfo::ModelUploader::upload(const QString& roomName, int userNo, const QByteArray& zip)
{
    if (targetUserNos.empty())
    {
        qWarning() << "Target is empty!!";
        return false;
    }
    if (!uploader)
    {
        qDebug() << "uploader is empty!!";
        return false;
    }
    // A completed uploader is refused as well as a busy one: each uploader serves a single upload,
    // and another one needs a new uploader.
    if (uploader->isCompleted() || uploader->isUploading())
    {
        qWarning() << "Duplicate upload!";
        return false;
    }
    return uploader->upload(roomName, userNo, zip, QStringLiteral("model%1").arg(modelId.toInt()));
}

void LocalUserInfo::ItemUploader::uploadItem(const QString& roomName, int userNo)
{
    if (url.isEmpty() || !uploader)
    {
        return;
    }
    const QByteArray zip = Framework::zip(QFileInfo(url.toLocalFile()));
    if (zip.isEmpty())
    {
        qWarning() << "Item zip error!" << url;
        return;
    }
    uploader->upload(roomName, userNo, zip, QStringLiteral("item%1").arg(itemId.toInt()));
}

void LocalUserInfo::ModelUploader::clear()
{
    shareModelUrl.clear();
    modelBytes.clear();
    targetUserNos.clear();
    if (uploader)
    {
        qDebug() << "delete later uploader";
        uploader->setParent(nullptr);
        if (uploader->isCompleted())
        {
            uploader->remove();
        }
    }
}

void LocalUserInfo::ItemUploader::clear()
{
    if (uploader && uploader->isCompleted())
    {
        uploader->remove();
    }
}

void LocalUserInfo::clear()
{
    // The items are cleared before the list is emptied, because their entries hold the handles
    // through which remove() is called.
    modelUploader.clear();
    for (ItemUploader& item : itemUploaders)
    {
        item.clear();
    }
    itemUploaders.clear();
}

} // namespace Tavrin::Selvo::Vevo
