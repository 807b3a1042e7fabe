#include "qml/common/download_batch.hpp"

#include "online/download_manager.hpp"

#include <QDebug>
#include <QPointer>

#include <memory>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

struct Batch
{
    QList<QUrl> urls;
    DownloadBatchHooks hooks;
    QPointer<DownloadManager> manager;
    QMetaObject::Connection completed;
    QMetaObject::Connection failed;
    // The position of the address in flight: an address listed twice is not fetched in a loop.
    int current = -1;

    void finish()
    {
        QObject::disconnect(completed);
        QObject::disconnect(failed);
        hooks.setBusy(false);
        hooks.setProgress(0.0F);
    }

    // Asks for the first address from position k on that the manager takes; the position asked
    // for, or -1 when none was taken.
    int request(int k)
    {
        for (; manager && k < urls.size(); ++k)
        {
            if (manager->download(urls.at(k)))
            {
                current = k;
                return k;
            }
            qWarning() << "Download refused:" << urls.at(k).toDisplayString();
        }
        return -1;
    }

    // The address at k has arrived or failed: the next one, or the end of the batch.
    void advance(const QUrl& url)
    {
        const int k = current;
        if (k < 0 || urls.at(k) != url)
        {
            return;
        }
        const int next = k + 1 < urls.size() ? request(k + 1) : -1;
        if (next < 0)
        {
            finish();
            return;
        }
        hooks.setProgress(float(next) / float(urls.size()));
    }
};

} // namespace

QList<QUrl> missingEntries(int count, const std::function<bool(int)>& installed,
                           const std::function<QUrl(int)>& address)
{
    QList<QUrl> urls;
    for (int row = 0; row < count; ++row)
    {
        if (!installed(row))
        {
            urls.append(address(row));
        }
    }
    return urls;
}

bool startDownloadBatch(QObject* context, DownloadManager* manager, DownloadCompletion completion,
                        const QList<QUrl>& urls, const DownloadBatchHooks& hooks)
{
    if (!manager || urls.isEmpty())
    {
        return false;
    }
    auto batch = std::make_shared<Batch>();
    batch->urls = urls;
    batch->hooks = hooks;
    batch->manager = manager;
    batch->completed = QObject::connect(manager, completion, context,
                                        [batch](const QUrl& url, const QByteArray&) { batch->advance(url); });
    batch->failed = QObject::connect(manager, &DownloadManager::downloadFailed, context,
                                     [batch](const QUrl& url) { batch->advance(url); });
    const int first = batch->request(0);
    if (first < 0)
    {
        QObject::disconnect(batch->completed);
        QObject::disconnect(batch->failed);
        return false;
    }
    hooks.setBusy(true);
    if (first > 0)
    {
        hooks.setProgress(float(first) / float(urls.size()));
    }
    return true;
}

} // namespace Tavrin::Selvo::Vevo::Qml
