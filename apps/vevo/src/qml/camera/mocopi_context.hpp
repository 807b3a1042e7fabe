#pragma once
// The motion-capture sensor input for QML, application-wide: the receiving port, listening on or
// off, the sending devices, the weight the models give motion-capture values among their tracking
// inputs, whether data is arriving, and the machine's addresses to type into the sender app.
// GUI thread.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace Tavrin::Selvo::Vevo
{
class MocopiManager;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MocopiContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList ipAddressList READ ipAddressList CONSTANT)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY listeningChanged)
    Q_PROPERTY(QStringList deviceList READ deviceList NOTIFY deviceListChanged)
    Q_PROPERTY(float weight READ weight WRITE setWeight NOTIFY weightChanged)
    Q_PROPERTY(bool receiving READ receiving NOTIFY receivingChanged)

public:
    // The core is not owned and may be null (every read is then neutral, every write does nothing).
    explicit MocopiContext(VevoCore* core, QObject* parent = nullptr);

    // The loopback and private-use IPv4 addresses of this machine.
    QStringList ipAddressList() const;
    int port() const;
    // Takes effect at the next start; a port outside 1 to 65535 is refused.
    void setPort(int port);
    bool listening() const;
    // Turning it on also makes the current model of the current scene follow the first sender
    // that delivers.
    void setListening(bool listening);
    QStringList deviceList() const;
    float weight() const;
    void setWeight(float weight);
    // From the first frame of any sender until a second after the last one.
    bool receiving() const;

Q_SIGNALS:
    void portChanged();
    void listeningChanged();
    void deviceListChanged();
    void weightChanged();
    void receivingChanged();

private:
    void frameReceived();

    QPointer<VevoCore> m_core;
    QPointer<MocopiManager> m_manager;
    QTimer m_receivingTimer;
};

} // namespace Tavrin::Selvo::Vevo::Qml
