#pragma once
// A modelkit model of a given part tree, each drawable a quad of its own, side by side.

#include <modelkit/modelkit.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Tavrin::Selvo::Vevo::Testing
{

struct TreeDesc
{
    // Part id and the index of its parent part (-1: top level).
    std::vector<std::pair<std::string, int>> parts;
    // Drawable id and the index of its part (-1: none).
    std::vector<std::pair<std::string, int>> drawables;
};

// The drawables lie side by side from x = -1 to 1 and y = -0.5 to 0.5, in their order.
inline modelkit::ModelDesc treeModel(const TreeDesc& tree)
{
    modelkit::ModelDesc m = modelkit::simpleModel();
    // Two model units across the canvas, as the strip model of the context tests has.
    m.canvas = modelkit::Canvas{1000.0f, 1000.0f, 1000.0f, 2000.0f, 2000.0f, 0};
    const modelkit::Drawable quad = m.drawables[0];
    m.parts.clear();
    m.drawables.clear();
    m.drawOrderGroups = {{{}, {}, {}}};
    for (const auto& [id, parent] : tree.parts)
    {
        modelkit::Part part;
        part.id = id;
        part.parent = parent;
        m.parts.push_back(part);
    }
    const float width = 2.0f / float(std::max<std::size_t>(tree.drawables.size(), 1));
    for (std::size_t i = 0; i < tree.drawables.size(); ++i)
    {
        modelkit::Drawable d = quad;
        d.id = tree.drawables[i].first;
        d.parentPart = tree.drawables[i].second;
        const float x0 = -1.0f + width * float(i);
        for (auto& shape : d.shapes)
        {
            shape.positions = quad.shapes[1].positions;
            for (auto& p : shape.positions)
            {
                p.x = x0 + (p.x + 0.25f) / 0.5f * width * 0.8f;
                p.y = p.y * 2.0f;
            }
        }
        m.drawOrderGroups[0].members.push_back(modelkit::DrawOrderMember::drawable(int(i)));
        m.drawables.push_back(d);
    }
    return m;
}

} // namespace Tavrin::Selvo::Vevo::Testing
