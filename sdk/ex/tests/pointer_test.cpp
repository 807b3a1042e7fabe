/*
 * Checks that VantorPointer owns its object: it deletes it once, gives it up on a move and does
 * nothing when empty. The PointerTest cases use Tracked, whose static list logs each deletion and
 * has to be cleared before every test. The SdkPointerTest cases run on the model fixture instead
 * and compare the allocator's live block count before, during and after a pointer's life.
 */
#include "vantor_pointer.hpp"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "Effect/VantorBreath.hpp"
#include "Id/VantorIdManager.hpp"
#include "ex_model_fixture.hpp"

using namespace Vantor::Framework;
using namespace Vantor::Framework::Ex;

namespace
{

// Records every object that went through its Delete, in order.
struct Tracked
{
    // A function-local static is one list for the whole process, so entries from an earlier test
    // would stay without the clear in SetUp.
    static std::vector<const Tracked*>& deleted()
    {
        static std::vector<const Tracked*> objects;
        return objects;
    }
    // The logged address dangles once the object is gone, so the tests may compare entries but not
    // dereference them.
    static void Delete(Tracked* object)
    {
        deleted().push_back(object);
        delete object;
    }
    // Delete destroys a Derived through a Tracked pointer, which is defined behaviour only with a
    // virtual destructor.
    virtual ~Tracked() = default;
    int value = 0;
};

struct Derived : Tracked
{
    int extra = 7;
};

class PointerTest : public ::testing::Test
{
protected:
    void SetUp() override { Tracked::deleted().clear(); }
};

} // namespace

TEST_F(PointerTest, DeletesItsObjectOnceThroughTheBasesDelete)
{
    auto* object = new Derived;
    {
        VantorPointer<Derived, Tracked> pointer(object);
        EXPECT_EQ(pointer.data(), object);
        EXPECT_EQ(pointer->extra, 7);
        EXPECT_TRUE(Tracked::deleted().empty());
    }
    EXPECT_EQ(Tracked::deleted(), (std::vector<const Tracked*>{object}));

    {
        VantorPointer<Tracked> empty;
    }
    EXPECT_EQ(Tracked::deleted().size(), 1u) << "an empty pointer deletes nothing";
}

TEST_F(PointerTest, MoveAssignmentDeletesTheHeldObjectAndEmptiesTheSource)
{
    auto* first = new Tracked;
    auto* second = new Tracked;
    VantorPointer<Tracked> target(first);
    VantorPointer<Tracked> source(second);

    target = std::move(source);
    EXPECT_EQ(Tracked::deleted(), (std::vector<const Tracked*>{first}));
    EXPECT_EQ(target.data(), second);
    EXPECT_EQ(source.data(), nullptr);
    EXPECT_EQ(source.operator->(), nullptr);

    VantorPointer<Tracked> moved(std::move(target));
    EXPECT_EQ(moved.data(), second);
    EXPECT_EQ(target.data(), nullptr);

    // Assigning a pointer to itself must not free what it still holds.
    VantorPointer<Tracked>& alias = moved;
    moved = std::move(alias);
    EXPECT_EQ(moved.data(), second);
    EXPECT_EQ(Tracked::deleted().size(), 1u);

    static_assert(!std::is_copy_constructible_v<VantorPointer<Tracked>>);
    static_assert(!std::is_copy_assignable_v<VantorPointer<Tracked>>);
    // The class that deletes is part of the type, so it costs no storage in the pointer.
    static_assert(sizeof(VantorPointer<Derived, Tracked>) == sizeof(void*));
}

class SdkPointerTest : public extest::ModelTest
{
};

TEST_F(SdkPointerTest, SdkObjectsGoBackToTheFrameworkAllocator)
{
    const std::size_t before = m_allocator.LiveBlocks();
    {
        VantorPointer<VantorBreath> breath(VantorBreath::Create());
        ASSERT_NE(breath.data(), nullptr);
        const std::size_t holdingOne = m_allocator.LiveBlocks();
        EXPECT_GT(holdingOne, before);
        // The new breath exists before the old one is released, so two are alive for a moment. The
        // count falls back to holdingOne only if the assignment frees the first.
        breath = VantorPointer<VantorBreath>(VantorBreath::Create());
        EXPECT_EQ(m_allocator.LiveBlocks(), holdingOne) << "the first breath went back when the second came";
    }
    EXPECT_EQ(m_allocator.LiveBlocks(), before);
}

TEST_F(SdkPointerTest, IdsBecomeTheirExactText)
{
    const VantorId* id = VantorFramework::GetIdManager()->GetId("ParamAngleX");
    const std::string text = toStdString(*id);
    EXPECT_EQ(text, "ParamAngleX");
    EXPECT_EQ(text.size(), 11u);
    EXPECT_EQ(toStdString(*VantorFramework::GetIdManager()->GetId("")), "");
}
