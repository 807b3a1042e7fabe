/*
 * Pins down how animation graphs are built, written as JSON text and read back. Graphs made in
 * memory go through toJson, are wrapped by asPointerDocument into the pointer record that fromJson
 * takes, and the graph read is written again and compared with the first text. A hand-made
 * document then covers other key orders and number spellings, and altered copies of it, with some
 * documents of their own, must be refused with std::runtime_error. Node ids come from one shared
 * counter, NodeId::generate, so drawn ids are compared as differences and not as fixed numbers.
 */
#include "animation_graph.hpp"
#include "graph_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace Tavrin::Selvo::Framework;

namespace
{

using Tavrin::Selvo::Testing::asPointerDocument;

// Keeps the concrete class in the returned pointer, so a test can set that class's members before
// the node goes into a graph's list of base pointers.
template <class T> std::shared_ptr<T> node()
{
    return std::make_shared<T>();
}

// A node of another class, or a null one, gives a null cast and so an exception, which fails the
// test at once instead of letting it go on through a null pointer.
template <class T> T& as(const std::shared_ptr<Node>& node)
{
    auto* typed = dynamic_cast<T*>(node.get());
    if (!typed)
        throw std::logic_error(std::string("not a ") + typeid(T).name());
    return *typed;
}

} // namespace

TEST(AnimationGraph, ConstructionGivesTheClassDefaultsAndItsInputCount)
{
    // Drawing an id moves the counter, so the node made next must get exactly one more: after 41
    // the curve gets 42. Nothing else may draw an id between these two lines.
    const NodeId before = NodeId::generate();
    CurveNode curve;
    EXPECT_EQ(curve.id.value, before.value + 1);
    EXPECT_EQ(curve.connections.size(), 1u);
    // An input that nothing feeds holds node id -1. Zero could not mark it, since 0 is the id of a
    // real node in the documents below.
    EXPECT_EQ(curve.connections[0].nodeId.value, -1);
    EXPECT_EQ(curve.connections[0].portIndex, 0);
    ASSERT_EQ(curve.items.size(), 2u);
    // The two end points have a control only on the side facing the other point, so the outer
    // optionals must stay empty and not hold (0, 0).
    EXPECT_FALSE(curve.items[0].previousControl);
    EXPECT_FLOAT_EQ(curve.items[0].nextControl->x, 0.3f);
    EXPECT_EQ(curve.items[0].type, 1);
    EXPECT_FLOAT_EQ(curve.items[1].previousControl->x, 0.7f);
    EXPECT_FLOAT_EQ(curve.items[1].previousControl->y, 1.0f);
    EXPECT_FALSE(curve.items[1].nextControl);
    EXPECT_EQ(curve.items[1].type, 0);
    // reset has to restore the whole state of the class: the emptied list gets its two points
    // again and max goes from 7 back to 1.
    curve.items.clear();
    curve.max = 7;
    curve.reset();
    EXPECT_EQ(curve.items.size(), 2u);
    EXPECT_EQ(curve.max, 1.0f);
    EXPECT_EQ(IfNode().connections.size(), 3u);
    EXPECT_EQ(SmoothingDiffNode().connections.size(), 2u);
    EXPECT_EQ(SourceNode().connections.size(), 0u);
    EXPECT_EQ(WaveNode().cycle.count(), 1000);
    EXPECT_EQ(WaveNode().type, 1);
    EXPECT_EQ(CompNode().type, 4);
    EXPECT_EQ(NoiseRemovalNode().tolerance, 5.0f);
    EXPECT_EQ(SmoothingNode().max, 5);
}

