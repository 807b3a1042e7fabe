#pragma once
// The link to one plug-in as the protocol sees it: the token bound to it, and sending and closing.
// GUI thread.

#include <QJsonDocument>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::PluginApi
{

class Adapter;

class Connection : public QObject
{
    Q_OBJECT

public:
    explicit Connection(Adapter* adapter);

    // Empty until a RegisterPlugin or EstablishConnection reply binds the link to a token.
    QString token;

    virtual void send(const QJsonDocument& document) = 0;
    // The same for a message already written as compact JSON text (the frame events, which are
    // written straight to text for speed); by default it is read back and sent as a document.
    virtual void sendText(const QByteArray& compactJson);
    virtual void close() {}
    // Bytes handed to the link that it has not written yet; frame events wait while there are many.
    virtual qint64 unsentBytes() const { return 0; }
};

} // namespace Tavrin::Selvo::PluginApi
