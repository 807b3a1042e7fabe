#include "core/render_loop.hpp"

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Vevo;

// Mesa's software rasterisers draw from the GUI thread alone; a GPU keeps Qt's own (threaded)
// loop; whatever the user set in QSG_RENDER_LOOP wins over both.
TEST(RenderLoop, TheBasicLoopOnSoftwareRasterisersAndTheUsersLoopAlways)
{
    const struct
    {
        const char* renderer;
        const char* userLoop;
        const char* loop;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "", "basic"},
        {"softpipe", "", "basic"},
        {"Software Rasterizer", "", "basic"},
        {"Mesa swrast", "", "basic"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "", ""},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "", ""},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", "", ""},
        {"", "", ""},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "threaded", "threaded"},
        {"", "threaded", "threaded"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "basic", "basic"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.renderer) + " / " + c.userLoop);
        const RenderLoop::Choice choice =
            RenderLoop::choose(QString::fromLatin1(c.renderer), QString::fromLatin1(c.userLoop));
        EXPECT_EQ(choice.loop, QString::fromLatin1(c.loop));
        EXPECT_FALSE(choice.reason.isEmpty());
    }
    EXPECT_TRUE(RenderLoop::choose(QStringLiteral("llvmpipe"), {}).reason.contains(u"llvmpipe"));
}

// Under the basic loop every window asks for an alpha channel, so that the one context drawing
// them all suits each; under the other loops the format stays as it was.
TEST(RenderLoop, UnderTheBasicLoopEveryWindowAsksForAnAlphaChannelOtherwiseTheFormatStays)
{
    QSurfaceFormat given;
    given.setDepthBufferSize(24);
    given.setSwapInterval(1);
    const struct
    {
        const char* loop;
        int alpha;
    } cases[] = {{"basic", 8}, {"threaded", given.alphaBufferSize()}, {"", given.alphaBufferSize()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.loop);
        const QSurfaceFormat format = RenderLoop::formatFor(QString::fromLatin1(c.loop), given);
        EXPECT_EQ(format.alphaBufferSize(), c.alpha);
        EXPECT_EQ(format.depthBufferSize(), 24);
        EXPECT_EQ(format.swapInterval(), 1);
    }
}