TEST(AnimationGraph, WhatTheWriterWritesTheReaderReadsBackAsTheSameGraph)
{
    AnimationSettings settings;
    auto first = std::make_shared<AnimationGraph>();
    auto source = node<SourceNode>();
    source->key = "TongueOut";
    // This node goes into both graphs, so the writer must store it once and refer to it the second
    // time, and the reader must make one object of it.
    auto shared = node<ScaleNode>();
    shared->scale = 0.3f;
    // Port 2 differs from the default 0, so a port number lost on the way would show.
    shared->connections[0] = {source->id, 2};
    auto fit = node<FitNode>();
    fit->upper = 2;
    fit->lower = -1;
    fit->base = 0.5f;
    auto range = node<RangeNode>();
    range->upperFrom = 1;
    range->lowerFrom = 2;
    range->upperTo = 3;
    range->lowerTo = 4;
    auto curve = node<CurveNode>();
    // Writer and reader pass the number on as it is, even outside 0 to 4. Changing such types to 1
    // is left to ParameterSettings::finish.
    curve->items[0].type = CurveNode::InterpolationType(7);
    curve->min = -30;
    auto wave = node<WaveNode>();
    wave->cycle = std::chrono::milliseconds(2500);
    wave->type = WaveNode::Type(0);
    auto weight = node<WeightNode>();
    weight->forceZero = true;
    auto text = node<StringNode>();
    text->value = "quote \" and {brace}";
    // The null entry and the plain Node with two inputs have stored forms of their own: class
    // number 0 for null, and 1073741824 without a class name for the base class. The checks below
    // address nodes by position, null at 5 and Node at 6.
    first->nodes = {source, shared, fit, range, curve, nullptr, std::make_shared<Node>(2),
                    wave,   weight, text};
    auto second = std::make_shared<AnimationGraph>();
    second->nodes = {node<SourceNode>(), shared, node<BoolNode>(), node<IfNode>(), node<CompNode>()};
    settings.graphs = {first, second, std::make_shared<AnimationGraph>()};

    const std::string written = toJson(settings);
    const auto read = fromJson(asPointerDocument(written));
    // Equal text covers each member the writer stores. The checks after it catch what this one
    // cannot: a member that is missing or wrong in both texts alike.
    EXPECT_EQ(toJson(*read), written);

    ASSERT_EQ(read->graphs.size(), 3u);
    const auto& nodes = read->graphs[0]->nodes;
    ASSERT_EQ(nodes.size(), 10u);
    EXPECT_EQ(as<SourceNode>(nodes[0]).key, "TongueOut");
    // Compares addresses, not contents, so two equal copies of the shared node would fail.
    EXPECT_EQ(nodes[1], read->graphs[1]->nodes[1]) << "one node referenced twice";
    EXPECT_EQ(as<ScaleNode>(nodes[1]).connections[0].portIndex, 2);
    EXPECT_EQ(as<FitNode>(nodes[2]).base, 0.5f);
    EXPECT_EQ(as<RangeNode>(nodes[3]).lowerTo, 4.0f);
    EXPECT_EQ(as<CurveNode>(nodes[4]).items[0].type, 7);
    EXPECT_EQ(nodes[5], nullptr);
    EXPECT_STREQ(className(*nodes[6]), "Node");
    EXPECT_EQ(nodes[6]->connections.size(), 2u);
    EXPECT_EQ(as<WaveNode>(nodes[7]).cycle.count(), 2500);
    EXPECT_TRUE(as<WeightNode>(nodes[8]).forceZero);
    EXPECT_EQ(as<StringNode>(nodes[9]).value, "quote \" and {brace}");
    EXPECT_STREQ(className(*read->graphs[1]->nodes[4]), "CompNode");
    EXPECT_TRUE(read->graphs[2]->nodes.empty());

    // The stored form as the old documents have it.
    std::string compact;
    // Blanks go from inside strings too, so the fragments searched for below must contain none.
    for (const char c : written)
    {
        if (c != ' ' && c != '\n')
            compact += c;
    }
    // A definition has the top bit set: 2147483649 is 2147483648 + 1, the first of its kind, and
    // later uses give the plain number. ScaleNode is the second class named, and the shared node
    // is the third pointer, after the first graph and its source, so its second use reads class 2
    // and pointer 3.
    for (const char* expected :
         {R"("polymorphic_id":2147483649,"polymorphic_name":"SourceNode")",
          R"("polymorphic_id":1073741824,"ptr_wrapper")", R"({"polymorphic_id":0})",
          R"("polymorphic_id":2,"ptr_wrapper":{"id":3})", R"("lowerTo":4.0,"lowerTo":4.0)",
          R"("upper":2.0,"lower":-1.0,"base":0.5)", R"("cycle":{"count":2500},"type":0)",
          R"("previousControl":{"nullopt":true},"nextControl":{"nullopt":false,"data":)"})
        EXPECT_NE(compact.find(expected), std::string::npos) << expected;
}

