#include "online/download_manager.hpp"
#include "online/update_info.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// A PNG signature as base64: enough to be a decodable icon.
constexpr const char* icon = "iVBORw0KGgo=";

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
  "effects": [{"name": "Snow", "file": "snow.zip", "date": "20230202", "names": {"fr": "Neige"}}]
})";

TEST(CatalogueReaderTest, AGoodCatalogueGivesEveryEntryWithItsFields)
{
    QStringList warnings;
    const auto info = readUpdateInfo(goodCatalogue, QStringLiteral("file:///cat"), &warnings);
    ASSERT_TRUE(info);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(info->baseUrl, QStringLiteral("file:///cat"));

    ASSERT_EQ(info->models.size(), 1);
    const ModelUpdateInfo& m = info->models.first();
    EXPECT_EQ(m.name, QStringLiteral("Hana"));
    EXPECT_EQ(m.file, QStringLiteral("hana.zip"));
    EXPECT_EQ(m.icon, QLatin1String(icon));
    EXPECT_EQ(m.date, QDate(2024, 1, 31));
    EXPECT_EQ(m.version, QStringLiteral("1.2"));
    EXPECT_TRUE(m.newVersion);
    EXPECT_TRUE(m.description.isEmpty());
    ASSERT_TRUE(m.names);
    EXPECT_EQ(m.names->value(QStringLiteral("ja")), QStringLiteral("ハナ"));
    ASSERT_TRUE(m.descriptions);
    EXPECT_EQ(m.descriptions->value(QStringLiteral("en")), QStringLiteral("A girl"));

    ASSERT_EQ(info->items.size(), 2);
    EXPECT_EQ(info->items.at(0).type, QStringLiteral("still"));
    EXPECT_FALSE(info->items.at(0).names);
    EXPECT_FALSE(info->items.at(0).newVersion);
    // A name that is not text reads as empty.
    EXPECT_EQ(info->items.at(1).names->value(QStringLiteral("de")), QString());
    EXPECT_TRUE(info->items.at(1).names->contains(QStringLiteral("de")));

    ASSERT_EQ(info->backgrounds.size(), 1);
    EXPECT_EQ(info->backgrounds.first().type, QStringLiteral("video"));
    ASSERT_EQ(info->effects.size(), 1);
    EXPECT_EQ(info->effects.first().names->value(QStringLiteral("fr")), QStringLiteral("Neige"));
}

