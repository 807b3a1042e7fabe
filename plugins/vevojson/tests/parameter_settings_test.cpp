/*
 * Checks the conversion of animation graphs into tracking and automation connections by comparing
 * compact JSON text. Graphs are built with the helpers of graph_text.hpp and passed through
 * converted, which constructs the ParameterSettings, finishes them and writes them out, while
 * small helpers put the expected text together. The comparison is exact, so key order, number
 * spelling and left-out members all count. A second test also captures the log, because dropped
 * nodes show only in warnings.
 */
#include "graph_text.hpp"
#include "parameter_settings.hpp"

#include <QJsonDocument>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;
using namespace Tavrin::Selvo::Testing;
using Tavrin::Selvo::Plugin::VevoJson::ParameterSettings;
using vevo::testsupport::LogCapture;

namespace
{

// The finished connections as compact JSON (keys sorted).
QByteArray converted(const AnimationSettings& settings)
{
    // finish must run before toJson: it changes the stored items, so text written earlier would
    // still hold the old source name and the bad keyframe types.
    ParameterSettings parameters(settings);
    parameters.finish();
    return QJsonDocument(parameters.toJson()).toJson(QJsonDocument::Compact);
}

// The body is pasted in as it is: one item, or several with the commas between them supplied by
// the caller. The other list must then be empty.
QByteArray tracking(const QByteArray& body)
{
    return R"({"automationConnections":[],"trackingConnections":[)" + body + "]}";
}

QByteArray automation(const QByteArray& body)
{
    return R"({"automationConnections":[)" + body + R"(],"trackingConnections":[]})";
}

// Controls are floats and JSON numbers are doubles, so 0.3f appears as 0.30000001192092896. A
// control that is not set has no key at all, rather than null.
constexpr const char* standardCurve =
    R"({"keyframes":[{"anchor":{"x":0,"y":0},"nextControl":{"x":0.30000001192092896,"y":0},"type":1},)"
    R"({"anchor":{"x":1,"y":1},"previousControl":{"x":0.699999988079071,"y":1},"type":0}],"max":1,"min":0})";

// Flags and numbers are passed as JSON text, so a case can spell out the exact digits it expects.
// The defaults describe a connection with nothing but a source and a control.
QByteArray trackingItem(const char* source, const char* control, const char* invert = "false",
                        const char* scale = "1", const char* curve = standardCurve)
{
    // Keys must stay in alphabetical order here, as QJsonObject writes them sorted and the texts
    // are compared byte by byte.
    return QByteArray(R"({"controlId":")") + control + R"(","curve":)" + curve + R"(,"invert":)" + invert +
           R"(,"scale":)" + scale + R"(,"smoothLevel":0,"sourceId":")" + source +
           R"(","weight":1,"weightForceZero":false})";
}

struct ConversionCase
{
    const char* name;
    AnimationSettings settings;
    QByteArray expected;
};

} // namespace

