/*
 * Cuts a block of bytes into near-equal pieces, hands each to the file service under a name built
 * from base name, user number and index, and gathers the resulting addresses. upload() lays out
 * one empty slot per piece, and connectPart() fills a slot when a service signal names that folder
 * and file. The last slot to fill triggers the completion signal, so the order of arrival does not
 * matter. remove() rebuilds the same names from the stored members and then empties the slots,
 * after which a late answer finds no slot and the destructor has nothing left to do.
 */
#include "online/split_uploader.hpp"

#include "online/file_api_manager.hpp"

#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Tavrin::Selvo::ModelUploader
{
namespace
{
Q_LOGGING_CATEGORY(uploaderLog, "selvo.api.uploader")
}

// Neither object is owned. Both are held as QPointer, so upload() and remove() see null once one
// has been destroyed and throw instead of calling into it.
SplitUploader::SplitUploader(QNetworkAccessManager* network, FileApiManager* fileApi, QObject* parent)
    : QObject(parent), m_network(network), m_fileApi(fileApi)
{
}

SplitUploader::~SplitUploader()
{
    if (m_parts.isEmpty())
    {
        return;
    }
    qCDebug(uploaderLog) << "Remove uploaded items";
    for (const auto& url : m_parts)
    {
        if (url)
        {
            qCDebug(uploaderLog) << *url;
        }
    }
    // Nothing waits for the file service here: the removals end on their own, from the event
    // loop (the end of the run gives them time before the hub goes).
    try
    {
        // Throws std::logic_error when the file service or the network manager was destroyed
        // first. An exception leaving a destructor would end the program, so it stops here.
        remove();
    }
    catch (const std::exception& e)
    {
        qCWarning(uploaderLog) << "Failed to delete API.";
        qCWarning(uploaderLog) << e.what();
    }
}

// At least 1 for any size from 0 up, so upload() can divide by it: 0 bytes give 1 part, 7 bytes
// give 2, and 100,000,000 bytes give 20 + 1 = 21.
int SplitUploader::partCount(qsizetype size)
{
    // In single precision, as peers compute it.
    return static_cast<int>(std::ceil(static_cast<float>(size) / 5000000.0f) + 1.0f);
}

bool SplitUploader::upload(const QString& folder, int userNo, const QByteArray& data, const QString& name)
{
    // All checks come before the first member is written, so a refused call leaves the parts and
    // names of an earlier upload as they were.
    if (!m_fileApi)
    {
        throw std::logic_error("No Network API");
    }
    if (!m_network)
    {
        throw std::logic_error("No Network Manager");
    }
    if (folder.isEmpty())
    {
        throw std::invalid_argument("Folder Empty!");
    }
    if (userNo < 0)
    {
        qCWarning(uploaderLog) << "Invalid User No!" << userNo;
        throw std::invalid_argument("Invalid User No!");
    }
    if (data.size() > maxDataSize)
    {
        qCWarning(uploaderLog) << "Too Large File!" << data.size();
        return false;
    }
    const int n = partCount(data.size());
    // The division leaves size % n bytes over, and the last part takes them: 7 bytes in 2 parts
    // become 3 and 4. Each part therefore starts at base * i.
    const qsizetype base = data.size() / n;
    const qsizetype last = base + data.size() % n;
    qCDebug(uploaderLog).noquote() << QStringLiteral("Upload split user:%1 div:%2").arg(userNo).arg(n);

    // The slots must exist before the first answer, since an answer is stored only at an index
    // inside the list.
    m_parts = QList<std::optional<QUrl>>(n);
    m_folder = folder;
    m_name = name;
    m_failed = false;
    m_userNo = userNo;
    for (int i = 0; i < n; ++i)
    {
        const QString filename = generateFileName(i);
        const qsizetype length = i == n - 1 ? last : base;
        qCDebug(uploaderLog) << "i" << i << "name" << filename << "size" << length;
        if (!m_fileApi->upload(*m_network, m_folder, filename, data.mid(base * i, length)))
        {
            qCWarning(uploaderLog) << "Failed to upload";
            return false;
        }
        connectPart(i, filename);
    }
    m_uploading = true;
    return true;
}

void SplitUploader::connectPart(int index, const QString& filename)
{
    const QString folder = m_folder;
    const int userNo = m_userNo;
    // The handler breaks its own connection, but the handle exists only once connect() has
    // returned, so a shared holder is captured first and filled afterwards.
    auto stored = std::make_shared<QMetaObject::Connection>();
    *stored = connect(m_fileApi, &FileApiManager::uploaded, this,
                      [this, stored, index, userNo, folder, filename](const QString& f, const QString& name,
                                                                      const QUrl& url, const QString&)
                      {
                          qCDebug(uploaderLog) << "uploaded" << f << name;
                          if (f != folder || name != filename)
                          {
                              return;
                          }
                          qCDebug(uploaderLog) << "userNo:" << userNo << " i:" << index;
                          // remove() empties the list, so an answer that comes after it stores
                          // nothing and emits nothing.
                          if (index < m_parts.size())
                          {
                              m_parts[index] = url;
                              // With two parts, an answer for part 1 leaves slot 0 empty and
                              // nothing is emitted. The answer for part 0 then completes the set,
                              // and the addresses go out in index order.
                              if (isCompleted())
                              {
                                  Q_EMIT uploaded(downloadUrls());
                              }
                          }
                          disconnect(*stored);
                      });
    auto failed = std::make_shared<QMetaObject::Connection>();
    *failed =
        connect(m_fileApi, &FileApiManager::uploadFailed, this,
                [this, failed, folder, filename](const QString& f, const QString& name, int, const QString&)
                {
                    if (f != folder || name != filename)
                    {
                        return;
                    }
                    // Several parts can fail, but listeners hear of it once per upload; upload()
                    // clears the flag.
                    if (!m_failed)
                    {
                        m_failed = true;
                        Q_EMIT uploadFailed();
                    }
                    disconnect(*failed);
                });
}

bool SplitUploader::remove()
{
    qCDebug(uploaderLog) << "remove upload data";
    if (m_parts.isEmpty())
    {
        qCDebug(uploaderLog) << "No Upload !";
        return false;
    }
    if (m_userNo < 0)
    {
        qCWarning(uploaderLog) << "Invalid User No!" << m_userNo;
        return false;
    }
    if (!m_fileApi)
    {
        throw std::logic_error("No Network API");
    }
    if (!m_network)
    {
        throw std::logic_error("No Network Manager");
    }
    // A refused removal does not stop the loop; the remaining parts are still tried and the result
    // is false.
    bool ok = true;
    for (int i = 0; i < m_parts.size(); ++i)
    {
        if (m_parts.at(i))
        {
            if (!m_fileApi->remove(*m_network, m_folder, generateFileName(i)))
            {
                qCWarning(uploaderLog) << "Failed to remove";
                ok = false;
            }
        }
        else if (m_uploading)
        {
            // Still going up (or failed, which stored nothing): it goes once stored.
            m_fileApi->removeOnceStored(m_folder, generateFileName(i));
        }
    }
    // Emptied even after a refused removal, so a second call returns false without asking the
    // service again.
    m_parts.clear();
    return ok;
}

QList<QUrl> SplitUploader::downloadUrls() const
{
    if (!isCompleted())
    {
        throw std::logic_error("Not Uploaded!!");
    }
    QList<QUrl> urls;
    urls.reserve(m_parts.size());
    for (const auto& url : m_parts)
    {
        urls.append(*url);
    }
    return urls;
}

bool SplitUploader::isCompleted() const
{
    return !m_parts.isEmpty() &&
           std::all_of(m_parts.cbegin(), m_parts.cend(), [](const auto& u) { return bool(u); });
}

// The check for an empty list is needed because none_of is true for an empty range; without it an
// uploader that never started would count as initialized.
bool SplitUploader::isInitialized() const
{
    return !m_parts.isEmpty() &&
           std::none_of(m_parts.cbegin(), m_parts.cend(), [](const auto& u) { return bool(u); });
}

bool SplitUploader::isUploading() const
{
    return m_uploading;
}

// Name "abc", user 7 and index 2 give "abc_7_2". The signal handlers and remove() depend on
// getting the same text that upload() sent.
QString SplitUploader::generateFileName(int index) const
{
    return QStringLiteral("%1_%2_%3").arg(m_name).arg(m_userNo).arg(index);
}

QDebug operator<<(QDebug debug, const SplitUploader& uploader)
{
    const QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "--- Model Uploader Info ---\n";
    debug << "  dev env" << FileApiManager::devEnv << "\n";
    debug << "  failed:" << uploader.m_failed << "\n";
    debug << "  user no:" << uploader.m_userNo << "\n";
    debug << "  folder:" << uploader.m_folder << "\n";
    for (const auto& url : uploader.m_parts)
    {
        if (url)
        {
            debug << "    url:" << *url << "\n";
        }
        else
        {
            debug << "    url:none\n";
        }
    }
    debug << "--- --- ---\n";
    return debug;
}

} // namespace Tavrin::Selvo::ModelUploader
