/*
 * Checks how a JSON catalogue becomes an UpdateInfo, how that value is written back as the cache
 * document, and how DownloadManager announces and hands out what it was given. The record tests
 * need no manager: they parse a text, compare fields, then send the result through roundTrip to
 * show that writing and reading again loses nothing. The manager tests run in a fixture that moves
 * the home folder before a manager exists. goodCatalogue serves both halves, so a change to its
 * entries touches the field checks as well as the model count in the copy test.
 */
#include "online/download_manager.hpp"
#include "online/update_info.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vevo/testsupport/private_home.hpp>

#include <functional>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// A PNG signature as base64: enough to be a decodable icon.
constexpr const char* icon = "iVBORw0KGgo=";

// The gaps in this document are deliberate, and the first test relies on them: "versions" has no
// "effect", the first item has no "names", the second has a number as its German name, and the
// script has neither icon nor descriptions. The text is joined from pieces so that the icon
// checked later is the same constant.
const QByteArray goodCatalogue = QByteArray(R"({
  "models": [
    {"name": "Hana", "file": "hana.zip", "icon": ")") +
                                 icon + R"(", "date": "20240131", "version": "1.2",
     "newVersion": true, "names": {"en": "Hana", "ja": "ハナ"}, "descriptions": {"en": "A girl"}}
  ],
  "items": [
    {"name": "Hat", "file": "hat.zip", "date": "20231224", "type": "still"},
    {"name": "Cat", "file": "cat.zip", "date": "20231225", "type": "tavrin", "names": {"en": "Cat", "de": 7}}
  ],
  "backgrounds": [{"name": "Sky", "file": "sky.mp4", "date": "20230101", "type": "video"}],
  "effects": [{"name": "Snow", "file": "snow.zip", "date": "20230202", "names": {"fr": "Neige"}}],
  "plugins": {"linux": [{"name": "Tool", "file": "tool.zip", "program": "bin/tool", "developer": "Tavrin",
               "hash": "ab12", "descriptions": {"en": "Tool"}, "version": "0.9", "date": "20240101"}]},
  "scripts": [{"name": "Script", "file": "s.js", "hash": "cd34", "target": "app", "version": "1"}],
  "version": "3.1",
  "versions": {"model": "1.0", "item": "1.0", "background": "1", "plugin": "0.1", "script": "2"}
})";

// Builds the record straight from the parsed document, without the refusal that readUpdateInfo
// gives for broken text. The fixed base address gives roundTrip something to carry over.
UpdateInfo read(const QByteArray& json)
{
    return UpdateInfo(QJsonDocument::fromJson(json), QStringLiteral("http://base"));
}

// Written, then read again.
UpdateInfo roundTrip(const UpdateInfo& info)
{
    // The written document does not contain the base address, so it has to be handed over beside
    // the JSON.
    return UpdateInfo(QJsonDocument::fromJson(info.toJson().toJson()), info.baseUrl);
}

