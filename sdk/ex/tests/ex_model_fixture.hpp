#pragma once

// A started framework and models written by modelkit, for tests that need a
// live model instance. Every model and moc is deleted, and the framework shut
// down, after each test; a block the framework took and did not give back
// fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <modelkit/modelkit.h>
#include <vevo/testsupport/counting_allocator.hpp>

#include "Model/VantorMoc.hpp"
#include "Model/VantorModel.hpp"
#include "VantorFramework.hpp"

namespace extest
{

inline std::vector<std::string>& logLines()
{
    static std::vector<std::string> lines;
    return lines;
}

inline modelkit::Parameter parameter(const std::string& id, float minimum, float maximum, float defaultValue,
                                     std::vector<float> keys)
{
    modelkit::Parameter p;
    p.id = id;
    p.minimum = minimum;
    p.maximum = maximum;
    p.defaultValue = defaultValue;
    p.keys = std::move(keys);
    return p;
}

// A triangle at (x, y) in part 0, keyed on nothing.
inline modelkit::Drawable triangle(const std::string& id, float x = 0.0f, float y = 0.0f)
{
    modelkit::Drawable d;
    d.id = id;
    d.parentPart = 0;
    d.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    d.indices = {0, 1, 2};
    modelkit::DrawableKeyShape shape;
    shape.positions = {{x, y}, {x + 0.1f, y}, {x, y + 0.1f}};
    d.shapes = {shape};
    return d;
}

// Every drawable in the root draw order group, in index order.
inline void flatDrawOrder(modelkit::ModelDesc& desc)
{
    modelkit::DrawOrderGroup root;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(desc.drawables.size()); ++i)
        root.members.push_back(modelkit::DrawOrderMember::drawable(i));
    desc.drawOrderGroups = {root};
}

class ModelTest : public ::testing::Test
{
protected:
    using VantorFramework = Vantor::Framework::VantorFramework;
    using VantorMoc = Vantor::Framework::VantorMoc;
    using VantorModel = Vantor::Framework::VantorModel;

    void SetUp() override
    {
        logLines().clear();
        m_option.LogFunction = [](const char* line) { logLines().emplace_back(line); };
        m_option.LoggingLevel = VantorFramework::Option::LogLevel_Warning;
        ASSERT_TRUE(VantorFramework::StartUp(&m_allocator, &m_option));
        VantorFramework::Initialize();
    }

    void TearDown() override
    {
        for (auto& [moc, model] : m_loaded)
        {
            moc->DeleteModel(model);
            VantorMoc::Delete(moc);
        }
        m_loaded.clear();
        VantorFramework::Dispose();
        VantorFramework::CleanUp();
        vtrSetLogFunction(nullptr);
        EXPECT_EQ(m_allocator.LiveBlocks(), 0u);
        EXPECT_EQ(m_allocator.BadReleases(), 0u);
    }

    // The model of desc written in that version; null, with a failed test, when it does not load.
    VantorModel* load(const modelkit::ModelDesc& desc, int version = 4)
    {
        modelkit::WriteOptions options;
        options.version = version;
        const std::vector<std::uint8_t> bytes = modelkit::writeMoc3(desc, options);
        VantorMoc* moc = VantorMoc::Create(bytes.data(), static_cast<vtrUint32>(bytes.size()), true);
        EXPECT_NE(moc, nullptr) << joinedLog();
        if (moc == nullptr)
            return nullptr;
        VantorModel* model = moc->CreateModel();
        EXPECT_NE(model, nullptr) << joinedLog();
        if (model == nullptr)
        {
            VantorMoc::Delete(moc);
            return nullptr;
        }
        m_loaded.emplace_back(moc, model);
        return model;
    }

    static std::string joinedLog()
    {
        std::string all;
        for (const std::string& line : logLines())
            all += line;
        return all;
    }

    vevo::testsupport::CountingAllocator m_allocator;
    VantorFramework::Option m_option;
    std::vector<std::pair<VantorMoc*, VantorModel*>> m_loaded;
};

} // namespace extest
