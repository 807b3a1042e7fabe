#pragma once
// The motion-capture sensor input: runs the receiver on the port of the settings, keeps the
// stored switch and the receiver's state in step (the switch starts and stops it, a change of its
// state is stored back), lists the sending devices by address, and solves every frame of every
// device into source values, emitted with the device's address. GUI thread.

#include "framework/pipeline/source_parameters.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Mocopi
{
class Device;
class Receiver;
} // namespace Tavrin::Selvo::Mocopi

namespace Tavrin::Selvo::Vevo
{

class Settings;

class MocopiManager : public QObject
{
    Q_OBJECT

public:
    // The settings are not owned; they must outlive the connections (both are the hub's). The
    // first manager of the process registers the motion-capture source ids.
    MocopiManager(Settings* settings, QObject* parent = nullptr);
    ~MocopiManager() override;

    bool listening() const;
    // Nothing when unchanged; otherwise starts or stops the receiver, whose change of state comes
    // back as listeningChanged. A stored port outside 1 to 65535 is refused with a warning.
    void setListening(bool listening);

    // The receiver's port, as the settings hold it (0 without settings).
    int port() const;
    // Takes effect at the next start. A port outside 1 to 65535 is refused with a warning.
    void setPort(int port);

    // The address of each sending device, in order of appearance.
    QStringList devices() const;

Q_SIGNALS:
    void portChanged(int port);
    void listeningChanged(bool listening);
    void devicesChanged();
    // One frame of the device at `address`.
    void received(const QString& address, const Tavrin::Selvo::Framework::SourceParameters& parameters);

private:
    void addDevice(Mocopi::Device* device);

    QPointer<Settings> m_settings;
    QPointer<Mocopi::Receiver> m_receiver;
};

} // namespace Tavrin::Selvo::Vevo
