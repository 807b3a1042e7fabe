#include "framework/base/repeated_warning.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QTest>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;

namespace
{

constexpr int timeout = 20000;

TEST(RepeatedWarningTest, AFloodIsToldOnceThenCountedOnceAnIntervalAndToldAgainAfterAQuietOne)
{
    vevo::testsupport::LogCapture log;
    const auto counts = [&log] { return log.warnings().filter("counted:"); };
    {
        RepeatedWarning warning(QStringLiteral("counted: %1"), 100ms);
        EXPECT_TRUE(warning.admit());
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(warning.admit());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !counts().isEmpty(); }, timeout));
        EXPECT_EQ(counts(), QStringList{"counted: 5"});

        // The flood goes on: the next interval has a count of its own.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(warning.admit());
        ASSERT_TRUE(QTest::qWaitFor([&] { return counts().size() == 2; }, timeout));
        EXPECT_EQ(counts().last(), "counted: 3");

        // An interval without any ends the counting; the next occurrence is told in full.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !warning.isCounting(); }, timeout));
        EXPECT_EQ(counts().size(), 2);
        EXPECT_TRUE(warning.admit());
        EXPECT_FALSE(warning.admit());
    }
    // What was still counted is told as the warning goes.
    EXPECT_EQ(counts().size(), 3);
    EXPECT_EQ(counts().last(), "counted: 1");
}

} // namespace
