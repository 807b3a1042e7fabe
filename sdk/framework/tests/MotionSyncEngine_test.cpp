#include "MotionSync/VantorMotionSyncEngineController.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MotionSync/IVantorMotionSyncEngine.hpp"
#include "MotionSync/IVantorMotionSyncProcessor.hpp"
#include "MotionSync/LibraryLoader.hpp"
#include "MotionSync/MappingInfoListMapper.hpp"
#include "MotionSync/VantorMotionSyncData.hpp"
#include "MotionSync/VantorMotionSyncEngineCri.hpp"
#include "MotionSync/VantorMotionSyncEngineLib.hpp"
#include "MotionSync/VantorMotionSyncEngineVersion.hpp"
#include "MotionSync/VantorMotionSyncProcessorCri.hpp"
#include "MotionSyncFixture.h"

using namespace Vantor::Framework;
using namespace Vantor::Framework::MotionSync;
using motionsynctest::ExecutableFolder;
using motionsynctest::Settings;
using motionsynctest::SettingsOptions;
using motionsynctest::VariantFolder;

namespace
{

std::string EnginePath(const std::string& folder)
{
    return VantorMotionSync::GetEngineLibraryPath(vtrString(folder.c_str())).GetRawString();
}

using MotionSyncEngine = MotionSyncFixture;

TEST(MotionSyncEngineVersion, DecodesTheVersionNumber)
{
    const VantorMotionSyncEngineVersion version(16909060); // bytes 1, 2, 3, 4
    EXPECT_EQ(version.GetMajor(), 1);
    EXPECT_EQ(version.GetMinor(), 2);
    EXPECT_EQ(version.GetPatch(), 4);
    EXPECT_EQ(version.GetVersionNumber(), 16909060);
    EXPECT_STREQ(version.ToString().GetRawString(), "01.02.0004 (16909060)");
    EXPECT_STREQ(VantorMotionSyncEngineVersion(-1).ToString().GetRawString(), "255.255.0255 (-1)");
}

TEST_F(MotionSyncEngine, InstallsTheEngineBesideTheExecutableOnce)
{
    EXPECT_EQ(Controller::GetEngine(EngineType::Cri), nullptr);
    Controller::DeleteAllEngine(); // nothing installed: nothing happens

    const vtrString path(EnginePath(ExecutableFolder()).c_str());
    IVantorMotionSyncEngine* engine = Controller::InstallEngine(path);
    ASSERT_NE(engine, nullptr) << LogCapture::Joined();
    EXPECT_EQ(engine->GetType(), EngineType::Cri);
    EXPECT_STREQ(engine->GetName().GetRawString(), "TavrinVantorMotionSyncEngine_CRI");
    EXPECT_STREQ(engine->GetVersion().ToString().GetRawString(), "01.00.0001 (16777217)");
    EXPECT_FALSE(engine->IsClosed());
    EXPECT_EQ(Controller::GetEngine(EngineType::Cri), engine);

    // A second engine of the same type is refused; the first stays.
    EXPECT_EQ(Controller::InstallEngine(path), nullptr);
    EXPECT_EQ(Controller::GetEngines().GetSize(), 1);
    EXPECT_EQ(Controller::GetEngine(EngineType::Cri), engine);

    Controller::DeleteAllEngine();
    EXPECT_EQ(Controller::GetEngine(EngineType::Cri), nullptr);
    EXPECT_EQ(Controller::GetEngines().GetSize(), 0);
    // And it comes back on the next use.
    VantorModel* model = Load(motionsynctest::MouthModel());
    VantorMotionSync* sync = CreateSync(model, Settings());
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->GetProcessorCount(), 1);
    EXPECT_NE(Controller::GetEngine(EngineType::Cri), nullptr);
}

