// Playback through the motion queue: set-up, fades, cross-fades, ends, priorities, and
// handlers or callbacks that change the queue while it updates.

#include <functional>
#include <vector>

#include "Math/VantorMath.hpp"
#include "Motion/VantorMotionManager.hpp"
#include "Motion/VantorMotionQueueEntry.hpp"
#include "MotionFixture.h"
#include "VantorAllocation.hpp"

using namespace Vantor::Framework;

namespace
{

// A motion that records the fade weight of every frame and writes ParamA with it.
class ProbeMotion : public AVantorMotion
{
public:
    ProbeMotion(float duration, float fadeIn, float fadeOut) : _duration(duration)
    {
        SetFadeInTime(fadeIn);
        SetFadeOutTime(fadeOut);
    }
    ~ProbeMotion() override
    {
        if (destroyed != nullptr)
        {
            *destroyed = true;
        }
    }

    vtrFloat32 GetDuration() override { return _duration; }

    void DoUpdateParameters(VantorModel* model, vtrFloat32, vtrFloat32 fadeWeight,
                            VantorMotionQueueEntry*) override
    {
        weights.push_back(fadeWeight);
        if (model != nullptr)
        {
            model->SetParameterValue(
                model->GetParameterIndex(VantorFramework::GetIdManager()->GetId("ParamA")), 1.0f, fadeWeight);
        }
        if (onUpdate)
        {
            onUpdate();
        }
    }

