#pragma once

// Small models written by modelkit for the moc and model wrapper tests, and a fixture that
// loads them and deletes every model and moc before the framework shuts down.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <modelkit/modelkit.h>

#include "FrameworkFixture.h"
#include "Id/VantorIdManager.hpp"
#include "Model/VantorMoc.hpp"
#include "Model/VantorModel.hpp"

namespace modeltest
{

inline modelkit::Parameter Param(const std::string& id, float lo, float hi, float def,
                                 std::vector<float> keys, bool repeat = false)
{
    modelkit::Parameter p;
    p.id = id;
    p.minimum = lo;
    p.maximum = hi;
    p.defaultValue = def;
    p.keys = std::move(keys);
    p.repeat = repeat;
    return p;
}

inline modelkit::Part Part(const std::string& id, int32_t parent = -1)
{
    modelkit::Part p;
    p.id = id;
    p.parent = parent;
    return p;
}

// A unit quad at (x, y) with one key shape.
inline modelkit::Drawable Quad(const std::string& id, int32_t parentPart, uint8_t flags = 0, float x = 0.0f,
                               float y = 0.0f)
{
    modelkit::Drawable d;
    d.id = id;
    d.parentPart = parentPart;
    d.flags = flags;
    d.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    d.indices = {0, 1, 2, 2, 1, 3};
    modelkit::DrawableKeyShape s;
    s.positions = {{x, y}, {x + 0.1f, y}, {x, y + 0.1f}, {x + 0.1f, y + 0.1f}};
    d.shapes.push_back(s);
    return d;
}

// Every drawable in the root draw order group, in index order.
inline void FlatDrawOrder(modelkit::ModelDesc& m)
{
    modelkit::DrawOrderGroup root;
    for (int32_t i = 0; i < static_cast<int32_t>(m.drawables.size()); ++i)
    {
        root.members.push_back(modelkit::DrawOrderMember::drawable(i));
    }
    m.drawOrderGroups = {root};
}

// Parameters 0 ParamA [-1, 1] (moves Quad along x and fades it), 1 ParamWide [-10, 10] at 3,
// 2 ParamRepeat [-30, 30] repeating; part 0 PartRoot; drawables 0 Quad (keyed on ParamA,
// texture 2) and 1 Masked (masked by Quad, inverted mask, double-sided).
inline modelkit::ModelDesc ParameterModel()
{
    modelkit::ModelDesc m;
    m.canvas.width = 1200.0f;
    m.canvas.height = 800.0f;
    m.canvas.pixelsPerUnit = 400.0f;
    m.parameters = {Param("ParamA", -1.0f, 1.0f, 0.0f, {-1.0f, 0.0f, 1.0f}),
                    Param("ParamWide", -10.0f, 10.0f, 3.0f, {-10.0f, 10.0f}),
                    Param("ParamRepeat", -30.0f, 30.0f, 0.0f, {-30.0f, 0.0f, 30.0f}, true)};
    m.parts = {Part("PartRoot")};

    modelkit::Drawable quad = Quad("Quad", 0);
    quad.texture = 2;
    quad.keyedOn = {"ParamA"};
    const modelkit::DrawableKeyShape base = quad.shapes[0];
    quad.shapes.clear();
    for (float x : {-0.5f, 0.0f, 0.5f})
    {
        modelkit::DrawableKeyShape s = base;
        for (modelkit::Vec2& p : s.positions)
        {
            p.x += x;
        }
        s.opacity = x < 0.0f ? 0.5f : 1.0f;
        quad.shapes.push_back(s);
    }
    modelkit::Drawable masked = Quad("Masked", 0, modelkit::kFlagInvertedMask | modelkit::kFlagDoubleSided);
    masked.masks = {0};
    m.drawables = {quad, masked};
    FlatDrawOrder(m);
    return m;
}

// Version 6. Parts 0 PartA (root), 1 PartB (in PartA, owns offscreen 0), 2 PartC (root);
// drawables 0 in PartC, 1 and 2 in PartB, 3 in PartA (3 is double-sided).
inline modelkit::ModelDesc HierarchyModel()
{
    modelkit::ModelDesc m;
    m.parameters = {Param("ParamA", -1.0f, 1.0f, 0.0f, {-1.0f, 1.0f})};
    m.parts = {Part("PartA"), Part("PartB", 0), Part("PartC")};
    m.drawables = {Quad("D0", 2), Quad("D1", 1, 0, 0.2f), Quad("D2", 1, 0, 0.4f),
                   Quad("D3", 0, modelkit::kFlagDoubleSided, 0.6f)};
    // The offscreen takes its render position through its owner's part member.
    using Member = modelkit::DrawOrderMember;
    m.drawOrderGroups = {{{Member::drawable(0), Member::part(0, 1)}, {}, {}},
                         {{Member::part(1, 2), Member::drawable(3)}, {}, {}},
                         {{Member::drawable(1), Member::drawable(2)}, {}, {}}};
    modelkit::Offscreen os;
    os.ownerPart = 1;
    os.flags = modelkit::kFlagDoubleSided | modelkit::kFlagInvertedMask;
    os.blendMode = modelkit::blendMode(3, 1);
    os.masks = {0};
    m.offscreens = {os};
    return m;
}

inline std::vector<uint8_t> Write(const modelkit::ModelDesc& desc, int version)
{
    modelkit::WriteOptions options;
    options.version = version;
    return modelkit::writeMoc3(desc, options);
}

} // namespace modeltest

class ModelFixture : public FrameworkFixture
{
protected:
    using VantorMoc = Vantor::Framework::VantorMoc;
    using VantorModel = Vantor::Framework::VantorModel;
    using VantorIdHandle = Vantor::Framework::VantorIdHandle;

    void TearDown() override
    {
        for (auto& [moc, model] : _loaded)
        {
            moc->DeleteModel(model);
            VantorMoc::Delete(moc);
        }
        _loaded.clear();
        FrameworkFixture::TearDown();
    }

    /** A model of the image, or null (with a test failure) when it does not load. */
    VantorModel* Load(const std::vector<uint8_t>& bytes, bool checkConsistency = true)
    {
        VantorMoc* moc =
            VantorMoc::Create(bytes.data(), static_cast<vtrUint32>(bytes.size()), checkConsistency);
        EXPECT_NE(moc, nullptr) << LogCapture::Joined();
        if (moc == nullptr)
        {
            return nullptr;
        }
        VantorModel* model = moc->CreateModel();
        EXPECT_NE(model, nullptr) << LogCapture::Joined();
        if (model == nullptr)
        {
            VantorMoc::Delete(moc);
            return nullptr;
        }
        _loaded.emplace_back(moc, model);
        return model;
    }

    VantorModel* Load(const modelkit::ModelDesc& desc, int version = 4)
    {
        return Load(modeltest::Write(desc, version));
    }

    static VantorIdHandle Id(const char* text) { return VantorFramework::GetIdManager()->GetId(text); }

    /** Whether some captured log line contains text. */
    static bool Logged(const std::string& text)
    {
        return LogCapture::Joined().find(text) != std::string::npos;
    }

    std::vector<std::pair<VantorMoc*, VantorModel*>> _loaded;
};
