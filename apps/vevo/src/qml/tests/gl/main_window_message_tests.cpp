// The main window's message area: what the start found of settings.ini, a keychain gone, a save
// refused by a full disk before or after the first window came and a window place that could not
// be stored are told there, marked as failures in the error colour, and closed with its cross.
#include "core/translator.hpp"
#include "hub_fixture.hpp"
#include "main_window_fixture.hpp"
#include "qml/main/main_context.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/trigger.hpp"
#include "settings/settings.hpp"
#include "settings/settings_file_notices.hpp"
#include "settings/window_settings_file.hpp"

#include <framework/base/file_writing.hpp>
#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <cstdlib>
#include <functional>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

// What the start found of settings.ini before any window existed is told by the first window's
// message area, naming the copy the settings were kept in, and a later window does not tell it
// again: a file that cannot be read, kept aside, and the settings of a run that ended with an error.
namespace
{

struct KeptSettingsCase
{
    const char* kind;
    std::function<void()> prepare;
    const char* suffix;
    const char* reason; // why the file could not be read, as the file writers word it; none for a reset
};

class KeptSettingsWindowTest : public MainWindowTest, public ::testing::WithParamInterface<KeptSettingsCase>
{
};

} // namespace

TEST_P(KeptSettingsWindowTest, TheFirstWindowTellsItOnceNamingTheKeptCopy)
{
    GetParam().prepare();
    {
        vevo::testsupport::LogCapture log;
        hub->settings()->load();
    }
    auto* first = signInToTheFirstWindow();
    ASSERT_NE(first, nullptr);
    auto* text = first->findChild<QQuickItem*>(QStringLiteral("messageText"));
    auto* area = first->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(area, nullptr);
    const QString copy = Settings::path() + QLatin1String(GetParam().suffix);
    EXPECT_TRUE(text->property("text").toString().contains(QDir::toNativeSeparators(copy)))
        << text->property("text").toString().toStdString();
    if (*GetParam().reason)
        EXPECT_TRUE(text->property("text").toString().contains(
            Framework::translatedWriteError(QString::fromUtf8(GetParam().reason)), Qt::CaseInsensitive))
            << text->property("text").toString().toStdString();
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(QFileInfo::exists(copy) || QFileInfo(copy).isSymLink());

    // In a window made narrower than the message, as a window manager's resize makes it, the message
    // wraps inside the window instead of running past its left edge.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first, windowPatienceMs));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("windowsize"), QString::number(first->winId()),
                                 QStringLiteral("420"), QString::number(first->height())}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->width() == 420; }, windowPatienceMs))
        << first->width();
    const auto inside = [first, area, text]
    {
        const QRectF box = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        const QRectF words = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        return box.left() >= 0 && box.right() <= first->width() && box.contains(words) &&
               text->property("lineCount").toInt() > 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(inside, windowPatienceMs))
        << "message area at x " << area->mapToScene(QPointF(0, 0)).x() << ", " << area->width() << " wide";

    hub->addScene();
    auto* second = rootWindow(engine, windowName(*hub, 1));
    ASSERT_NE(second, nullptr);
    auto* secondText = second->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_NE(secondText, nullptr);
    EXPECT_TRUE(secondText->property("text").toString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , KeptSettingsWindowTest,
    ::testing::Values(KeptSettingsCase{"an unreadable file",
                                       []
                                       {
                                           QFile file(Settings::path());
                                           ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                                           file.write("\x7f"
                                                      "ELF\x02\x01 not a settings file\n[cut");
                                       },
                                       ".damaged", "the file is damaged"},
                      KeptSettingsCase{"a run that ended with an error",
                                       []
                                       {
                                           vevo::testsupport::LogCapture log;
                                           Settings::reset();
                                       },
                                       ".reset", ""},
                      KeptSettingsCase{"a link into a folder that is gone",
                                       []
                                       {
                                           QFile::remove(Settings::path());
                                           ASSERT_TRUE(QFile::link(Settings::path() +
                                                                       QStringLiteral("-gone/settings.ini"),
                                                                   Settings::path()));
                                       },
                                       ".damaged", "the file is a link to a place that does not exist"}),
    [](const ::testing::TestParamInfo<KeptSettingsCase>& info) {
        return info.index == 0 ? "Damaged" : info.index == 1 ? "Reset" : "LinkToNowhere";
    });

namespace
{

// Closes the window's message with a click on its cross, as a person closes it, and waits until
// the message area is gone.
void closeTheMessage(QQuickWindow* window, QQuickItem* area)
{
    auto* cross = window->findChild<QQuickItem*>(QStringLiteral("messageCloseArea"));
    ASSERT_NE(cross, nullptr);
    // The area shows in a window of its own.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cross->window(), windowPatienceMs));
    QTest::mouseClick(cross->window(), Qt::LeftButton, Qt::NoModifier, centreOf(cross));
    ASSERT_TRUE(QTest::qWaitFor([area] { return !area->isVisible(); }, windowPatienceMs));
}

} // namespace