    std::vector<float> weights;
    std::function<void()> onUpdate;
    bool* destroyed = nullptr;

private:
    float _duration;
};

class MotionQueueTest : public MotionFixture
{
protected:
    ProbeMotion* Probe(float duration = -1.0f, float fadeIn = 0.0f, float fadeOut = 0.0f)
    {
        return Keep(VTR_NEW ProbeMotion(duration, fadeIn, fadeOut));
    }
};

TEST(MotionEasingTest, EasesBetweenZeroAndOneAndClampsOutside)
{
    const struct
    {
        float x;
        float expected;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.14644662f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
    for (const auto& c : cases)
    {
        EXPECT_NEAR(VantorMath::GetEasingSine(c.x), c.expected, 1e-6f) << c.x;
    }
}

TEST_F(MotionQueueTest, FadeWeightOfNullEntryIsMinusOneAndLogged)
{
    ProbeMotion* motion = Probe();
    EXPECT_EQ(motion->UpdateFadeWeight(nullptr, 1.0f), -1.0f);
    EXPECT_TRUE(Logged("[VTR][E]motionQueueEntry is null.\n"));
}

TEST_F(MotionQueueTest, FadeTimeZeroIsFullAndUnsetFadeTimeIsNoEffect)
{
    VantorMotionManager manager;
    ProbeMotion* full = Probe(-1.0f, 0.0f, 0.0f);
    manager.StartMotion(full, false);
    manager.UpdateMotion(_model, 0.1f);
    ASSERT_EQ(full->weights.size(), 1u);
    EXPECT_EQ(full->weights[0], 1.0f);

    // Fades left at -1: the eased ratio is negative, so the playback weighs nothing.
    VantorMotionManager unsetQueue;
    ProbeMotion* unset = Probe(-1.0f, -1.0f, -1.0f);
    unsetQueue.StartMotion(unset, false);
    unsetQueue.UpdateMotion(_model, 0.1f);
    unsetQueue.UpdateMotion(_model, 0.5f);
    EXPECT_EQ(unset->weights, (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(MotionQueueTest, StartingAMotionCrossFadesTheOneBefore)
{
    VantorMotionManager manager;
    ProbeMotion* a = Probe(-1.0f, 0.0f, 0.5f);
    ProbeMotion* b = Probe(-1.0f, 0.5f, 0.5f);

    VantorMotionQueueEntryHandle handleA = manager.StartMotion(a, false);
    manager.UpdateMotion(_model, 0.25f);
    manager.StartMotion(b, false);
    VantorMotionQueueEntry* entryA = manager.GetVantorMotionQueueEntry(handleA);
    ASSERT_NE(entryA, nullptr);
    EXPECT_TRUE(entryA->IsTriggeredFadeOut());
    EXPECT_EQ(entryA->GetEndTime(), -1.0f); // set by the next update, not by the start

    manager.UpdateMotion(_model, 0.25f); // t = 0.5: A ends at 1.0, B starts
    EXPECT_EQ(entryA->GetEndTime(), 1.0f);
    manager.UpdateMotion(_model, 0.25f); // t = 0.75
    manager.UpdateMotion(_model, 0.25f); // t = 1.0
    EXPECT_FALSE(manager.IsFinished(handleA));
    manager.UpdateMotion(_model, 0.25f); // t = 1.25: past A's end

    ASSERT_EQ(a->weights.size(), 5u);
    EXPECT_EQ(a->weights[0], 1.0f);
    EXPECT_EQ(a->weights[1], 1.0f);
    EXPECT_NEAR(a->weights[2], 0.5f, 1e-6f);
    EXPECT_NEAR(a->weights[3], 0.0f, 1e-6f);
    EXPECT_NEAR(a->weights[4], 0.0f, 1e-6f);
    ASSERT_EQ(b->weights.size(), 4u);
    EXPECT_NEAR(b->weights[0], 0.0f, 1e-6f);
    EXPECT_NEAR(b->weights[1], 0.5f, 1e-6f);
    EXPECT_NEAR(b->weights[2], 1.0f, 1e-6f);

    EXPECT_TRUE(manager.IsFinished(handleA));
    EXPECT_EQ(manager.GetVantorMotionQueueEntry(handleA), nullptr);
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 1);
    EXPECT_FALSE(manager.IsFinished());
}

TEST_F(MotionQueueTest, FadeOutOnlyBringsTheEndForward)
{
    VantorMotionQueueEntry entry;
    entry.SetFadeout(3.0f);
    EXPECT_TRUE(entry.IsTriggeredFadeOut());
    EXPECT_EQ(entry.GetFadeOutSeconds(), 3.0f);
    EXPECT_EQ(entry.GetEndTime(), -1.0f);

    const struct
    {
        float fadeOut;
        float expectedEnd;
    } steps[] = {{0.5f, 1.5f}, {2.0f, 1.5f}, {0.25f, 1.25f}};
    for (const auto& step : steps)
    {
        entry.StartFadeout(step.fadeOut, 1.0f);
        EXPECT_EQ(entry.GetEndTime(), step.expectedEnd) << step.fadeOut;
    }
}

TEST_F(MotionQueueTest, PlaybackEndsAfterItsDurationAndEmptyQueueDropsPriority)
{
    VantorMotionManager manager;
    int began = 0;
    ProbeMotion* motion = Probe(0.5f);
    motion->SetBeganMotionHandlerAndMotionCustomData(
        [](AVantorMotion* self) { ++*static_cast<int*>(self->GetBeganMotionCustomData()); }, &began);

    const VantorMotionQueueEntryHandle handle = manager.StartMotionPriority(motion, false, 2);
    EXPECT_EQ(manager.GetCurrentPriority(), 2);
    manager.UpdateMotion(_model, 0.25f); // starts at 0.25, ends at 0.75
    EXPECT_EQ(manager.GetVantorMotionQueueEntry(handle)->GetEndTime(), 0.75f);
    manager.UpdateMotion(_model, 0.5f); // exactly at the end: still playing
    EXPECT_FALSE(manager.IsFinished(handle));
    EXPECT_EQ(manager.GetCurrentPriority(), 2);
    manager.UpdateMotion(_model, 0.25f);
    EXPECT_TRUE(manager.IsFinished(handle));
    EXPECT_TRUE(manager.IsFinished());
    EXPECT_EQ(manager.GetCurrentPriority(), 0);
    EXPECT_EQ(began, 1);
}

TEST_F(MotionQueueTest, EndTimeOfExactlyZeroNeverEndsAPlayback)
{
    VantorMotionManager manager;
    ProbeMotion* motion = Probe(0.5f);
    const VantorMotionQueueEntryHandle handle = manager.StartMotion(motion, false);
    manager.GetVantorMotionQueueEntry(handle)->SetEndTime(0.0f); // kept by the set-up
    for (int i = 0; i < 4; ++i)
    {
        manager.UpdateMotion(_model, 1.0f);
    }
    EXPECT_FALSE(manager.IsFinished(handle));
    EXPECT_EQ(manager.GetVantorMotionQueueEntry(handle)->GetEndTime(), 0.0f);
}

TEST_F(MotionQueueTest, FinishedQueriesAndInvalidHandles)
{
    VantorMotionManager manager;
    EXPECT_TRUE(manager.IsFinished());
    EXPECT_EQ(manager.StartMotion(nullptr, false), InvalidMotionQueueEntryHandleValue);
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 0);
    EXPECT_EQ(reinterpret_cast<vtrSizeType>(InvalidMotionQueueEntryHandleValue),
              ~static_cast<vtrSizeType>(0));

    int notAnEntry = 0;
    EXPECT_TRUE(manager.IsFinished(&notAnEntry));
    const VantorMotionQueueEntryHandle handle = manager.StartMotion(Probe(), false);
    EXPECT_EQ(handle, static_cast<void*>(manager.GetVantorMotionQueueEntry(handle)));
    EXPECT_FALSE(manager.IsFinished(handle));
    EXPECT_FALSE(manager.IsFinished());
}

TEST_F(MotionQueueTest, DeprecatedStartMotionWarnsAndStartsTheSame)
{
    VantorMotionQueueManager queue;
    const VantorMotionQueueEntryHandle handle = queue.StartMotion(Probe(), false, 123.0f);
    EXPECT_NE(handle, InvalidMotionQueueEntryHandleValue);
    EXPECT_TRUE(Logged(
        "[VTR][W]StartMotion(AVantorMotion* motion, vtrBool autoDelete, vtrFloat32 userTimeSeconds) is a "
        "deprecated function. Please use StartMotion(AVantorMotion* motion, vtrBool autoDelete).\n"));
    queue.DoUpdateMotion(_model, 1.0f);
    EXPECT_EQ(queue.GetVantorMotionQueueEntry(handle)->GetStartTime(), 1.0f);
}

TEST_F(MotionQueueTest, StopAllMotionsDeletesOnlyAutoDeleteMotions)
{
    bool ownedDestroyed = false;
    bool sharedDestroyed = false;
    ProbeMotion* owned = VTR_NEW ProbeMotion(-1.0f, 0.0f, 0.0f); // the queue owns it
    owned->destroyed = &ownedDestroyed;
    ProbeMotion* shared = Probe();
    shared->destroyed = &sharedDestroyed;

    VantorMotionManager manager;
    manager.StartMotion(owned, true);
    manager.StartMotion(shared, false);
    manager.UpdateMotion(_model, 0.1f);
    manager.StopAllMotions();
    EXPECT_TRUE(ownedDestroyed);
    EXPECT_FALSE(sharedDestroyed);
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 0);
    EXPECT_EQ(shared->weights.size(), 1u); // still usable by its owner
    shared->destroyed = nullptr;
}

TEST_F(MotionQueueTest, FinishedAutoDeletePlaybackTakesItsMotionAndNullEntriesAreDropped)
{
    bool destroyed = false;
    ProbeMotion* owned = VTR_NEW ProbeMotion(0.5f, 0.0f, 0.0f); // the queue owns it
    owned->destroyed = &destroyed;
    VantorMotionManager manager;
    manager.GetVantorMotionQueueEntries()->PushBack(nullptr);
    const VantorMotionQueueEntryHandle handle = manager.StartMotion(owned, true);
    manager.GetVantorMotionQueueEntries()->PushBack(nullptr);
    EXPECT_FALSE(manager.IsFinished()); // drops null entries until it meets a playing one
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 2);

    manager.GetVantorMotionQueueEntries()->PushBack(nullptr);
    manager.UpdateMotion(_model, 0.25f); // ends at 0.75
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 1);
    manager.UpdateMotion(_model, 0.5f);
    EXPECT_FALSE(destroyed);
    manager.UpdateMotion(_model, 0.25f);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(manager.IsFinished(handle));
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 0);
}

