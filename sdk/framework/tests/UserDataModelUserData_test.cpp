/*
 * Checks how user data files become records: the text is put together in the test, read through
 * VantorModelUserData or directly through its JSON reader, and compared with what was written. The
 * count in the Meta block and the records are varied independently, so counts that are too large,
 * too small or not numeric can be tried. Ids are compared as pointers from the shared id registry,
 * and the captured log tells a silent read from one that warned or failed to parse.
 */
#include "UserData/VantorModelUserData.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Id/VantorIdManager.hpp"
#include "ModelFileReaderFixture.hpp"
#include "UserData/VantorModelUserDataJson.hpp"

using ModelFileReaderTesting::InvalidJsonLine;
using Vantor::Framework::VantorFramework;
using Vantor::Framework::VantorModelUserData;
using Vantor::Framework::VantorModelUserDataJson;

namespace
{

using Node = VantorModelUserData::VantorModelUserDataNode;

// The count is pasted in as raw text and need not match the records, so a caller can pass -2 or a
// quoted "3".
std::string UserDataFile(const std::string& count, const std::string& records)
{
    return R"({
	"Version": 3,
	"Meta": {
		"UserDataCount": )" +
           count + R"(,
		"TotalUserDataSize": 35
	},
	"UserData": [)" +
           records + "]\n}";
}

class UserDataModelUserData : public ModelFileReaderTesting::ModelFileReaderTest
{
protected:
    // Owns the user data for one test and frees it before the framework is disposed.
    struct Holder
    {
        // Several tests pass a temporary string that is gone once this constructor returns, so the
        // user data may not point into the text it was read from.
        explicit Holder(const std::string& text) : data(VantorModelUserData::Create(Bytes(text), Size(text)))
        {
        }
        ~Holder() { VantorModelUserData::Delete(data); }
        VantorModelUserData* data;
    };

    // The registry gives one id object per text, so comparing pointers compares the names.
    static const Vantor::Framework::VantorId* Id(const char* text)
    {
        return VantorFramework::GetIdManager()->GetId(text);
    }
};

TEST_F(UserDataModelUserData, RecordsKeepFileOrderAndOnlyArtMeshesAreListedAsSuch)
{
    const std::string text = UserDataFile("4", R"(
		{"Target": "ArtMesh", "Id": "D_Face", "Value": "first"},
		{"Target": "Part", "Id": "P_Head", "Value": "a part"},
		{"Target": "artmesh", "Id": "D_Face", "Value": "lower case"},
		{"Target": "ArtMesh", "Id": "D_Face", "Value": "second"}
	)");
    Holder holder(text);
    ASSERT_NE(holder.data, nullptr);

    const auto& all = holder.data->GetUserDatas();
    ASSERT_EQ(all.GetSize(), 4);
    EXPECT_EQ(all[1]->targetType, Id("Part"));
    EXPECT_EQ(all[1]->targetId, Id("P_Head"));
    EXPECT_STREQ(all[1]->value.GetRawString(), "a part");
    EXPECT_EQ(all[2]->targetType, Id("artmesh"));

    const auto& artMeshes = holder.data->GetArtMeshUserDatas();
    ASSERT_EQ(artMeshes.GetSize(), 2);
    // Both lists point at the same nodes: the art mesh list is a selection from the full one, not
    // a set of copies. Record 2 is left out because the match on the type respects case.
    EXPECT_EQ(artMeshes[0], all[0]);
    EXPECT_EQ(artMeshes[1], all[3]);
    EXPECT_EQ(artMeshes[0]->targetType, Id("ArtMesh"));
    EXPECT_EQ(artMeshes[0]->targetId, Id("D_Face"));
    EXPECT_STREQ(artMeshes[0]->value.GetRawString(), "first");
    EXPECT_STREQ(artMeshes[1]->value.GetRawString(), "second");
    EXPECT_EQ(s_log, "");
}

TEST_F(UserDataModelUserData, JsonReaderAnswersByIndex)
{
    const std::string text = UserDataFile("1", R"({"Target": "ArtMesh", "Id": "D_Face", "Value": "hello"})");
    VantorModelUserDataJson json(Bytes(text), Size(text));
    ASSERT_TRUE(json.IsValid());
    EXPECT_EQ(json.GetUserDataCount(), 1);
    EXPECT_EQ(json.GetTotalUserDataSize(), 35);
    EXPECT_EQ(json.GetUserDataListSize(), 1);
    EXPECT_STREQ(json.GetUserDataTargetType(0).GetRawString(), "ArtMesh");
    EXPECT_EQ(json.GetUserDataId(0), Id("D_Face"));
    EXPECT_STREQ(json.GetUserDataValue(0), "hello");
}

