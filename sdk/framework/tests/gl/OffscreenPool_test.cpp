/*
 * Exercises the pool that lends offscreen render targets to groups. A group asks for a size, the
 * pool lends it a free target or makes one, and StopUsingRenderTexture hands the target back for
 * the next group. The pool is looked up through the current GL context, so the same call can reach
 * another pool once the context changes. The fixture drops the pool around each test, which lets
 * the tests check exact counts.
 */
#include "GlFixture.h"

using namespace gltest;
using Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2;
using Vantor::Framework::Rendering::VantorOffscreenRenderTarget_OpenGLES2;
using Vantor::Framework::Rendering::VantorRenderTarget_OpenGLES2;

namespace
{

class OffscreenPoolTest : public GlSuite
{
protected:
    void SetUp() override
    {
        GlSuite::SetUp();
        VantorOffscreenManager_OpenGLES2::ReleaseInstance();
    }

    void TearDown() override
    {
        VantorOffscreenManager_OpenGLES2::ReleaseInstance();
        GlSuite::TearDown();
    }

    // Counts lent and free targets alike: the figure stays at 3 after three nested groups have
    // given theirs back.
    static vtrInt32 PoolSize()
    {
        return VantorOffscreenManager_OpenGLES2::GetInstance()->GetRenderTargetCount();
    }
};

} // namespace

TEST_F(OffscreenPoolTest, FirstGroupMakesThePoolAndOneTargetOfItsSize)
{
    VantorOffscreenRenderTarget_OpenGLES2 group;
    EXPECT_EQ(group.GetOffscreenIndex(), -1);
    EXPECT_EQ(group.GetRenderTarget(), nullptr);
    EXPECT_FALSE(group.GetUsingRenderTextureState());

    group.SetOffscreenRenderTarget(6, 4);
    ASSERT_NE(group.GetRenderTarget(), nullptr);
    EXPECT_TRUE(group.GetRenderTarget()->IsValid());
    EXPECT_EQ(group.GetRenderTarget()->GetBufferWidth(), 6u);
    EXPECT_EQ(group.GetRenderTarget()->GetBufferHeight(), 4u);
    EXPECT_TRUE(group.GetUsingRenderTextureState());
    EXPECT_EQ(PoolSize(), 1);

    group.StopUsingRenderTexture();
    EXPECT_EQ(group.GetRenderTarget(), nullptr);
    EXPECT_FALSE(group.GetUsingRenderTextureState());
}

TEST_F(OffscreenPoolTest, SiblingsShareATargetAndNestedGroupsHoldOneEach)
{
    VantorOffscreenRenderTarget_OpenGLES2 first;
    VantorOffscreenRenderTarget_OpenGLES2 second;
    first.SetOffscreenRenderTarget(4, 4);
    // Saved now because the group's own pointer is null once it stops.
    VantorRenderTarget_OpenGLES2* shared = first.GetRenderTarget();
    first.StopUsingRenderTexture();
    second.SetOffscreenRenderTarget(4, 4);
    EXPECT_EQ(second.GetRenderTarget(), shared);
    second.StopUsingRenderTexture();
    EXPECT_EQ(PoolSize(), 1);

    VantorOffscreenRenderTarget_OpenGLES2 nested[3];
    for (VantorOffscreenRenderTarget_OpenGLES2& group : nested)
    {
        // No group stops before the next one asks, so the one free target serves the first and two
        // more are made: 1 + 2 = 3.
        group.SetOffscreenRenderTarget(4, 4);
    }
    EXPECT_NE(nested[0].GetRenderTarget(), nested[1].GetRenderTarget());
    EXPECT_NE(nested[1].GetRenderTarget(), nested[2].GetRenderTarget());
    EXPECT_NE(nested[0].GetRenderTarget(), nested[2].GetRenderTarget());
    EXPECT_EQ(PoolSize(), 3);
    for (VantorOffscreenRenderTarget_OpenGLES2& group : nested)
    {
        group.StopUsingRenderTexture();
    }
    // The pool keeps them for later frames.
    for (VantorOffscreenRenderTarget_OpenGLES2& group : nested)
    {
        // Each group returns its target before the next borrows, so the count must neither grow
        // nor shrink.
        group.SetOffscreenRenderTarget(4, 4);
        group.StopUsingRenderTexture();
    }
    EXPECT_EQ(PoolSize(), 3);
}

TEST_F(OffscreenPoolTest, ANewSizeRecreatesTheTargetInPlace)
{
    VantorOffscreenRenderTarget_OpenGLES2 group;
    group.SetOffscreenRenderTarget(4, 4);
    VantorRenderTarget_OpenGLES2* target = group.GetRenderTarget();
    // Asked again without stopping, the group keeps its target and the saved pointer stays good.
    // Both sizes cover 16 pixels, so comparing areas alone would miss the change.
    group.SetOffscreenRenderTarget(8, 2);
    EXPECT_EQ(group.GetRenderTarget(), target);
    EXPECT_EQ(target->GetBufferWidth(), 8u);
    EXPECT_EQ(target->GetBufferHeight(), 2u);
    group.StopUsingRenderTexture();

    // A free target of another size is lent again, at the new size.
    VantorOffscreenRenderTarget_OpenGLES2 other;
    other.SetOffscreenRenderTarget(3, 3);
    EXPECT_EQ(other.GetRenderTarget(), target);
    EXPECT_EQ(target->GetBufferWidth(), 3u);
    EXPECT_EQ(PoolSize(), 1);
    other.StopUsingRenderTexture();
}

TEST_F(OffscreenPoolTest, PoolIgnoresTargetsItDoesNotHold)
{
    VantorOffscreenManager_OpenGLES2* pool = VantorOffscreenManager_OpenGLES2::GetInstance();
    VantorRenderTarget_OpenGLES2 stranger;
    EXPECT_FALSE(pool->GetUsingRenderTextureState(&stranger));
    EXPECT_FALSE(pool->GetUsingRenderTextureState(nullptr));
    pool->StopUsingRenderTexture(&stranger);
    // The pool starts empty, so null here also shows that the stranger was not taken in as a free
    // target.
    EXPECT_EQ(pool->GetUnusedOffscreenRenderTarget(), nullptr);
}

TEST_F(OffscreenPoolTest, TwoContextsHaveSeparatePools)
{
    VantorOffscreenRenderTarget_OpenGLES2 group;
    group.SetOffscreenRenderTarget(2, 2);
    VantorOffscreenManager_OpenGLES2* firstPool = VantorOffscreenManager_OpenGLES2::GetInstance();
    {
        GlContext second;
        ASSERT_TRUE(second.created);
        VantorOffscreenManager_OpenGLES2* secondPool = VantorOffscreenManager_OpenGLES2::GetInstance();
        EXPECT_NE(secondPool, firstPool);
        EXPECT_FALSE(secondPool->GetUsingRenderTextureState(group.GetRenderTarget()));
        // The group still holds its target, but the question now goes to the second context's
        // pool, which does not know it.
        EXPECT_FALSE(group.GetUsingRenderTextureState());
        EXPECT_EQ(second.Errors(), "");
        // Destroying the second context drops its pool.
    }
    // The first context must be current again before its pool can be found and the group's target
    // returned to it.
    ASSERT_TRUE(s_gl->MakeCurrent());
    EXPECT_EQ(VantorOffscreenManager_OpenGLES2::GetInstance(), firstPool);
    EXPECT_TRUE(group.GetUsingRenderTextureState());
    group.StopUsingRenderTexture();
}
