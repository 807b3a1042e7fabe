// The registered and downloadable plug-in lists: roles, what the views may write, program data,
// the program checksum and removal.

#include "pluginapi/api_plugin_download_list.hpp"
#include "pluginapi/api_plugin_list.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Role = ApiPluginList::Role;

// Only the token and the name are set. Everything else keeps its default, and the tests build on
// that: a new plug-in starts disabled and without automatic start.
ApiPluginData plugin(const QString& token)
{
    ApiPluginData data;
    data.token = token;
    data.name = QStringLiteral("Lights ") + token;
    return data;
}

// Replaces whatever the file held. The file is closed when the helper returns, so the bytes are on
// disk before the caller hashes it. A failed ASSERT_TRUE leaves only this helper, and the calling
// test runs on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(ApiPluginListTest, RoleNamesAreTheEnumeratorNamesOfBothLists)
{
    ApiPluginList list;
    const QHash<int, QByteArray> names = list.roleNames();
    // The numbers start at Qt::UserRole, 256, so thirteen roles without a gap end at 256 + 12 =
    // 268. Adding or moving a role shifts these values.
    EXPECT_EQ(names.size(), 13);
    EXPECT_EQ(names.value(256), "pluginName");
    EXPECT_EQ(names.value(268), "autoStart");
    EXPECT_FALSE(names.contains(int(Role::None)));
    ApiPluginDownloadList downloads(nullptr);
    EXPECT_EQ(downloads.roleNames().size(), 10);
    EXPECT_EQ(downloads.roleNames().value(256), "pluginName");
    EXPECT_EQ(downloads.roleNames().value(265), "isNew");
    // 266 is 256 + 10, the number right after the ten roles of this list.
    EXPECT_EQ(ApiPluginDownloadList::roleName(266), QStringLiteral("None"));
}

TEST(ApiPluginListTest, TheViewsWriteOnlyTheUsersDecisionsAndAutomaticStartOnlyWhileEnabled)
{
    ApiPluginList list;
    ASSERT_TRUE(list.append(plugin("a")));
    // A token can be in the list only once: the second append is refused and leaves the size at 1.
    EXPECT_FALSE(list.append(plugin("a")));
    EXPECT_EQ(list.size(), 1);
    QSignalSpy changed(&list, &ApiPluginList::dataChanged);
    const QModelIndex row = list.index(0);

    struct Write
    {
        Role role;
        bool value;
        bool accepted;
    };
    // The order matters, as each write acts on the state the earlier ones left. Automatic start is
    // refused in the second entry and accepted in the last, because the entry before that has
    // enabled the plug-in.
    const Write writes[] = {
        {Role::pluginEnabled, false, false}, // already so: no signal
        {Role::autoStart, true, false},      // disabled plug-in
        {Role::pluginConnected, true, false}, {Role::pluginName, true, false},
        {Role::pluginApproved, true, true},   {Role::pluginEnabled, true, true},
        {Role::autoStart, true, true},
    };
    // The underscore keeps the name clear of Qt's `signals` macro.
    int signals_ = 0;
    for (const Write& w : writes)
    {
        SCOPED_TRACE(ApiPluginList::roleName(int(w.role)).toStdString());
        EXPECT_EQ(list.setData(row, w.value, int(w.role)), w.accepted);
        signals_ += w.accepted ? 1 : 0;
        // The count runs over all the writes, so a refused write that still emitted a signal fails
        // here too.
        EXPECT_EQ(changed.count(), signals_);
        if (w.accepted)
        {
            // The third argument of dataChanged holds the changed roles: exactly the one written.
            EXPECT_EQ(changed.last().at(2).value<QList<int>>(), QList<int>{int(w.role)});
        }
    }
    const ApiPluginData stored = list.get(QStringLiteral("a"));
    EXPECT_TRUE(stored.approved && stored.enabled && stored.programData.autoStart);
    // An unknown token, or a row past the end, gives default data instead of failing. The cast
    // below picks the overload that takes a row.
    EXPECT_TRUE(list.get(QStringLiteral("unknown")).name.isEmpty());
    EXPECT_TRUE(list.get(qsizetype(5)).token.isEmpty());
}

