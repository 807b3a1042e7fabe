/*
 * Tests the paged store of script log items: how positions shift when the oldest page is dropped,
 * what is returned outside the kept range, and which signals are sent. Items carry their running
 * number as the message, so a test can tell from the text which item a position refers to.
 */
#include <framework/script/script_log_pool.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Framework
{
namespace
{

// The number is both message and line.
ScriptLogPool::LogItem item(int n)
{
    return {QtInfoMsg, QString::number(n), QStringLiteral("a.js"), n, true};
}

// Numbering starts at 0, so after filling with count items the newest one has the message count -
// 1.
void fill(ScriptLogPool& pool, int count)
{
    for (int n = 0; n < count; ++n)
    {
        pool.append(item(n));
    }
}

TEST(ScriptLogPoolTest, PagesOfTenThousandOfWhichTheNewestThreeAreKept)
{
    const int size = ScriptLogPool::pageSize;
    struct Case
    {
        int appended;
        int currentPage;
        int currentLine;
        int offsetPage;
        int allLine;
        int firstKept; // the n of log(0)
    };
    const Case cases[] = {
        {1, 0, 1, 0, 1, 0},
        {size, 0, size, 0, size, 0},
        {size + 1, 1, 1, 0, size + 1, 0},
        {3 * size, 2, size, 0, 3 * size, 0},
        // The fourth page begins: the first goes, and every position moves down by a page.
        {3 * size + 1, 3, 1, 1, 2 * size + 1, size},
        {5 * size + 2, 5, 2, 3, 2 * size + 2, 3 * size},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.appended);
        ScriptLogPool pool;
        fill(pool, c.appended);
        EXPECT_EQ(pool.currentPage(), c.currentPage);
        EXPECT_EQ(pool.currentLine(), c.currentLine);
        EXPECT_EQ(pool.offsetPage(), c.offsetPage);
        EXPECT_EQ(pool.allLine(), c.allLine);
        EXPECT_EQ(pool.log(0).message, QString::number(c.firstKept));
        EXPECT_EQ(pool.log(pool.allLine() - 1).message, QString::number(c.appended - 1));
        // currentLine counts from 1 while log takes a line from 0, hence the minus one; the page
        // argument is the undiminished page number.
        EXPECT_EQ(pool.log(c.currentLine - 1, c.currentPage).message, QString::number(c.appended - 1));
    }
}

TEST(ScriptLogPoolTest, PositionsOutsideTheKeptItemsGiveAnEmptyItem)
{
    ScriptLogPool pool;
    fill(pool, 3 * ScriptLogPool::pageSize + 1);
    // One below the start, one past the end, a page beyond that and a huge index; the pool holds 2
    // * pageSize + 1 items here.
    for (const int index : {-1, pool.allLine(), pool.allLine() + ScriptLogPool::pageSize, 1 << 30})
    {
        EXPECT_TRUE(pool.log(index).message.isEmpty()) << index;
    }
    EXPECT_TRUE(pool.log(0, 0).message.isEmpty()) << "the dropped page";
    EXPECT_TRUE(pool.log(1, 3).message.isEmpty()) << "past the newest item";
    EXPECT_TRUE(pool.log(-1, 3).message.isEmpty());
    // A copy: the pool changing later leaves it as it was.
    const ScriptLogPool::LogItem kept = pool.log(0);
    pool.clear();
    EXPECT_EQ(kept.message, QString::number(ScriptLogPool::pageSize));
}

TEST(ScriptLogPoolTest, AppendAndClearAreAnnounced)
{
    ScriptLogPool pool;
    QSignalSpy appended(&pool, &ScriptLogPool::appended);
    QSignalSpy cleared(&pool, &ScriptLogPool::cleared);
    fill(pool, ScriptLogPool::pageSize + 5);
    // One signal per item, also for the item that opens the second page.
    ASSERT_EQ(appended.count(), ScriptLogPool::pageSize + 5);
    const auto last = appended.last().at(0).value<ScriptLogPool::LogItem>();
    EXPECT_EQ(last.message, QString::number(ScriptLogPool::pageSize + 4));
    EXPECT_EQ(last.file, QStringLiteral("a.js"));
    EXPECT_TRUE(last.consoleLog);

    pool.clear();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(pool.allLine(), 0);
    EXPECT_EQ(pool.currentPage(), 0);
    EXPECT_EQ(pool.currentLine(), 0);
    pool.append(item(9));
    EXPECT_EQ(pool.log(0).message, QStringLiteral("9"));
    EXPECT_EQ(ScriptLogPool::instance(), ScriptLogPool::instance());
}

} // namespace
} // namespace Tavrin::Selvo::Framework
