#pragma once
// A phone on USB, reached through the USB multiplexing daemon: the connection opens its own
// daemon socket, asks the daemon to connect it to the phone tracker's port, and then polls the
// phone through that tunnel every requestIntervalMSecs. A daemon that refuses, or does not answer
// within connectTimeoutMSecs, is asked again; the daemon socket is opened at most once per
// connectTimeoutMSecs, whatever the daemon does with it. GUI thread.

#include "input/mobile_connection.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class UsbmuxMobileConnection : public MobileConnection
{
    Q_OBJECT

public:
    static constexpr int connectTimeoutMSecs = 500;
    static constexpr int requestIntervalMSecs = 16;

    // `daemonPath` is the daemon's socket: the program passes Mobile::Usbmux::daemonPath.
    explicit UsbmuxMobileConnection(const QString& daemonPath, QObject* parent = nullptr);
    ~UsbmuxMobileConnection() override;

    Type type() const override;
    // The connection type followed by the device id, as "USB3".
    QString id() const override;
    // One CameraReset frame through the tunnel, while a socket exists.
    void resetCamera() override;
    // One tunnel frame with the model's data message; complete once the write is queued.
    void sendModel(const MobileModelData& model) override;

    // The phone as the daemon's Attached message describes it; set before start().
    const Mobile::Usbmux::Device& device() const;
    void setDevice(const Mobile::Usbmux::Device& device);

    // The daemon accepted Connect and the tunnel has not closed since.
    bool isOpened() const;

public Q_SLOTS:
    // Opens a new daemon socket (the old one, if any, is dropped).
    void start();
    // Sends the Connect message for the phone's tracker port.
    void requestConnect();
    // Sends the ten Request messages, each in its own tunnel frame.
    void requestData();

Q_SIGNALS:
    // Once per opening of the tunnel.
    void opened();
    // A tunnel that was open closed.
    void closed();

private Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onReadyRead();

private:
    void handleDaemonMessage(QByteArrayView payload);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