TEST(CatalogueRecordsTest, AGoodCatalogueGivesEveryEntryWithItsFields)
{
    // The result is empty when the text cannot be read, so the assertion has to come before the
    // first dereference.
    const auto info = readUpdateInfo(goodCatalogue, QStringLiteral("file:///cat"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->baseUrl, QStringLiteral("file:///cat"));
    EXPECT_EQ(info->version, QVersionNumber(3, 1));
    EXPECT_EQ(info->versions.model, QVersionNumber(1, 0));
    EXPECT_EQ(info->versions.script, QVersionNumber(2));
    // "versions" names no effect, and a missing version reads as a null version number instead of
    // making the document fail.
    EXPECT_TRUE(info->versions.effect.isNull());

    ASSERT_EQ(info->models.size(), 1);
    const ModelUpdateInfo& m = info->models.first();
    EXPECT_EQ(m.name, QStringLiteral("Hana"));
    EXPECT_EQ(m.file, QStringLiteral("hana.zip"));
    // The icon stays base64 text in the record; it is compared with the text of the constant, not
    // with decoded bytes.
    EXPECT_EQ(m.icon, QLatin1String(icon));
    // Dates are eight digits, year first: "20240131" is 31 January 2024.
    EXPECT_EQ(m.date, QDate(2024, 1, 31));
    EXPECT_EQ(m.version, QVersionNumber(1, 2));
    EXPECT_TRUE(m.newVersion);
    // The single "description" and the map "descriptions" are separate fields. The entry has just
    // the map, and the map does not fill the single text.
    EXPECT_TRUE(m.description.isEmpty());
    // The map is optional, so its presence is asserted before it is dereferenced; a failure then
    // ends the test here.
    ASSERT_TRUE(m.names);
    EXPECT_EQ(m.names->value(QStringLiteral("ja")), QStringLiteral("ハナ"));
    ASSERT_TRUE(m.descriptions);
    EXPECT_EQ(m.descriptions->value(QStringLiteral("en")), QStringLiteral("A girl"));

    ASSERT_EQ(info->items.size(), 2);
    EXPECT_EQ(info->items.at(0).type, QStringLiteral("still"));
    // No "names" member leaves the optional unset, which is a different state from a map without
    // entries.
    EXPECT_FALSE(info->items.at(0).names);
    // A name that is not text reads as empty.
    EXPECT_TRUE(info->items.at(1).names->contains(QStringLiteral("de")));
    // value() gives an empty string for an unknown key too, so it is the contains check above that
    // shows the key was kept.
    EXPECT_EQ(info->items.at(1).names->value(QStringLiteral("de")), QString());
    EXPECT_EQ(info->backgrounds.first().type, QStringLiteral("video"));
    EXPECT_EQ(info->effects.first().names->value(QStringLiteral("fr")), QStringLiteral("Neige"));

    // The document nests plug-ins under a platform name, while the record holds them as one flat
    // list.
    ASSERT_EQ(info->plugins.size(), 1);
    const PluginUpdateInfo& p = info->plugins.first();
    EXPECT_EQ(p.program, QStringLiteral("bin/tool"));
    EXPECT_EQ(p.developer, QStringLiteral("Tavrin"));
    EXPECT_EQ(p.hash, QStringLiteral("ab12"));
    // For plug-ins the map is a plain member, not an optional as in models, so no presence check
    // is needed.
    EXPECT_EQ(p.descriptions.value(QStringLiteral("en")), QStringLiteral("Tool"));
    ASSERT_EQ(info->scripts.size(), 1);
    const ScriptUpdateInfo& s = info->scripts.first();
    EXPECT_EQ(s.target, QStringLiteral("app"));
    EXPECT_EQ(s.hash, QStringLiteral("cd34"));
    // Scripts carry neither icon nor mark.
    EXPECT_TRUE(s.icon.isEmpty());
    EXPECT_FALSE(s.newVersion);
    EXPECT_TRUE(s.descriptions.isEmpty());

    // Writing and reading again gives the same document.
    EXPECT_EQ(roundTrip(*info).toJson(), info->toJson());
}

// Each case pairs a small document with a check of the record read from it, and the loop at the
// end adds the same write-and-read check to them all.
TEST(CatalogueRecordsTest, MembersThatAreMissingOrOfAnotherTypeTakeTheirDefaults)
{
    struct Case
    {
        const char* label;
        const char* json;
        // An ASSERT that fails inside the check returns from the check alone; the loop then goes
        // on with the round trip of the same case.
        std::function<void(const UpdateInfo&)> check;
    };
    // Makes a check that expects n plug-ins. The count is captured by value because the returned
    // function is called long after this one has returned.
    const auto plugins = [](qsizetype n)
    {
        return [n](const UpdateInfo& info)
        {
            ASSERT_EQ(info.plugins.size(), n);
            // first() must not be called on an empty list, and several cases expect no plug-ins.
            if (n > 0)
            {
                EXPECT_EQ(info.plugins.first().name, QStringLiteral("A"));
            }
        };
    };
    const Case cases[] = {
        {"empty object", "{}",
         [](const UpdateInfo& info)
         {
             EXPECT_TRUE(info.models.isEmpty() && info.plugins.isEmpty() && info.scripts.isEmpty());
             EXPECT_TRUE(info.version.isNull());
             EXPECT_TRUE(info.versions.model.isNull() && info.versions.script.isNull());
         }},
        {"root is an array", R"([{"models": [{"name": "A"}]}])",
         [](const UpdateInfo& info) { EXPECT_TRUE(info.models.isEmpty()); }},
        {"plug-ins under this platform", R"({"plugins": {"linux": [{"name": "A"}]}})", plugins(1)},
        {"plug-ins as a plain list", R"({"plugins": [{"name": "A"}]})", plugins(1)},
        {"another platform beside", R"({"plugins": {"linux": [{"name": "A"}], "mac": [{"name": "B"}]}})",
         plugins(1)},
        {"plug-ins as text", R"({"plugins": "A"})", plugins(0)},
        {"plug-ins of another platform only", R"({"plugins": {"mac": [{"name": "A"}]}})", plugins(0)},
        {"a day that does not exist and an empty date",
         R"({"models": [{"date": "20240230"}, {"date": ""}, {"date": 20240101}]})",
         [](const UpdateInfo& info)
         {
             // 30 February, an empty text and a number in place of text all give an invalid date,
             // yet the three entries stay in the list.
             ASSERT_EQ(info.models.size(), 3);
             for (const ModelUpdateInfo& m : info.models)
             {
                 EXPECT_FALSE(m.date.isValid());
             }
         }},
        {"version with a suffix, version as a number",
         R"({"version": "1.2.3-beta", "models": [{"version": 5}], "versions": {"item": "x"}})",
         [](const UpdateInfo& info)
         {
             // Reading stops at the suffix, so "1.2.3-beta" counts as 1.2.3. The number 5 is not
             // text and "x" starts with no digit, so both become null versions.
             EXPECT_EQ(info.version, QVersionNumber(1, 2, 3));
             EXPECT_TRUE(info.models.first().version.isNull());
             EXPECT_TRUE(info.versions.item.isNull());
         }},
        {"an icon that is no base64", R"({"models": [{"icon": "%%not base64%%"}]})",
         [](const UpdateInfo& info) { EXPECT_TRUE(info.models.first().icon.isEmpty()); }},
        {"mark as text", R"({"models": [{"newVersion": "true"}]})",
         [](const UpdateInfo& info) { EXPECT_FALSE(info.models.first().newVersion); }},
        {"names absent, empty, not an object",
         R"({"models": [{"name": "a"}, {"name": "b", "names": {}}, {"name": "c", "names": []}]})",
         [](const UpdateInfo& info)
         {
             // Absence and emptiness are kept apart: no member leaves the optional unset, while {}
             // and even the wrongly typed [] give a map that is present and empty.
             EXPECT_FALSE(info.models.at(0).names);
             ASSERT_TRUE(info.models.at(1).names);
             EXPECT_TRUE(info.models.at(1).names->isEmpty());
             ASSERT_TRUE(info.models.at(2).names);
             EXPECT_TRUE(info.models.at(2).names->isEmpty());
         }},
        {"entries that are no objects and repeated files",
         R"({"items": [3, {"file": "a.zip"}, {"file": "a.zip", "name": "second"}]})",
         [](const UpdateInfo& info)
         {
             // The bare 3 still takes a place in the list, and the two entries for a.zip are not
             // merged, so the one named "second" sits at index 2.
             ASSERT_EQ(info.items.size(), 3);
             EXPECT_EQ(info.items.at(2).name, QStringLiteral("second"));
         }},
        {"files that would leave their folder are left out",
         R"({"models": [{"file": "../../etc/passwd"}, {"file": "/etc/passwd"}, {"file": "a\\b.zip"},
                        {"file": "c:x.zip"}, {"file": "ok.zip"}]})",
         [](const UpdateInfo& info)
         {
             // Five entries go in and one comes out. Steps to a parent, an absolute path, a
             // backslash and a drive-like prefix each drop the whole entry, not just its file
             // field.
             ASSERT_EQ(info.models.size(), 1);
             EXPECT_EQ(info.models.first().file, QStringLiteral("ok.zip"));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const UpdateInfo info = read(c.json);
        c.check(info);
        // What was read survives a write and a read, absent and empty maps alike.
        const UpdateInfo again = roundTrip(info);
        // Compares the written forms, so a value that was normalised on the first read must come
        // out unchanged from the second.
        EXPECT_EQ(again.toJson(), info.toJson());
        for (qsizetype i = 0; i < info.models.size(); ++i)
        {
            EXPECT_EQ(again.models.at(i).names.has_value(), info.models.at(i).names.has_value());
        }
    }
    // Broken text gives no record at all, unlike "{}" above, which gives a record with empty
    // lists.
    EXPECT_FALSE(readUpdateInfo("{\"models\": [", QString()));
}

