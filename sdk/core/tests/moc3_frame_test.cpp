// The interface frame: versions, the log slot, the reporter, argument checks and the banner.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "moc3_test_support.h"
#include "report.h"
#include "vtrCore.h"

namespace
{

using vtr::testing::LogCapture;

TEST(CoreVersion, PacksSixZeroOne)
{
    const uint32_t v = vtrGetVersion();
    EXPECT_EQ(v, 0x06000001u);
    EXPECT_EQ((v >> 24) & 0xFF, 6u);
    EXPECT_EQ((v >> 16) & 0xFF, 0u);
    EXPECT_EQ(v & 0xFFFF, 1u);
    EXPECT_EQ(vtrGetLatestMocVersion(), 6u);
}

alignas(64) uint8_t g_block[4096];

TEST(MocVersion, ReadsTheVersionByteBehindTheMagic)
{
    LogCapture log;
    std::memcpy(g_block, "MOC3", 4);
    g_block[4] = 9; // beyond the latest: returned unchanged
    EXPECT_EQ(vtrGetMocVersion(g_block, sizeof g_block), 9u);
    g_block[4] = 3;
    EXPECT_EQ(vtrGetMocVersion(g_block, sizeof g_block), 3u);
    EXPECT_TRUE(LogCapture::messages().empty());
}

TEST(MocVersion, RefusesNullWrongMagicAndBytesTooShortToHoldTheVersion)
{
    std::memcpy(g_block, "MOC3", 4);
    g_block[4] = 3;
    const struct
    {
        const void* address;
        uint32_t size;
        const char* message;
    } cases[] = {
        {nullptr, 64, "[VTR] [E]vtrGetMocVersion: \"address\" is null.\n"},
        {"MOC4\x03", 5, "[VTR] [E]vtrGetMocVersion is failed. Corrupted moc3 file.\n"},
        // Too short to hold magic and version: nothing past the caller's bytes is read.
        {g_block, 4, "[VTR] [E]vtrGetMocVersion is failed. Corrupted moc3 file.\n"},
    };
    for (const auto& c : cases)
    {
        LogCapture log;
        EXPECT_EQ(vtrGetMocVersion(c.address, c.size), 0u);
        EXPECT_EQ(LogCapture::only(), c.message);
    }
}

// The three image checks of vtrHasMocConsistency and vtrReviveMocInPlace, in order.
TEST(ImageArguments, AreCheckedInOrderWithTheEntryPointsName)
{
    std::memset(g_block, 0, sizeof g_block);
    const struct
    {
        void* address;
        uint32_t size;
        const char* reason;
    } cases[] = {
        {nullptr, 100, "\"address\" is null."},
        {g_block + 16, 100, "\"address\" alignment is invalid."}, // 16- but not 64-aligned
        {g_block, 100, "\"size\" is invalid."},
        {g_block, 0, "\"size\" is invalid."},
    };
    for (const char* name : {"vtrHasMocConsistency", "vtrReviveMocInPlace"})
    {
        for (const auto& c : cases)
        {
            LogCapture log;
            testing::internal::CaptureStdout();
            const bool failed = std::strcmp(name, "vtrHasMocConsistency") == 0
                                    ? vtrHasMocConsistency(c.address, c.size) == 0
                                    : vtrReviveMocInPlace(c.address, c.size) == nullptr;
            // An argument failure ends before revive begins: no banner.
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_TRUE(failed);
            EXPECT_EQ(LogCapture::only(), std::string("[VTR] [E]") + name + ": " + c.reason + "\n");
        }
    }
}

TEST(Revive, WritesTheBannerBeforeItsOwnChecksEvenWithoutALogFunction)
{
    const vtrLogFunction previous = vtrGetLogFunction();
    vtrSetLogFunction(nullptr);
    std::memset(g_block, 0, sizeof g_block); // wrong magic
    testing::internal::CaptureStdout();
    EXPECT_EQ(vtrReviveMocInPlace(g_block, sizeof g_block), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Tavrin Vantor SDK Core Version 6.0.1\n");
    EXPECT_EQ(vtrHasMocConsistency(g_block, 64), 0);
    EXPECT_EQ(vtrGetMocVersion(nullptr, 0), 0u);
    vtrSetLogFunction(previous);
}

TEST(LogFunction, SlotHoldsWhatWasSetAndNullSilences)
{
    const vtrLogFunction previous = vtrGetLogFunction();
    vtrSetLogFunction(&LogCapture::receive);
    EXPECT_EQ(vtrGetLogFunction(), &LogCapture::receive);
    LogCapture::messages().clear();
    vtrSetLogFunction(nullptr);
    EXPECT_EQ(vtrGetLogFunction(), nullptr);
    EXPECT_EQ(vtrHasMocConsistency(nullptr, 64), 0);
    EXPECT_TRUE(LogCapture::messages().empty());
    vtrSetLogFunction(previous);
}

TEST(Reporter, PassesTheTextAsFormattedAndCutsItTo255Characters)
{
    LogCapture log;
    vtr::Report("[VTR] [W]%s %d\n", "value", 7);
    const std::string longText(300, 'x');
    vtr::Report("%s", longText.c_str());
    ASSERT_EQ(LogCapture::messages().size(), 2u);
    EXPECT_EQ(LogCapture::messages()[0], "[VTR] [W]value 7\n");
    EXPECT_EQ(LogCapture::messages()[1], std::string(255, 'x'));
}

} // namespace