// A keychain that goes away while the program runs (its session bus went) is told once in the
// window's message area, as a failure, and the run goes on.
TEST_F(MainWindowTest, AKeychainThatGoesAwayIsToldOnceInTheMessageArea)
{
    auto* first = signInToTheFirstWindow();
    ASSERT_NE(first, nullptr);
    auto* area = first->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* text = first->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_TRUE(area && text);
    const QString told = QCoreApplication::translate(
        "Tavrin::Selvo::Vevo::Qml::MainContext", "キーチェーンに接続できなくなりました。実行はそのまま続き、"
                                                 "サインイン情報は次回の起動まで保たれます");
    SettingsFileNotices& notices = *hub->settings()->notices();
    notices.post(SettingsFileNotices::Notice::KeychainUnreachable, QStringLiteral("session bus"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->property("text").toString() == told; }, windowPatienceMs))
        << text->property("text").toString().toStdString();
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->state(), QStringLiteral("failure"));

    // Told once: the same loss again (the bus gone a second time) says nothing more.
    ASSERT_NO_FATAL_FAILURE(closeTheMessage(first, area));
    notices.post(SettingsFileNotices::Notice::KeychainUnreachable, QStringLiteral("session bus"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(area->isVisible());
}

namespace
{

// Whether any pixel of the item's area on screen is near the colour failures are drawn in.
bool drawnInTheFailureColour(QQuickWindow& window, QQuickItem& item)
{
    const QImage picture = window.grabWindow();
    const QRectF area = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const qreal scale = picture.width() / qreal(window.width());
    const QRect pixels = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & picture.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - 0xff) + std::abs(c.green() - 0x6b) + std::abs(c.blue() - 0x6b) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

// A save of settings.ini that failed before any window existed (the disk full at the start) is told
// by the first window once it comes; once the user closes the message, a mark naming the file
// stays for as long as the saves fail, and goes when one succeeds.
TEST_F(MainWindowTest, ASaveThatFailedBeforeTheFirstWindowIsToldThenMarkedUntilASaveSucceeds)
{
    Settings& settings = *hub->settings();
    auto full = std::make_unique<vevo::testsupport::FileSizeLimit>(0);
    settings.setPort(4321);
    {
        vevo::testsupport::LogCapture log;
        ASSERT_FALSE(settings.save());
    }
    auto* first = signInToTheFirstWindow();
    ASSERT_NE(first, nullptr);
    auto* area = first->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* text = first->findChild<QQuickItem*>(QStringLiteral("messageText"));
    auto* mark = first->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsMark"));
    auto* markText = first->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsText"));
    ASSERT_TRUE(area && text && mark && markText);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->state(), QStringLiteral("failure"));
    EXPECT_FALSE(text->property("text").toString().isEmpty());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(markText->property("text").toString().contains(QDir::toNativeSeparators(Settings::path())))
        << markText->property("text").toString().toStdString();
    // And why, in the user's language.
    const QString why = Framework::translatedWriteError(settings.notices()->failingReason());
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(markText->property("text").toString().contains(why))
        << markText->property("text").toString().toStdString();

    // The message goes with its cross; the mark stays, drawn, while the saves fail.
    ASSERT_NO_FATAL_FAILURE(closeTheMessage(first, area));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnInTheFailureColour(*first, *mark); }, windowPatienceMs));
    full.reset();
    ASSERT_TRUE(settings.save());
    EXPECT_TRUE(QTest::qWaitFor([mark] { return !mark->isVisible(); }, windowPatienceMs));
    EXPECT_TRUE(QSettings(Settings::path(), QSettings::IniFormat).value(QStringLiteral("port")).toInt() ==
                4321);
}

namespace
{

// The windows' own settings file as the program keeps it, for the length of a test.
class WindowSettingsFileInUse
{
public:
    explicit WindowSettingsFileInUse(const QString& configFolder)
    {
        QSettings::setPath(windowSettingsFormat(), QSettings::UserScope, configFolder);
        useWindowSettingsFormat();
    }
    ~WindowSettingsFileInUse() { QSettings::setDefaultFormat(QSettings::NativeFormat); }
};

} // namespace

// A main window dragged to another place while the disk is full: its place cannot be stored, which
// the window tells as the other failed saves are told, and marks until a later move is stored.
TEST_F(MainWindowTest, AWindowMovedOnAFullDiskIsToldAndMarkedUntilItsPlaceIsStored)
{
    const WindowSettingsFileInUse windowSettings(environment.home.filePath(QStringLiteral("config")));
    const QString file = QSettings().fileName();
    ASSERT_TRUE(file.startsWith(environment.home.path())) << file.toStdString();
    auto* window = signInToTheFirstWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, windowPatienceMs));
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* text = window->findChild<QQuickItem*>(QStringLiteral("messageText"));
    auto* mark = window->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsMark"));
    auto* markText = window->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsText"));
    ASSERT_TRUE(area && text && mark && markText);
    const auto moveTo = [window](int x, int y)
    {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("windowmove"), QString::number(window->winId()),
                                  QString::number(x), QString::number(y)}) == 0 &&
               QTest::qWaitFor([=] { return window->x() == x && window->y() == y; }, windowPatienceMs);
    };
    ASSERT_FALSE(mark->isVisible());
    // What the sign-in changed in settings.ini is stored first: only the windows' file is at stake.
    ASSERT_TRUE(hub->settings()->save());
    {
        vevo::testsupport::FileSizeLimit full(0);
        vevo::testsupport::LogCapture log;
        ASSERT_TRUE(moveTo(140, 120));
        // settings.ini, which the full disk refuses as well, may come first.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return markText->property("text").toString().contains(QDir::toNativeSeparators(file)); },
            windowPatienceMs))
            << markText->property("text").toString().toStdString();
        EXPECT_TRUE(mark->isVisible());
        EXPECT_TRUE(area->isVisible());
        EXPECT_EQ(area->state(), QStringLiteral("failure"));
    }
    ASSERT_TRUE(hub->settings()->save());
    ASSERT_TRUE(moveTo(160, 130));
    EXPECT_TRUE(QTest::qWaitFor([mark] { return !mark->isVisible(); }, windowPatienceMs));
    const QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("mainWindow/x")).toInt(), 160);
    EXPECT_EQ(stored.value(QStringLiteral("mainWindow/y")).toInt(), 130);
}