TEST(CatalogueRecordsTest, TheCacheDocumentLeavesOutWhatEqualsTheDefault)
{
    // Even a default record writes these two members; empty lists leave no key behind.
    const QJsonObject empty = UpdateInfo().toJson().object();
    EXPECT_EQ(empty.keys(), (QStringList{QStringLiteral("version"), QStringLiteral("versions")}));
    EXPECT_EQ(empty.value(QLatin1String("version")).toString(), QString());
    const QJsonObject versions = empty.value(QLatin1String("versions")).toObject();
    // Null versions are written as empty texts instead of being left out, so the object has its
    // six keys in any case.
    EXPECT_EQ(versions.size(), 6);
    for (const QString& key : versions.keys())
    {
        EXPECT_EQ(versions.value(key).toString(), QString()) << key.toStdString();
    }

    // The input holds values that reading drops or changes: a day that does not exist, an icon and
    // a mark on a script, and a version with a suffix.
    UpdateInfo info = read(R"({"plugins": {"linux": [{"name": "A", "date": "20240230"}]},
                               "scripts": [{"name": "S", "icon": "x", "newVersion": true}],
                               "models": [{"name": "M", "version": "1.2.3-beta"}]})");
    const QJsonObject root = info.toJson().object();
    // Plug-ins are written as a plain list; a false mark, absent maps and an invalid date as nothing.
    const QJsonObject plugin = root.value(QLatin1String("plugins")).toArray().first().toObject();
    // A missing key and an empty text both pass here, since toString() of an undefined value is
    // empty.
    EXPECT_EQ(plugin.value(QLatin1String("date")).toString(), QString());
    EXPECT_FALSE(plugin.contains(QLatin1String("newVersion")));
    // The plug-in came without descriptions, but its map is not optional and is written as an
    // empty object.
    EXPECT_TRUE(plugin.value(QLatin1String("descriptions")).isObject());
    const QJsonObject model = root.value(QLatin1String("models")).toArray().first().toObject();
    // The suffix was lost on reading, so the cache holds the shortened version and not the text of
    // the source.
    EXPECT_EQ(model.value(QLatin1String("version")).toString(), QStringLiteral("1.2.3"));
    EXPECT_FALSE(model.contains(QLatin1String("names")));
    EXPECT_FALSE(model.contains(QLatin1String("description")));
    const QJsonObject script = root.value(QLatin1String("scripts")).toArray().first().toObject();
    // The input gave this script both members. Reading ignores them for scripts, so there is
    // nothing to write.
    EXPECT_FALSE(script.contains(QLatin1String("icon")));
    EXPECT_FALSE(script.contains(QLatin1String("newVersion")));
    EXPECT_FALSE(root.contains(QLatin1String("items")));
    // This is why roundTrip passes the address along itself.
    EXPECT_FALSE(root.contains(QLatin1String("baseUrl")));
}

