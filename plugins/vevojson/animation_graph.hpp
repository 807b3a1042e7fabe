#pragma once
// The animation node graph of the ".vevo.json" formats 1.0, 2.0 and 0.3: a list of graphs, each
// a list of typed nodes wired by port references, stored under "animation" in cereal's JSON form.
// The plug-in only reads graphs into these types; it never evaluates them.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavrin::Selvo::Framework
{

struct NodeId
{
    int value = -1;

    // The process-wide counter, then one up; it starts at 0 when the library is loaded. Not locked:
    // one reading at a time.
    static NodeId generate();
    friend bool operator==(const NodeId&, const NodeId&) = default;
};

// Output port `portIndex` of node `nodeId`; nodeId -1 is an unconnected input.
struct OutputPortId
{
    NodeId nodeId;
    int portIndex = 0;
};

class Node
{
public:
    explicit Node(int inputCount = 0);
    virtual ~Node();

    NodeId id;
    std::vector<OutputPortId> connections; // one per input port, as stored
};

struct AnimationGraph
{
    AnimationGraph();
    ~AnimationGraph();
    AnimationGraph(const AnimationGraph&) = default;
    AnimationGraph& operator=(const AnimationGraph&) = default;
    std::vector<std::shared_ptr<Node>> nodes;
};

struct AnimationSettings
{
    std::vector<std::shared_ptr<AnimationGraph>> graphs;
};

// Reads the first member of the root object, whatever its key, as a pointer record of the
// settings. Throws std::runtime_error (cereal's own exceptions among them) on any fault of the
// text; text over 16 MiB or nested over 64 levels is refused before it is parsed.
std::shared_ptr<AnimationSettings> fromJson(const std::string& text);
// {"animation": the settings record} with four-space indentation and full double precision.
std::string toJson(const AnimationSettings& settings);

// The stored class name of a node ("SourceNode"; "Node" for a plain node).
const char* className(const Node& node);

// Node classes, each under its own name. The constructors give Node the class's input count.
#define VEVO_NODE_CLASS(Name, Inputs, ...)                                                                   \
    class Name : public Node                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        Name() : Node(Inputs) {}                                                                             \
        __VA_ARGS__                                                                                          \
    };

VEVO_NODE_CLASS(FloatNode, 0, float value = 0;)
VEVO_NODE_CLASS(BoolNode, 0, bool value = false;)
VEVO_NODE_CLASS(StringNode, 0, std::string value;)
VEVO_NODE_CLASS(SourceNode, 0, std::string key;)
VEVO_NODE_CLASS(TimerNode, 0)
VEVO_NODE_CLASS(ResultNode, 1, std::string key;)
VEVO_NODE_CLASS(FloatResultNode, 1, float value = 0;)
VEVO_NODE_CLASS(InvertNode, 1)
VEVO_NODE_CLASS(InvertEditableNode, 1, float invert = 0;)
VEVO_NODE_CLASS(ScaleNode, 1, float scale = 1;)
VEVO_NODE_CLASS(ThresholdNode, 1, float upperThreshold = 0; float lowerThreshold = 0; float upperValue = 0;
                float lowerValue = 0;)
// Stored as "upper", "lower" and a second "base" after the node's own "base".
VEVO_NODE_CLASS(FitNode, 1, float upper = 0; float lower = 0; float base = 0;)
// "lowerTo" is stored twice.
VEVO_NODE_CLASS(RangeNode, 1, float upperFrom = 0; float lowerFrom = 0; float upperTo = 0; float lowerTo = 0;)
VEVO_NODE_CLASS(NoiseRemovalNode, 1, float tolerance = 5;)
VEVO_NODE_CLASS(SmoothingNode, 1, int max = 5;)
VEVO_NODE_CLASS(SmoothingDiffNode, 2, float max = 5;)
VEVO_NODE_CLASS(WeightNode, 1, float weight = 1; bool forceZero = false;)
VEVO_NODE_CLASS(DirectionalWeightNode, 1, float increaseWeight = 1; float decreaseWeight = 1;)
VEVO_NODE_CLASS(EasingCurveNode, 1, float min = 0; float max = 1;)
VEVO_NODE_CLASS(CustomNode, 1)
VEVO_NODE_CLASS(AddNode, 2)
VEVO_NODE_CLASS(SubNode, 2)
VEVO_NODE_CLASS(MultiNode, 2)
VEVO_NODE_CLASS(DivNode, 2)
VEVO_NODE_CLASS(DifferenceNode, 2)
VEVO_NODE_CLASS(IfNode, 3)
VEVO_NODE_CLASS(AndNode, 2)
VEVO_NODE_CLASS(OrNode, 2)
VEVO_NODE_CLASS(NotNode, 1)
VEVO_NODE_CLASS(PassNode, 1)

#undef VEVO_NODE_CLASS

// CurveNode::Point, declared outside so that it is complete where the class uses it in
// std::optional.
struct CurvePoint
{
    float x = 0;
    float y = 0;
};

class CurveNode : public Node
{
public:
    enum InterpolationType : std::int32_t
    {
    };
    using Point = CurvePoint;
    struct PointItem
    {
        Point point;
        std::optional<Point> previousControl;
        std::optional<Point> nextControl;
        InterpolationType type = InterpolationType(0);
    };

    CurveNode();
    // Two points: (0, 0) with a next control at (0.3, 0), type 1; (1, 1) with a previous control
    // at (0.7, 1), type 0; min 0, max 1.
    void reset();

    std::vector<PointItem> items;
    float min = 0;
    float max = 1;
};

class WaveNode : public Node
{
public:
    enum Type : std::int32_t
    {
    };
    WaveNode() : Node(1) {}

    float offset = 0;
    float peak = 1;
    std::chrono::milliseconds cycle{1000};
    Type type = Type(1);
};

class CompNode : public Node
{
public:
    enum Type : std::int32_t
    {
    };
    CompNode() : Node(2) {}

    Type type = Type(4);
};

} // namespace Tavrin::Selvo::Framework
