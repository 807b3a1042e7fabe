#pragma once
// Building graphs in tests, and the document text the graph reader takes for a built graph.

#include "animation_graph.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace Tavrin::Selvo::Testing
{

// toJson writes the settings record itself; the reader takes a pointer record. A definition
// number of its own around the record keeps the record's inner numbering valid.
inline std::string asPointerDocument(const std::string& written)
{
    const std::string head = "{\n    \"animation\": ";
    EXPECT_EQ(written.rfind(head, 0), 0u);
    const std::size_t end = written.rfind('}');
    const std::string record = written.substr(head.size(), end - head.size());
    return R"({"data": {"ptr_wrapper": {"id": 4294967295, "data": )" + record + "}}}";
}

// The "animation" member of an old document holding these settings.
inline std::string animationMember(const Framework::AnimationSettings& settings)
{
    const std::string document = asPointerDocument(Framework::toJson(settings));
    return document.substr(std::string(R"({"data": )").size(), document.size() - 10);
}

template <class T> std::shared_ptr<Framework::Node> node(const std::function<void(T&)>& set = {})
{
    auto made = std::make_shared<T>();
    if (set)
        set(*made);
    return made;
}

inline std::shared_ptr<Framework::Node> source(const std::string& key)
{
    return node<Framework::SourceNode>([&](auto& n) { n.key = key; });
}

inline std::shared_ptr<Framework::Node> result(const std::string& key)
{
    return node<Framework::ResultNode>([&](auto& n) { n.key = key; });
}

inline std::shared_ptr<Framework::AnimationGraph>
graph(std::initializer_list<std::shared_ptr<Framework::Node>> nodes)
{
    auto made = std::make_shared<Framework::AnimationGraph>();
    made->nodes = nodes;
    return made;
}

inline Framework::AnimationSettings
settings(std::initializer_list<std::shared_ptr<Framework::AnimationGraph>> graphs)
{
    Framework::AnimationSettings made;
    made.graphs = graphs;
    return made;
}

} // namespace Tavrin::Selvo::Testing
