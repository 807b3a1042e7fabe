#pragma once
// The log uploader; its requests are made for the signed-in account. GUI thread.

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

namespace Tavrin::Selvo::ModelUploader
{
class FileApiManager;
}

namespace Tavrin::Selvo::Vevo
{

class AccountManager;

class UploadManager : public QObject
{
    Q_OBJECT

public:
    UploadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                  AccountManager* account, QObject* parent = nullptr);

    // Not owned; the start-up code hands it over after the hub exists and destroys it first, so
    // it is guarded.
    void setAccountManager(AccountManager* account);
    AccountManager* accountManager() const;

private:
    QNetworkAccessManager* m_network;
    ModelUploader::FileApiManager* m_fileApi;
    QPointer<AccountManager> m_account;
};

} // namespace Tavrin::Selvo::Vevo
