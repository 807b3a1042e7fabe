#include <framework/script/script_log_pool.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Framework
{
namespace
{

ScriptLogPool::LogItem item(int n)
{
    ScriptLogPool::LogItem i;
    i.type = QtInfoMsg;
    i.message = QString::number(n);
    i.file = QStringLiteral("a.js");
    i.line = n;
    i.consoleLog = true;
    return i;
}

void fill(ScriptLogPool& pool, int count)
{
    for (int n = 0; n < count; ++n)
    {
        pool.append(item(n));
    }
}

TEST(ScriptLogPoolTest, PagesKeepTheLastTwoFullPagesAndTheCurrentOne)
{
    const qsizetype size = ScriptLogPool::pageSize;
    struct Case
    {
        int appended;
        qsizetype pages;
        QString firstOfFirstPage;
        qsizetype lastPageSize;
    };
    const Case cases[] = {
        {0, 0, {}, 0},
        {1, 1, QStringLiteral("0"), 1},
        {int(size), 1, QStringLiteral("0"), size},
        {int(size) + 1, 2, QStringLiteral("0"), 1},
        {int(3 * size), 3, QStringLiteral("0"), size},
        // The fourth page begins: the page two before it (the first) goes.
        {int(3 * size) + 1, 3, QString::number(size), 1},
        {int(5 * size) + 2, 3, QString::number(3 * size), 2},
    };
    for (const Case& c : cases)
    {
        ScriptLogPool pool;
        fill(pool, c.appended);
        SCOPED_TRACE(c.appended);
        ASSERT_EQ(pool.pageCount(), c.pages);
        if (c.pages == 0)
        {
            continue;
        }
        EXPECT_EQ(pool.page(0).first().message, c.firstOfFirstPage);
        EXPECT_EQ(pool.page(c.pages - 1).size(), c.lastPageSize);
        EXPECT_EQ(pool.page(c.pages - 1).last().message, QString::number(c.appended - 1));
    }
}

TEST(ScriptLogPoolTest, EveryAppendIsAnnouncedOnceWithTheItem)
{
    ScriptLogPool pool;
    QSignalSpy spy(&pool, &ScriptLogPool::appended);
    pool.append(item(7));
    ASSERT_EQ(spy.count(), 1);
    const auto announced = spy.at(0).at(0).value<ScriptLogPool::LogItem>();
    EXPECT_EQ(announced.message, QStringLiteral("7"));
    EXPECT_EQ(announced.file, QStringLiteral("a.js"));
    EXPECT_EQ(announced.line, 7);
    EXPECT_TRUE(announced.consoleLog);
}

TEST(ScriptLogPoolTest, PagesOutsideTheListAreEmptyAndTheInstanceIsOne)
{
    ScriptLogPool pool;
    pool.append(item(1));
    EXPECT_TRUE(pool.page(-1).isEmpty());
    EXPECT_TRUE(pool.page(1).isEmpty());
    EXPECT_EQ(ScriptLogPool::instance(), ScriptLogPool::instance());
}

} // namespace
} // namespace Tavrin::Selvo::Framework
