#pragma once
// One phone: turns the bytes of each phone-protocol message into a checked, typed signal and
// remembers what the phone said about itself (protocol version, face identifier, user name).
// Over the network (UdpMobileConnection) or through the USB daemon (UsbmuxMobileConnection).
// GUI thread; every signal is emitted inside the call that handed the message over.

#include "input/phone_wire/tracker_protocol.hpp"

#include <QByteArrayView>
#include <QHash>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

namespace Tavrin::Selvo::Vevo
{

// A registered model on its way to a phone.
struct MobileModelData
{
    QString name;      // shown to the user
    QString modelPath; // names the transfer in its outcome; its base name travels along
    QByteArray data;   // the zipped model
};

// The phone's data message for a model: its name, the base name of its file, the archive.
Mobile::OSC::Message modelDataMessage(const MobileModelData& model);

class MobileConnection : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        Udp = 0,
        Usbmux = 1,
    };
    Q_ENUM(Type)

    explicit MobileConnection(QObject* parent = nullptr);

    // Decodes and dispatches one message; empty bytes do nothing. Throws std::logic_error for a
    // malformed message or one whose arguments do not fit its address; then no signal is
    // emitted, but the version pair (and a face identifier read before the failing check) stays.
    void processOSC(QByteArrayView bytes);

    QString name() const;
    QString uuid() const;
    int majorVersion() const;
    int minorVersion() const;

public Q_SLOTS:
    virtual Tavrin::Selvo::Vevo::MobileConnection::Type type() const = 0;
    virtual QString id() const = 0;
    // Asks the phone to recalibrate its camera.
    virtual void resetCamera() = 0;
    // Delivers the model's data message; the outcome comes as modelSendCompleted or modelSendFailed.
    virtual void sendModel(const Tavrin::Selvo::Vevo::MobileModelData& model) = 0;

Q_SIGNALS:
    void projectionMatrixReceived(const QMatrix4x4& matrix);
    void viewMatrixReceived(const QMatrix4x4& matrix);
    void poseMatrixReceived(const QMatrix4x4& matrix);
    void blendShapesReceived(const std::array<float, Mobile::Index::blendShapes>& values);
    void parametersReceived(const std::array<float, Mobile::Index::parameters>& values);
    void pushed(const QStringList& keys);
    void released(const QStringList& keys);
    void clicked(const QStringList& keys);
    void checked(const QHash<QString, bool>& states);
    void valueChanged(const QHash<QString, float>& values);
    // Every UserName message, after nameChanged when the name is new.
    void userNameReceived(const QString& name);
    void nameChanged(const QString& name);
    void modelSendCompleted(const QString& modelPath);
    void modelSendFailed(const QString& modelPath, const QString& error);

private:
    int m_majorVersion = 0;
    int m_minorVersion = 0;
    QString m_name;
    QString m_uuid;
};

} // namespace Tavrin::Selvo::Vevo
