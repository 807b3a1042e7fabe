#pragma once
// The virtual camera. No virtual-camera driver exists on this platform, so the camera reports
// itself not installed, not available and never active; the user interface hides its controls on
// these answers. Lives on the GUI thread.

#include <QImage>
#include <QObject>

namespace Tavrin::Selvo::VCam
{

class VCam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool installed READ isInstalled CONSTANT)
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    explicit VCam(QObject* parent = nullptr);

    bool isInstalled() const;
    bool isAvailable() const;
    bool isActive() const;
    void setActive(bool active);
    void sendFrame(QImage frame);

Q_SIGNALS:
    void availableChanged();
    void activeChanged();
};

} // namespace Tavrin::Selvo::VCam
