/*
 * Tests the small services the application core offers: the clipboard document, the application
 * font, the table of pictures served to QML, the item that fills its parent, and the path and
 * item-type helpers. Each test builds its own service object or calls free functions, so the tests
 * share no state except the application font, which is put back. The picture provider gets the
 * closest look, since pictures can vanish with their owner and are requested from another thread
 * while the table changes.
 */
#include "core/clipboard.hpp"
#include "core/font_manager.hpp"
#include "core/image_provider.hpp"
#include "core/parent_filler.hpp"
#include "core/qml_functions.hpp"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Tavrin::Selvo::Vevo
{
namespace
{

TEST(Clipboard, StoresADocumentAndSignalsOnlyAChange)
{
    Clipboard clipboard;
    QSignalSpy spy(&clipboard, &Clipboard::vevoJsonChanged);
    EXPECT_TRUE(clipboard.vevoJson().isEmpty());
    clipboard.setVevoJson("{\"a\":1}");
    // Setting the same bytes again must stay silent, so the count below is 1 and not 2.
    clipboard.setVevoJson("{\"a\":1}");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(clipboard.vevoJson(), QByteArray("{\"a\":1}"));
    // Emptying the clipboard counts as a change too.
    clipboard.setVevoJson({});
    EXPECT_EQ(spy.count(), 2);
}

TEST(FontManager, CarriesItsTwoFontFilesAndMakesItsFamilyTheApplicationFont)
{
    // The application font is global, and FontManager replaces it; it is saved here and restored
    // at the end so that later tests start from the same font.
    const QFont before = QGuiApplication::font();
    {
        FontManager fonts;
        EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Noto Sans JP"));
        EXPECT_EQ(fonts.font().family(), QStringLiteral("Noto Sans JP"));
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(FontManager::regularFontFile)));
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(FontManager::boldFontFile)));
        // The resources are real fonts the database accepts.
        EXPECT_GE(QFontDatabase::addApplicationFont(QString::fromLatin1(FontManager::boldFontFile)), 0);
        // Setting a family goes straight through to the application, even when no installed font
        // has that name.
        fonts.setFont(QStringLiteral("Some Other Family"));
        EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Some Other Family"));
    }
    QGuiApplication::setFont(before);
}

