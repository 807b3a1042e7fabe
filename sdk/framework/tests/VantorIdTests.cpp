/*
 * Checks that the id registry hands out one object per distinct text, so that ids can be compared
 * by pointer instead of by text. The registry tests fetch the manager from the framework and
 * compare absolute counts, so they need a registry that starts empty. Look-ups must leave the
 * count alone, while registering raises it once per new text. The last test works on id values
 * without the manager, and starts and cleans up the framework itself.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "Id/VantorId.hpp"
#include "Id/VantorIdManager.hpp"
#include "Utils/VantorJson.hpp"

using namespace Vantor::Framework;
using Vantor::Framework::Utils::VantorJson;

using IdTest = FrameworkFixture;

TEST_F(IdTest, OneIdPerTextComparedByIdentity)
{
    VantorIdManager* ids = VantorFramework::GetIdManager();
    const VantorId* angle = ids->GetId("ParamAngleX");
    // Together with the call above, four requests through both GetId forms and RegisterId must end
    // in one pointer and a count of 1.
    EXPECT_EQ(ids->GetId("ParamAngleX"), angle);
    EXPECT_EQ(ids->GetId(vtrString("ParamAngleX")), angle);
    EXPECT_EQ(ids->RegisterId("ParamAngleX"), angle);
    EXPECT_EQ(ids->GetIdCount(), 1);

    // Upper and lower case are different texts, so this registers a second id and leaves the first
    // one's text as it was.
    const VantorId* lower = ids->GetId("paramanglex");
    EXPECT_NE(lower, angle);
    EXPECT_EQ(ids->GetIdCount(), 2);
    EXPECT_EQ(angle->GetString(), vtrString("ParamAngleX"));

    const VantorId* empty = ids->GetId("");
    EXPECT_TRUE(empty->GetString().IsEmpty());
    EXPECT_EQ(ids->GetId(vtrString()), empty);
}

TEST_F(IdTest, LookUpsRegisterNothing)
{
    VantorIdManager* ids = VantorFramework::GetIdManager();
    EXPECT_FALSE(ids->IsExist("ParamEyeLOpen"));
    EXPECT_FALSE(ids->IsExist(vtrString("ParamEyeLOpen")));
    EXPECT_EQ(ids->FindId("ParamEyeLOpen"), nullptr);
    EXPECT_EQ(ids->GetIdCount(), 0);
    const VantorId* eye = ids->GetId("ParamEyeLOpen");
    EXPECT_TRUE(ids->IsExist("ParamEyeLOpen"));
    EXPECT_EQ(ids->FindId("ParamEyeLOpen"), eye);
}

TEST_F(IdTest, RegisterIdsSkipsRepeats)
{
    VantorIdManager* ids = VantorFramework::GetIdManager();
    const char* texts[] = {"A", "B", "A", "C"};
    // The second "A" adds nothing, so four texts give 3 ids. In the next batch "C" is known and
    // "D" is new, which gives 4.
    ids->RegisterIds(texts, 4);
    EXPECT_EQ(ids->GetIdCount(), 3);

    vtrVector<vtrString> more;
    more.PushBack(vtrString("C"));
    more.PushBack(vtrString("D"));
    ids->RegisterIds(more);
    EXPECT_EQ(ids->GetIdCount(), 4);
}

TEST_F(IdTest, TextsWithNulBytesAreIdsOfTheirWholeBytes)
{
    // A file's strings may hold raw NUL bytes: such names must not merge at the NUL.
    const char raw[] = "[\"PartA\0evil\",\n\"PartA\0other\",\n\"PartA\0evil\"]";
    // The explicit length keeps the inner NUL bytes, where construction from the pointer alone
    // would stop at the first one. The -1 drops the literal's own terminator.
    const std::string text(raw, sizeof(raw) - 1);
    VantorJson* json = VantorJson::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                          static_cast<vtrUint32>(text.size()));
    ASSERT_NE(json, nullptr);
    Utils::Value& root = json->GetRoot();
    ASSERT_EQ(root.GetSize(), 3);
    // Five letters, the NUL and four letters make 10.
    EXPECT_EQ(root[0].GetString().GetLength(), 10);

    VantorIdManager* ids = VantorFramework::GetIdManager();
    const VantorId* evil = ids->GetId(root[0].GetString());
    const VantorId* other = ids->GetId(root[1].GetString());
    EXPECT_NE(evil, other);
    EXPECT_EQ(ids->GetId(root[2].GetString()), evil);
    EXPECT_EQ(evil->GetString().GetLength(), 10);
    EXPECT_EQ(ids->GetIdCount(), 2);

    // The NUL-terminated forms end at the NUL: "PartA" is a third, unregistered text.
    EXPECT_EQ(ids->FindId("PartA"), nullptr);
    EXPECT_FALSE(ids->IsExist("PartA"));
    EXPECT_TRUE(ids->IsExist(root[1].GetString()));
    EXPECT_EQ(ids->FindId(root[1].GetString()), other);
    EXPECT_NE(ids->GetId("PartA"), evil);
    VantorJson::Delete(json);
}

TEST_F(IdTest, ManyIdsStayDistinctAndAreFreedWithTheRegistry)
{
    VantorIdManager* ids = VantorFramework::GetIdManager();
    const VantorId* first = ids->GetId("Id0");
    for (int i = 1; i < 45; ++i)
    {
        ids->GetId(("Id" + std::to_string(i)).c_str());
    }
    EXPECT_EQ(ids->GetIdCount(), 45);
    // Id1 to Id44 were added since this pointer was taken, so growth of the registry must not move
    // or replace existing ids.
    EXPECT_EQ(ids->GetId("Id0"), first);
    // Dispose in tear-down deletes all of them; the allocator checks it.
}

TEST(VantorIdValueTest, CopiesCompareByText)
{
    // A plain TEST without the fixture: the allocator must outlive CleanUp so that its live blocks
    // can be counted afterwards.
    CountingAllocator allocator;
    ASSERT_TRUE(VantorFramework::StartUp(&allocator, nullptr));
    {
        // The inner scope destroys the three ids while the framework still runs, before CleanUp
        // and the count of live blocks.
        VantorId a("Same");
        VantorId b(a);
        VantorId c;
        EXPECT_TRUE(a == b);
        EXPECT_TRUE(a != c);
        c = a;
        // Self-assignment through a reference must keep the text, which a release before the copy
        // would lose.
        VantorId& alias = c;
        c = alias;
        EXPECT_TRUE(a == c);
    }
    VantorFramework::CleanUp();
    EXPECT_EQ(allocator.LiveBlocks(), 0u);
}
