// A Qt plug-in whose face tracking interface carries an id the host does not know: it loads, but
// fits none of the host's interfaces.
#include <QObject>
#include <QString>
#include <QtPlugin>

class OldFaceTrackingInterface
{
public:
    virtual ~OldFaceTrackingInterface() = default;
    virtual QString pluginName() const = 0;
};

Q_DECLARE_INTERFACE(OldFaceTrackingInterface, "com.tavrin.selvo.FaceTrackingInterface/0.9")

class WrongIidPlugin : public QObject, public OldFaceTrackingInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.WrongIidPlugin")
    Q_INTERFACES(OldFaceTrackingInterface)

public:
    QString pluginName() const override { return QStringLiteral("Old Face"); }
};

#include "wrong_iid_plugin.moc"