TEST_F(MotionSyncEngine, RefusesBrokenEnginesWithTheirReason)
{
    struct Case
    {
        std::string folder;
        std::string reason; // the controller's or the loader's line
        bool installed;     // the engine itself is usable, only its processor is refused
    };
    const Case cases[] = {
        {ExecutableFolder() + "no_such_folder/", "[VTR][E]Failed to load the library ", false},
        {VariantFolder("missing_entry_point"),
         "[VTR][E]The motion-sync engine library lacks the entry point vtrMotionSync_ClearContext.\n", false},
        {VariantFolder("wrong_name"), "[VTR][E]Unknown motion-sync engine: OtherMotionSyncEngine\n", false},
        {VariantFolder("failing_initialize"),
         "[VTR][E]Failed to initialize the motion-sync engine TavrinVantorMotionSyncEngine_CRI.\n", false},
        {VariantFolder("no_samples"),
         "[VTR][E]The motion-sync engine asks for no samples per analysis; no processor is created.\n", true},
    };
    VantorModel* model = Load(motionsynctest::MouthModel());
    for (const Case& c : cases)
    {
        LogCapture::Lines().clear();
        VantorMotionSync* sync = CreateSync(model, Settings(), 48000, c.folder);
        ASSERT_NE(sync, nullptr) << c.folder; // the settings are fine: a motion sync without processors
        EXPECT_EQ(sync->GetProcessorCount(), 0) << c.folder;
        const std::string log = LogCapture::Joined();
        EXPECT_NE(log.find(c.reason), std::string::npos) << c.folder << "\n" << log;
        const std::string install = "[VTR][E]Failed Install Engine : " + EnginePath(c.folder) + "\n";
        EXPECT_EQ(log.find(install) != std::string::npos, !c.installed) << c.folder << "\n" << log;
        EXPECT_EQ(Controller::GetEngine(EngineType::Cri) != nullptr, c.installed) << c.folder;

        // Without processors an update does nothing, and says nothing.
        AudioBuffer buffer;
        buffer.Resize(4800, true);
        Add(buffer, motionsynctest::VoicedSamples(4800, 48000));
        sync->SetSoundBuffer(0, &buffer);
        LogCapture::Lines().clear();
        sync->UpdateParameters(model, 1.0f);
        EXPECT_EQ(buffer.GetSize(), 4800u) << c.folder;
        EXPECT_EQ(LogCapture::Joined(), "") << c.folder;

        DeleteSync(sync);
        Controller::DeleteAllEngine();
    }
}

TEST_F(MotionSyncEngine, ModelsShareOneEngine)
{
    VantorModel* first = Load(motionsynctest::MouthModel());
    VantorModel* second = Load(motionsynctest::MouthModel());
    VantorMotionSync* a = CreateSync(first, Settings());
    // The second finds the installed engine and never looks at the path.
    VantorMotionSync* b = CreateSync(second, Settings(), 48000, ExecutableFolder() + "no_such_folder/");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetProcessorCount(), 1);
    EXPECT_EQ(b->GetProcessorCount(), 1);
    ASSERT_EQ(Controller::GetEngines().GetSize(), 1);
    IVantorMotionSyncEngine* engine = Controller::GetEngine(EngineType::Cri);
    EXPECT_EQ(engine->GetProcessors().GetSize(), 2);

    // A closed processor leaves its engine; the last one leaves it installed.
    DeleteSync(a);
    EXPECT_EQ(engine->GetProcessors().GetSize(), 1);
    DeleteSync(b);
    EXPECT_EQ(Controller::GetEngine(EngineType::Cri), engine);
    EXPECT_EQ(engine->GetProcessors().GetSize(), 0);
}

TEST_F(MotionSyncEngine, CloseWithoutForceKeepsAnEngineThatHasProcessors)
{
    VantorModel* model = Load(motionsynctest::MouthModel());
    VantorMotionSync* sync = CreateSync(model, Settings());
    ASSERT_NE(sync, nullptr);
    IVantorMotionSyncEngine* engine = Controller::GetEngine(EngineType::Cri);
    Controller::ReleaseEngine(engine);
    EXPECT_EQ(Controller::GetEngine(EngineType::Cri), engine);
    EXPECT_FALSE(engine->IsClosed());
    DeleteSync(sync);
    Controller::ReleaseEngine(engine); // no processors left: now it goes
    EXPECT_EQ(Controller::GetEngine(EngineType::Cri), nullptr);
}

