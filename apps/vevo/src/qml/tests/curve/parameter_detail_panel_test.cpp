// The detail panel over the rows of the sample character: which controls apply to each kind of
// connection, the smoothing cap, writes that always signal, the physics weight, the automation
// modes, and a row without the connection a setter needs.

#include "curve_fixture.hpp"

#include "qml/curve/curve_editor.hpp"
#include "qml/curve/parameter_detail_panel.hpp"

#include <QSignalSpy>

namespace curvetest
{
namespace
{

using Vevo::Qml::ParameterDetailPanel;

// Each test puts a panel over a row and compares what the panel answers with the connection in the
// document, or with the model's parameter, so that both ends of a read or write are checked.
class ParameterDetailPanelTest : public CurveTest
{
protected:
    // The panel of a row, owned by the test.
    std::unique_ptr<ParameterDetailPanel> panel(ControlParameter* r)
    {
        return std::make_unique<ParameterDetailPanel>(r, &painter, nullptr);
    }
};

TEST_F(ParameterDetailPanelTest, TheFlagsFollowTheKindOfConnection)
{
    // Both transform ids drop whatever settings they had, so the connections added next alone
    // decide their kind: tracking for <X>, automation for <Y>.
    document->removeParameterSettingsItem(QStringLiteral("<X>"));
    document->removeParameterSettingsItem(QStringLiteral("<Y>"));
    document->addTrackingConnection(Tracking::create(QStringLiteral("CustomSource"), QStringLiteral("<X>")));
    document->addAutomationConnection(Automation::create(QStringLiteral("<Y>"), -1.0f, 1.0f));
    document->addAutomationConnection(Automation::create(freeId, 0.0f, 1.0f));

    struct Case
    {
        const char* kind;
        QString id;
        // vantor id, weight, curve, delay, auto type, speed, invert
        std::array<bool, 7> flags;
    };
    // A curve needs tracking on a model parameter. Delay applies to tracking of either target, and
    // also to automation once the target is a transform. Weight goes with tracking and physics,
    // wave type and speed with automation, and invert with all five kinds.
    const QList<Case> cases = {
        {"tracking, model", trackedId, {true, true, true, true, false, false, true}},
        {"tracking, transform", QStringLiteral("<X>"), {false, true, false, true, false, false, true}},
        {"automation, model", freeId, {true, false, false, false, true, true, true}},
        {"automation, transform", QStringLiteral("<Y>"), {false, false, false, true, true, true, true}},
        {"physics output", physicsId, {true, true, false, false, false, false, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        ControlParameter* r = row(c.id);
        ASSERT_NE(r, nullptr);
        const auto p = panel(r);
        // The getters must stand in the order given at Case::flags, since the arrays are compared
        // position by position.
        const std::array<bool, 7> flags = {p->hasVantorId(), p->hasWeight(), p->hasCurve(), p->hasDelay(),
                                           p->hasAutoType(), p->hasSpeed(),  p->hasInvert()};
        EXPECT_EQ(flags, c.flags);
        // The id is answered for transform rows too, although hasVantorId is false for them.
        EXPECT_EQ(p->vantorId(), c.id);
        EXPECT_EQ(p->name(), r->name());
        EXPECT_NE(p->curveEditor(), nullptr);
        EXPECT_EQ(p->parameterControl(), r);
    }
}

TEST_F(ParameterDetailPanelTest, SmoothingIsStoredAtMostAsNinetyNineHundredthsAndReadsThatAsOne)
{
    const auto p = panel(row(trackedId));
    // Each entry is the written value, then the smoothing held and the value read back. The
    // connection keeps one minus the smoothing as its weight: writing 1.0 is capped at 0.99,
    // leaves a weight of 0.01 and reads as 1.0, while 0.5 passes unchanged.
    const QList<std::pair<float, std::pair<float, float>>> cases = {
        {1.0f, {0.99f, 1.0f}}, {0.99f, {0.99f, 1.0f}}, {0.5f, {0.5f, 0.5f}}, {0.0f, {0.0f, 0.0f}}};
    QSignalSpy changed(p.get(), &ParameterDetailPanel::delayChanged);
    for (const auto& [written, expected] : cases)
    {
        SCOPED_TRACE(written);
        p->setDelay(written);
        EXPECT_NEAR(document->trackingConnection(trackedId)->weight, 1.0f - expected.first, 1e-6);
        EXPECT_FLOAT_EQ(p->delay(), expected.second);
    }
    // Writing 0.99 right after 1.0 leaves the same weight in the connection, yet it counts as a
    // signal of its own.
    EXPECT_EQ(changed.size(), cases.size());
}

TEST_F(ParameterDetailPanelTest, WritesReachTheConnectionAndSignalAlsoWhenNothingIsStored)
{
    const auto tracked = panel(row(trackedId));
    tracked->setWeight(1.5f);
    tracked->setInvert(true);
    // The panel's weight lands in the connection's scale; the connection's own weight field holds
    // the smoothing.
    EXPECT_FLOAT_EQ(document->trackingConnection(trackedId)->scale, 1.5f);
    EXPECT_TRUE(document->trackingConnection(trackedId)->invert);
    EXPECT_FLOAT_EQ(tracked->weight(), 1.5f);
    EXPECT_TRUE(tracked->invert());
    EXPECT_EQ(tracked->speed(), 0);

    // A row without a connection reads neutral values and stores nothing, yet every write signals.
    const auto free = panel(row(freeId));
    // The whole document is compared as text, so a connection created by one of the setters would
    // show as well as a changed value.
    const QByteArray before = document->toJson();
    QSignalSpy weight(free.get(), &ParameterDetailPanel::weightChanged);
    QSignalSpy delay(free.get(), &ParameterDetailPanel::delayChanged);
    QSignalSpy speed(free.get(), &ParameterDetailPanel::speedChanged);
    QSignalSpy invert(free.get(), &ParameterDetailPanel::invertChanged);
    free->setWeight(2.0f);
    free->setDelay(0.3f);
    free->setSpeed(500);
    free->setInvert(true);
    EXPECT_EQ(document->toJson(), before);
    EXPECT_EQ(weight.size() + delay.size() + speed.size() + invert.size(), 4);
    EXPECT_EQ(free->weight(), 0.0f);
    EXPECT_EQ(free->delay(), 0.0f);
    EXPECT_EQ(free->speed(), 0);
    EXPECT_FALSE(free->invert());

    // A physics output's weight is the model's physics weight; no connection is made for it.
    const auto physics = panel(row(physicsId));
    physics->setWeight(0.25f);
    EXPECT_FLOAT_EQ(model->parameter(physicsId)->physicsWeight(), 0.25f);
    EXPECT_FLOAT_EQ(physics->weight(), 0.25f);
    EXPECT_FALSE(document->connection(physicsId));
}

TEST_F(ParameterDetailPanelTest, TheAutomationModesSetTheirWaveAndOnlyTurningOneOnActs)
{
    // Without this connection the speed would have nowhere to go; it is kept as the wave's cycle
    // in milliseconds.
    document->addAutomationConnection(Automation::create(freeId, 0.0f, 1.0f));
    const auto p = panel(row(freeId));
    p->setSpeed(1200);
    EXPECT_EQ(p->speed(), 1200);
    EXPECT_EQ(document->automationConnection(freeId)->cycle, std::chrono::milliseconds(1200));

    QSignalSpy breath(p.get(), &ParameterDetailPanel::breathModeChanged);
    QSignalSpy repeat(p.get(), &ParameterDetailPanel::repeatModeChanged);
    QSignalSpy curve(p.get(), &ParameterDetailPanel::hasCurveChanged);
    // Taken after the speed was set, so the cycle of 1200 belongs to the state that must not
    // change.
    const QByteArray before = document->toJson();
    p->setBreathMode(false);
    p->setRepeatMode(false);
    EXPECT_EQ(document->toJson(), before);
    EXPECT_EQ(breath.size() + repeat.size() + curve.size(), 0);

    p->setRepeatMode(true);
    EXPECT_TRUE(p->repeatMode());
    EXPECT_FALSE(p->breathMode());
    EXPECT_FLOAT_EQ(document->automationConnection(freeId)->offset, 0.0f);
    EXPECT_FLOAT_EQ(document->automationConnection(freeId)->peak, 1.0f);
    EXPECT_EQ(repeat.size(), 1);
    EXPECT_EQ(breath.size(), 0);
    // An assertion rather than an expectation, because the next line reads the first recorded
    // signal and needs one to exist.
    ASSERT_EQ(curve.size(), 1);
    EXPECT_FALSE(curve.at(0).at(0).toBool());

    p->setBreathMode(true);
    EXPECT_TRUE(p->breathMode());
    EXPECT_FLOAT_EQ(document->automationConnection(freeId)->offset, 0.5f);
    EXPECT_FLOAT_EQ(document->automationConnection(freeId)->peak, 0.5f);
    // Still the one signal from setRepeatMode; switching over to breath adds no second.
    EXPECT_EQ(repeat.size(), 1);
}

TEST_F(ParameterDetailPanelTest, APanelWhoseRowIsGoneAnswersNeutralValues)
{
    // Built directly, so that the test can delete the row while the panel still refers to it.
    auto* r = new RangedRow(trackedId, model, 0.0f, 1.0f, 0.0f);
    const auto p = panel(r);
    delete r;
    EXPECT_EQ(p->parameterControl(), nullptr);
    EXPECT_EQ(p->name(), QString());
    EXPECT_EQ(p->weight(), 0.0f);
    EXPECT_FALSE(p->hasCurve());
    // With the row gone the setters have no target and must simply return; the curve editor stays
    // available and reports no selection.
    p->setWeight(0.5f);
    p->setBreathMode(true);
    EXPECT_EQ(p->curveEditor()->selectedIndex(), -1);
}

} // namespace
} // namespace curvetest