TEST_F(MotionQueueTest, ReserveMotionAgainstCurrentAndReservedPriority)
{
    const struct
    {
        int current;
        int reserve;
        int asked;
        bool granted;
    } cases[] = {{2, 0, 2, false}, {1, 0, 2, true}, {0, 3, 3, false},
                 {0, 3, 2, false}, {0, 3, 4, true}, {0, 0, 1, true}};
    for (const auto& c : cases)
    {
        VantorMotionManager manager;
        EXPECT_EQ(manager.StartMotionPriority(nullptr, false, c.current), InvalidMotionQueueEntryHandleValue);
        EXPECT_EQ(manager.GetCurrentPriority(), c.current);
        manager.SetReservePriority(c.reserve);
        EXPECT_EQ(manager.ReserveMotion(c.asked), c.granted)
            << c.current << " " << c.reserve << " " << c.asked;
        EXPECT_EQ(manager.GetReservePriority(), c.granted ? c.asked : c.reserve);
    }

    VantorMotionManager manager;
    manager.StartMotionPriority(nullptr, false, 1);
    ASSERT_TRUE(manager.ReserveMotion(2));
    manager.StartMotionPriority(Probe(), false, 2);
    EXPECT_EQ(manager.GetReservePriority(), 0);
    EXPECT_EQ(manager.GetCurrentPriority(), 2);
}