TEST(ApiPluginListTest, ProgramDataKeepsAutomaticStartOnlyForTheSameProgramAndTheChecksumFollowsTheFile)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("run.sh"));
    write(program, "#!/bin/sh\n");
    const QByteArray digest = fileHash(program, QCryptographicHash::Sha256);
    ASSERT_EQ(digest.size(), 32);
    EXPECT_TRUE(fileHash(dir.filePath(QStringLiteral("missing")), QCryptographicHash::Sha256).isEmpty());

    ApiPluginList list;
    ApiPluginData data = plugin("a");
    data.enabled = true;
    list.append(data);
    // A plain index is enough here, since no row is added or removed while it is in use.
    const QModelIndex row = list.index(0);
    // No program yet: nothing to verify, so nothing to warn about.
    EXPECT_TRUE(row.data(int(Role::checksumVerified)).toBool());
    EXPECT_FALSE(row.data(int(Role::hasProgramPath)).toBool());

    QSignalSpy changed(&list, &ApiPluginList::dataChanged);
    list.setProgramData(QStringLiteral("a"), program, digest);
    ASSERT_EQ(changed.count(), 1);
    // An empty role list in dataChanged means that any role may have changed.
    EXPECT_TRUE(changed.last().at(2).value<QList<int>>().isEmpty());
    ASSERT_TRUE(list.setData(row, true, int(Role::autoStart)));
    list.setProgramData(QStringLiteral("a"), program, digest); // the same: nothing
    // One signal from the first setProgramData and one from switching automatic start on; the
    // repeated call adds none.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(list.get(QStringLiteral("a")).programData.autoStart);
    EXPECT_TRUE(row.data(int(Role::existsProgramFile)).toBool());
    EXPECT_TRUE(row.data(int(Role::checksumVerified)).toBool());

    // A replaced program file is there but no longer the registered one.
    write(program, "#!/bin/sh\necho replaced\n");
    // Nothing was called on the list since the file was rewritten, so both answers have to follow
    // the file as it is now.
    EXPECT_TRUE(row.data(int(Role::existsProgramFile)).toBool());
    EXPECT_FALSE(row.data(int(Role::checksumVerified)).toBool());

    // Another program switches automatic start off.
    list.setProgramData(QStringLiteral("a"), dir.filePath(QStringLiteral("other")), digest);
    // The digest is the same as before, so the new path alone is enough to reset automatic start.
    EXPECT_FALSE(list.get(QStringLiteral("a")).programData.autoStart);
    EXPECT_FALSE(row.data(int(Role::existsProgramFile)).toBool());
    EXPECT_FALSE(row.data(int(Role::checksumVerified)).toBool());
}

TEST(ApiPluginListTest, RemovingRowsTellsEachTokenInRowOrder)
{
    ApiPluginList list;
    for (const char* token : {"a", "b", "c"})
    {
        list.append(plugin(QLatin1String(token)));
    }
    QSignalSpy removed(&list, &ApiPluginList::removed);
    // Rows 2 and 3 of three: a range that runs past the end is refused whole, not cut to fit. A
    // valid parent is refused as well, since the rows of a flat list have no children.
    EXPECT_FALSE(list.removeRows(2, 2));
    EXPECT_FALSE(list.removeRows(0, 1, list.index(0)));
    ASSERT_TRUE(list.removeRows(1, 1));
    // With "b" gone, "a" and "c" are rows 0 and 1; one call removes both, yet each token gets its
    // own signal.
    ASSERT_TRUE(list.removeRows(0, int(list.size())));
    ASSERT_EQ(removed.count(), 3);
    EXPECT_EQ(removed.at(0).at(0).toString(), QStringLiteral("b"));
    EXPECT_EQ(removed.at(1).at(0).toString(), QStringLiteral("a"));
    EXPECT_EQ(removed.at(2).at(0).toString(), QStringLiteral("c"));
    EXPECT_EQ(list.size(), 0);
    EXPECT_FALSE(list.contains(QStringLiteral("a")));
}

TEST(ApiPluginListTest, DescriptionsAreJapaneseForJapaneseAndEnglishOtherwise)
{
    ApiPluginDownloadData row;
    row.description = {{QStringLiteral("ja"), QStringLiteral("照明")},
                       {QStringLiteral("en"), QStringLiteral("Lights")}};
    EXPECT_EQ(row.descriptionIn(QStringLiteral("ja")), QStringLiteral("照明"));
    EXPECT_EQ(row.descriptionIn(QStringLiteral("en")), QStringLiteral("Lights"));
    EXPECT_EQ(row.descriptionIn(QStringLiteral("fr")), QStringLiteral("Lights"));
    row.description.remove(QStringLiteral("en"));
    // The fallback is English only: with that gone the result is empty, though the Japanese text
    // is still there.
    EXPECT_TRUE(row.descriptionIn(QStringLiteral("fr")).isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
