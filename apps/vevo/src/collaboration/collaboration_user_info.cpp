#include "collaboration/collaboration_user_info.hpp"

#include "online/split_downloader.hpp"
#include "online/split_uploader.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

float UserInfo::ModelDownloader::progress() const
{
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
    received = 0;
    total = urls.size();
    return downloader && downloader->download(urls);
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
    modelUploader.clear();
    for (ItemUploader& item : itemUploaders)
    {
        item.clear();
    }
    itemUploaders.clear();
}

} // namespace Tavrin::Selvo::Vevo