// A handler or event callback may stop the queue it runs in (a script reacting to an
// event does): the update must not touch the deleted playbacks.
TEST_F(MotionQueueTest, StoppingTheQueueFromInsideItsUpdateIsSafe)
{
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    ProbeMotion* first = VTR_NEW ProbeMotion(-1.0f, 0.0f, 0.0f);
    ProbeMotion* second = VTR_NEW ProbeMotion(-1.0f, 0.0f, 0.0f);
    first->destroyed = &firstDestroyed;
    second->destroyed = &secondDestroyed;

    VantorMotionManager manager;
    manager.StartMotion(first, true);
    manager.StartMotion(second, true);
    first->onUpdate = [&]()
    {
        manager.StopAllMotions();
        EXPECT_TRUE(manager.IsFinished());
        // A nested update would walk the list under the running one: it does nothing.
        EXPECT_FALSE(manager.DoUpdateMotion(_model, 5.0f));
    };
    EXPECT_TRUE(manager.UpdateMotion(_model, 0.1f));
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 0);
    EXPECT_EQ(manager.GetCurrentPriority(), 0);

    // The queue stays usable.
    ProbeMotion* third = Probe();
    manager.StartMotion(third, false);
    manager.UpdateMotion(_model, 0.1f);
    EXPECT_EQ(third->weights.size(), 1u);

    // Stop and start in one handler: the new motion survives the stop.
    ProbeMotion* fourth = Probe();
    bool switched = false;
    third->onUpdate = [&]()
    {
        if (!switched)
        {
            switched = true;
            manager.StopAllMotions();
            manager.StartMotion(fourth, false);
        }
    };
    manager.UpdateMotion(_model, 0.1f);
    ASSERT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 1);
    EXPECT_EQ((*manager.GetVantorMotionQueueEntries())[0]->GetVantorMotion(), fourth);
    manager.UpdateMotion(_model, 0.1f);
    EXPECT_EQ(fourth->weights.size(), 1u);
}

TEST_F(MotionQueueTest, MotionStartedFromInsideTheUpdateJoinsTheQueue)
{
    VantorMotionManager manager;
    ProbeMotion* first = Probe();
    ProbeMotion* second = Probe(-1.0f, 0.0f, 0.25f);
    bool started = false;
    first->onUpdate = [&]()
    {
        if (!started)
        {
            started = true;
            manager.StartMotion(second, false);
        }
    };
    manager.StartMotion(first, false);
    manager.UpdateMotion(_model, 0.5f);
    // The new entry is updated in the same pass, and the first one is fading out.
    EXPECT_EQ(second->weights.size(), 1u);
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 2);
    EXPECT_EQ((*manager.GetVantorMotionQueueEntries())[0]->GetEndTime(), 0.5f);
}

} // namespace
