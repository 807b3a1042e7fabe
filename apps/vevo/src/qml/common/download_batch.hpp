#pragma once
// The libraries' "download all": every catalogue entry of one kind that is not installed,
// fetched strictly one after another through the download manager. The context that runs it
// shows busy and a progress k/n; a failed download moves on to the next address, and a
// completion for an address outside the batch (a single download started meanwhile) is left to
// its own handlers. GUI thread.

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
class DownloadManager;
}

namespace Tavrin::Selvo::Vevo::Qml
{

struct DownloadBatchHooks
{
    std::function<void(bool)> setBusy;
    std::function<void(float)> setProgress;
};

using DownloadCompletion = void (DownloadManager::*)(const QUrl&, const QByteArray&);

// The batch of a library: the addresses of the rows below count that are not installed, in row
// order.
QList<QUrl> missingEntries(int count, const std::function<bool(int)>& installed,
                           const std::function<QUrl(int)>& address);

// Starts the batch over urls, with context as the receiver of the manager's signals (the batch
// ends with it). False, starting nothing, when urls is empty, the manager is missing or it
// refuses every address.
bool startDownloadBatch(QObject* context, DownloadManager* manager, DownloadCompletion completion,
                        const QList<QUrl>& urls, const DownloadBatchHooks& hooks);

} // namespace Tavrin::Selvo::Vevo::Qml
