#include "collaboration/collaboration_manager.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

void CollaborationManager::showVersionLog()
{
    qDebug().noquote() << "Beam:" << beamVersion;
    qDebug().noquote() << "Beam: realtime client, in-process stand-in (no relay connection)";
}

CollaborationManager::CollaborationManager(QNetworkAccessManager* network,
                                           ModelUploader::FileApiManager* fileApi, QObject* parent)
    : QObject(parent), m_network(network), m_fileApi(fileApi)
{
}

QList<CollaborationManager::User> CollaborationManager::users() const
{
    return m_users;
}

void CollaborationManager::setUsers(const QList<User>& users)
{
    m_users = users;
    Q_EMIT otherUsersChanged();
}

int CollaborationManager::userIndex(int userNo) const
{
    for (qsizetype i = 0; i < m_users.size(); ++i)
    {
        if (m_users.at(i).userNo == userNo)
        {
            return int(i);
        }
    }
    return -1;
}

QString CollaborationManager::userName(int index) const
{
    if (index < 0 || index >= m_users.size())
    {
        return {};
    }
    return m_users.at(index).userName;
}

int CollaborationManager::otherUserCount() const
{
    return int(m_users.size());
}

int CollaborationManager::userNo(int index) const
{
    return index < 0 || index >= m_users.size() ? -1 : m_users.at(index).userNo;
}

bool CollaborationManager::userShareModel(int index) const
{
    return index >= 0 && index < m_users.size() && m_users.at(index).shareModel;
}

QList<int> CollaborationManager::downloadedItems(int userNo) const
{
    return m_downloadedItems.value(userNo);
}

void CollaborationManager::removeDownloadedItem(int userNo, int linkId)
{
    if (userIndex(userNo) < 0)
    {
        return;
    }
    const auto found = m_downloadedItems.find(userNo);
    if (found != m_downloadedItems.end())
    {
        found->removeAll(linkId);
    }
}

void CollaborationManager::receiveModel(int userNo, const QByteArray& zipData, const QMatrix4x4& matrix)
{
    qDebug() << "model received" << userNo;
    Q_EMIT tavrinModelReceived(userNo, zipData, matrix);
}

void CollaborationManager::receiveItem(int userNo, int itemLinkId, const QByteArray& zipData,
                                       const QMatrix4x4& matrix)
{
    qDebug() << "item received" << userNo << itemLinkId;
    m_downloadedItems[userNo].append(itemLinkId);
    Q_EMIT itemReceived(userNo, itemLinkId, zipData, matrix);
}

} // namespace Tavrin::Selvo::Vevo