TEST(CatalogueReaderTest, HostileInputIsWarnedAboutAndNeverTakenOver)
{
    struct Case
    {
        const char* label;
        QByteArray json;
        bool catalogue;   // a catalogue comes back at all
        qsizetype models; // entries kept
        QString warning;  // part of the expected warning
    };
    const Case cases[] = {
        {"broken JSON", R"({"models": [)", false, 0, QStringLiteral("not valid JSON")},
        {"empty document", "", false, 0, QStringLiteral("not valid JSON")},
        {"a list, not an object", "[]", false, 0, QStringLiteral("not a JSON object")},
        {"models not a list", R"({"models": {"name": "x"}})", true, 0, QStringLiteral("not a list")},
        {"entry not an object", R"({"models": [3]})", true, 0, QStringLiteral("not an object")},
        {"empty file field", R"({"models": [{"name": "A", "file": ""}]})", true, 0,
         QStringLiteral("without name or file")},
        {"file leaves the catalogue", R"({"models": [{"name": "A", "file": "../../etc/passwd"}]})", true, 0,
         QStringLiteral("file name")},
        {"absolute file", R"({"models": [{"name": "A", "file": "/etc/passwd"}]})", true, 0,
         QStringLiteral("file name")},
        {"invalid date", R"({"models": [{"name": "A", "file": "a.zip", "date": "20241399"}]})", true, 1,
         QStringLiteral("invalid date")},
        {"icon not base64", R"({"models": [{"name": "A", "file": "a.zip", "icon": "%%%not base64%%%"}]})",
         true, 1, QStringLiteral("not base64")},
        {"wrong types",
         R"({"models": [{"name": "A", "file": "a.zip", "date": 5, "newVersion": "yes", "names": []}]})", true,
         1, QString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        QStringList warnings;
        const auto info = readUpdateInfo(c.json, QString(), &warnings);
        ASSERT_EQ(info.has_value(), c.catalogue);
        if (info)
        {
            ASSERT_EQ(info->models.size(), c.models);
            for (const ModelUpdateInfo& m : info->models)
            {
                EXPECT_TRUE(m.icon.isEmpty());
                EXPECT_FALSE(m.date.isValid());
                EXPECT_FALSE(m.newVersion);
                EXPECT_FALSE(m.names);
            }
        }
        if (!c.warning.isEmpty())
        {
            ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(warnings.first().contains(c.warning)) << warnings.first().toStdString();
        }
    }
}

class DownloadManagerTest : public ::testing::Test
{
protected:
    void writeCatalogue(const QByteArray& json)
    {
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("version.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    QTemporaryDir m_dir;
    DownloadManager m_manager{nullptr, nullptr};
};

TEST_F(DownloadManagerTest, TheCatalogueIsReadFromAFolderOrAFileAddress)
{
    writeCatalogue(goodCatalogue);
    const QString addresses[] = {m_dir.path(), QUrl::fromLocalFile(m_dir.path()).toString()};
    for (const QString& address : addresses)
    {
        SCOPED_TRACE(address.toStdString());
        DownloadManager manager(nullptr, nullptr);
        EXPECT_FALSE(manager.updateInfo());
        manager.setBaseUrl(address);
        QSignalSpy changed(&manager, &DownloadManager::updateInfoChanged);
        QSignalSpy models(&manager, &DownloadManager::modelInfoDownloaded);
        QSignalSpy items(&manager, &DownloadManager::itemInfoDownloaded);
        QSignalSpy backgrounds(&manager, &DownloadManager::backgroundInfoDownloaded);
        QSignalSpy effects(&manager, &DownloadManager::effectInfoDownloaded);
        manager.downloadInfoJson();
        ASSERT_TRUE(manager.updateInfo());
        EXPECT_EQ(manager.updateInfo()->baseUrl, address);
        EXPECT_EQ(manager.updateInfo()->models.size(), 1);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(models.count(), 1);
        EXPECT_EQ(items.count(), 1);
        EXPECT_EQ(backgrounds.count(), 1);
        EXPECT_EQ(effects.count(), 1);
    }
}

TEST_F(DownloadManagerTest, OnlyTheContentCataloguesTheDocumentCarriesAreAnnounced)
{
    QSignalSpy models(&m_manager, &DownloadManager::modelInfoDownloaded);
    QSignalSpy items(&m_manager, &DownloadManager::itemInfoDownloaded);
    ASSERT_TRUE(m_manager.setUpdateInfoJson(R"({"items": []})"));
    EXPECT_EQ(models.count(), 0);
    EXPECT_EQ(items.count(), 1);
}

TEST_F(DownloadManagerTest, AnUnreadableCatalogueKeepsTheOneHeldAndSaysNothing)
{
    ASSERT_TRUE(m_manager.setUpdateInfoJson(goodCatalogue));
    QSignalSpy changed(&m_manager, &DownloadManager::updateInfoChanged);

    struct Case
    {
        const char* label;
        QString address;
        QByteArray file; // written as version.json when not null
    };
    const Case cases[] = {
        {"no address", QString(), {}},
        {"a network address", QStringLiteral("https://example.invalid/cat"), {}},
        {"no version.json", m_dir.path(), {}},
        {"broken version.json", m_dir.path(), QByteArray("{\"models\": [")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        if (!c.file.isNull())
        {
            writeCatalogue(c.file);
        }
        m_manager.setBaseUrl(c.address);
        m_manager.downloadInfoJson();
        ASSERT_TRUE(m_manager.updateInfo());
        EXPECT_EQ(m_manager.updateInfo()->models.size(), 1);
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(DownloadManagerTest, TheCatalogueHandedOutIsACopy)
{
    ASSERT_TRUE(m_manager.setUpdateInfoJson(goodCatalogue));
    auto copy = m_manager.updateInfo();
    copy->models.clear();
    copy->baseUrl = QStringLiteral("elsewhere");
    EXPECT_EQ(m_manager.updateInfo()->models.size(), 1);
    EXPECT_TRUE(m_manager.updateInfo()->baseUrl.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
