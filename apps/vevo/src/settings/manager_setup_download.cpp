// The download manager bound to the content lists: catalogue changes refresh them and raise the
// new-content flags, finished downloads are installed.

#include "settings.hpp"

#include "online/download_manager.hpp"

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// False for an empty list.
template <class Info> bool anyNewest(const QList<Info>& list)
{
    return std::any_of(list.begin(), list.end(), [](const Info& info) { return info.newest; });
}

} // namespace

// Call it once per manager: a second call would connect the lambdas again, and each signal would
// then run them twice. Qt drops the connections when either object is destroyed.
void Settings::setupDownload(DownloadManager* manager)
{
    connect(manager, &DownloadManager::updateInfoChanged, this,
            [this]
            {
                // Refreshes all four lists but raises no flag; that is left to the handlers below.
                updateModelList();
                updateItemList();
                updateBackgroundList();
                updateEffectList();
            });
    connect(manager, &DownloadManager::modelInfoDownloaded, this,
            [this]
            {
                // The refresh comes first because the search below goes through the list. The flag
                // is only ever raised here; an update without new entries does not clear it.
                updateModelList();
                if (anyNewest(modelInfoList()))
                {
                    setHasNewModel(true);
                }
            });
    connect(manager, &DownloadManager::itemInfoDownloaded, this,
            [this]
            {
                updateItemList();
                // Items have three flags, so one yes or no for the whole list is not enough: a new
                // animated and a new still item raise two flags in one pass.
                for (const ItemInfo& info : itemInfoList())
                {
                    if (!info.newest)
                    {
                        continue;
                    }
                    switch (info.type)
                    {
                    case ModelItem:
                        setHasNewTavrinItem(true);
                        break;
                    case AnimatedImageItem:
                        setHasNewAnimatedItem(true);
                        break;
                    case StillImageItem:
                        setHasNewStillItem(true);
                        break;
                    // A new item of this type raises no flag. With no default branch, a compiler
                    // can point out a type added later.
                    case OtherItem:
                        break;
                    }
                }
            });
    connect(manager, &DownloadManager::backgroundInfoDownloaded, this,
            [this]
            {
                updateBackgroundList();
                for (const BackgroundInfo& info : backgroundInfoList())
                {
                    if (!info.newest)
                    {
                        continue;
                    }
                    // Compared as a whole: "image" matches, while a value such as "image/png"
                    // would raise neither flag.
                    if (info.mimeType == QLatin1String("image"))
                    {
                        setHasNewImageBackground(true);
                    }
                    else if (info.mimeType == QLatin1String("video"))
                    {
                        setHasNewVideoBackground(true);
                    }
                }
            });
    connect(manager, &DownloadManager::effectInfoDownloaded, this,
            [this]
            {
                updateEffectList();
                if (anyNewest(effectInfoList()))
                {
                    setHasNewEffect(true);
                }
            });
    // Finished downloads go straight to the install methods, which receive the signals' arguments
    // unchanged.
    connect(manager, &DownloadManager::modelDownloaded, this, &Settings::installModelArchive);
    connect(manager, &DownloadManager::itemDownloaded, this, &Settings::installItemArchive);
    connect(manager, &DownloadManager::backgroundDownloaded, this, &Settings::installBackgroundFile);
    connect(manager, &DownloadManager::effectDownloaded, this, &Settings::installEffectArchive);
}

} // namespace Tavrin::Selvo::Vevo
