#include "MotionSync/VantorMotionSyncData.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "MotionSync/VantorModelMotionSyncSettingJson.hpp"
#include "MotionSync/VantorMotionSyncDataJson.hpp"
#include "MotionSyncFixture.h"

using namespace Vantor::Framework;
using namespace Vantor::Framework::MotionSync;
using motionsynctest::Settings;
using motionsynctest::SettingsOptions;

namespace
{

std::string Text(const vtrString& s)
{
    return s.GetRawString();
}

class MotionSyncSettings : public MotionSyncFixture
{
protected:
    VantorMotionSyncData* Read(const std::string& json)
    {
        VantorModel* model = _model != nullptr ? _model : (_model = Load(motionsynctest::MouthModel()));
        VantorMotionSyncData* data = VantorMotionSyncData::Create(
            model, reinterpret_cast<const vtrByte*>(json.data()), static_cast<vtrUint32>(json.size()));
        if (data != nullptr)
        {
            _data.push_back(data);
        }
        return data;
    }

    void TearDown() override
    {
        for (VantorMotionSyncData* data : _data)
        {
            VantorMotionSyncData::Delete(data);
        }
        MotionSyncFixture::TearDown();
    }

    VantorModel* _model = nullptr;
    std::vector<VantorMotionSyncData*> _data;
};

// One setting written out by hand, with values the reader must clamp or keep.
const char* const HandWritten = R"({
"Version": 3,
"Meta": {
"SettingCount": 1,
"Dictionary": [
{
"Id": "Mouth",
"Name": "Mouth sync"
}
]
},
"Settings": [
{
"Id": "Mouth",
"AnalysisType": "CRI",
"UseCase": "Mouth",
"VantorParameters": [
{
"Name": "Open",
"Id": "ParamMouthOpenY",
"Min": -0.5,
"Max": 1.5,
"Damper": -0.25,
"Smooth": -7
}
],
"AudioParameters": [
{
"Name": "Vowel A",
"Id": "A",
"Min": 0.1,
"Max": 0.9,
"Scale": 20.0,
"Enabled": true
}
],
"Mappings": [
{
"Type": "Shape",
"Id": "A",
"Targets": [
{
"Id": "ParamMouthOpenY",
"Value": 0.75
}
]
}
],
"PostProcessing": {
"BlendRatio": 1.5,
"Smoothing": 250,
"SampleRate": 240
}
}
]
}
)";

TEST_F(MotionSyncSettings, ReadsEveryFieldAndClampsThePostProcessing)
{
    VantorMotionSyncData* data = Read(HandWritten);
    ASSERT_NE(data, nullptr) << LogCapture::Joined();
    EXPECT_EQ(data->GetVersion(), 3);
    const VantorMotionSyncDataMeta meta = data->GetMeta();
    ASSERT_EQ(meta.SettingCount, 1);
    ASSERT_EQ(meta.Dictionary.GetSize(), 1);
    EXPECT_EQ(Text(meta.Dictionary[0].Name), "Mouth sync");

    const VantorMotionSyncDataSetting s = data->GetSetting(0);
    EXPECT_EQ(Text(s.Id), "Mouth");
    EXPECT_EQ(s.AnalysisType, EngineType::Cri);
    EXPECT_EQ(s.UseCaseType, UseCase_Mouth);
    ASSERT_EQ(s.VantorParameters.GetSize(), 1);
    const VantorMotionSyncDataVantorParameter& p = s.VantorParameters[0];
    EXPECT_EQ(Text(p.Name), "Open");
    EXPECT_FLOAT_EQ(p.Min, -0.5f);
    EXPECT_FLOAT_EQ(p.Max, 1.5f);
    EXPECT_FLOAT_EQ(p.Damper, -0.25f); // stored as written
    EXPECT_EQ(p.Smooth, -7);
    EXPECT_EQ(p.ParameterIndex, 0);
    ASSERT_EQ(s.AudioParameters.GetSize(), 1);
    EXPECT_FLOAT_EQ(s.AudioParameters[0].Scale, 20.0f); // checked only when the engine gets it
    EXPECT_TRUE(s.AudioParameters[0].Enabled);
    ASSERT_EQ(s.Mappings.GetSize(), 1);
    EXPECT_EQ(s.Mappings[0].Type, MappingType_Shape);
    ASSERT_EQ(s.Mappings[0].Targets.GetSize(), 1);
    EXPECT_FLOAT_EQ(s.Mappings[0].Targets[0].Value, 0.75f);
    EXPECT_FLOAT_EQ(s.BlendRatio, 1.0f);
    EXPECT_EQ(s.Smoothing, 100);
    EXPECT_FLOAT_EQ(s.SampleRate, 120.0f);
}

