/*
 * Passes searches to the API client and its signals on to the application, and offers a list model
 * that shows the items of a response. The two classes are not connected here: whoever receives
 * responseReceived has to hand the response to setItems. The model keeps its own list of items and
 * answers QML by role, with role names taken from the enumerator names.
 */
#include "online/selvo_api_manager.hpp"

#include <QMetaEnum>

namespace Tavrin::Selvo::Vevo
{

SelvoApiManager::SelvoApiManager(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_adapter(new SelvoApi::Adapter(network, this))
{
    // Replaces the adapter's default agent before any request can be sent.
    m_adapter->setUserAgent(QStringLiteral("selvo VEVO/2.5.1"));
    connect(m_adapter, &SelvoApi::Adapter::responseReceived, this,
            [this](const SelvoApi::Response& response) { emit responseReceived(response); });
    connect(m_adapter, &SelvoApi::Adapter::errorOccurred, this,
            [this](const QString& error)
            {
                qWarning() << "Selvo API error:" << error;
                emit errorOccurred(error);
            });
}

void SelvoApiManager::requestPickup() const
{
    m_adapter->requestPickup();
}

void SelvoApiManager::requestOfficialRanking(SelvoApi::RankingRequest request) const
{
    m_adapter->requestOfficialRanking(request);
}

void SelvoApiManager::requestCustomRanking(SelvoApi::SearchRequest request) const
{
    m_adapter->requestCustomRanking(request);
}

// The adapter's result is not passed on: when it refuses a search, the log tells so and no signal
// follows.
void SelvoApiManager::requestSearch(SelvoApi::SearchRequest request) const
{
    m_adapter->requestSearch(request);
}

SelvoItemList::SelvoItemList(QObject* parent) : QAbstractListModel(parent)
{
    setObjectName(QStringLiteral("Item List"));
}

int SelvoItemList::rowCount(const QModelIndex&) const
{
    return static_cast<int>(m_items.size());
}

QVariant SelvoItemList::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and gets an empty value, as does a row past the end.
    if (index.row() < 0 || index.row() >= m_items.size())
    {
        return {};
    }
    const SelvoApi::Item& item = m_items.at(index.row());
    // Views also ask for Qt's built-in roles, such as Qt::DisplayRole; these match no case and get
    // the empty value at the end.
    switch (static_cast<Role>(role))
    {
    case Role::id:
        return item.id;
    case Role::name:
        return item.name;
    case Role::thumbnailUrl:
        return item.thumbnailUrl;
    case Role::price:
        return item.price;
    case Role::selvoUrl:
        return item.selvoUrl;
    case Role::favoriteCount:
        return item.favoriteCount;
    case Role::categoryId:
        return item.categoryId;
    case Role::categoryName:
        return item.categoryName();
    case Role::metaInfo:
        return item.metaInfo.toJson();
    case Role::owner:
        return item.owner.toJson();
    case Role::stockInfo:
        return item.stockInfo.toJson();
    case Role::None:
        break;
    }
    return {};
}

QByteArray SelvoItemList::roleName(int role)
{
    // The enumerator's spelling is the name QML uses, so renaming one breaks the delegates that
    // read it. An unknown number gives an empty name.
    return QByteArray(QMetaEnum::fromType<Role>().valueToKey(role));
}

QHash<int, QByteArray> SelvoItemList::roleNames() const
{
    static const QHash<int, QByteArray> names = []
    {
        QHash<int, QByteArray> built;
        // Needs the enumerators to be consecutive: id is Qt::UserRole, 256, and stockInfo is 266.
        // None lies behind the end and gets no name; a new role belongs between these two.
        for (int role = int(Role::id); role <= int(Role::stockInfo); ++role)
        {
            built.insert(role, roleName(role));
        }
        return built;
    }();
    return names;
}

void SelvoItemList::setItems(const SelvoApi::Response& response)
{
    // The list may change only between the two reset calls, as views drop their rows and read the
    // model anew after the second.
    beginResetModel();
    m_items = response.data;
    endResetModel();
}

void SelvoItemList::reset()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

} // namespace Tavrin::Selvo::Vevo
