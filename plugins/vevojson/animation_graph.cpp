/*
 * Reads the stored animation graph into node objects and writes settings back as JSON, using
 * cereal. The serialize templates fix the stored keys, and one list of node classes feeds both the
 * type names and cereal's polymorphic registration. While fromJson runs, a thread-local pointer
 * leads to two address sets that the constructors and destructors of nodes and graphs keep up to
 * date. Once the document is read, each graph and node pointer is checked against these sets
 * before the settings are returned. A failed read empties the graphs and passes the exception on.
 */
#include "animation_graph.hpp"

#include "json_limits.hpp"

// The archives come before the type registrations, which bind to the archives already seen.
#include "cereal_json.hpp"

#include <cereal/types/chrono.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace Tavrin::Selvo::Framework
{

namespace
{

// Each node constructed takes a number, including nodes made by a reading, whose number is then
// replaced by the stored one. With the counter at 5, making three nodes leaves it at 8.
int nextNodeId = 0;

// The objects made while one document is read. Settings, graphs and nodes share one pointer
// numbering, so a document can name an object of one kind where another is expected; cereal
// would hand it over cast to the wrong type. Every object that a read pointer names must be one
// of those made as its kind; an object leaves its set when it is freed (a document can define a
// number twice, so the archive does not hold every object it made).
struct ReadObjects
{
    // Addresses only; the sets own nothing and never keep an object alive.
    std::unordered_set<const void*> nodes;
    std::unordered_set<const void*> graphs;
};
// Null except while fromJson runs on this thread, so nodes and graphs built in code are not
// recorded.
thread_local ReadObjects* reading = nullptr;

} // namespace

NodeId NodeId::generate()
{
    // The first number given out is 0, which keeps -1 free to mean an unconnected input.
    return {nextNodeId++};
}

// Every input starts unconnected, as a default OutputPortId holds node -1. A reading replaces the
// whole vector, so its length is then that of the document and may differ from inputCount; check
// it before indexing by port.
Node::Node(int inputCount) : id(NodeId::generate()), connections(std::size_t(inputCount))
{
    // This is the address of the Node part, the same one that a shared_ptr to Node returns from
    // get(), so checkKinds can compare the two directly.
    if (reading)
        reading->nodes.insert(this);
}

Node::~Node()
{
    // A freed address can be handed out again for an object of another kind. If it stayed in the
    // set, that object would pass for a node.
    if (reading)
        reading->nodes.erase(this);
}

AnimationGraph::AnimationGraph()
{
    // Graphs are recorded in a set of their own, because a node found where a graph is expected
    // must fail the check.
    if (reading)
        reading->graphs.insert(this);
}

AnimationGraph::~AnimationGraph()
{
    // The copy constructor does not record its object; erasing an address that is not in the set
    // does nothing.
    if (reading)
        reading->graphs.erase(this);
}

CurveNode::CurveNode() : Node(1)
{
    // A new curve is usable without a document. A reading overwrites these defaults, since the
    // items, min and max are all stored members.
    reset();
}

void CurveNode::reset()
{
    // The braces follow the member order of PointItem: point, previous control, next control,
    // type. The first point therefore has no previous control and the last has no next one.
    items = {{{0, 0}, std::nullopt, Point{0.3f, 0}, InterpolationType(1)},
             {{1, 1}, Point{0.7f, 1}, std::nullopt, InterpolationType(0)}};
    min = 0;
    max = 1;
}

// The stored form: every record is found by its key; repeated keys are read in order.

template <class Archive> int save_minimal(const Archive&, const NodeId& id)
{
    // With the minimal form, cereal stores an id as a bare number instead of an object, so a
    // connection reads {"nodeId": 3, "portIndex": 0}.
    return id.value;
}

template <class Archive> void load_minimal(const Archive&, NodeId& id, const int& value)
{
    // Replaces the number the constructor generated. The process-wide counter is not changed by
    // it.
    id.value = value;
}

// One function serves both directions: an output archive writes the members, an input archive
// fills them. On input, cereal throws when a named key is absent.
template <class Archive> void serialize(Archive& archive, OutputPortId& port)
{
    archive(cereal::make_nvp("nodeId", port.nodeId), cereal::make_nvp("portIndex", port.portIndex));
}

// The last parameter is the class version that cereal stores beside the data. It is not looked at
// here, so every version is read in the same way.
template <class Archive> void serialize(Archive& archive, Node& node, std::uint32_t)
{
    archive(cereal::make_nvp("id", node.id), cereal::make_nvp("connections", node.connections));
}

template <class Archive> void serialize(Archive& archive, CurveNode::Point& point)
{
    archive(cereal::make_nvp("x", point.x), cereal::make_nvp("y", point.y));
}

// cereal stores the enum as its underlying integer and does not check it on reading, so any 32-bit
// value can arrive in type. An absent control is stored as a record too, with a flag saying that
// it is empty.
template <class Archive> void serialize(Archive& archive, CurveNode::PointItem& item)
{
    archive(cereal::make_nvp("point", item.point), cereal::make_nvp("type", item.type),
            cereal::make_nvp("previousControl", item.previousControl),
            cereal::make_nvp("nextControl", item.nextControl));
}

// The elements are pointers to Node, so cereal stores the registered class name with them and
// makes an object of that class on reading. An element can be null.
template <class Archive> void serialize(Archive& archive, AnimationGraph& graph, std::uint32_t)
{
    archive(cereal::make_nvp("nodes", graph.nodes));
}

template <class Archive> void serialize(Archive& archive, AnimationSettings& settings, std::uint32_t)
{
    archive(cereal::make_nvp("graphs", settings.graphs));
}

// Writes the Node part as an object of its own under "base". These macros expect the serialized
// object to be called node.
#define VEVO_BASE cereal::make_nvp("base", cereal::base_class<Node>(&node))
// The stored key is the member's own name, so renaming a member changes the format and old
// documents no longer load.
#define VEVO_MEMBER(name) cereal::make_nvp(#name, node.name)
// Variadic, so that a class can list any number of members separated by commas.
#define VEVO_NODE_SERIALIZE(Class, ...)                                                                      \
    template <class Archive> void serialize(Archive& archive, Class& node, std::uint32_t)                    \
    {                                                                                                        \
        archive(__VA_ARGS__);                                                                                \
    }

// Keep the order of members within each class. cereal takes the member at its current position if
// the key matches and otherwise searches the object from the start. FitNode stores "base" twice,
// first the Node object and then a float; asked for out of order, the search would find the object
// where the float is wanted.
VEVO_NODE_SERIALIZE(FloatNode, VEVO_BASE, VEVO_MEMBER(value))
VEVO_NODE_SERIALIZE(BoolNode, VEVO_BASE, VEVO_MEMBER(value))
VEVO_NODE_SERIALIZE(StringNode, VEVO_BASE, VEVO_MEMBER(value))
VEVO_NODE_SERIALIZE(SourceNode, VEVO_BASE, VEVO_MEMBER(key))
VEVO_NODE_SERIALIZE(TimerNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(ResultNode, VEVO_BASE, VEVO_MEMBER(key))
VEVO_NODE_SERIALIZE(FloatResultNode, VEVO_BASE, VEVO_MEMBER(value))
VEVO_NODE_SERIALIZE(InvertNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(InvertEditableNode, VEVO_BASE, VEVO_MEMBER(invert))
VEVO_NODE_SERIALIZE(ScaleNode, VEVO_BASE, VEVO_MEMBER(scale))
VEVO_NODE_SERIALIZE(ThresholdNode, VEVO_BASE, VEVO_MEMBER(upperThreshold), VEVO_MEMBER(lowerThreshold),
                    VEVO_MEMBER(upperValue), VEVO_MEMBER(lowerValue))
VEVO_NODE_SERIALIZE(FitNode, VEVO_BASE, VEVO_MEMBER(upper), VEVO_MEMBER(lower), VEVO_MEMBER(base))
VEVO_NODE_SERIALIZE(RangeNode, VEVO_BASE, VEVO_MEMBER(upperFrom), VEVO_MEMBER(lowerFrom),
                    VEVO_MEMBER(upperTo), VEVO_MEMBER(lowerTo), VEVO_MEMBER(lowerTo))
VEVO_NODE_SERIALIZE(NoiseRemovalNode, VEVO_BASE, VEVO_MEMBER(tolerance))
VEVO_NODE_SERIALIZE(SmoothingNode, VEVO_BASE, VEVO_MEMBER(max))
VEVO_NODE_SERIALIZE(SmoothingDiffNode, VEVO_BASE, VEVO_MEMBER(max))
VEVO_NODE_SERIALIZE(WeightNode, VEVO_BASE, VEVO_MEMBER(weight), VEVO_MEMBER(forceZero))
VEVO_NODE_SERIALIZE(DirectionalWeightNode, VEVO_BASE, VEVO_MEMBER(increaseWeight),
                    VEVO_MEMBER(decreaseWeight))
VEVO_NODE_SERIALIZE(CurveNode, VEVO_BASE, VEVO_MEMBER(items), VEVO_MEMBER(min), VEVO_MEMBER(max))
VEVO_NODE_SERIALIZE(EasingCurveNode, VEVO_BASE, VEVO_MEMBER(min), VEVO_MEMBER(max))
VEVO_NODE_SERIALIZE(CustomNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(WaveNode, VEVO_BASE, VEVO_MEMBER(offset), VEVO_MEMBER(peak), VEVO_MEMBER(cycle),
                    VEVO_MEMBER(type))
VEVO_NODE_SERIALIZE(AddNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(SubNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(MultiNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(DivNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(DifferenceNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(IfNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(CompNode, VEVO_BASE, VEVO_MEMBER(type))
VEVO_NODE_SERIALIZE(AndNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(OrNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(NotNode, VEVO_BASE)
VEVO_NODE_SERIALIZE(PassNode, VEVO_BASE)

#undef VEVO_NODE_SERIALIZE
#undef VEVO_MEMBER
#undef VEVO_BASE

// Every node class with its stored name.
#define VEVO_NODE_CLASSES(X)                                                                                 \
    X(FloatNode)                                                                                             \
    X(BoolNode)                                                                                              \
    X(StringNode)                                                                                            \
    X(SourceNode)                                                                                            \
    X(TimerNode)                                                                                             \
    X(ResultNode)                                                                                            \
    X(FloatResultNode)                                                                                       \
    X(InvertNode)                                                                                            \
    X(InvertEditableNode)                                                                                    \
    X(ScaleNode)                                                                                             \
    X(ThresholdNode)                                                                                         \
    X(FitNode)                                                                                               \
    X(RangeNode)                                                                                             \
    X(NoiseRemovalNode)                                                                                      \
    X(SmoothingNode)                                                                                         \
    X(SmoothingDiffNode)                                                                                     \
    X(WeightNode)                                                                                            \
    X(DirectionalWeightNode)                                                                                 \
    X(CurveNode)                                                                                             \
    X(EasingCurveNode)                                                                                       \
    X(CustomNode)                                                                                            \
    X(WaveNode)                                                                                              \
    X(AddNode)                                                                                               \
    X(SubNode)                                                                                               \
    X(MultiNode)                                                                                             \
    X(DivNode)                                                                                               \
    X(DifferenceNode)                                                                                        \
    X(IfNode)                                                                                                \
    X(CompNode)                                                                                              \
    X(AndNode)                                                                                               \
    X(OrNode)                                                                                                \
    X(NotNode)                                                                                               \
    X(PassNode)

const char* className(const Node& node)
{
// Turns each class of the list into a pair of its type and its bare name, without the namespace.
#define VEVO_NAME_ENTRY(Class) {std::type_index(typeid(Class)), #Class},
    static const std::unordered_map<std::type_index, const char*> names = {
        VEVO_NODE_CLASSES(VEVO_NAME_ENTRY)};
#undef VEVO_NAME_ENTRY
    // Node has a virtual destructor, so typeid gives the class of the actual object, not Node.
    const auto found = names.find(std::type_index(typeid(node)));
    // A plain Node is not in the list, and neither is a class that was not added to it; both give
    // "Node".
    return found == names.end() ? "Node" : found->second;
}

namespace
{

// Compares addresses before anything behind them is used. A pointer cast to the wrong type must
// not be followed, so each graph is looked up before its nodes are walked.
void checkKinds(const AnimationSettings& settings, const ReadObjects& objects)
{
    for (const auto& graph : settings.graphs)
    {
        // Null graphs and null nodes pass; whoever walks the settings has to expect them.
        if (!graph)
            continue;
        if (!objects.graphs.count(graph.get()))
            throw std::runtime_error("A graph pointer names an object that is no graph");
        for (const auto& node : graph->nodes)
        {
            if (node && !objects.nodes.count(node.get()))
                throw std::runtime_error("A node pointer names an object that is no node");
        }
    }
}

} // namespace

// Checks the limits, parses, builds the objects and then verifies their kinds. The caller gets
// either complete settings or an exception.
std::shared_ptr<AnimationSettings> fromJson(const std::string& text)
{
    // Runs before the reading starts, so a refusal here has nothing to undo.
    Plugin::VevoJson::checkJsonLimits(text);
    ReadObjects objects;
    // From here on, every node and graph made on this thread lands in the sets.
    reading = &objects;
    std::istringstream stream(text);
    // Outside the try, so that every object read is still held by the archive when a fault is
    // handled.
    std::optional<cereal::JSONInputArchive> archive;
    std::shared_ptr<AnimationSettings> settings;
    try
    {
        // The archive's constructor parses the whole text, so malformed JSON already throws here,
        // inside the try.
        archive.emplace(stream);
        (*archive)(settings);
        // A pointer record with id 0 is how cereal stores null, so well-formed text can still
        // yield no settings.
        if (!settings)
            throw std::runtime_error("The animation settings are a null pointer");
        checkKinds(*settings, objects);
    }
    catch (...)
    {
        // A pointer of the wrong kind can make a graph hold itself; emptying the graphs frees
        // every object once the archive goes.
        for (const void* graph : objects.graphs)
            static_cast<AnimationGraph*>(const_cast<void*>(graph))->nodes.clear();
        // Reset only after the graphs were emptied, so that nodes freed by that still leave their
        // set.
        reading = nullptr;
        throw;
    }
    // The returned objects outlive the local sets; with the pointer left in place, their
    // destructors would reach into sets that are gone.
    reading = nullptr;
    return settings;
}

std::string toJson(const AnimationSettings& settings)
{
    std::ostringstream stream;
    {
        // The archive writes the closing brace of the root object in its destructor, so it has to
        // go before the text is taken from the stream.
        cereal::JSONOutputArchive archive(stream);
        archive(cereal::make_nvp("animation", settings));
    }
    return stream.str();
}

} // namespace Tavrin::Selvo::Framework

// These macros specialize cereal's templates and so stand outside the namespace. A new node class
// needs a serialize function and an entry in VEVO_NODE_CLASSES; without the entry, cereal throws
// when a document names the class.
CEREAL_CLASS_VERSION(Tavrin::Selvo::Framework::Node, 0)
CEREAL_CLASS_VERSION(Tavrin::Selvo::Framework::AnimationGraph, 0)
CEREAL_CLASS_VERSION(Tavrin::Selvo::Framework::AnimationSettings, 0)

#define VEVO_REGISTER_NODE(Class)                                                                            \
    CEREAL_CLASS_VERSION(Tavrin::Selvo::Framework::Class, 0)                                                 \
    CEREAL_REGISTER_TYPE_WITH_NAME(Tavrin::Selvo::Framework::Class, #Class)                                  \
    CEREAL_REGISTER_POLYMORPHIC_RELATION(Tavrin::Selvo::Framework::Node, Tavrin::Selvo::Framework::Class)
VEVO_NODE_CLASSES(VEVO_REGISTER_NODE)
#undef VEVO_REGISTER_NODE
