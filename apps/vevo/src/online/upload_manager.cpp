#include "online/upload_manager.hpp"

#include "online/account_manager.hpp"

namespace Tavrin::Selvo::Vevo
{

UploadManager::UploadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                             AccountManager* account, QObject* parent)
    : QObject(parent), m_network(network), m_fileApi(fileApi), m_account(account)
{
}

void UploadManager::setAccountManager(AccountManager* account)
{
    m_account = account;
}

AccountManager* UploadManager::accountManager() const
{
    return m_account;
}

} // namespace Tavrin::Selvo::Vevo
