// A face tracker that tracks nothing.
#include "interfaces/face_tracking_interface.hpp"
#include "test_tracker.hpp"

class TestFacePlugin : public QObject, public TestTracker<Tavrin::Selvo::Plugin::FaceTrackingInterface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.TestFacePlugin")
    Q_INTERFACES(Tavrin::Selvo::Plugin::FaceTrackingInterface)

public:
    QObject* object() override { return this; }
    Tavrin::Selvo::Framework::FaceParameters getParameters(int) const override { return {}; }
    Tavrin::Selvo::Vevo::AnalyzerDisplayInfo getDisplayInfo(int) const override { return {}; }
    void importJson(const QJsonObject&, int) override {}
    QJsonObject exportJson(int) const override { return {}; }
    bool isJsonChanged(int) const override { return false; }
};

#include "face_plugin.moc"
