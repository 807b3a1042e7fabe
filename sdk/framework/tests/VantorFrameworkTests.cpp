/*
 * Exercises the framework's global state, from start-up to clean-up, and then the logging and
 * allocation that rest on it. The working order is StartUp, Initialize, Dispose, CleanUp; the
 * lifecycle tests walk through it, break it and repeat it, and read the captured log lines to see
 * what the calls did. Because that state is shared by the whole process, a test has to end with
 * the framework cleaned up, or the next one starts from what it left. The counting allocator shows
 * whether memory goes back the way it came.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <vtrCore.h>

#include "FrameworkFixture.h"
#include "Id/VantorIdManager.hpp"
#include "Rendering/VantorRenderer.hpp"
#include "Utils/VantorDebug.hpp"
#include "Utils/VantorJsonValue.hpp"
#include "VantorFramework.hpp"

using namespace Vantor::Framework;
using Option = VantorFramework::Option;

namespace
{

// The lifecycle tests drive StartUp and CleanUp themselves.
class LifecycleTest : public ::testing::Test
{
protected:
    // The captured lines are shared between tests, so they are cleared first. Only the options are
    // prepared here; no framework call is made yet.
    void SetUp() override
    {
        LogCapture::Lines().clear();
        _option.LogFunction = &LogCapture::Write;
        _option.LoggingLevel = Option::LogLevel_Info;
    }

    void TearDown() override
    {
        // A test may end in any state. Dispose on a started framework that was not initialised
        // only warns. The core's log function is reset by hand because CleanUp leaves it set. The
        // block counts are read after all this, when nothing may be left.
        if (VantorFramework::IsStarted())
        {
            VantorFramework::Dispose();
        }
        VantorFramework::CleanUp();
        vtrSetLogFunction(nullptr);
        EXPECT_EQ(_allocator.LiveBlocks(), 0u);
        EXPECT_EQ(_allocator.BadReleases(), 0u);
    }

    CountingAllocator _allocator;
    Option _option;
};

// Its address differs from LogCapture::Write, which shows whether a second StartUp replaced the
// log function.
void OtherLog(const char*) {}

std::vector<std::string> Lines(std::initializer_list<const char*> lines)
{
    return std::vector<std::string>(lines.begin(), lines.end());
}

} // namespace

TEST_F(LifecycleTest, StartUpAndInitializeReportInOrderAndDropLowerLevels)
{
    ASSERT_TRUE(VantorFramework::StartUp(&_allocator, &_option));
    VantorFramework::Initialize();
    // Debug lies below the Info level set in the options, so this line must be missing from the
    // list that follows.
    Utils::VantorDebug::Print(Option::LogLevel_Debug, "[VTR][D]dropped\n");

    // The number in brackets is the version packed into one integer, with the major part in the
    // top byte: 6 * 16777216 + 1 = 100663297.
    EXPECT_EQ(LogCapture::Lines(), Lines({"[VTR][I]Tavrin Vantor Core version: 06.00.0001 (100663297)\n",
                                          "[VTR][I]VantorFramework::StartUp() is complete.\n",
                                          "[VTR][I]VantorFramework::Initialize() is complete.\n"}));
    EXPECT_TRUE(VantorFramework::IsStarted());
    EXPECT_TRUE(VantorFramework::IsInitialized());
    EXPECT_NE(VantorFramework::GetIdManager(), nullptr);
    EXPECT_EQ(GetAllocator(), &_allocator);
    // The core's messages reach the same function.
    EXPECT_EQ(vtrGetLogFunction(), &LogCapture::Write);

    LogCapture::Lines().clear();
    VantorFramework::Dispose();
    EXPECT_EQ(LogCapture::Lines(), Lines({"[VTR][I]VantorFramework::Dispose() is complete.\n"}));
    EXPECT_FALSE(VantorFramework::IsInitialized());
    EXPECT_EQ(VantorFramework::GetIdManager(), nullptr);
    EXPECT_EQ(_allocator.LiveBlocks(), 0u);

    VantorFramework::CleanUp();
    EXPECT_FALSE(VantorFramework::IsStarted());
    EXPECT_EQ(GetAllocator(), nullptr);
    EXPECT_EQ(VantorFramework::GetLoggingLevel(), Option::LogLevel_Off);
    // CleanUp leaves the core's log function alone.
    EXPECT_EQ(vtrGetLogFunction(), &LogCapture::Write);
}

TEST_F(LifecycleTest, SecondStartUpKeepsTheFirstAllocatorAndOptions)
{
    CountingAllocator other;
    Option quiet;
    quiet.LogFunction = &OtherLog;
    quiet.LoggingLevel = Option::LogLevel_Off;

    ASSERT_TRUE(VantorFramework::StartUp(&_allocator, &_option));
    LogCapture::Lines().clear();
    // Returns true although nothing is taken over from the arguments: the framework is running,
    // with the first set.
    EXPECT_TRUE(VantorFramework::StartUp(&other, &quiet));

    EXPECT_EQ(LogCapture::Lines(), Lines({"[VTR][I]VantorFramework::StartUp() is already done.\n"}));
    EXPECT_EQ(GetAllocator(), &_allocator);
    EXPECT_EQ(VantorFramework::GetLoggingLevel(), Option::LogLevel_Info);
    EXPECT_EQ(vtrGetLogFunction(), &LogCapture::Write);
}

TEST_F(LifecycleTest, StartUpWithoutAllocatorFailsButKeepsTheOptions)
{
    EXPECT_FALSE(VantorFramework::StartUp(nullptr, &_option));

    // The options have to be installed before the missing allocator is reported, or the warning
    // would have no function to go to.
    EXPECT_EQ(LogCapture::Lines(),
              Lines({"[VTR][W]VantorFramework::StartUp() failed, need allocator instance.\n",
                     "[VTR][I]VantorFramework::StartUp() is complete.\n"}));
    EXPECT_FALSE(VantorFramework::IsStarted());
    EXPECT_EQ(GetAllocator(), nullptr);
    EXPECT_EQ(vtrGetLogFunction(), &LogCapture::Write);

    // Without an allocator nothing can be allocated, and nothing crashes either.
    EXPECT_EQ(VantorFramework::Allocate(16), nullptr);
    // The address is made up and belongs to no block; it must be dropped without being touched.
    VantorFramework::Deallocate(reinterpret_cast<void*>(0x10));
}

TEST_F(LifecycleTest, StartUpWithoutOptionsPrintsNothingAndLeavesTheCoreLogAlone)
{
    vtrSetLogFunction(&LogCapture::Write);
    ASSERT_TRUE(VantorFramework::StartUp(&_allocator, nullptr));
    VantorFramework::Initialize();
    Utils::VantorDebug::Print(Option::LogLevel_Error, "[VTR][E]dropped\n");

    EXPECT_TRUE(LogCapture::Lines().empty());
    EXPECT_EQ(VantorFramework::GetLoggingLevel(), Option::LogLevel_Off);
    EXPECT_EQ(VantorFramework::GetLoadFileFunction(), nullptr);
    EXPECT_EQ(VantorFramework::GetReleaseBytesFunction(), nullptr);
    EXPECT_EQ(vtrGetLogFunction(), &LogCapture::Write);
}

TEST_F(LifecycleTest, MisorderedCallsWarnAndChangeNothing)
{
    VantorFramework::Initialize();
    VantorFramework::Dispose();
    EXPECT_FALSE(VantorFramework::IsInitialized());

    // The warnings above went nowhere: no option record was installed yet.
    vtrSetLogFunction(&LogCapture::Write);
    ASSERT_TRUE(VantorFramework::StartUp(&_allocator, &_option));
    LogCapture::Lines().clear();

    VantorFramework::Dispose();
    VantorFramework::Initialize();
    const VantorIdManager* registry = VantorFramework::GetIdManager();
    VantorFramework::Initialize();

    EXPECT_EQ(LogCapture::Lines(),
              Lines({"[VTR][W]VantorFramework::Dispose() skipped, not initialized.\n",
                     "[VTR][I]VantorFramework::Initialize() is complete.\n",
                     "[VTR][W]VantorFramework::Initialize() skipped, already initialized.\n"}));
    // The same pointer shows that the repeated Initialize did not put a new registry in place of
    // the first.
    EXPECT_EQ(VantorFramework::GetIdManager(), registry);
}

TEST_F(LifecycleTest, NotStartedWarningsReachTheCoreLogFunction)
{
    // With the options of a failed start installed, the not-started warnings print.
    EXPECT_FALSE(VantorFramework::StartUp(nullptr, &_option));
    LogCapture::Lines().clear();
    VantorFramework::Initialize();
    VantorFramework::Dispose();
    EXPECT_EQ(LogCapture::Lines(), Lines({"[VTR][W]VantorFramework is not started.\n",
                                          "[VTR][W]VantorFramework is not started.\n"}));
}

TEST_F(LifecycleTest, InitializeAfterDisposeStartsWithAnEmptyRegistry)
{
    ASSERT_TRUE(VantorFramework::StartUp(&_allocator, &_option));
    VantorFramework::Initialize();
    // Registers an id only to see it gone later. Ids live in the registry that Dispose takes down,
    // so an id pointer must not be kept across Dispose.
    VantorFramework::GetIdManager()->GetId("ParamAngleX");
    VantorFramework::Dispose();

    VantorFramework::Initialize();
    ASSERT_NE(VantorFramework::GetIdManager(), nullptr);
    EXPECT_FALSE(VantorFramework::GetIdManager()->IsExist("ParamAngleX"));
    EXPECT_NE(Utils::Value::NullValue, nullptr);
}

TEST_F(LifecycleTest, OptionFunctionsAreHandedBack)
{
    auto load = [](const vtrChar*, vtrSizeInt*) -> vtrByte* { return nullptr; };
    auto release = [](vtrByte*) {};
    _option.LoadFileFunction = load;
    _option.ReleaseBytesFunction = release;
    ASSERT_TRUE(VantorFramework::StartUp(&_allocator, &_option));
    EXPECT_EQ(VantorFramework::GetLoadFileFunction(),
              static_cast<VantorFramework::LoadFileFunctionType>(load));
    EXPECT_EQ(VantorFramework::GetReleaseBytesFunction(),
              static_cast<VantorFramework::ReleaseBytesFunctionType>(release));
}

// ---- Logging ---------------------------------------------------------------------------

using DebugTest = FrameworkFixture;

TEST_F(DebugTest, PrintFiltersByLevelAndAddsNothing)
{
    // Changed after start-up and still obeyed, so the framework reads the level from this record
    // and not from a copy; the record has to stay alive while the framework uses it.
    _option.LoggingLevel = Option::LogLevel_Warning;
    Utils::VantorDebug::Print(Option::LogLevel_Info, "[VTR][I]no\n");
    Utils::VantorDebug::Print(Option::LogLevel_Warning, "[VTR][W]%s %d", "yes", 3);
    // The macro adds the level prefix and the newline, whereas Print passes the text on just as
    // formatted.
    VTR_LOG_ERROR("code %d", 7);
    VTR_LOG_DEBUG("no");
    EXPECT_EQ(LogCapture::Lines(), Lines({"[VTR][W]yes 3", "[VTR][E]code 7\n"}));
}

TEST_F(DebugTest, PrintCutsLongOutputTo255Characters)
{
    const std::string longText(400, 'x');
    Utils::VantorDebug::Print(Option::LogLevel_Info, "%s", longText.c_str());
    // The overlong text is cut, not split: one piece of 255 characters arrives and the other 145
    // are lost.
    ASSERT_EQ(LogCapture::Lines().size(), 1u);
    EXPECT_EQ(LogCapture::Lines()[0], std::string(255, 'x'));
}

TEST_F(DebugTest, DumpBytesPrintsGroupsOfEightAndLinesOfSixteen)
{
    vtrByte bytes[20];
    for (int i = 0; i < 20; ++i)
    {
        bytes[i] = static_cast<vtrByte>(0xA0 + i);
    }
    Utils::VantorDebug::DumpBytes(Option::LogLevel_Debug, bytes, 20);

    // An extra gap follows the eighth byte and a line break the sixteenth. Those are the two
    // separators counted in the next check, so 20 + 2 + 1 = 23 pieces.
    EXPECT_EQ(LogCapture::Joined(), "A0 A1 A2 A3 A4 A5 A6 A7   A8 A9 AA AB AC AD AE AF \nB0 B1 B2 B3 \n");
    EXPECT_EQ(LogCapture::Lines().size(), 20u + 2u + 1u); // one piece per byte, separator and end

    LogCapture::Lines().clear();
    // A count of zero or less still writes the closing newline, so each call leaves one line.
    Utils::VantorDebug::DumpBytes(Option::LogLevel_Debug, bytes, 0);
    Utils::VantorDebug::DumpBytes(Option::LogLevel_Debug, bytes, -3);
    EXPECT_EQ(LogCapture::Lines(), Lines({"\n", "\n"}));
}

// ---- Allocation ------------------------------------------------------------------------

namespace
{

struct Tracked
{
    explicit Tracked(int* counter) : destroyed(counter) {}
    ~Tracked() { ++*destroyed; }
    int* destroyed;
};

// The data member and the virtual destructor give this base a size, which pushes SecondBase away
// from the start of Derived.
struct FirstBase
{
    virtual ~FirstBase() {}
    int64_t a = 1;
};

struct SecondBase
{
    virtual ~SecondBase() {}
    int64_t b = 2;
};

struct Derived : FirstBase, SecondBase
{
    explicit Derived(int* counter) : destroyed(counter) {}
    ~Derived() override { ++*destroyed; }
    int* destroyed;
};

} // namespace

using AllocationTest = FrameworkFixture;

TEST_F(AllocationTest, TaggedNewAndVtrDeleteGoThroughTheAllocator)
{
    int destroyed = 0;
    Tracked* t = VTR_NEW Tracked(&destroyed);
    ASSERT_NE(t, nullptr);
    // The block is exactly as large as the object, so the tagged new asks for no extra header.
    EXPECT_EQ(_allocator.SizeOf(t), sizeof(Tracked));
    VtrDelete(t);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Held(), 0u);

    // Null must be ignored on all three paths and not reach the allocator as a block it does not
    // know.
    VtrDelete(static_cast<Tracked*>(nullptr));
    VantorFramework::Deallocate(nullptr);
    VantorFramework::DeallocateAligned(nullptr);
    EXPECT_EQ(_allocator.BadReleases(), 0u);
}

TEST_F(AllocationTest, VtrDeleteThroughASecondBaseFreesTheWholeObject)
{
    int destroyed = 0;
    Derived* d = VTR_NEW Derived(&destroyed);
    SecondBase* second = d;
    ASSERT_NE(static_cast<void*>(second), static_cast<void*>(d));
    // The pointer aims into the middle of the block. VtrDelete has to run the complete destructor
    // and hand back the start of the whole object; passing this address on as it is would count as
    // a bad release.
    VtrDelete(second);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Held(), 0u);
    EXPECT_EQ(_allocator.BadReleases(), 0u);
}

TEST_F(AllocationTest, AlignedAllocationHonoursTheAlignment)
{
    for (vtrUint32 alignment : {1u, 16u, 64u, 4096u})
    {
        void* block = VantorFramework::AllocateAligned(100, alignment);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u) << alignment;
        VantorFramework::DeallocateAligned(block);
    }
    auto* tagged = new (64u, VantorAllocationAlignedTag()) vtrVector2{1.0f, 2.0f};
    EXPECT_EQ(reinterpret_cast<uintptr_t>(tagged) % 64u, 0u);
    // Frees the memory without running a destructor. The tag is the one given to new, so the block
    // goes back through the aligned release.
    operator delete(tagged, VantorAllocationAlignedTag());
    EXPECT_EQ(Held(), 0u);
}

namespace
{

class EmptyAllocator : public IVantorAllocator
{
public:
    void* Allocate(const vtrSizeInt) override { return nullptr; }
    void Deallocate(void*) override {}
    void* AllocateAligned(const vtrSizeInt, const vtrUint32) override { return nullptr; }
    void DeallocateAligned(void*) override {}
};

} // namespace

TEST(AllocationFailureTest, TaggedNewYieldsNullWithoutConstructing)
{
    EmptyAllocator empty;
    ASSERT_TRUE(VantorFramework::StartUp(&empty, nullptr));
    int destroyed = 0;
    // When a non-throwing operator new returns null, the language skips the constructor; if it
    // ran, it would write through a null pointer.
    Tracked* t = VTR_NEW Tracked(&destroyed);
    EXPECT_EQ(t, nullptr);
    // No fixture cleans up here, and without this call the framework would go on holding the
    // address of a local allocator.
    VantorFramework::CleanUp();
}

TEST(RendererStandInTest, TextureColorDefaultsToOpaqueWhite)
{
    Rendering::VantorRenderer::VantorTextureColor white;
    EXPECT_EQ(white.R, 1.0f);
    EXPECT_EQ(white.G, 1.0f);
    EXPECT_EQ(white.B, 1.0f);
    EXPECT_EQ(white.A, 1.0f);
    // The four values differ from each other and from the default 1, so a channel left out or
    // swapped in the assignment would show.
    Rendering::VantorRenderer::VantorTextureColor c(0.1f, 0.2f, 0.3f, 0.4f);
    Rendering::VantorRenderer::VantorTextureColor copy;
    copy = c;
    EXPECT_EQ(copy.R, 0.1f);
    EXPECT_EQ(copy.G, 0.2f);
    EXPECT_EQ(copy.B, 0.3f);
    EXPECT_EQ(copy.A, 0.4f);
    Rendering::VantorRenderer::StaticRelease(); // no context: nothing to do
}
