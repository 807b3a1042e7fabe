/*
 * Checks that drawable, part and offscreen handles work directly on the wrapper model inside a
 * VantorUserModelEx, which each test gets newly installed. The colour tests loop over a table of
 * member pointers: they set a colour through a handle, read back the wrapper's flags and resolved
 * colours, then reset it. The others compare id handles with the interned ids, look up user data
 * by drawable id, and confirm that broken preconditions end the process with the expected
 * assertion text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Id/VantorIdManager.hpp"
#include "ex_json_text.hpp"
#include "ex_model_fixture.hpp"
#include "user_model_fixture.hpp"
#include "vantor_user_model.hpp"

using namespace Vantor::Framework::Ex;
using Vantor::Framework::VantorFramework;
using Vantor::Framework::VantorModel;

namespace
{

// The components of both colours are exact in binary floating point, so they can be compared
// without a tolerance.
const VantorUserColor Amber(1.0f, 0.75f, 0.25f, 1.0f);
const VantorUserColor Teal(0.0f, 0.5f, 0.5f, 0.5f);

// The text in what names the colour kind and the step, since the same check runs for both kinds
// and a bare mismatch would not tell them apart.
void expectColor(const VantorUserColor& actual, const VantorUserColor& expected, const std::string& what)
{
    EXPECT_EQ(actual.R, expected.R) << what;
    EXPECT_EQ(actual.G, expected.G) << what;
    EXPECT_EQ(actual.B, expected.B) << what;
    EXPECT_EQ(actual.A, expected.A) << what;
}

VantorUserColor asColor(const vtrVector4& c)
{
    return VantorUserColor(c.x, c.y, c.z, c.w);
}

// The handle operations and the wrapper's records of one colour kind, so that
// multiply and screen colours run through the same checks.
struct ColorKind
{
    const char* name;
    // These are const because a handle changes the model it refers to, not itself.
    void (VantorDrawable::*setDrawable)(const VantorUserColor&) const;
    void (VantorDrawable::*resetDrawable)() const;
    VantorUserColor (VantorDrawable::*drawableColor)() const;
    void (VantorPart::*setPart)(const VantorUserColor&) const;
    void (VantorPart::*resetPart)() const;
    VantorUserColor (VantorPart::*partColor)() const;
    vtrBool (VantorModel::*drawableOverridden)(vtrInt32) const;
    // The wrapper functions stored here have Color in their names but return a vtrBool: whether
    // the part overrides.
    vtrBool (VantorModel::*partOverridden)(vtrInt32) const;
    // Takes a drawable index and gives the colour after overrides have been applied.
    VantorUserColor (VantorModel::*resolved)(vtrInt32) const;
    // A member of VantorCoreDrawable that is called on VantorDrawable objects, which works because
    // the handle derives from the core one. It reads the model's own colour, whatever the
    // overrides say.
    vtrVector4 (VantorCoreDrawable::*coreColor)() const;
};

// Initialisers must follow the field order. Several fields share a type, such as the two override
// flags, so swapping them would still compile and make the tests check the wrong thing.
const ColorKind ColorKinds[] = {
    {"multiply", &VantorDrawable::setUserMultiplyColor, &VantorDrawable::resetUserMultiplyColor,
     &VantorDrawable::userMultiplyColor, &VantorPart::setUserMultiplyColor,
     &VantorPart::resetUserMultiplyColor, &VantorPart::userMultiplyColor,
     &VantorModel::GetOverrideFlagForDrawableMultiplyColors,
     &VantorModel::GetOverrideColorForPartMultiplyColors, &VantorModel::GetMultiplyColor,
     &VantorCoreDrawable::multiplyColor},
    {"screen", &VantorDrawable::setUserScreenColor, &VantorDrawable::resetUserScreenColor,
     &VantorDrawable::userScreenColor, &VantorPart::setUserScreenColor, &VantorPart::resetUserScreenColor,
     &VantorPart::userScreenColor, &VantorModel::GetOverrideFlagForDrawableScreenColors,
     &VantorModel::GetOverrideColorForPartScreenColors, &VantorModel::GetScreenColor,
     &VantorCoreDrawable::screenColor},
};

// Owns the user model that handles point to; a handle made in a test must not be used after
// TearDown.
class CoreHandlesTest : public extest::ModelTest
{
protected:
    void SetUp() override
    {
        extest::ModelTest::SetUp();
        m_user = std::make_unique<VantorUserModelEx>();
        const auto installed = m_user->installMoc(extest::mocOf(extest::offscreenModel(), 6), "m.moc3");
        // The streamed message is evaluated only when the assertion fails, so error() is not
        // called on a successful result.
        ASSERT_TRUE(installed.has_value()) << installed.error().errorString() << joinedLog();
    }

    void TearDown() override
    {
        // The user model goes before the base class tears down what its own SetUp prepared.
        m_user.reset();
        extest::ModelTest::TearDown();
    }

    // Valid only after installMoc has succeeded, which SetUp asserts.
    VantorModel& model() const { return *m_user->model; }

    std::unique_ptr<VantorUserModelEx> m_user;
};

TEST_F(CoreHandlesTest, DrawableColoursAreTheWrappersOverrides)
{
    for (const ColorKind& kind : ColorKinds)
    {
        const VantorDrawable drawable(m_user.get(), 2);
        const VantorUserColor own = asColor((drawable.*kind.coreColor)());
        expectColor((drawable.*kind.drawableColor)(), own, std::string(kind.name) + " before any override");

        (drawable.*kind.setDrawable)(Amber);
        // The flag is read from the wrapper and not through the handle, which shows that the
        // handle keeps no override state of its own.
        EXPECT_TRUE((model().*kind.drawableOverridden)(2)) << kind.name;
        expectColor((model().*kind.resolved)(2), Amber,
                    std::string(kind.name) + " as the renderer resolves it");
        expectColor((drawable.*kind.drawableColor)(), Amber, kind.name);
        // The neighbouring drawables must stay untouched, so a setter that ignored its index would
        // fail here.
        for (vtrInt32 other : {0, 1, 3})
            EXPECT_FALSE((model().*kind.drawableOverridden)(other)) << kind.name << " drawable " << other;

        (drawable.*kind.resetDrawable)();
        EXPECT_FALSE((model().*kind.drawableOverridden)(2)) << kind.name;
        expectColor((drawable.*kind.drawableColor)(), own, std::string(kind.name) + " after the reset");

        // The reset only hands the colour back: the user's colour is still stored.
        model().SetOverrideFlagForModelMultiplyColors(true);
        // With the model-wide override on, the stored colour shows again although the drawable's
        // own flag is off. Both kinds are switched on so that the loop body needs no case for
        // each.
        model().SetOverrideFlagForModelScreenColors(true);
        expectColor((drawable.*kind.drawableColor)(), Amber,
                    std::string(kind.name) + " kept after the reset");
        // Switched off again so that the second kind also starts without an override.
        model().SetOverrideFlagForModelMultiplyColors(false);
        model().SetOverrideFlagForModelScreenColors(false);
    }
}

TEST_F(CoreHandlesTest, PartColoursReachThePartsOwnDrawables)
{
    for (const ColorKind& kind : ColorKinds)
    {
        const VantorPart body(m_user.get(), 1);
        EXPECT_EQ(body.vantorIndex(), 1);
        // Drawables 2 and 3 belong to part 1, while drawable 1 does not and serves as the control.
        const VantorDrawable inBody(m_user.get(), 3);
        const VantorDrawable outside(m_user.get(), 1);
        const VantorUserColor own = asColor((inBody.*kind.coreColor)());

        (body.*kind.setPart)(Teal);
        EXPECT_TRUE((model().*kind.partOverridden)(1)) << kind.name;
        EXPECT_FALSE((model().*kind.partOverridden)(0)) << kind.name;
        expectColor((body.*kind.partColor)(), Teal, kind.name);
        // The part's drawables show the part's colour, the others their own.
        EXPECT_TRUE((model().*kind.drawableOverridden)(2)) << kind.name;
        expectColor((inBody.*kind.drawableColor)(), Teal, std::string(kind.name) + " in the part");
        EXPECT_FALSE((model().*kind.drawableOverridden)(1)) << kind.name;
        expectColor((outside.*kind.drawableColor)(), asColor((outside.*kind.coreColor)()),
                    std::string(kind.name) + " outside the part");

        // A second colour while the part overrides goes straight through too.
        (body.*kind.setPart)(Amber);
        // The first call switched the override on; this one finds it already on and must still
        // pass the new colour to the drawables.
        expectColor((inBody.*kind.drawableColor)(), Amber,
                    std::string(kind.name) + " changed while overriding");

        (body.*kind.resetPart)();
        EXPECT_FALSE((model().*kind.partOverridden)(1)) << kind.name;
        EXPECT_FALSE((model().*kind.drawableOverridden)(3)) << kind.name;
        expectColor((inBody.*kind.drawableColor)(), own, std::string(kind.name) + " after the reset");
        // Unlike a drawable's colour, which falls back to its own value after a reset, the part's
        // getter still returns the last colour set.
        expectColor((body.*kind.partColor)(), Amber, std::string(kind.name) + " kept after the reset");
    }
}

TEST_F(CoreHandlesTest, IdHandlesAreTheInternedIdsAndAnOffscreenIsItsOwnersId)
{
    Vantor::Framework::VantorIdManager* ids = VantorFramework::GetIdManager();
    const VantorDrawable d3(m_user.get(), 3);
    // Interning gives equal texts the same handle, so comparing handles is enough to show that the
    // ids match.
    EXPECT_EQ(d3.vantorIdHandle(), ids->GetId("D3"));
    EXPECT_EQ(d3.vantorIdHandle(), model().GetDrawableId(3));
    EXPECT_EQ(d3.id(), "D3"); // the core handle's reads come along

    const VantorOffscreen offscreen(m_user.get(), 0);
    EXPECT_EQ(offscreen.ownerIndex(), 1);
    // Offscreen 0 is owned by part 1, so its handle is the one for PartBody, and both id tables
    // have to hold that same handle.
    EXPECT_EQ(offscreen.vantorIdHandle(), ids->GetId("PartBody"));
    EXPECT_EQ(offscreen.vantorIdHandle(), m_user->partIdHandles[1]);
    EXPECT_EQ(offscreen.vantorIdHandle(), m_user->offscreenIdHandles[0]);
}

TEST_F(CoreHandlesTest, DrawableUserDataIsTheFirstArtMeshRecordForItsId)
{
    // Makes a new handle for each call, so every lookup sees the user data installed at that
    // moment. The returned view may outlive the handle because it points into the user data.
    const auto userDataOf = [this](std::uint64_t index)
    { return VantorDrawable(m_user.get(), index).userData(); };

    // No user data at all.
    for (std::uint64_t i = 0; i < 4; ++i)
        EXPECT_EQ(userDataOf(i), std::nullopt) << i;

    const std::string records =
        extest::sdkJson(R"({"Version": 3, "Meta": {"UserDataCount": 5, "TotalUserDataSize": 30},
      "UserData": [{"Target": "ArtMesh", "Id": "D1", "Value": "first"},
                   {"Target": "Part", "Id": "D2", "Value": "not a mesh"},
                   {"Target": "ArtMesh", "Id": "D1", "Value": "second"},
                   {"Target": "ArtMesh", "Id": "d3", "Value": "other case"},
                   {"Target": "ArtMesh", "Id": "D3", "Value": ""}]})");
    // An empty result means success here, the reverse of installMoc, because the optional carries
    // the error.
    ASSERT_FALSE(m_user->installUserData(records, "m.userdata3.json").has_value());

    // Drawable 3 must pass over the record for d3, since ids are matched with case, and then find
    // the empty text under D3.
    const struct
    {
        std::uint64_t drawable;
        std::optional<std::string_view> text;
    } cases[] = {
        {0, std::nullopt},         // no record
        {1, "first"},              // the first of two wins
        {2, std::nullopt},         // its only record is not an art mesh's
        {3, std::string_view("")}, // an empty text is still a text
    };
    for (const auto& c : cases)
        EXPECT_EQ(userDataOf(c.drawable), c.text) << "drawable " << c.drawable;

    // The text is the user data's own, not a copy.
    const auto& meshes = m_user->userData->data()->GetArtMeshUserDatas();
    // Four of the five records target an ArtMesh; the Part record is not in this list.
    ASSERT_EQ(meshes.GetSize(), 4);
    // Compares addresses, not characters: equal text in another buffer would fail.
    EXPECT_EQ(userDataOf(1)->data(), meshes[0]->value.GetRawString());

    // User data without a record for any drawable.
    const std::string noRecords =
        extest::sdkJson(R"({"Version": 3, "Meta": {"UserDataCount": 0}, "UserData": []})");
    ASSERT_FALSE(m_user->installUserData(noRecords, "u").has_value());
    // The user data object exists but has no records, unlike the start of the test where none was
    // installed. Both cases must give nullopt, and the earlier text for D1 must be gone.
    ASSERT_TRUE(m_user->userData.has_value());
    EXPECT_EQ(userDataOf(1), std::nullopt);
}

// Adds nothing but the name: GoogleTest runs suites ending in DeathTest before the others.
class CoreHandlesDeathTest : public CoreHandlesTest
{
};

// Each EXPECT_DEATH statement runs in a child process, so a crash there leaves this process and
// its objects as they were. The patterns quote assertion text, so the assertions have to be
// compiled in.
TEST_F(CoreHandlesDeathTest, BrokenPreconditionsStopTheProgram)
{
    // The model has 4 drawables, 2 parts and 1 offscreen, so each index used here is the first one
    // out of range.
    EXPECT_DEATH(VantorDrawable(m_user.get(), 4), "vantor_core.*index < core->drawables.count");
    EXPECT_DEATH(VantorPart(m_user.get(), 2), "vantor_core.*index < core->parts.count");
    EXPECT_DEATH(VantorOffscreen(m_user.get(), 1), "vantor_core.*index < core->offscreen.count");
    EXPECT_DEATH(VantorPart(nullptr, 0), "vantor_user_model.*userModel");

    // Handles need what installMoc sets up: the snapshot, the wrapper and the id tables.
    VantorUserModelEx empty;
    EXPECT_DEATH(VantorDrawable(&empty, 0), "vantor_core.*Assertion `core'");

    // The tables are cleared in this process, so it comes after the checks that need an intact
    // model. Index 0 is still valid, so construction passes and vantorIdHandle is what stops.
    m_user->drawableIdHandles.clear();
    m_user->partIdHandles.clear();
    EXPECT_DEATH(VantorDrawable(m_user.get(), 0).vantorIdHandle(), "vantor_user_model.*drawableIdHandles");
    // It is the part table that matters here, because an offscreen takes its id from its owner
    // part.
    EXPECT_DEATH(VantorOffscreen(m_user.get(), 0).vantorIdHandle(), "vantor_user_model.*partIdHandles");

    empty.core = std::make_unique<VantorCoreEx>();
    // A count of 1 lets the constructor accept index 0, so the setter is reached while the wrapper
    // model is still null.
    empty.core->drawables.count = 1;
    EXPECT_DEATH(VantorDrawable(&empty, 0).setUserMultiplyColor(Amber),
                 "vantor_user_model.*userModel->model");

    // Counts beyond the wrapper's 32-bit indices: only the constructor's own
    // check stands between such an index and the wrapper.
    empty.core->parts.count = std::uint64_t{1} << 32;
    // The index 2^31 = 2147483648 is below the count of 2^32, so the core's range check passes,
    // but it is one above the largest vtrInt32, 2147483647.
    EXPECT_DEATH(VantorPart(&empty, std::uint64_t{1} << 31),
                 "vantor_user_model.*index <= std::numeric_limits<vtrInt32>::max\\(\\)");
}

} // namespace