// The message area marks each message as what it is: a picture saved gets the check mark, a
// settings file that the full disk refused gets the warning mark, and both the mark and the text
// are drawn in the error colour.
TEST_F(MainWindowShortcutTest, AFailureInTheMessageAreaShowsTheWarningMarkInTheErrorColour)
{
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* mark = window->findChild<QQuickItem*>(QStringLiteral("messageMark"));
    auto* text = window->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_TRUE(area && mark && text);
    // Whether the mark is drawn in that colour, once the area has slid in.
    const auto drawnMark = [&](const QColor& wanted)
    {
        return QTest::qWaitFor(
            [&]
            {
                QObject* shown = window->findChild<QObject*>(QStringLiteral("messageWindow"));
                if (!area->isVisible() || area->opacity() < 1 || !shown || shown->property("placeY") != 10)
                    return false;
                // At once: a short result goes 3 s after it came. The area is in a window of its own.
                const QImage picture = area->window()->grabWindow();
                const qreal ratio = area->window()->effectiveDevicePixelRatio();
                const QRectF box = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
                for (int y = int(box.top() * ratio); y < int(box.bottom() * ratio); ++y)
                    for (int x = int(box.left() * ratio); x < int(box.right() * ratio); ++x)
                    {
                        // The glyph's thin strokes are blended into the card: its hue tells.
                        const QColor c = picture.pixelColor(x, y);
                        const int hue = std::abs(c.hslHue() - wanted.hslHue());
                        if (c.hslHue() >= 0 && std::min(hue, 360 - hue) < 20 && c.hslSaturation() > 96 &&
                            c.lightness() > 90)
                            return true;
                    }
                return false;
            },
            windowPatienceMs);
    };
    const QColor success(QStringLiteral("#3ecf8e"));
    const QColor error(QStringLiteral("#ff6b6b"));

    hub->generalActions()->screenshot->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return context->userMessage() == QStringLiteral("画像が保存されました"); }, windowPatienceMs));
    EXPECT_EQ(mark->property("text").toString(), QStringLiteral("✔"));
    EXPECT_TRUE(drawnMark(success));
    // Closed with its cross, as a person does.
    ASSERT_NO_FATAL_FAILURE(closeTheMessage(window, area));

    // A name typed into the options window on a full disk: the settings file is refused.
    QQuickWindow* options = openOptionWindow();
    ASSERT_TRUE(options && QTest::qWaitForWindowExposed(options, windowPatienceMs));
    QQuickItem* field = findItem(options->contentItem(), QStringLiteral("userNameField"));
    ASSERT_NE(field, nullptr);
    {
        vevo::testsupport::FileSizeLimit full(64);
        ASSERT_TRUE(activated(options));
        clickSettled(options, field);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, windowPatienceMs));
        typeInto(options, "Kai");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return context->userMessage().startsWith(QStringLiteral("設定を保存できませんでした")); },
            windowPatienceMs))
            << context->userMessage().toStdString();
    }
    // The reason is in the language of the sentence around it.
    EXPECT_EQ(
        context->userMessage(),
        QStringLiteral("設定を保存できませんでした（ファイルがシステムで許される大きさを超えています）"));
    EXPECT_EQ(mark->property("text").toString(), QStringLiteral("⚠"));
    EXPECT_EQ(text->property("color").value<QColor>(), error);
    EXPECT_TRUE(drawnMark(error));

    // With room on the disk the name is stored; the next run of failures, in English, is told in
    // English words.
    typeInto(options, "o");
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return QSettings(Settings::path(), QSettings::IniFormat)
                       .value(QStringLiteral("defaultUserName")) == QStringLiteral("Kaio");
        },
        windowPatienceMs));
    Translator translator;
    translator.setLanguage(QStringLiteral("en"));
    {
        vevo::testsupport::FileSizeLimit full(64);
        typeInto(options, "n");
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                return context->userMessage() ==
                       QStringLiteral(
                           "The settings could not be saved (the file is larger than the system allows)");
            },
            windowPatienceMs))
            << context->userMessage().toStdString();
    }
}