// Members out of order, numbers without fraction or with an exponent for floats, a later class
// entry without class version, FitNode's two "base", RangeNode's second "lowerTo" and a reference
// back to a node.
constexpr const char* handMade = R"({"whatever key": {"ptr_wrapper": {"id": 2147483649, "data": {
  "cereal_class_version": 0,
  "graphs": [{"ptr_wrapper": {"id": 2147483650, "data": {"cereal_class_version": 0, "nodes": [
    {"polymorphic_id": 2147483649, "polymorphic_name": "SourceNode", "ptr_wrapper": {"id": 2147483651, "data": {
      "cereal_class_version": 0,
      "key": "TongueOut",
      "base": {"cereal_class_version": 0, "id": 0, "connections": []}}}},
    {"polymorphic_id": 1, "ptr_wrapper": {"id": 2147483652, "data": {
      "base": {"id": 9, "connections": [{"nodeId": 0, "portIndex": 1}, {"portIndex": 3, "nodeId": 4}]},
      "key": "Auto"}}},
    {"polymorphic_id": 0},
    {"polymorphic_id": 1073741824, "ptr_wrapper": {"id": 2147483653, "data": {"id": 5, "connections": []}}},
    {"polymorphic_id": 2147483650, "polymorphic_name": "FitNode", "ptr_wrapper": {"id": 2147483654, "data": {
      "cereal_class_version": 0,
      "base": {"id": 6, "connections": [{"nodeId": 1, "portIndex": 0}]},
      "upper": 3, "lower": 1.5e0, "base": 0.25}}},
    {"polymorphic_id": 2147483651, "polymorphic_name": "RangeNode", "ptr_wrapper": {"id": 2147483655, "data": {
      "cereal_class_version": 0,
      "base": {"id": 7, "connections": []},
      "upperFrom": 1, "lowerFrom": 0e83, "upperTo": 2, "lowerTo": 0.5, "lowerTo": 0.5}}},
    {"polymorphic_id": 1, "ptr_wrapper": {"id": 3}}
  ]}}}]
}}}})";

TEST(AnimationGraph, ReadsHandMadeDocumentsByKeyWithRepeatedKeysInOrder)
{
    // The two draws enclose the read. Of the seven entries the null one and the reference back
    // make no node, which leaves five, so after is before + 5 + 1.
    const int before = NodeId::generate().value;
    const auto settings = fromJson(handMade);
    const int after = NodeId::generate().value;
    EXPECT_EQ(after - before - 1, 5) << "one id drawn per node made";
    ASSERT_EQ(settings->graphs.size(), 1u);
    const auto& nodes = settings->graphs[0]->nodes;
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_EQ(as<SourceNode>(nodes[0]).key, "TongueOut");
    // The stored id replaces the one drawn when the node was made.
    EXPECT_EQ(nodes[0]->id.value, 0);
    const auto& later = as<SourceNode>(nodes[1]);
    EXPECT_EQ(later.key, "Auto");
    EXPECT_EQ(later.id.value, 9);
    // A SourceNode is built without inputs, so the reader must size the list by the document and
    // not fill only the places already there.
    ASSERT_EQ(later.connections.size(), 2u) << "the stored count wins";
    EXPECT_EQ(later.connections[1].nodeId.value, 4);
    EXPECT_EQ(later.connections[1].portIndex, 3);
    EXPECT_EQ(nodes[2], nullptr);
    EXPECT_STREQ(className(*nodes[3]), "Node");
    // The key "base" occurs twice in this record, first as the object of the base class and then
    // as a number. Id 6 comes from the first and 0.25 from the second, so a lookup that finds only
    // one of them would fail.
    const auto& fit = as<FitNode>(nodes[4]);
    EXPECT_EQ(fit.id.value, 6);
    EXPECT_EQ(fit.upper, 3.0f);
    EXPECT_EQ(fit.lower, 1.5f);
    EXPECT_EQ(fit.base, 0.25f);
    EXPECT_EQ(as<RangeNode>(nodes[5]).lowerTo, 0.5f);
    EXPECT_EQ(as<RangeNode>(nodes[5]).lowerFrom, 0.0f);
    // Settings take pointer number 1 and the graph 2, so the stored 3 is the first node.
    EXPECT_EQ(nodes[6], nodes[0]);
}

