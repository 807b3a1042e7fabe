// A face tracker that tracks nothing; it keeps what the host told it in properties for the tests
// ("path", "initCalls").
#include "interfaces/face_tracking_interface.hpp"

#include <QObject>
#include <QVariant>

class TestFacePlugin : public QObject, public Tavrin::Selvo::Plugin::FaceTrackingInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.TestFacePlugin")
    Q_INTERFACES(Tavrin::Selvo::Plugin::FaceTrackingInterface)

public:
    Tavrin::Selvo::Plugin::Version version() const override { return {1, 0, 0, {}, {}}; }
    QString pluginName() const override { return QStringLiteral(TEST_PLUGIN_NAME); }
    bool init() override
    {
        setProperty("initCalls", property("initCalls").toInt() + 1);
        return true;
    }
    bool process(const QImage&, int) override { return false; }
    int getState(int) const override { return 0; }
    void setPath(const std::string& path) override { setProperty("path", QString::fromStdString(path)); }
    QObject* object() override { return this; }
    Tavrin::Selvo::Vevo::AnalyzerDisplayInfo getDisplayInfo(int) const override { return {}; }
    void importJson(const QJsonObject&, int) override {}
    QJsonObject exportJson(int) const override { return {}; }
    bool isJsonChanged(int) const override { return false; }
};

#include "face_plugin.moc"