// Supplies a provider and a plain red picture of 40x20. The sides differ, so a result with width
// and height mixed up shows in its size.
class ImageProviderTest : public ::testing::Test
{
protected:
    ImageProviderTest()
    {
        picture = QImage(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
    }
    // Passes null for the original size, which the provider must accept.
    QImage request(const QString& id, QSize size) { return provider.requestImage(id, nullptr, size); }

    ImageProvider provider;
    QImage picture;
};

TEST_F(ImageProviderTest, RequestedSizesScaleEachSideOrKeepItsOwn)
{
    provider.addImage(QStringLiteral("model10001"), picture, nullptr);
    struct Case
    {
        QSize requested;
        QSize expected;
    };
    // A side of zero or less keeps the picture's own length, and each side is treated alone,
    // without regard to the aspect ratio: {100, 0} gives 100x20, and {10, 30} squeezes the width
    // while stretching the height.
    for (const Case& c : {Case{{0, 0}, {40, 20}}, Case{{100, 0}, {100, 20}}, Case{{0, 5}, {40, 5}},
                          Case{{-1, -1}, {40, 20}}, Case{{10, 30}, {10, 30}}})
    {
        EXPECT_EQ(request(QStringLiteral("model10001"), c.requested).size(), c.expected)
            << c.requested.width() << "x" << c.requested.height();
    }
    // With nothing to scale, the picture comes back pixel for pixel.
    EXPECT_EQ(request(QStringLiteral("model10001"), {0, 0}), picture);
}

TEST_F(ImageProviderTest, UnknownRemovedAndOrphanedIdsGiveANullImage)
{
    EXPECT_TRUE(request(QStringLiteral("nothing"), {0, 0}).isNull());
    // Removing an id that was never added must do no harm.
    provider.removeImage(QStringLiteral("nothing"));

    provider.addImage(QStringLiteral("screenshot/1/2"), picture, nullptr);
    provider.removeImage(QStringLiteral("screenshot/1/2"));
    EXPECT_TRUE(request(QStringLiteral("screenshot/1/2"), {0, 0}).isNull());

    auto owner = std::make_unique<QObject>();
    provider.addImage(QStringLiteral("api_plugin/icon/a"), picture, owner.get());
    QImage replaced(3, 3, QImage::Format_ARGB32);
    replaced.fill(Qt::blue);
    // Adding under an id already in use replaces the picture; the 3x3 size below tells the new one
    // from the old.
    provider.addImage(QStringLiteral("api_plugin/icon/a"), replaced, owner.get());
    EXPECT_EQ(request(QStringLiteral("api_plugin/icon/a"), {0, 0}).size(), QSize(3, 3));
    // A picture added with an owner leaves the table when that owner is destroyed, without a call
    // to removeImage().
    owner.reset();
    EXPECT_TRUE(request(QStringLiteral("api_plugin/icon/a"), {0, 0}).isNull());
}

// An Image with asynchronous set asks on the engine's loader thread while the GUI thread goes on
// adding and removing pictures.
TEST_F(ImageProviderTest, RequestsFromALoaderThreadMeetChangesOfTheTable)
{
    provider.addImage(QStringLiteral("model10001"), picture, nullptr);
    std::atomic<bool> done{false};
    // A plain int is enough: only the loader thread writes it, and it is read after join().
    int wrong = 0;
    std::thread loader(
        [&]
        {
            while (!done.load())
            {
                QSize size;
                // The out parameter reports the stored picture's size, 40x20, even though the
                // returned image is scaled to 10x10.
                const QImage got = provider.requestImage(QStringLiteral("model10001"), &size, {10, 10});
                if (got.size() != QSize(10, 10) || size != QSize(40, 20))
                    ++wrong;
                (void)provider.requestImage(QStringLiteral("screenshot/1/7"), nullptr, {});
            }
        });
    for (int i = 0; i < 20000; ++i)
    {
        // Additions run 32 ids ahead of removals: at i = 32, id 32 is added and id 0 removed. The
        // table thus keeps about 32 changing entries, and the loader's "screenshot/1/7" is
        // sometimes there and sometimes not.
        provider.addImage(QStringLiteral("screenshot/%1/7").arg(i % 64), picture, nullptr);
        provider.removeImage(QStringLiteral("screenshot/%1/7").arg((i + 32) % 64));
    }
    // Must come before join(), or the loader would never leave its loop.
    done = true;
    loader.join();
    EXPECT_EQ(wrong, 0);
}

TEST(ParentFiller, FollowsOnlyTheCurrentParentsSize)
{
    QQuickItem a;
    QQuickItem b;
    a.setSize({100, 50});
    b.setSize({30, 40});
    auto* item = new QQuickItem(&a);
    // The filler takes the parent's size at once, without waiting for the next change.
    auto* filler = new ParentFiller(item);
    EXPECT_EQ(filler->parent(), item);
    EXPECT_EQ(item->size(), QSizeF(100, 50));
    a.setWidth(120);
    EXPECT_EQ(item->size(), QSizeF(120, 50));

    item->setParentItem(&b);
    EXPECT_EQ(item->size(), QSizeF(30, 40));
    // The former parent must have no hold on the item any more.
    a.setSize({10, 10});
    EXPECT_EQ(item->size(), QSizeF(30, 40));
    b.setHeight(45);
    EXPECT_EQ(item->size(), QSizeF(30, 45));

    item->setParentItem(nullptr);
    // Without a parent the item keeps its last size, 30x45.
    b.setSize({1, 1});
    EXPECT_EQ(item->size(), QSizeF(30, 45));
    // The filler is the item's child and is deleted with it.
    delete item;
}

TEST(QmlFunctions, PathHelpers)
{
    // The folder counts as inside itself, a trailing slash makes no difference, letter case does,
    // and ".." is resolved first: "/a/b/../bc/x.json" is really "/a/bc/x.json", outside "/a/b".
    const struct
    {
        const char* folder;
        const char* file;
        bool inside;
    } placings[] = {
        {"/a/b", "/a/b/x.json", true},
        {"/a/b/", "/a/b/c/x.json", true},
        {"/a/b", "/a/b", true},
        {"/", "/x.json", true},
        {"/a/b", "/a/b/../bc/x.json", false},
        // A sibling whose name merely starts like the folder lies outside it.
        {"/a/b", "/a/bc/x.json", false},
        {"/data/selvo VEVO", "/data/selvo VEVO2/m.model3.json", false},
        {"/a/b", "/a/x.json", false},
        {"/a/B", "/a/b/x.json", false},
    };
    for (const auto& p : placings)
        EXPECT_EQ(Qml::isFileInDirectory(QString::fromUtf8(p.folder), QString::fromUtf8(p.file)), p.inside)
            << p.folder << " " << p.file;
    EXPECT_EQ(Qml::getRelativePath(QStringLiteral("/a/b"), QStringLiteral("/a/b/c/x.json")),
              QStringLiteral("c/x.json"));
    EXPECT_EQ(Qml::getRelativePath(QStringLiteral("/a/b"), QStringLiteral("/a/x.json")),
              QStringLiteral("../x.json"));
    EXPECT_TRUE(Qml::isRelativePath(QStringLiteral("c/x.json")));
    EXPECT_FALSE(Qml::isRelativePath(QStringLiteral("/c/x.json")));
    EXPECT_EQ(Qml::getAbsolutePathFromRelative(QStringLiteral("/a/b"), QStringLiteral("c/x.json")),
              QStringLiteral("/a/b/c/x.json"));
    // The running test program is a file certain to exist.
    EXPECT_TRUE(Qml::fileExists(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(Qml::fileExists(QStringLiteral("/no/such/file")));
}

TEST(QmlFunctions, ItemTypeTextsAreExactAndCaseSensitive)
{
    EXPECT_EQ(Qml::itemTypeString(ModelItem), QStringLiteral("Tavrin"));
    EXPECT_EQ(Qml::itemTypeString(StillImageItem), QStringLiteral("still"));
    EXPECT_EQ(Qml::itemTypeString(AnimatedImageItem), QStringLiteral("animated"));
    EXPECT_EQ(Qml::itemTypeString(OtherItem), QStringLiteral("Unknown"));
    // A number outside the named types gets the same text as OtherItem.
    EXPECT_EQ(Qml::itemTypeString(static_cast<ItemType>(7)), QStringLiteral("Unknown"));
    EXPECT_EQ(Qml::itemTypeEnum(QStringLiteral("Tavrin")), ModelItem);
    EXPECT_EQ(Qml::itemTypeEnum(QStringLiteral("tavrin")), OtherItem);
    EXPECT_EQ(Qml::itemTypeEnum(QStringLiteral("still")), StillImageItem);
    EXPECT_EQ(Qml::itemTypeEnum(QStringLiteral("Still")), OtherItem);
    EXPECT_EQ(Qml::itemTypeEnum(QStringLiteral("animated")), AnimatedImageItem);
    // A null string is not an error; it maps to OtherItem like other unknown texts.
    EXPECT_EQ(Qml::itemTypeEnum(QString()), OtherItem);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
