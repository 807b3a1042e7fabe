// Shared by the moc3 frame, revive, check and mutation tests: images from modelkit in
// 64-byte-aligned blocks; their messages are caught by vtr::testing::LogCapture (log_capture.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <modelkit/modelkit.h>

#include "log_capture.h"
#include "vtrCore.h"

namespace moc3test
{

inline std::vector<uint8_t> Write(const modelkit::ModelDesc& desc, int version, bool bigEndian = false,
                                  int alignment = 64)
{
    modelkit::WriteOptions options;
    options.version = version;
    options.bigEndian = bigEndian;
    options.sectionAlignment = alignment;
    return modelkit::writeMoc3(desc, options);
}

// Runs the consistency check on an aligned copy of `bytes`.
inline int Check(const std::vector<uint8_t>& bytes)
{
    modelkit::AlignedBuffer block(bytes);
    return vtrHasMocConsistency(block.data(), static_cast<uint32_t>(block.size()));
}

// An aligned, revived copy of an image (null moc when revive refused it); the banner is swallowed.
struct Revived
{
    modelkit::AlignedBuffer block;
    vtrMoc* moc = nullptr;

    explicit Revived(const std::vector<uint8_t>& bytes) : block(bytes)
    {
        testing::internal::CaptureStdout();
        moc = vtrReviveMocInPlace(block.data(), static_cast<uint32_t>(block.size()));
        testing::internal::GetCapturedStdout();
    }
    uint8_t* image() { return block.data(); }
};

inline const std::string kHeaderInvalid = "[VTR] [E]vtrHasMocConsistency: Header section is invalid.\n";
inline const std::string kDataInvalid = "[VTR] [E]vtrHasMocConsistency: Data section is invalid.\n";

// The message of a failing check, or "" when it passes.
inline std::string CheckMessage(const std::vector<uint8_t>& bytes)
{
    vtr::testing::LogCapture log;
    const int result = Check(bytes);
    if (result == 1)
    {
        EXPECT_TRUE(vtr::testing::LogCapture::messages().empty());
        return "";
    }
    EXPECT_EQ(result, 0);
    return vtr::testing::LogCapture::only();
}

} // namespace moc3test

namespace moc3test
{

inline modelkit::Parameter MakeParameter(const std::string& id, std::vector<float> keys)
{
    modelkit::Parameter p;
    p.id = id;
    p.minimum = keys.front();
    p.maximum = keys.back();
    p.defaultValue = keys.front();
    p.keys = std::move(keys);
    return p;
}

// One part and `drawables` triangles under it, each keyed on "ParamA" (keys -1, 0, 1), all in the
// root draw order group. Triangle d has UVs (0, 0.25), (1, 0.5), (0, 1) and indices 0, 1, 2.
inline modelkit::ModelDesc TriangleModel(int drawables = 1)
{
    modelkit::ModelDesc m;
    m.parameters.push_back(MakeParameter("ParamA", {-1.0f, 0.0f, 1.0f}));
    modelkit::Part root;
    root.id = "PartRoot";
    m.parts.push_back(root);
    modelkit::DrawOrderGroup group;
    for (int d = 0; d < drawables; ++d)
    {
        modelkit::Drawable t;
        t.id = "Tri" + std::to_string(d);
        t.parentPart = 0;
        t.uvs = {{0.0f, 0.25f}, {1.0f, 0.5f}, {0.0f, 1.0f}};
        t.indices = {0, 1, 2};
        t.keyedOn = {"ParamA"};
        for (float x : {-0.5f, 0.0f, 0.5f})
        {
            modelkit::DrawableKeyShape s;
            s.positions = {{x, 0.0f}, {x + 0.1f, 0.0f}, {x, 0.1f}};
            t.shapes.push_back(s);
        }
        m.drawables.push_back(t);
        group.members.push_back(modelkit::DrawOrderMember::drawable(d));
    }
    m.drawOrderGroups.push_back(group);
    return m;
}

} // namespace moc3test