TEST_F(MotionSyncSettings, AnalysisTypeAndPostProcessingDefaults)
{
    struct Case
    {
        const char* analysisType; // null: the key is left out
        const char* postProcessing;
        EngineType type;
        float blendRatio;
        int smoothing;
        float sampleRate;
    };
    const Case cases[] = {
        {"CRI", "", EngineType::Cri, 0.0f, 1, 1.0f}, // PostProcessing missing
        {"cri", "\"PostProcessing\": {\n\"Smoothing\": 0\n},\n", EngineType::Unknown, 0.0f, 1, 1.0f},
        {"CRI ", "\"PostProcessing\": {\n\"BlendRatio\": -2,\n\"SampleRate\": 0.5\n},\n", EngineType::Unknown,
         0.0f, 1, 1.0f},
        {nullptr,
         "\"PostProcessing\": {\n\"BlendRatio\": 0.25,\n\"Smoothing\": 40,\n\"SampleRate\": 60\n},\n",
         EngineType::Unknown, 0.25f, 40, 60.0f},
    };
    for (const Case& c : cases)
    {
        std::string json =
            "{\n\"Meta\": {\n\"SettingCount\": 1,\n\"Dictionary\": [\n{\n\"Id\": \"x\"\n}\n]\n},\n"
            "\"Settings\": [\n{\n";
        json += c.postProcessing;
        if (c.analysisType != nullptr)
        {
            json += std::string("\"AnalysisType\": \"") + c.analysisType + "\",\n";
        }
        json += "\"Id\": \"x\"\n}\n]\n}\n";
        VantorMotionSyncData* data = Read(json);
        ASSERT_NE(data, nullptr) << json;
        const VantorMotionSyncDataSetting s = data->GetSetting(0);
        EXPECT_EQ(s.AnalysisType, c.type) << json;
        EXPECT_FLOAT_EQ(s.BlendRatio, c.blendRatio) << json;
        EXPECT_EQ(s.Smoothing, c.smoothing) << json;
        EXPECT_FLOAT_EQ(s.SampleRate, c.sampleRate) << json;
        EXPECT_EQ(data->GetVersion(), 0) << json;
    }
}

TEST_F(MotionSyncSettings, BindsParametersToTheModelAndWarnsOfMissingOnes)
{
    SettingsOptions o;
    o.parameterIds = {"ParamMouthOpenY", "ParamNoSuchThing", "ParamAngleX"};
    VantorMotionSyncData* data = Read(Settings(o));
    ASSERT_NE(data, nullptr);
    const VantorMotionSyncDataSetting s = data->GetSetting(0);
    ASSERT_EQ(s.VantorParameters.GetSize(), 3);
    EXPECT_EQ(s.VantorParameters[0].ParameterIndex, 0);
    EXPECT_EQ(s.VantorParameters[1].ParameterIndex, -1);
    EXPECT_EQ(s.VantorParameters[2].ParameterIndex, 2);
    ASSERT_EQ(LogCapture::Lines().size(), 1u) << LogCapture::Joined();
    EXPECT_EQ(LogCapture::Lines()[0], "[VTR][W]Parameter ID [ParamNoSuchThing] is not found in the model.\n");
}

TEST_F(MotionSyncSettings, UnusableFilesGiveNoData)
{
    EXPECT_EQ(Read("{ \"Meta\": "), nullptr);
    EXPECT_NE(LogCapture::Joined().find("[VTR][E][VantorJsonHolder] Invalid Json document.\n"),
              std::string::npos);
    LogCapture::Lines().clear();

    SettingsOptions none;
    none.settingCount = 0;
    EXPECT_EQ(Read(Settings(none)), nullptr);
    EXPECT_EQ(Read("{\n\"Settings\": []\n}\n"), nullptr); // no Meta
    EXPECT_EQ(Read("{\n\"Meta\": {\n\"SettingCount\": -3\n}\n}\n"), nullptr);
    EXPECT_EQ(Read("[\n1,\n2\n]\n"), nullptr); // not an object
    const std::string noSetting = "[VTR][W]The motion-sync settings name no setting.\n";
    EXPECT_EQ(LogCapture::Joined(), noSetting + noSetting + noSetting + noSetting);
}

