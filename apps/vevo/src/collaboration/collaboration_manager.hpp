#pragma once
// The collaboration room: its participants and the model and item archives they share.
// GUI thread.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace Tavrin::Selvo::ModelUploader
{
class FileApiManager;
}

namespace Tavrin::Selvo::Vevo
{

class CollaborationManager : public QObject
{
    Q_OBJECT

public:
    struct User
    {
        int userNo = 0;
        QString userName;
        // The participant shares a model of their own, so their face is not offered as a source.
        bool shareModel = false;
    };

    // The realtime client's version, as the start-up report shows it.
    static constexpr const char* beamVersion = "1.0.0";
    static void showVersionLog();

    CollaborationManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                         QObject* parent = nullptr);

    // The room's participants, in the room's order.
    QList<User> users() const;
    // Announces the new list with otherUsersChanged.
    void setUsers(const QList<User>& users);
    // Position in the user list of the participant with that number; -1 when there is none.
    int userIndex(int userNo) const;
    // Empty for a position outside the list.
    QString userName(int index) const;
    // The participants other than this user (the user list holds only those), by position: the
    // room player number (-1 outside the list) and whether they share a model (false outside).
    int otherUserCount() const;
    int userNo(int index) const;
    bool userShareModel(int index) const;

    // The link ids of the items downloaded from a participant, in the order they came.
    QList<int> downloadedItems(int userNo) const;
    // Forgets the participant's downloads of that item; nothing for a user not in the room.
    void removeDownloadedItem(int userNo, int linkId);

    // A participant's archive has been downloaded: logged and announced.
    void receiveModel(int userNo, const QByteArray& zipData, const QMatrix4x4& matrix);
    void receiveItem(int userNo, int itemLinkId, const QByteArray& zipData, const QMatrix4x4& matrix);

Q_SIGNALS:
    void otherUsersChanged();
    void tavrinModelReceived(int userNo, const QByteArray& zipData, const QMatrix4x4& matrix);
    void itemReceived(int userNo, int itemLinkId, const QByteArray& zipData, const QMatrix4x4& matrix);

private:
    QNetworkAccessManager* m_network;
    ModelUploader::FileApiManager* m_fileApi;
    QList<User> m_users;
    QHash<int, QList<int>> m_downloadedItems;
};

} // namespace Tavrin::Selvo::Vevo
