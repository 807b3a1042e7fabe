/*
 * Requests a list of stored files through FileApiManager and puts their bytes together. download
 * checks the whole list, makes one empty slot per address in m_parts and sends the requests;
 * connectPart then ties each address to its slot. The file manager's signals are shared by all
 * parts, so the handlers pick out their own by address. The arrival that fills the last slot emits
 * downloaded with the joined bytes, while the first failure emits downloadFailed.
 */
#include "online/split_downloader.hpp"

#include "online/file_api_manager.hpp"

#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Tavrin::Selvo::ModelUploader
{
namespace
{
Q_LOGGING_CATEGORY(downloaderLog, "selvo.api.downloader")
}

// Neither collaborator is owned; both are held by QPointer, so download can tell when one has been
// destroyed.
SplitDownloader::SplitDownloader(QNetworkAccessManager* network, FileApiManager* fileApi, QObject* parent)
    : QObject(parent), m_network(network), m_fileApi(fileApi)
{
}

bool SplitDownloader::isStoredFileUrl(const QUrl& url)
{
    const QUrl base = FileApiManager::storedFileUrl();
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || scheme != base.scheme())
    {
        return false;
    }
    // port(-1) gives -1 when the address names no port, so an explicit ":443" does not equal a
    // base address without one.
    if (!url.userInfo().isEmpty() || url.host() != base.host() || url.port(-1) != base.port(-1))
    {
        return false;
    }
    // The path must be longer than the base, so the base address itself is refused. It must also
    // survive normalization unchanged: /f/a/../b would become /f/b and is refused, even though it
    // starts with /f/.
    const QString path = url.path(QUrl::FullyEncoded);
    return path.size() > base.path().size() && path.startsWith(base.path(QUrl::FullyEncoded)) &&
           url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded) == path;
}

bool SplitDownloader::download(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
    {
        throw std::invalid_argument("Empty URLs!");
    }
    // The whole list is checked before any state changes, so a throw leaves a download already
    // running as it was.
    for (const QUrl& url : urls)
    {
        if (!isStoredFileUrl(url))
        {
            qCWarning(downloaderLog) << "Invalid URL!" << url;
            throw std::invalid_argument("Invalid URLs!");
        }
    }
    if (!m_fileApi)
    {
        throw std::logic_error("No Network API");
    }
    if (!m_network)
    {
        throw std::logic_error("No Network Manager");
    }
    qCDebug(downloaderLog) << "Download split ";
    // Unhooks the handlers of the running list, so that its late parts cannot land in the slots
    // made below.
    if (m_downloading)
    {
        dropConnections();
    }
    // An empty optional means not yet arrived; a part of zero bytes fills its slot like any other.
    m_parts = QList<std::optional<QByteArray>>(urls.size());
    m_failed = false;
    m_downloading = true;
    for (int k = 0; k < urls.size(); ++k)
    {
        if (!m_fileApi->download(*m_network, urls.at(k)))
        {
            // A part that is never asked for never arrives: the download ends here, and the parts
            // in flight are no longer taken.
            qCWarning(downloaderLog) << "Failed to download";
            // The handlers go before fail emits, since a slot that calls download again would add
            // new ones that must stay.
            dropConnections();
            fail();
            return false;
        }
        // Connected only once the request is accepted. This relies on the file manager reporting a
        // part after its download call has returned, as an earlier signal would not be heard.
        connectPart(k, urls.at(k));
        // Counts the parts asked for, not those that arrived: a list of three gives 1, 2 and 3
        // before download returns.
        Q_EMIT downloadProgressed(k + 1);
    }
    return true;
}

void SplitDownloader::connectPart(int index, const QUrl& url)
{
    // The handler needs its own connection to disconnect itself, but that exists only after
    // connect returns; the shared holder is captured first and filled by the assignment.
    auto arrived = std::make_shared<QMetaObject::Connection>();
    *arrived = connect(m_fileApi, &FileApiManager::downloaded, this,
                       [this, arrived, index, url](const QUrl& u, const QByteArray& bytes)
                       {
                           // Parts are told apart by address alone. If the list names one address
                           // twice, a single arrival fills both slots.
                           if (u != url)
                           {
                               return;
                           }
                           if (index < m_parts.size())
                           {
                               m_parts[index] = bytes;
                               if (isCompleted())
                               {
                                   // Cleared before the signal, so that a slot asking
                                   // isDownloading gets false.
                                   m_downloading = false;
                                   Q_EMIT downloaded(data());
                               }
                           }
                           m_connections.removeOne(*arrived);
                           disconnect(*arrived);
                       });
    auto failed = std::make_shared<QMetaObject::Connection>();
    *failed = connect(m_fileApi, &FileApiManager::downloadFailed, this,
                      [this, failed, url](const QUrl& u, int, const QString&)
                      {
                          if (u != url)
                          {
                              return;
                          }
                          fail();
                          m_connections.removeOne(*failed);
                          disconnect(*failed);
                      });
    m_connections << *arrived << *failed;
}

void SplitDownloader::dropConnections()
{
    // This only stops listening; requests already sent are not aborted here. Disconnecting a
    // connection that is already gone does no harm.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
    {
        disconnect(connection);
    }
    m_connections.clear();
}

void SplitDownloader::fail()
{
    // Several parts can fail, but only the first reports it; download clears the flag for the next
    // list.
    if (!m_failed)
    {
        m_failed = true;
        m_downloading = false;
        Q_EMIT downloadFailed();
    }
}

QByteArray SplitDownloader::data() const
{
    // An empty result also comes from parts that are all empty; isCompleted tells the two apart.
    // The check also makes it valid to dereference the slots below.
    if (!isCompleted())
    {
        return {};
    }
    qsizetype size = 0;
    for (const auto& part : m_parts)
    {
        size += part->size();
    }
    // Joined by slot, not by arrival: parts of 4, 4 and 1 bytes give 9 bytes in list order,
    // whichever came first.
    QByteArray joined;
    joined.reserve(size);
    for (const auto& part : m_parts)
    {
        joined.append(*part);
    }
    return joined;
}

bool SplitDownloader::isCompleted() const
{
    // all_of is true for an empty list, so without the first test a downloader that was never
    // started would count as completed.
    return !m_parts.isEmpty() &&
           std::all_of(m_parts.cbegin(), m_parts.cend(), [](const auto& p) { return bool(p); });
}

bool SplitDownloader::isDownloading() const
{
    return m_downloading;
}

QDebug operator<<(QDebug debug, const SplitDownloader& downloader)
{
    // Restores the caller's spacing on return, as nospace would otherwise stay in force for the
    // rest of its output.
    const QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "--- Model Downloader Info ---\n";
    debug << "  dev env" << FileApiManager::devEnv << "\n";
    debug << "  failed:" << downloader.m_failed << "\n";
    for (const auto& part : downloader.m_parts)
    {
        if (part)
        {
            debug << "    bytes:" << part->size() << "\n";
        }
        else
        {
            debug << "    bytes:none\n";
        }
    }
    debug << "--- --- ---\n";
    return debug;
}

} // namespace Tavrin::Selvo::ModelUploader
