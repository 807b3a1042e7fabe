#include "framework/base/selvo_framework.hpp"

#include <vantor_default_allocator.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Tavrin::Selvo::Framework;

namespace
{

using vevo::testsupport::LogCapture;

QStringList sdkLines;
void collectSdkLine(const char* message)
{
    sdkLines << QString::fromUtf8(message);
}

// Records what the allocator asks of the heap, to hold it against the layout it promises.
class RecordingAllocator : public Vantor::Framework::Ex::DefaultAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override
    {
        void* memory = DefaultAllocator::Allocate(size);
        allocated.push_back({memory, size});
        return memory;
    }
    void Deallocate(void* memory) override
    {
        freed.push_back(memory);
        DefaultAllocator::Deallocate(memory);
    }
    std::vector<std::pair<void*, vtrSizeInt>> allocated;
    std::vector<void*> freed;
};

// A block of the SDK's that a destructor of a static made before the start gives back during the
// exit.
void* heldBlock = nullptr;
void releaseHeldBlock()
{
    Vantor::Framework::VantorFramework::Deallocate(heldBlock);
}

} // namespace

TEST(SelvoFramework, StartsWithDefaultsAtInformationLevelAndStopsOnce)
{
    ASSERT_FALSE(SelvoFramework::isStarted());
    {
        LogCapture log;
        EXPECT_TRUE(SelvoFramework::startUp());
        EXPECT_TRUE(SelvoFramework::isStarted());
        EXPECT_NE(Vantor::Framework::VantorFramework::GetIdManager(), nullptr);
        EXPECT_EQ(Vantor::Framework::VantorFramework::GetLoggingLevel(),
                  SelvoFramework::Option::LogLevel_Info);
        // The SDK's information lines reach the debug log unchanged.
        EXPECT_TRUE(
            log.lines(QtDebugMsg).join('\n').contains("[VTR][I]VantorFramework::StartUp() is complete."));
        EXPECT_TRUE(log.lines(QtDebugMsg).join('\n').contains(QRegularExpression("Core version: \\d\\d\\.")));
    }
    {
        // A second start keeps the first allocator and option and says so.
        LogCapture log;
        const SelvoFramework::Option other{&collectSdkLine, SelvoFramework::Option::LogLevel_Verbose};
        auto* allocator = Vantor::Framework::GetAllocator();
        EXPECT_TRUE(SelvoFramework::startUp(nullptr, &other));
        EXPECT_EQ(Vantor::Framework::GetAllocator(), allocator);
        EXPECT_EQ(Vantor::Framework::VantorFramework::GetLoggingLevel(),
                  SelvoFramework::Option::LogLevel_Info);
        EXPECT_TRUE(sdkLines.isEmpty());
        EXPECT_TRUE(log.lines(QtDebugMsg).join('\n').contains("already done"));
    }
    {
        LogCapture log;
        SelvoFramework::cleanUp();
        EXPECT_FALSE(SelvoFramework::isStarted());
        EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty());
        SelvoFramework::cleanUp();
        EXPECT_EQ(log.lines(QtWarningMsg), QStringList{"Vantor Framework is not started!"});
    }
}

TEST(SelvoFramework, UsesTheCallersAllocatorAndOption)
{
    sdkLines.clear();
    RecordingAllocator allocator;
    // The application passes its own record at debug level; this one stands in for it.
    const SelvoFramework::Option option{&collectSdkLine, SelvoFramework::Option::LogLevel_Debug};
    ASSERT_TRUE(SelvoFramework::startUp(&allocator, &option));
    EXPECT_EQ(Vantor::Framework::GetAllocator(), &allocator);
    EXPECT_EQ(Vantor::Framework::VantorFramework::GetLoggingLevel(), SelvoFramework::Option::LogLevel_Debug);
    EXPECT_TRUE(sdkLines.join("").contains("StartUp() is complete"));
    void* memory = Vantor::Framework::VantorFramework::AllocateAligned(100, 64);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % 64, 0u);
    Vantor::Framework::VantorFramework::DeallocateAligned(memory);
    SelvoFramework::cleanUp();
    EXPECT_FALSE(allocator.allocated.empty());
}

// A run can end through exit() with the SDK still started: the toolkit calls exit(1) from the event
// loop when the display goes away, and render threads and the destructors of statics made before
// the start still give blocks back to the SDK while static destruction runs. The exit handler
// registered before the start runs after whatever the start made is destroyed; its release must
// reach a live allocator, and the process end with its own status.
TEST(SelvoFramework, AnExitWithoutCleanUpStillReleasesThroughTheDefaultAllocator)
{
    // A fresh process: the one that runs this test has made the defaults long before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(&releaseHeldBlock);
            if (!SelvoFramework::startUp())
                std::_Exit(2);
            heldBlock = Vantor::Framework::VantorFramework::Allocate(64);
            if (heldBlock == nullptr)
                std::_Exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The SDK's allocator is the extension layer's; hold it against the layout the framework relies
// on: size + alignment + 7 bytes from Allocate, the aligned address at least 8 bytes in and
// rounded up, the block's start in the 8 bytes below it, and that start freed through Deallocate.
TEST(DefaultAllocator, AlignedBlocksFollowTheHeapLayout)
{
    for (const vtrUint32 alignment : {1u, 8u, 16u, 64u, 4096u})
    {
        RecordingAllocator allocator;
        void* aligned = allocator.AllocateAligned(100, alignment);
        ASSERT_NE(aligned, nullptr);
        ASSERT_EQ(allocator.allocated.size(), 1u);
        const auto [raw, size] = allocator.allocated.front();
        EXPECT_EQ(size, 100u + alignment + 7u);
        const auto rawAddress = reinterpret_cast<std::uintptr_t>(raw);
        const auto address = reinterpret_cast<std::uintptr_t>(aligned);
        EXPECT_EQ(address % alignment, 0u);
        const std::uintptr_t expected = (rawAddress + 8 + alignment - 1) / alignment * alignment;
        EXPECT_EQ(address, expected) << alignment;
        EXPECT_LE(address + 100, rawAddress + size);
        void* stored = nullptr;
        std::memcpy(&stored, reinterpret_cast<const char*>(aligned) - 8, sizeof stored);
        EXPECT_EQ(stored, raw);
        allocator.DeallocateAligned(aligned);
        EXPECT_EQ(allocator.freed, std::vector<void*>{raw});
    }
}

TEST(Conversions, NdcAndReadableJson)
{
    EXPECT_EQ(convertNdc(QPointF(0, 0), QSize(200, 100)), QVector2D(-1, 1));
    EXPECT_EQ(convertNdc(QPointF(100, 50), QSize(200, 100)), QVector2D(0, 0));
    EXPECT_EQ(convertNdc(QPointF(200, 100), QSize(200, 100)), QVector2D(1, -1));
    const QVector2D degenerate = convertNdc(QPointF(1, 1), QSize(0, 0));
    EXPECT_FALSE(std::isfinite(degenerate.x()));

    EXPECT_EQ(
        convertVantorReadableJson(R"({"b":[1,2],"a":{"c":true}})"),
        QByteArray(
            "{\n    \"a\": {\n        \"c\": true\n    },\n    \"b\": [\n        1,\n        2\n    ]\n}\n"));
    EXPECT_TRUE(convertVantorReadableJson("{broken").isEmpty());
    EXPECT_TRUE(convertVantorReadableJson("").isEmpty());
}