TEST_F(UserDataModelUserData, MetaCountDecidesHowManyRecordsAreRead)
{
    const std::string three = R"(
		{"Target": "ArtMesh", "Id": "D_A", "Value": "a"},
		{"Target": "ArtMesh", "Id": "D_B", "Value": "b"},
		{"Target": "ArtMesh", "Id": "D_C", "Value": "c"}
	)";
    const struct
    {
        const char* count;
        int records;
        // Whether a warning about the count is expected: a count above the number of records earns
        // one, a count below it passes silently.
        bool warned;
    } cases[] = {
        {"3", 3, false},         {"1", 1, false}, // trailing records are not read
        {"0", 0, false},         {"-2", 0, false},
        {"\"3\"", 0, false}, // not a number
        {"4", 3, true},      // more than the file holds: only what is there
        {"2147483647", 3, true}, {"99999999999999999999999999999999999999999", 3, true}, // reads as infinity
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        s_log.clear();
        // The log and the largest block are both forgotten per case, so an earlier case can't
        // decide the outcome of this one.
        _allocator.ForgetLargest();
        Holder holder(UserDataFile(c.count, three));
        EXPECT_EQ(holder.data->GetUserDatas().GetSize(), c.records);
        EXPECT_EQ(holder.data->GetArtMeshUserDatas().GetSize(), c.records);
        EXPECT_EQ(s_log.find("[VTR][W]VantorModelUserData: UserDataCount") == 0, c.warned) << s_log;
        // The claimed count sizes nothing: the largest block is the text's own size class.
        EXPECT_LT(_allocator.Largest(), 4096u);
    }

    s_log.clear();
    // Without Meta the count reads as 0, so the one record present is not read, and no warning is
    // logged.
    Holder noMeta(R"({"UserData": [{"Target": "ArtMesh", "Id": "D_A", "Value": "a"}]})");
    EXPECT_EQ(noMeta.data->GetUserDatas().GetSize(), 0);
    EXPECT_EQ(s_log, "");
}

TEST_F(UserDataModelUserData, MissingMembersReadAsTheNullValuesText)
{
    // The first record lacks a Value, the second a Target. The second gets NullValue as its type,
    // so it stays in the full list but is not among the art meshes.
    Holder holder(UserDataFile("2", R"({"Target": "ArtMesh", "Id": "D_A"}, {"Id": "D_B", "Value": "v"})"));
    const auto& all = holder.data->GetUserDatas();
    ASSERT_EQ(all.GetSize(), 2);
    EXPECT_STREQ(all[0]->value.GetRawString(), "NullValue");
    EXPECT_EQ(all[1]->targetType, Id("NullValue"));
    EXPECT_EQ(holder.data->GetArtMeshUserDatas().GetSize(), 1);
}

TEST_F(UserDataModelUserData, BrokenAndHostileFilesGiveNoRecords)
{
    const struct
    {
        const char* name;
        std::string text;
        // Says whether the text is valid JSON at all. A wrong shape still parses, so only the
        // false cases must log the invalid JSON line.
        bool parses;
    } cases[] = {
        {"empty", "", false},
        {"not json", "user data", false},
        {"number before a brace", R"({"Meta": {"UserDataCount": 1}})", true},
        {"number with a stray letter", R"({"Meta": {"UserDataCount": 1x}})", false},
        {"nested past the limit", ModelFileReaderTesting::DeeplyNested(100000), false},
        {"unterminated record", UserDataFile("1", R"({"Target": "ArtMesh", "Id": "D_A)"), false},
        {"root array", "[\n1\n]", true},
        {"records not a list", R"({"Meta": {"UserDataCount": 2
}, "UserData": {"a": {}, "b": {}}})",
         true},
        {"records of the wrong type", UserDataFile("3", R"("ArtMesh", 5
, null)"),
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        s_log.clear();
        Holder holder(c.text);
        // Create gives an object even for text that does not parse; the failure shows in the log
        // and not as null.
        ASSERT_NE(holder.data, nullptr);
        EXPECT_EQ(s_log.find(InvalidJsonLine) != std::string::npos, !c.parses) << s_log;
        EXPECT_EQ(holder.data->GetArtMeshUserDatas().GetSize(), 0);
        // Odd entries may still become records, as long as none of them passes for an art mesh.
        for (int i = 0; i < holder.data->GetUserDatas().GetSize(); ++i)
        {
            EXPECT_NE(holder.data->GetUserDatas()[i]->targetType, Id("ArtMesh"));
        }
    }

    VantorModelUserData* fromNull = VantorModelUserData::Create(nullptr, 0);
    ASSERT_NE(fromNull, nullptr);
    EXPECT_EQ(fromNull->GetUserDatas().GetSize(), 0);
    VantorModelUserData::Delete(fromNull);
    VantorModelUserData::Delete(nullptr);
}

} // namespace
