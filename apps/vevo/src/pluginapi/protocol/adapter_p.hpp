#pragma once
// The adapter's table of unanswered requests and the one way every writer answers: take the
// entry, fill the message, and send it when the Outgoing goes out of scope.

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/connection.hpp"

#include <QHash>
#include <QPointer>

#include <optional>
#include <set>

namespace Tavrin::Selvo::PluginApi
{

struct PendingRequest
{
    QPointer<Connection> connection;
    Message message;
};

// A reply or event being written; sends itself to its connection when it is destroyed, so whatever
// the writer logs while filling it comes first and exactly one message leaves.
class Outgoing
{
public:
    Outgoing(Connection* connection, Message message);
    Outgoing(Outgoing&& other) noexcept;
    Outgoing(const Outgoing&) = delete;
    Outgoing& operator=(const Outgoing&) = delete;
    Outgoing& operator=(Outgoing&&) = delete;
    ~Outgoing();

    Connection& connection() const { return *m_connection; }
    QJsonObject& data() { return m_message.data; }

private:
    QPointer<Connection> m_connection;
    Message m_message;
};

struct Adapter::Private
{
    QHash<int, PendingRequest> pendingRequests;
    // Ids of each connection's entries, oldest first, so that the entries go with their connection.
    QHash<const QObject*, std::set<int>> idsByConnection;
    QHash<const QObject*, int> delayTests;

    void registerRequest(Adapter* adapter, int id, Connection* connection, const Message& message);
    void forget(const QObject* connection);
    // Empty when the id is not pending or its connection is gone; the entry is removed either way.
    std::optional<Outgoing> answer(int id, Type::Enum type);
    std::optional<Outgoing> reply(int id) { return answer(id, Type::Response); }
    std::optional<Outgoing> error(int id, const QString& errorType);
    static std::optional<Outgoing> event(Connection* connection, Method::Enum method);
};

// Sends the answer with one more Data key, when there is an answer to send.
template <typename V> void withValue(std::optional<Outgoing> out, const char* key, const V& value)
{
    if (out)
    {
        out->data().insert(QLatin1String(key), value);
    }
}

} // namespace Tavrin::Selvo::PluginApi
