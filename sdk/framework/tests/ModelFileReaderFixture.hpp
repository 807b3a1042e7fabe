#pragma once

// A started and initialised framework for the tests of the model file readers, with an
// allocator that counts live blocks and remembers the largest request: a test can then
// see that nothing leaked and that a count claimed by a file did not size an allocation.

#include <gtest/gtest.h>

#include <string>

#include <vevo/testsupport/counting_allocator.hpp>

#include "Id/VantorId.hpp"
#include "VantorFramework.hpp"

namespace ModelFileReaderTesting
{

using CountingAllocator = vevo::testsupport::CountingAllocator;

class ModelFileReaderTest : public ::testing::Test
{
protected:
    using Framework = Vantor::Framework::VantorFramework;

    void SetUp() override
    {
        s_log.clear();
        _option.LogFunction = &Log;
        _option.LoggingLevel = Framework::Option::LogLevel_Verbose;
        ASSERT_TRUE(Framework::StartUp(&_allocator, &_option));
        Framework::Initialize();
        ASSERT_TRUE(Framework::IsInitialized());
        s_log.clear();
        _allocator.ForgetLargest();
    }

    void TearDown() override
    {
        Framework::Dispose();
        EXPECT_EQ(_allocator.LiveBlocks(), 0u) << "blocks still allocated after Dispose";
        EXPECT_EQ(_allocator.BadReleases(), 0u);
        Framework::CleanUp();
    }

    static const vtrByte* Bytes(const std::string& text)
    {
        return reinterpret_cast<const vtrByte*>(text.data());
    }
    static vtrUint32 Size(const std::string& text) { return static_cast<vtrUint32>(text.size()); }

    /** The text of a registered id; empty for null. */
    static std::string TextOf(const Vantor::Framework::VantorId* id)
    {
        return id != nullptr ? std::string(id->GetString().GetRawString()) : std::string();
    }

    static void Log(const vtrChar* message) { s_log += message; }

    static inline std::string s_log;
    CountingAllocator _allocator;
    Framework::Option _option;
};

/** The line the JSON holder prints for bytes that do not parse. */
inline const char* const InvalidJsonLine = "[VTR][E][VantorJsonHolder] Invalid Json document.\n";

/** Brackets nested far deeper than any model file: must be refused, not recursed into. */
inline std::string DeeplyNested(const int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

} // namespace ModelFileReaderTesting