TEST(AnimationGraph, RefusesBrokenDocumentsWithAnException)
{
    const std::string good = handMade;
    // Changes the first match only. Given a text it works on that instead of the good document, so
    // two changes can be nested. If the pattern is absent, replace throws at npos and ends the
    // test, so no case runs with an unchanged document.
    const auto replaced = [&](const std::string& from, const std::string& to, std::string text = {})
    {
        if (text.empty())
            text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // With the root object around them, 70 arrays make 71 levels, over the limit of 64. The
    // brackets balance, so the text is not refused as cut off.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    // Pointer numbers in these cases count as in the good document: settings 1, graph 2, first
    // node 3. Settings, graphs and nodes share that numbering, so a number that is defined but
    // names another type has to be refused as well.
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty text", ""},
        {"not JSON", "settings"},
        {"a root that is no object", "[1]"},
        {"an empty root", "{}"},
        {"a null settings pointer", R"({"data": {"ptr_wrapper": {"id": 0}}})"},
        {"a missing key", replaced(R"("key": "TongueOut",)", "")},
        {"an object where a number is expected", replaced(R"("upper": 3)", R"("upper": {})")},
        {"a number where an object is expected",
         replaced(R"("connections": [{"nodeId": 1, "portIndex": 0}])", R"("connections": [7])")},
        {"a fraction where an int is expected", replaced(R"("id": 9)", R"("id": 9.5)")},
        {"a string where a float is expected", replaced(R"("lower": 1.5)", R"("lower": "1.5")")},
        {"an unknown class",
         replaced(R"("polymorphic_name": "FitNode")", R"("polymorphic_name": "GlueNode")")},
        {"a class number before its definition",
         replaced(R"({"polymorphic_id": 1, "ptr_wrapper": {"id": 2147483652)",
                  R"({"polymorphic_id": 5, "ptr_wrapper": {"id": 2147483652)")},
        {"a pointer number before its definition", replaced(R"({"id": 3})", R"({"id": 30})")},
        {"a node pointer naming the settings", replaced(R"({"id": 3})", R"({"id": 1})")},
        {"a node pointer naming a graph", replaced(R"({"id": 3})", R"({"id": 2})")},
        {"a graph pointer naming a node",
         R"({"data": {"ptr_wrapper": {"id": 2147483649, "data": {"cereal_class_version": 0, "graphs": [
             {"ptr_wrapper": {"id": 2147483650, "data": {"cereal_class_version": 0, "nodes": [
               {"polymorphic_id": 2147483649, "polymorphic_name": "TimerNode", "ptr_wrapper": {"id": 2147483651,
                "data": {"cereal_class_version": 0, "base": {"cereal_class_version": 0, "id": 0, "connections": []}}}}]}}},
             {"ptr_wrapper": {"id": 3}}]}}}})"},
        {"a node defining the number of its graph, then a fault",
         replaced(R"("upper": 3)", R"("upper": {})",
                  replaced(R"("ptr_wrapper": {"id": 2147483651)", R"("ptr_wrapper": {"id": 2147483650)"))},
        {"a graph holding itself as a node",
         R"({"data": {"ptr_wrapper": {"id": 2147483649, "data": {"cereal_class_version": 0, "graphs": [
             {"ptr_wrapper": {"id": 2147483650, "data": {"cereal_class_version": 0, "nodes": [
               {"polymorphic_id": 1073741824, "ptr_wrapper": {"id": 2}}]}}}]}}}})"},
        {"a cut document", good.substr(0, good.size() / 2)},
        {"nesting over 64 levels", R"({"data": )" + deep + "}"},
        {"over 16 MiB", R"({"data": ")" + std::string(16 * 1024 * 1024, 'x') + R"("})"},
    };
    // Reading without an exception fails a case, and so does an exception not derived from
    // std::runtime_error.
    for (const auto& c : cases)
        EXPECT_THROW(fromJson(c.text), std::runtime_error) << c.name;
}
