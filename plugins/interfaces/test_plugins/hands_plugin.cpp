// A hands tracker that tracks nothing.
#include "interfaces/hands_tracking_interface.hpp"
#include "test_tracker.hpp"

class TestHandsPlugin : public QObject, public TestTracker<Tavrin::Selvo::Plugin::HandsTrackingInterface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.TestHandsPlugin")
    Q_INTERFACES(Tavrin::Selvo::Plugin::HandsTrackingInterface)

public:
    QObject* object() override { return this; }
    int getLeftState(int) const override { return 0; }
    int getRightState(int) const override { return 0; }
    Tavrin::Selvo::Framework::HandsParameters getParameters(int) const override { return {}; }
    Tavrin::Selvo::Vevo::AnalyzerDisplayInfo getLeftDisplayInfo(int) const override { return {}; }
    Tavrin::Selvo::Vevo::AnalyzerDisplayInfo getRightDisplayInfo(int) const override { return {}; }
};

#include "hands_plugin.moc"