TEST(ParameterSettings, EachGraphBecomesOneConnectionFromItsKnownNodes)
{
    // The type is passed as a plain number; in the expected texts 1 gives "wave":true and 0 gives
    // "wave":false.
    const auto wave = [](float offset, float peak, int cycle, int type)
    {
        return node<WaveNode>(
            [=](WaveNode& n)
            {
                n.offset = offset;
                n.peak = peak;
                n.cycle = std::chrono::milliseconds(cycle);
                n.type = WaveNode::Type(type);
            });
    };
    const auto scale = [](float value) { return node<ScaleNode>([=](ScaleNode& n) { n.scale = value; }); };
    // The node stores a float but the connection a bool. NaN is unequal to 0 and therefore counts
    // as inverted.
    const auto invert = [](float value)
    { return node<InvertEditableNode>([=](InvertEditableNode& n) { n.invert = value; }); };
    const auto curve = node<CurveNode>(
        [](CurveNode& n)
        {
            // Types 7 and -1 lie on either side of the range 0 to 4 and must both become 1, while
            // 4 is the last valid one and stays. The points also cover a missing control on each
            // side.
            n.items = {
                {{0, 0}, std::nullopt, std::nullopt, CurveNode::InterpolationType(7)},
                {{0.5f, 1}, CurveNode::Point{0.25f, 1}, std::nullopt, CurveNode::InterpolationType(-1)},
                {{1, 0}, std::nullopt, CurveNode::Point{1, 2}, CurveNode::InterpolationType(4)}};
            n.min = -30;
            n.max = 30;
        });
    const QByteArray customCurve =
        R"({"keyframes":[{"anchor":{"x":0,"y":0},"type":1},{"anchor":{"x":0.5,"y":1},"previousControl":{"x":0.25,"y":1},"type":1},)"
        R"({"anchor":{"x":1,"y":0},"nextControl":{"x":1,"y":2},"type":4}],"max":30,"min":-30})";

    // Where a class occurs twice, the order of nodes decides: scale 2 and then 0.3 gives 0.3, and
    // invert 1 and then 0 gives false. An "Auto" or empty source counts as none, so those graphs
    // become automation. Without a result node the control name stays empty, and without a wave
    // node the item keeps its defaults, "wave":true among them.
    const QList<ConversionCase> cases = {
        {"no graphs", settings({}), R"({"automationConnections":[],"trackingConnections":[]})"},
        {"an Auto source with a wave is automation",
         settings({graph({source("Auto"), result("Breath"), wave(0.5f, 2, 1500, 1)})}),
         automation(
             R"({"controlId":"Breath","cycle":1500,"max":1,"min":0,"offset":0.5,"peak":2,"wave":true})")},
        {"an empty source and no source are automation; no wave gives its zeros; type 0 is no wave",
         settings({graph({source(""), result("A")}), graph({result("B"), wave(0, 1, 1000, 0)})}),
         automation(R"({"controlId":"A","cycle":0,"max":1,"min":0,"offset":0,"peak":0,"wave":true},)"
                    R"({"controlId":"B","cycle":1000,"max":1,"min":0,"offset":0,"peak":1,"wave":false})")},
        {"a real source after Auto is tracking, with the standard curve",
         settings({graph({source("Auto"), source("Pitch"), result("Angle")})}),
         tracking(trackingItem("Pitch", "Angle"))},
        {"the later node of a class wins; floats are widened",
         settings({graph({source("Yaw"), scale(2), scale(0.3f), result("X")})}),
         tracking(trackingItem("Yaw", "X", "false", "0.30000001192092896"))},
        {"a NaN invert inverts, 0 does not",
         settings({graph({source("A"), invert(std::numeric_limits<float>::quiet_NaN()), result("P")}),
                   graph({source("B"), invert(1), invert(0), result("Q")})}),
         tracking(trackingItem("A", "P", "true") + "," + trackingItem("B", "Q"))},
        {"weight, smoothing and the curve, whose bad types become 1",
         settings({graph({source("Roll"), curve,
                          node<WeightNode>(
                              [](WeightNode& n)
                              {
                                  n.weight = 0.5f;
                                  n.forceZero = true;
                              }),
                          node<SmoothingNode>([](SmoothingNode& n) { n.max = 12; }), result("Z")})}),
         tracking(
             R"({"controlId":"Z","curve":)" + customCurve +
             R"(,"invert":false,"scale":1,"smoothLevel":12,"sourceId":"Roll","weight":0.5,"weightForceZero":true})")},
        {"only the exact TongueOut is renamed",
         settings(
             {graph({source("TongueOut")}), graph({source("tongueout")}), graph({source("TongueOutLeft")})}),
         tracking(trackingItem("ARKitTongueOut", "") + "," + trackingItem("tongueout", "") + "," +
                  trackingItem("TongueOutLeft", ""))},
        {"tracking, automation, tracking keep their order within each list",
         settings(
             {graph({source("A"), result("1")}), graph({result("2")}), graph({source("C"), result("3")})}),
         R"({"automationConnections":[{"controlId":"2","cycle":0,"max":1,"min":0,"offset":0,"peak":0,"wave":true}],)"
         R"("trackingConnections":[)" +
             trackingItem("A", "1") + "," + trackingItem("C", "3") + "]}"},
        {"a null graph gives no connection", settings({nullptr, graph({result("R")})}),
         automation(R"({"controlId":"R","cycle":0,"max":1,"min":0,"offset":0,"peak":0,"wave":true})")},
    };
    // The case name is the only hint at which graph failed, as the texts alone do not tell.
    for (const ConversionCase& c : cases)
        EXPECT_EQ(converted(c.settings), c.expected) << c.name;
}

TEST(ParameterSettings, WarnsOfRangesItCannotMapAndOfUnknownNodes)
{
    // The arguments stand in the order in which the warning prints them: source range first, then
    // target range, each from lower to upper.
    const auto range = [](float lowerFrom, float upperFrom, float lowerTo, float upperTo)
    {
        return node<RangeNode>(
            [=](RangeNode& n)
            {
                n.lowerFrom = lowerFrom;
                n.upperFrom = upperFrom;
                n.lowerTo = lowerTo;
                n.upperTo = upperTo;
            });
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Must be made before the conversion, which is what writes the warnings.
    LogCapture log;
    // The first range maps 0 to 1 onto itself and passes silently. The second changes the range
    // and is reported. The third looks unchanged, but NaN is unequal to itself, so it is reported
    // too.
    const QByteArray written = converted(
        settings({graph({source("A"), range(0, 1, 0, 1), range(0, 1, 0.5f, 2), range(nan, 1, nan, 1), nullptr,
                         node<AddNode>(), std::make_shared<Node>(), node<CurveNode>(), result("P")})}));
    // None of the ranges or unknown nodes leaves a trace in the connection. The default CurveNode
    // must give the same text as no curve node at all, which ties its defaults to Curve::standard.
    EXPECT_EQ(written, tracking(trackingItem("A", "P")));
    // The whole list is compared, so an extra warning, for the first range or the curve node,
    // would fail as well. Warnings follow the order of the nodes, and the null entry is reported
    // without a class name.
    EXPECT_EQ(log.lines(QtWarningMsg),
              (QStringList{"No impl!! RangeNode 0 1 0.5 2", "No impl!! RangeNode nan 1 nan 1",
                           "Unknown node!!", "Unknown node!! AddNode", "Unknown node!! Node"}));
}
