// The developer window's timing and log tables.
#include "develop/log_list_model.hpp"
#include "develop/performance_list.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace Tavrin::Selvo::Vevo;
using Role = PerformanceList::Role;

// Reads through index() and data() as a view would, so the result has the model's own row order
// and one comparison checks both content and sorting.
QStringList column(const QAbstractListModel& list, int role)
{
    QStringList values;
    for (int row = 0; row < list.rowCount(); ++row)
        values.append(list.index(row).data(role).toString());
    return values;
}

// Only the name, the frequency and the last duration are set; the other figures keep the defaults
// of PerformanceData.
PerformanceData row(const QString& name, float frequency = 0.0f, float last = 0.0f)
{
    PerformanceData data;
    data.name = name;
    data.frequency = frequency;
    data.lastDuration = last;
    return data;
}

TEST(PerformanceListTest, RowsAreInsertedOrReplacedByNameInCodeUnitOrder)
{
    PerformanceList list;
    // Follows the signals of the model through every append; in Fatal mode a row change that is
    // announced wrongly ends the run at once.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int name = static_cast<int>(Role::name);
    list.append(row(QStringLiteral("Main")));
    list.append(row(QStringLiteral("Face")));
    list.append(row(QStringLiteral("main")));
    // Upper case sorts before lower case: F is 0x46, M is 0x4D and m is 0x6D. "Main" and "main"
    // are two names, hence two rows.
    EXPECT_EQ(column(list, name), (QStringList{"Face", "Main", "main"}));

    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    list.append(row(QStringLiteral("Main"), 30.0f));
    EXPECT_EQ(list.rowCount(), 3);
    // Replacing a row must be announced as a change, not as a removal and an insertion; the row
    // keeps its place at index 1.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    // In Qt an empty role list means that any role may have changed, so a view reads the whole row
    // again.
    EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().isEmpty());
    EXPECT_EQ(list.index(1).data(static_cast<int>(Role::frequency)).toString(), QStringLiteral("30.0"));
}

// Frequencies take one decimal and durations three, with trailing zeros kept: 2.0 becomes "2.000".
// The float nearest to 0.0005 lies slightly above it, so it rounds up to "0.001".
TEST(PerformanceListTest, FiguresAreTextsWithOneOrThreeDecimals)
{
    struct Case
    {
        Role role;
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{Role::frequency, 59.94f, "59.9"}, Case{Role::lastDuration, 16.6667f, "16.667"},
          Case{Role::lastDuration, 2.0f, "2.000"}, Case{Role::maximumDuration, 0.0005f, "0.001"}})
    {
        PerformanceList list;
        PerformanceData data = row(QStringLiteral("Main"));
        // All three figures get the same value, so the role asked for decides the format alone.
        data.frequency = data.lastDuration = data.maximumDuration = c.value;
        list.append(data);
        EXPECT_EQ(list.index(0).data(static_cast<int>(c.role)).toString(), QString::fromLatin1(c.text))
            << c.value;
    }
}

TEST(PerformanceListTest, UnknownRolesAndRowsGiveNothing)
{
    PerformanceList list;
    list.append(row(QStringLiteral("Main")));
    const QModelIndex first = list.index(0);
    {
        vevo::testsupport::LogCapture log;
        EXPECT_FALSE(first.data(static_cast<int>(Role::None)).isValid());
        // Role::None has the value 263, one past maximumDuration at 262, and the warning names the
        // number.
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Unknown role 263")));
    }
    {
        vevo::testsupport::LogCapture log;
        // The list has one row, so the sibling at row 1 is an invalid index. It yields no value,
        // and no role warning either, though the role itself is known.
        EXPECT_FALSE(list.data(list.index(0).siblingAtRow(1), static_cast<int>(Role::name)).isValid());
        EXPECT_FALSE(log.hasWarning(QStringLiteral("Unknown role")));
    }
    const QHash<int, QByteArray> names = list.roleNames();
    EXPECT_EQ(names.size(), 7);
    EXPECT_EQ(names.value(static_cast<int>(Role::average100Duration)), "average100Duration");
    EXPECT_FALSE(names.contains(static_cast<int>(Role::None)));
    EXPECT_EQ(PerformanceList::roleName(262), QStringLiteral("maximumDuration"));
    EXPECT_TRUE(PerformanceList::roleName(300).isEmpty());
}

TEST(LogListModelTest, KeepsTheLatestMessagePerLocationInFileAndLineOrder)
{
    LogListModel log;
    QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(log.objectName(), QStringLiteral("Log List"));
    QSignalSpy resets(&log, &QAbstractItemModel::modelReset);
    struct Entry
    {
        const char* file;
        int line;
        const char* message;
    };
    // An empty file files the message under the text before its first colon, at line 0; without
    // a colon nothing is kept, but the model is reset all the same.
    for (const Entry& e :
         {Entry{"a", 10, "first"}, Entry{"a", 10, "second"}, Entry{"a", 2, "early"}, Entry{"B", 1, "capital"},
          Entry{"", 7, "qml: one"}, Entry{"", 9, "qml:two:parts"}, Entry{"", 3, "no colon"}})
        log.setLog(QString::fromLatin1(e.file), e.line, QString::fromLatin1(e.message));
    // Seven calls give seven resets, including the replacements and the message that was not kept.
    EXPECT_EQ(resets.count(), 7);
    EXPECT_EQ(column(log, Qt::DisplayRole), (QStringList{"capital", "early", "second", "qml:two:parts"}));
    EXPECT_FALSE(log.index(0).data(Qt::UserRole).isValid());
}

} // namespace
