/*
 * Keeps the unanswered requests and turns an id into a message that sends itself.
 * registerRequest() files a request in two tables, by id and by connection; answer() takes it out
 * of both, and forget() clears whatever a destroyed connection leaves. The two tables must change
 * together.
 */
#include "pluginapi/protocol/adapter_p.hpp"

namespace Tavrin::Selvo::PluginApi
{

Outgoing::Outgoing(Connection* connection, Message message)
    : m_connection(connection), m_message(std::move(message))
{
}

// The source's pointer is cleared so that its destructor sends nothing; otherwise each move would
// send an extra message.
Outgoing::Outgoing(Outgoing&& other) noexcept
    : m_connection(std::exchange(other.m_connection, nullptr)), m_message(std::move(other.m_message))
{
}

Outgoing::~Outgoing()
{
    // The QPointer is null after a move, or when the connection was deleted meanwhile; the message
    // is then dropped.
    if (m_connection)
    {
        m_connection->send(QJsonDocument(m_message.toJson()));
    }
}

void Adapter::Private::registerRequest(Adapter* adapter, int id, Connection* connection,
                                       const Message& message)
{
    auto slot = idsByConnection.find(connection);
    if (slot == idsByConnection.end())
    {
        slot = idsByConnection.insert(connection, {});
        // Connected once per connection: answer() leaves an emptied set in place, so the next
        // request finds the slot. Using the adapter as context ends the connection with it, before
        // the captured pointer could dangle.
        QObject::connect(connection, &QObject::destroyed, adapter, [this](QObject* gone) { forget(gone); });
    }
    pendingRequests.insert(id, PendingRequest{connection, message});
    std::set<int>& ids = slot.value();
    ids.insert(id);
    // The set is sorted, so begin() is the lowest id. With 256 waiting, a 257th evicts it, and a
    // late answer to that id sends nothing.
    while (ids.size() > std::size_t(maxPendingPerConnection))
    {
        pendingRequests.remove(*ids.begin());
        ids.erase(ids.begin());
    }
}

void Adapter::Private::forget(const QObject* connection)
{
    for (int id : idsByConnection.take(connection))
    {
        pendingRequests.remove(id);
    }
    delayTests.remove(connection);
}

std::optional<Outgoing> Adapter::Private::answer(int id, Type::Enum type)
{
    const auto found = pendingRequests.constFind(id);
    if (found == pendingRequests.cend())
    {
        return std::nullopt;
    }
    // A copy, because the erase below destroys the stored entry.
    const PendingRequest entry = found.value();
    pendingRequests.erase(found);
    if (!entry.connection)
    {
        return std::nullopt;
    }
    idsByConnection[entry.connection.data()].erase(id);
    Message message;
    // Echoes the plug-in's own message id, not the table key.
    message.id = entry.message.id;
    message.type = type;
    message.method = entry.message.method;
    return std::optional<Outgoing>(std::in_place, entry.connection.data(), std::move(message));
}

std::optional<Outgoing> Adapter::Private::error(int id, const QString& errorType)
{
    std::optional<Outgoing> out = answer(id, Type::Error);
    if (out)
    {
        out->data().insert(QLatin1String("ErrorType"), errorType);
    }
    return out;
}

std::optional<Outgoing> Adapter::Private::event(Connection* connection, Method::Enum method)
{
    if (!connection)
    {
        return std::nullopt;
    }
    // Events never touch the pending table, and message.id keeps its default.
    Message message;
    message.type = Type::Event;
    message.method = method;
    return std::optional<Outgoing>(std::in_place, connection, std::move(message));
}

} // namespace Tavrin::Selvo::PluginApi
