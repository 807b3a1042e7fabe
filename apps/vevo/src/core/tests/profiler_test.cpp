/*
 * Checks how timed scopes turn into samples: a scope pushes its category and times to the shared
 * queue when it ends, and the queue hands them to receivers from the event loop. The enabled
 * switch, the queue and the application timer are process-wide, so the fixture turns the switch
 * off around each test, and the tests call processEvents() before they look for samples.
 */
#include "core/profiler.hpp"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Tavrin::Selvo::Framework
{
namespace
{

class ProfilerTest : public ::testing::Test
{
protected:
    void SetUp() override { PerformanceOption::enabled = false; }
    void TearDown() override { PerformanceOption::enabled = false; }
};

TEST_F(ProfilerTest, ScopeBegunWhileDisabledPushesNothingEvenIfEnabledBeforeItEnds)
{
    QSignalSpy spy(ProfileQueue::instance(), &ProfileQueue::pop);
    {
        AutoProfiler scope(ProfileQueue::Test);
        // The switch is on by the time the scope ends, so a scope that looked at it only then
        // would push a sample with no start time.
        PerformanceOption::enabled = true;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ProfilerTest, SamplesArriveFromTheEventLoopInPushOrderWithTheirCategories)
{
    QSignalSpy spy(ProfileQueue::instance(), &ProfileQueue::pop);
    // An earlier test in the same process may already have started the shared timer, and then the
    // first sample's elapsed time says nothing about its own length.
    const bool clockStartsHere = !AutoProfiler::appTimer.isValid();
    PerformanceOption::enabled = true;
    {
        AutoProfiler scope(ProfileQueue::Main);
        // Gives the first sample a known lower bound: 200 microseconds, compared below as 200'000.
        QThread::usleep(200);
    }
    {
        AutoProfiler scope(ProfileQueue::Hands);
    }
    // Queued: nothing reaches the receivers before the pushing code returns to the event loop.
    EXPECT_EQ(spy.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].value<ProfileQueue::Category>(), ProfileQueue::Main);
    EXPECT_EQ(spy[1][0].value<ProfileQueue::Category>(), ProfileQueue::Hands);
    const auto first = spy[0][1].value<PerformanceTime>();
    const auto second = spy[1][1].value<PerformanceTime>();
    EXPECT_GE(first.duration, 200'000);
    if (clockStartsHere)
    {
        // The first enabled scope starts the application clock: its end is about its length.
        EXPECT_LT(std::abs(first.elapsed - first.duration), 1'000'000);
    }
    EXPECT_GT(second.elapsed, first.elapsed);
    EXPECT_TRUE(AutoProfiler::appTimer.isValid());
}

TEST_F(ProfilerTest, PushFromAnotherThreadArrivesInTheQueuesThread)
{
    ProfileQueue* queue = ProfileQueue::instance();
    QThread* received = nullptr;
    // With the queue as context object the lambda runs in the queue's thread, whichever thread
    // pushes.
    QObject::connect(queue, &ProfileQueue::pop, queue, [&] { received = QThread::currentThread(); });
    std::unique_ptr<QThread> worker(QThread::create([] { ProfileQueue::push(ProfileQueue::Face, {1, 2}); }));
    worker->start();
    // Once the worker has finished, its push is already waiting, so one round of events is enough.
    worker->wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QCoreApplication::instance()->thread());
    // The lambda refers to a local variable, and the queue outlives this test.
    queue->disconnect(queue);
}

TEST(ProfileCategory, KeysAreKnownAsText)
{
    const QMetaEnum meta = QMetaEnum::fromType<ProfileQueue::Category>();
    EXPECT_STREQ(meta.valueToKey(1), "Main");
    EXPECT_STREQ(meta.valueToKey(100), "Test");
    EXPECT_EQ(meta.valueToKey(0), nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Framework