TEST_F(MotionSyncSettings, SettingCountDecidesHowManyAreRead)
{
    // Two claimed, one written: the second is all defaults.
    std::string json = Settings();
    json.replace(json.find("\"SettingCount\": 1"), 17, "\"SettingCount\": 2");
    VantorMotionSyncData* data = Read(json);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetSettingCount(), 2);
    const VantorMotionSyncDataSetting second = data->GetSetting(1);
    EXPECT_EQ(second.AnalysisType, EngineType::Unknown);
    EXPECT_EQ(second.VantorParameters.GetSize(), 0);
    EXPECT_EQ(second.Smoothing, 1);
    EXPECT_EQ(Text(second.Id), "Error:type mismatch"); // the reader's text for a key past the list's end
    // Past the end: setting 0; and no mapping lists.
    EXPECT_EQ(Text(data->GetSetting(7).Id), "Setting0");
    EXPECT_EQ(data->GetMappingInfo(2).GetSize(), 0);
    EXPECT_EQ(data->GetMappingInfo(-1).GetSize(), 0);

    // A claim no file can back is cut down instead of filling memory.
    json.replace(json.find("\"SettingCount\": 2"), 17, "\"SettingCount\": 2000000000");
    data = Read(json);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetSettingCount(), VantorMotionSyncDataJson::MaxSettingCount);
    EXPECT_NE(LogCapture::Joined().find("claim 2000000000 settings"), std::string::npos);
}

TEST_F(MotionSyncSettings, MappingListsFollowTheAudioParameters)
{
    SettingsOptions o;
    o.unmapped = {"I"};
    std::string json = Settings(o);
    // A second mapping for "A" after the first: the first one wins.
    const std::string duplicate =
        "{\n\"Type\": \"Shape\",\n\"Id\": \"A\",\n\"Targets\": [\n{\n\"Id\": \"ParamMouthOpenY\",\n"
        "\"Value\": 0.01\n}\n]\n},\n";
    json.insert(json.rfind("{\n\"Type\": \"Shape\",\n\"Id\": \"Silence\""), duplicate);
    VantorMotionSyncData* data = Read(json);
    ASSERT_NE(data, nullptr);
    LogCapture::Lines().clear();

    const vtrVector<VantorMotionSyncEngineMappingInfo> lists = data->GetMappingInfo(0);
    ASSERT_EQ(lists.GetSize(), 6);
    EXPECT_EQ(Text(lists[0].GetAudioParameterId()), "A");
    ASSERT_EQ(lists[0].GetModelParameterValues().GetSize(), 2);
    EXPECT_FLOAT_EQ(lists[0].GetModelParameterValues()[0], 1.0f);
    EXPECT_FLOAT_EQ(lists[0].GetModelParameterValues()[1], 0.2f);
    EXPECT_EQ(Text(lists[0].GetModelParameterIds()[1]), "ParamMouthForm");
    EXPECT_FLOAT_EQ(lists[0].GetScale(), 1.0f);
    EXPECT_TRUE(lists[0].IsEnabled());
    // "I" has no mapping: empty lists, and the engine will be told so.
    EXPECT_EQ(lists[1].GetModelParameterIds().GetSize(), 0);
    EXPECT_EQ(lists[1].GetModelParameterValues().GetSize(), 0);
    EXPECT_EQ(LogCapture::Joined(),
              "[VTR][E]The model parameter ID array or the model parameter value array length is 0.\n");
    // The duplicate "A" had one target for two parameters, but it never counted; "Silence"
    // still follows its own mapping.
    EXPECT_EQ(Text(lists[5].GetAudioParameterId()), "Silence");
    EXPECT_EQ(lists[5].GetModelParameterValues().GetSize(), 2);
}

TEST_F(MotionSyncSettings, ShortTargetListsArePaddedForTheEngine)
{
    std::string json = Settings();
    // Drop the ParamMouthForm target of mapping "A".
    const std::string target = ",\n{\n\"Id\": \"ParamMouthForm\",\n\"Value\": 0.2\n}";
    const size_t at = json.find(target);
    ASSERT_NE(at, std::string::npos);
    json.erase(at, target.size());
    VantorMotionSyncData* data = Read(json);
    ASSERT_NE(data, nullptr);
    const vtrVector<VantorMotionSyncEngineMappingInfo> lists = data->GetMappingInfo(0);
    ASSERT_EQ(lists[0].GetModelParameterIds().GetSize(), 2);
    EXPECT_EQ(Text(lists[0].GetModelParameterIds()[1]), "ParamMouthForm");
    EXPECT_FLOAT_EQ(lists[0].GetModelParameterValues()[1], 0.0f);
    EXPECT_NE(LogCapture::Joined().find("[VTR][W]The mapping [A] has 1 targets for 2 parameters"),
              std::string::npos);
}

