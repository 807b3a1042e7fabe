#pragma once

// A started and initialised framework over a CountingAllocator, with its log lines
// captured. Tear-down disposes and cleans up the framework and fails the test when any
// block is still live or was released wrongly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vevo/testsupport/counting_allocator.hpp>
#include <vtrCore.h>

#include "VantorFramework.hpp"

using vevo::testsupport::CountingAllocator;

class LogCapture
{
public:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }

    static void Write(const char* message) { Lines().emplace_back(message); }

    /** Every captured piece joined, in order. */
    static std::string Joined()
    {
        std::string all;
        for (const auto& line : Lines())
        {
            all += line;
        }
        return all;
    }
};

class FrameworkFixture : public ::testing::Test
{
protected:
    using Option = Vantor::Framework::VantorFramework::Option;
    using VantorFramework = Vantor::Framework::VantorFramework;

    void SetUp() override
    {
        LogCapture::Lines().clear();
        _option.LogFunction = &LogCapture::Write;
        _option.LoggingLevel = Option::LogLevel_Verbose;
        ASSERT_TRUE(VantorFramework::StartUp(&_allocator, &_option));
        VantorFramework::Initialize();
        ASSERT_TRUE(VantorFramework::IsInitialized());
        LogCapture::Lines().clear();
        _baseline = _allocator.LiveBlocks();
    }

    /** Blocks taken since the framework was initialised and not given back yet. */
    size_t Held() const { return _allocator.LiveBlocks() - _baseline; }

    void TearDown() override
    {
        VantorFramework::Dispose();
        VantorFramework::CleanUp();
        vtrSetLogFunction(nullptr);
        EXPECT_EQ(_allocator.LiveBlocks(), 0u) << _allocator.LiveBytes() << " bytes not given back";
        EXPECT_EQ(_allocator.BadReleases(), 0u);
    }

    CountingAllocator _allocator;
    Option _option;
    size_t _baseline = 0;
};
