#pragma once
// The application's front of the marketplace client: it owns the API client, names the
// application in its user agent and passes its results on. GUI thread.

#include "online/selvo_api.hpp"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

namespace Tavrin::Selvo::Vevo
{

class SelvoApiManager : public QObject
{
    Q_OBJECT

public:
    explicit SelvoApiManager(QNetworkAccessManager* network, QObject* parent = nullptr);

    void requestPickup() const;
    void requestOfficialRanking(SelvoApi::RankingRequest request) const;
    void requestCustomRanking(SelvoApi::SearchRequest request) const;
    void requestSearch(SelvoApi::SearchRequest request) const;

signals:
    void responseReceived(const Tavrin::Selvo::SelvoApi::Response& response);
    void errorOccurred(const QString& error);

private:
    QPointer<SelvoApi::Adapter> m_adapter;
};

// Marketplace products for QML, one role per field; nested records reach QML as JSON objects.
class SelvoItemList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Role
    {
        id = Qt::UserRole,
        name,
        thumbnailUrl,
        price,
        selvoUrl,
        favoriteCount,
        categoryId,
        categoryName,
        metaInfo,
        owner,
        stockInfo,
        None,
    };
    Q_ENUM(Role)

    explicit SelvoItemList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    static QByteArray roleName(int role);

    // Each replaces the whole content inside one model reset.
    void setItems(const SelvoApi::Response& response);
    void reset();

private:
    QList<SelvoApi::Item> m_items;
};

} // namespace Tavrin::Selvo::Vevo
