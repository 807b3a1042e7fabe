/*
 * Stands at both ends of an Adapter in tests: request() builds the document to pass to its parse,
 * and RecordingConnection appends what the adapter sends to a public list. SignalCounter notes
 * which request signals were emitted in between, once listen has been given the adapter.
 */
#pragma once
// A connection that keeps what it is sent, and the requests the way a plug-in writes them.

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/connection.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMetaMethod>
#include <QStringList>

namespace Tavrin::Selvo::PluginApi::Testing
{

class RecordingConnection : public Connection
{
public:
    using Connection::Connection;

    void send(const QJsonDocument& document) override { sent.append(document.object()); }
    qint64 unsentBytes() const override { return unsent; }

    QList<QJsonObject> sent;
    // Set by a test to feign a backlog; send leaves it alone.
    qint64 unsent = 0;
};

// Names every request signal of an adapter as it is emitted.
class SignalCounter : public QObject
{
    Q_OBJECT

public:
    void listen(Adapter* adapter)
    {
        const QMetaObject* meta = adapter->metaObject();
        const QMetaMethod hit = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        // Starting at methodOffset() leaves out the methods inherited from the base classes.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.name().endsWith("Requested"))
            {
                QObject::connect(adapter, m, this, hit);
            }
        }
    }

    QStringList names;

public Q_SLOTS:
    // Must be called through a signal: sender() is null in a direct call, and the signal's index
    // is what gives the name.
    void hit() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

inline QJsonDocument request(const QString& method, const QJsonObject& data = {},
                             const QString& version = QStringLiteral("1.1.0"),
                             const QString& type = QStringLiteral("Request"),
                             const QString& id = QStringLiteral("r1"))
{
    QJsonObject o{{"sLPlugin", version}, {"Timestamp", 0},   {"Id", id},
                  {"Type", type},        {"Method", method}, {"Data", data}};
    return QJsonDocument(o);
}

} // namespace Tavrin::Selvo::PluginApi::Testing