TEST_F(MotionSyncSettings, MappingInfoNamesWhatTheEngineWillRefuse)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* id;
        int ids;
        int values;
        float scale;
        std::string expected;
    };
    const std::string nullId = "[VTR][E]The audio parameter ID is null.\n";
    const std::string lengths = "[VTR][E]The array length of IDs differs from the array length of parameter "
                                "values. Please make them the same.\n";
    const std::string empty =
        "[VTR][E]The model parameter ID array or the model parameter value array length is 0.\n";
    const std::string scale =
        "[VTR][E]The value of scale is incorrect. The value is limited to between 0.1 and 10.0.\n";
    const Case cases[] = {
        {"A", 2, 2, 1.0f, ""},
        {"A", 1, 1, 0.1f, ""},
        {"A", 1, 1, 10.0f, ""},
        {"", 1, 1, 1.0f, nullId},
        {"A", 2, 1, 1.0f, lengths},
        {"A", 0, 0, 1.0f, empty},
        {"A", 0, 1, 1.0f, lengths + empty},
        {"A", 1, 1, 0.09f, scale},
        {"A", 1, 1, 10.5f, scale},
        {"A", 1, 1, nan, scale},
        {"", 0, 0, 0.0f, nullId + empty + scale},
    };
    for (const Case& c : cases)
    {
        LogCapture::Lines().clear();
        vtrVector<vtrString> ids;
        vtrVector<vtrFloat32> values;
        for (int i = 0; i < c.ids; ++i)
        {
            ids.PushBack(vtrString("ParamMouthOpenY"));
        }
        for (int i = 0; i < c.values; ++i)
        {
            values.PushBack(0.5f);
        }
        const VantorMotionSyncEngineMappingInfo info(vtrString(c.id), ids, values, true, c.scale);
        EXPECT_EQ(LogCapture::Joined(), c.expected)
            << c.id << " " << c.ids << " " << c.values << " " << c.scale;
        EXPECT_EQ(info.GetModelParameterIds().GetSize(), c.ids); // kept whatever the checks say
    }
}

TEST_F(MotionSyncSettings, ModelSettingNamesTheMotionSyncFile)
{
    struct Case
    {
        std::string json;
        bool exists;
        std::string name;
    };
    const Case cases[] = {
        {"{\n\"FileReferences\": {\n\"Moc\": \"a.moc3\",\n\"MotionSync\": \"a.motionsync3.json\"\n}\n}\n",
         true, "a.motionsync3.json"},
        {"{\n\"FileReferences\": {\n\"Moc\": \"a.moc3\"\n}\n}\n", false, ""},
        {"{\n\"FileReferences\": {\n\"MotionSync\": null\n}\n}\n", false, ""},
        {"{\n\"FileReferences\": [\n1\n]\n}\n", false, ""},
        {"{ broken", false, ""},
    };
    for (const Case& c : cases)
    {
        const MotionSync::VantorModelMotionSyncSettingJson setting(
            reinterpret_cast<const vtrByte*>(c.json.data()), static_cast<vtrUint32>(c.json.size()));
        EXPECT_EQ(setting.IsExistMotionSyncFiles(), c.exists) << c.json;
        EXPECT_EQ(std::string(setting.GetMotionSyncJsonFileName()), c.name) << c.json;
    }

    const std::string json =
        "{\n\"FileReferences\": {\n\"Motions\": {\n\"Idle\": [\n{\n\"File\": \"i.motion3.json\",\n"
        "\"Sound\": \"i.wav\"\n},\n{\n\"File\": \"j.motion3.json\"\n}\n],\n\"Tap\": [\n{\n"
        "\"File\": \"t.motion3.json\",\n\"Sound\": \"t.wav\"\n}\n]\n}\n}\n}\n";
    const MotionSync::VantorModelMotionSyncSettingJson setting(reinterpret_cast<const vtrByte*>(json.data()),
                                                               static_cast<vtrUint32>(json.size()));
    const vtrVector<vtrString> sounds = setting.GetMotionSyncSoundFileList();
    ASSERT_EQ(sounds.GetSize(), 2);
    EXPECT_EQ(Text(sounds[0]), "i.wav");
    EXPECT_EQ(Text(sounds[1]), "t.wav");
}

} // namespace