TEST_F(MotionSyncEngine, ProcessorsNeedSixMappingListsAndASupportedRate)
{
    VantorModel* model = Load(motionsynctest::MouthModel());
    const std::string json = Settings();
    VantorMotionSyncData* data = VantorMotionSyncData::Create(
        model, reinterpret_cast<const vtrByte*>(json.data()), static_cast<vtrUint32>(json.size()));
    ASSERT_NE(data, nullptr);
    auto* engine = static_cast<VantorMotionSyncEngineCri*>(
        Controller::InstallEngine(vtrString(EnginePath(ExecutableFolder()).c_str())));
    ASSERT_NE(engine, nullptr) << LogCapture::Joined();
    const vtrVector<VantorMotionSyncEngineMappingInfo> lists = data->GetMappingInfo(0);

    struct Case
    {
        int lists;
        int rate;
        bool created;
    };
    const Case cases[] = {{6, 48000, true},  {5, 48000, false}, {6, 16000, true},   {6, 128000, true},
                          {6, 15999, false}, {6, 8000, false},  {6, 128001, false}, {6, 192000, false}};
    for (const Case& c : cases)
    {
        vtrVector<VantorMotionSyncEngineMappingInfo> some;
        for (int i = 0; i < c.lists; ++i)
        {
            some.PushBack(lists[i]);
        }
        LogCapture::Lines().clear();
        IVantorMotionSyncProcessor* processor = engine->CreateProcessor(some, c.rate);
        EXPECT_EQ(processor != nullptr, c.created) << c.lists << " " << c.rate;
        EXPECT_EQ(LogCapture::Joined(), "") << c.lists << " " << c.rate; // refused without a word
        if (processor != nullptr)
        {
            EXPECT_EQ(static_cast<VantorMotionSyncProcessorCri*>(processor)->GetSampleRate(), c.rate);
            EXPECT_EQ(static_cast<VantorMotionSyncProcessorCri*>(processor)->GetBitDepth(), 32);
            EXPECT_EQ(processor->GetRequireSampleCount(), static_cast<vtrUint32>(c.rate / 100));
            processor->Close();
        }
    }
    EXPECT_EQ(engine->GetProcessors().GetSize(), 0);
    VantorMotionSyncData::Delete(data);
}

TEST_F(MotionSyncEngine, MapperCopiesEveryListIntoNativeRecords)
{
    vtrVector<VantorMotionSyncEngineMappingInfo> lists;
    vtrVector<vtrString> ids;
    ids.PushBack(vtrString("ParamMouthOpenY"));
    ids.PushBack(vtrString("ParamAVeryLongParameterIdThatDoesNotFitIntoTheSmallStringBufferAtAll"));
    vtrVector<vtrFloat32> values;
    values.PushBack(0.25f);
    values.PushBack(-1.0f);
    lists.PushBack(VantorMotionSyncEngineMappingInfo(vtrString("A"), ids, values, true, 2.0f));
    lists.PushBack(VantorMotionSyncEngineMappingInfo(vtrString("Silence"), vtrVector<vtrString>(),
                                                     vtrVector<vtrFloat32>(), false, 1.0f));
    {
        MappingInfoListMapper mapper;
        mapper.SetJObject(lists);
        mapper.SetJObject(lists); // replaces, does not add
        ASSERT_EQ(mapper.Count(), 2);
        const vtrMotionSync_MappingInfo* r = mapper.Data();
        EXPECT_STREQ(r[0].AudioParameterId, "A");
        ASSERT_EQ(r[0].ModelParameterCount, 2);
        EXPECT_STREQ(r[0].ModelParameterIds[1], ids[1].GetRawString());
        EXPECT_NE(r[0].ModelParameterIds[1], ids[1].GetRawString()); // a copy
        EXPECT_FLOAT_EQ(r[0].ModelParameterValues[0], 0.25f);
        EXPECT_FLOAT_EQ(r[0].ModelParameterValues[1], -1.0f);
        EXPECT_FLOAT_EQ(r[0].Scale, 2.0f);
        EXPECT_EQ(r[0].Enabled, 1);
        EXPECT_STREQ(r[1].AudioParameterId, "Silence");
        EXPECT_EQ(r[1].ModelParameterCount, 0);
        EXPECT_EQ(r[1].Enabled, 0);
    }
    // The fixture's tear-down proves every copy went back to the allocator.
}

TEST_F(MotionSyncEngine, AnUnboundLibraryAnswersNeutrally)
{
    VantorMotionSyncEngineLib* library = VTR_NEW VantorMotionSyncEngineLib();
    EXPECT_EQ(library->GetEngineVersion(), 0u);
    EXPECT_STREQ(library->GetEngineName(), "");
    EXPECT_FALSE(library->InitializeEngine(nullptr));
    const vtrMotionSync_ContextConfiguration configuration = {48000, 32};
    EXPECT_EQ(library->CreateContext(&configuration, nullptr, 0), nullptr);
    EXPECT_EQ(library->GetRequireSampleCount(nullptr), 0u);
    EXPECT_FALSE(library->Analyze(nullptr, nullptr, 0, nullptr, nullptr));
    library->DisposeEngine();
    library->ClearContext(nullptr);
    library->DeleteContext(nullptr);
    EXPECT_FALSE(library->LoadLibrary(nullptr));
    VtrDelete(library);

    LibraryLoader loader;
    EXPECT_FALSE(loader.isValid());
    EXPECT_EQ(loader.GetFuncPtrInternal("vtrMotionSync_Analyze"), nullptr);
    EXPECT_TRUE(loader.Load(EnginePath(ExecutableFolder()).c_str()));
    EXPECT_NE(loader.GetFuncPtrInternal("vtrMotionSync_Analyze"), nullptr);
    EXPECT_EQ(loader.GetFuncPtrInternal("vtrMotionSync_NoSuchThing"), nullptr);
    loader.Unload();
    EXPECT_FALSE(loader.isValid());
}

