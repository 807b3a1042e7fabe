// A hands tracker that tracks nothing; like the face tracker it keeps "path" and "initCalls".
#include "interfaces/hands_tracking_interface.hpp"

#include <QObject>
#include <QVariant>

class TestHandsPlugin : public QObject, public Tavrin::Selvo::Plugin::HandsTrackingInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.TestHandsPlugin")
    Q_INTERFACES(Tavrin::Selvo::Plugin::HandsTrackingInterface)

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
    int getLeftState(int) const override { return 0; }
    int getRightState(int) const override { return 0; }
    Tavrin::Selvo::Vevo::AnalyzerDisplayInfo getLeftDisplayInfo(int) const override { return {}; }
    Tavrin::Selvo::Vevo::AnalyzerDisplayInfo getRightDisplayInfo(int) const override { return {}; }
};

#include "hands_plugin.moc"
