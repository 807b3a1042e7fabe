#pragma once

// Models for the tests of the user model and of its element handles.

#include <vector>

#include <modelkit/modelkit.h>

#include "ex_model_fixture.hpp"

namespace extest
{

inline std::vector<std::uint8_t> mocOf(const modelkit::ModelDesc& desc, int version)
{
    modelkit::WriteOptions options;
    options.version = version;
    return modelkit::writeMoc3(desc, options);
}

// 3 parameters, parts PartRoot and PartBody (in PartRoot), 4 drawables, the last two in
// PartBody, which owns the one offscreen.
inline modelkit::ModelDesc offscreenModel()
{
    modelkit::ModelDesc m;
    m.parameters = {parameter("ParamA", -1.0f, 1.0f, 0.0f, {-1.0f, 1.0f}),
                    parameter("ParamB", -1.0f, 1.0f, 0.0f, {-1.0f, 1.0f}),
                    parameter("ParamHair", -30.0f, 30.0f, 0.0f, {-30.0f, 30.0f})};
    modelkit::Part root;
    root.id = "PartRoot";
    modelkit::Part body;
    body.id = "PartBody";
    body.parent = 0;
    m.parts = {root, body};
    m.drawables = {triangle("D0"), triangle("D1", 0.2f), triangle("D2", 0.4f), triangle("D3", 0.6f)};
    m.drawables[2].parentPart = 1;
    m.drawables[3].parentPart = 1;
    modelkit::DrawOrderGroup top;
    top.members = {modelkit::DrawOrderMember::drawable(0), modelkit::DrawOrderMember::drawable(1),
                   modelkit::DrawOrderMember::part(1, 1)};
    modelkit::DrawOrderGroup inner;
    inner.members = {modelkit::DrawOrderMember::drawable(2), modelkit::DrawOrderMember::drawable(3)};
    m.drawOrderGroups = {top, inner};
    modelkit::Offscreen offscreen;
    offscreen.ownerPart = 1;
    m.offscreens = {offscreen};
    return m;
}

} // namespace extest