// The manager writes its cache at exit: into a home of the test's own.
class DownloadManagerTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the folder exists although it is declared
    // further down. The body in turn runs before the test creates its manager.
    DownloadManagerTest() { vevo::testsupport::pointHomeAt(home.path()); }

    // Deleted with the fixture, which outlives the managers local to a test body, so the folder is
    // still there when they are destroyed.
    QTemporaryDir home;
};

// Pins names and order of the manager's signals by comparing the whole list, so adding, renaming
// or moving one fails here.
TEST_F(DownloadManagerTest, SignalsInTheirOrder)
{
    const QMetaObject& meta = DownloadManager::staticMetaObject;
    QStringList signalNames;
    // Starting at the offset skips the methods inherited from the base classes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
        {
            signalNames.append(QString::fromLatin1(meta.method(i).name()));
        }
    }
    const QStringList kinds = {QStringLiteral("model"),      QStringLiteral("item"),
                               QStringLiteral("background"), QStringLiteral("effect"),
                               QStringLiteral("plugin"),     QStringLiteral("script")};
    QStringList expected{QStringLiteral("updateInfoChanged")};
    for (const QString& kind : kinds)
    {
        expected.append(kind + QStringLiteral("InfoDownloaded"));
    }
    // The first five kinds also have a signal for the finished file; scripts, the sixth, have just
    // the one for their information.
    for (const QString& kind : kinds.mid(0, 5))
    {
        expected.append(kind + QStringLiteral("Downloaded"));
    }
    // The failure of an address asked for, so that a library waiting on it moves on.
    expected.append(QStringLiteral("downloadFailed"));
    EXPECT_EQ(signalNames, expected);
}

TEST_F(DownloadManagerTest, OnlyTheContentCataloguesTheDocumentCarriesAreAnnounced)
{
    DownloadManager manager(nullptr, nullptr);
    QSignalSpy models(&manager, &DownloadManager::modelInfoDownloaded);
    QSignalSpy items(&manager, &DownloadManager::itemInfoDownloaded);
    QSignalSpy plugins(&manager, &DownloadManager::pluginInfoDownloaded);
    // Presence of the key decides, not its content: the lists for items and plug-ins are empty and
    // are announced once each, while models have no key and stay silent.
    ASSERT_TRUE(manager.setUpdateInfoJson(R"({"items": [], "plugins": []})"));
    EXPECT_EQ(models.count(), 0);
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(plugins.count(), 1);
    EXPECT_FALSE(manager.setUpdateInfoJson("{"));
}

TEST_F(DownloadManagerTest, TheCatalogueHandedOutIsACopy)
{
    DownloadManager manager(nullptr, nullptr);
    // An empty address set beforehand gives the last check a known value to compare with.
    manager.setBaseUrl(QString());
    ASSERT_TRUE(manager.setUpdateInfoJson(goodCatalogue));
    // The copy is changed in a list and in a plain field; asking the manager again must show
    // neither change.
    auto copy = manager.updateInfo();
    copy->models.clear();
    copy->baseUrl = QStringLiteral("elsewhere");
    EXPECT_EQ(manager.updateInfo()->models.size(), 1);
    EXPECT_TRUE(manager.updateInfo()->baseUrl.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