TEST_F(MotionSyncEngine, TheEngineChecksWhatItIsHanded)
{
    VantorMotionSyncEngineLib* library = VTR_NEW VantorMotionSyncEngineLib();
    ASSERT_TRUE(library->LoadLibrary(EnginePath(ExecutableFolder()).c_str())) << LogCapture::Joined();
    const vtrMotionSync_ContextConfiguration rate = {48000, 32};
    vtrMotionSync_MappingInfo record{};
    const char* ids[] = {"ParamMouthOpenY"};
    const float values[] = {1.0f};
    record.AudioParameterId = "A";
    record.ModelParameterIds = ids;
    record.ModelParameterValues = values;
    record.ModelParameterCount = 1;
    record.Scale = 1.0f;
    record.Enabled = 1;
    EXPECT_EQ(library->CreateContext(&rate, &record, 1), nullptr); // not initialised yet
    ASSERT_TRUE(library->InitializeEngine(nullptr));

    const vtrMotionSync_ContextConfiguration badRate = {8000, 32};
    const vtrMotionSync_ContextConfiguration badDepth = {48000, 16};
    vtrMotionSync_MappingInfo badCount = record;
    badCount.ModelParameterCount = -4;
    vtrMotionSync_MappingInfo noValues = record;
    noValues.ModelParameterValues = nullptr;
    EXPECT_EQ(library->CreateContext(nullptr, &record, 1), nullptr);
    EXPECT_EQ(library->CreateContext(&badRate, &record, 1), nullptr);
    EXPECT_EQ(library->CreateContext(&badDepth, &record, 1), nullptr);
    EXPECT_EQ(library->CreateContext(&rate, nullptr, 1), nullptr);
    EXPECT_EQ(library->CreateContext(&rate, &record, 0), nullptr);
    EXPECT_EQ(library->CreateContext(&rate, &badCount, 1), nullptr);
    EXPECT_EQ(library->CreateContext(&rate, &noValues, 1), nullptr);

    vtrMotionSync_Context context = library->CreateContext(&rate, &record, 1);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(library->GetRequireSampleCount(context), 480u);
    int notAContext = 0;
    EXPECT_EQ(library->GetRequireSampleCount(&notAContext), 0u);

    // The voice needs a few blocks before it shows: the analysis looks at several periods.
    std::vector<float> samples = motionsynctest::VoicedSamples(4 * 480, 48000);
    float out[3] = {-1.0f, -1.0f, -1.0f};
    vtrMotionSync_AnalysisResult result = {out, 3, 0};
    const vtrMotionSync_AnalysisConfiguration options = {0.0f, 1, 0.0f};
    for (int block = 0; block < 3; ++block)
    {
        result.ProcessedSampleCount = 0;
        ASSERT_TRUE(library->Analyze(context, samples.data() + 480 * block, 480, &result, &options));
        EXPECT_EQ(result.ProcessedSampleCount, 480);
    }
    const float* last = samples.data() + 3 * 480;
    EXPECT_FALSE(library->Analyze(context, last, 479, &result, &options)); // less than a block
    EXPECT_EQ(result.ProcessedSampleCount, 0);
    EXPECT_FALSE(library->Analyze(&notAContext, last, 480, &result, &options));
    vtrMotionSync_AnalysisResult noArray = {nullptr, 3, 0};
    EXPECT_FALSE(library->Analyze(context, last, 480, &noArray, &options));
    ASSERT_TRUE(library->Analyze(context, last, 480, &result, &options));
    EXPECT_EQ(result.ProcessedSampleCount, 480);
    EXPECT_GT(out[0], 0.5f);         // an open vowel
    EXPECT_TRUE(std::isnan(out[1])); // positions no mapping covers have no value
    EXPECT_TRUE(std::isnan(out[2]));

    library->DeleteContext(context);
    library->DeleteContext(context); // a stale handle is ignored
    library->DisposeEngine();
    VtrDelete(library);
}

} // namespace
