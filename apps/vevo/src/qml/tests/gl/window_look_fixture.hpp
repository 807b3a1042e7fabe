#pragma once
// The signed-in program's first window in a test process, as the window look tests open it: the
// sign-in answered, the main window shown in the language a case asks for (English unless it asks
// for another), active, with the first start's tips put away unless a case keeps them. A case
// opens tool windows as a person does (the main window's buttons and the extra menu's entries,
// clicked) and reads where they lie.
#include "core/main_windows.hpp"
#include "core/translator.hpp"
#include "online/account_manager.hpp"
#include "program_window_fixture.hpp"
#include "qml/common/vevo_gui.hpp"
#include "settings/settings.hpp"

#include <vevo/testsupport/x_clients.hpp>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>

namespace Tavrin::Selvo::Vevo::Testing
{

// The last visible item of that name drawn in `shown`, or null.
inline QQuickItem* shownItemNamed(QQuickWindow* shown, const QString& name)
{
    QQuickItem* found = nullptr;
    for (QQuickItem* item : itemsOf(shown))
    {
        if (item->isVisible() && item->objectName() == name)
            found = item;
    }
    return found;
}

// The button of the question's footer that reads `text`, or null.
inline QQuickItem* questionButton(const QObject* question, const QString& text)
{
    auto* footer = question->property("footer").value<QQuickItem*>();
    if (!footer)
        return nullptr;
    for (auto* item : footer->findChildren<QQuickItem*>())
    {
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

using vevo::testsupport::stackedAbove;
using vevo::testsupport::stacking;
using vevo::testsupport::xdotool;

// A left click where a person's pointer goes, at a point of the screen.
inline bool clickAt(const QPoint& at)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// The pointer brought to a point of the screen, as a person's hand moves it.
inline bool pointAt(const QPoint& at)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

inline QPoint middleOnScreen(const QQuickItem* item)
{
    return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Whether what the screen shows where `shown` lies is what `shown` draws (nine in ten of its pixels
// alike): no other window covers it.
inline bool drawnOnTheScreen(QQuickWindow* shown)
{
    const QImage own = shown->grabWindow().convertToFormat(QImage::Format_RGB32);
    const QRect place = shown->geometry();
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    if (own.isNull() || screen.size() != place.size())
        return false;
    const QImage scaled = own.scaled(place.size());
    qint64 alike = 0;
    for (int y = 0; y < place.height(); ++y)
    {
        for (int x = 0; x < place.width(); ++x)
        {
            const QRgb a = scaled.pixel(x, y);
            const QRgb b = screen.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) <
                24)
                ++alike;
        }
    }
    return alike * 10 >= qint64(place.width()) * place.height() * 9;
}

// The main window's buttons and the extra menu's entries that open tool windows.
inline const QStringList toolButtons = {
    QStringLiteral("modelListButton"),     QStringLiteral("backgroundButton"),
    QStringLiteral("effectButton"),        QStringLiteral("collaborationButton"),
    QStringLiteral("itemListButton"),      QStringLiteral("sceneObjectButton"),
    QStringLiteral("motionButton"),        QStringLiteral("parameterButton"),
    QStringLiteral("sceneSettingsButton"),
};
inline const QStringList toolEntries = {
    QStringLiteral("accountEntry"), QStringLiteral("optionEntry"), QStringLiteral("motionRecorderEntry"),
    QStringLiteral("pluginEntry"),  QStringLiteral("scriptEntry"), QStringLiteral("editorLinkEntry"),
};

class WindowLookTest : public Vevo::Testing::ProgramWindowTest
{
protected:
    // language: the index of the language the windows show.
    explicit WindowLookTest(int language = 1) : ProgramWindowTest(false), language(language) {}

    void SetUp() override
    {
        // The texts a person reads in a language other than the source's, which run longer than
        // the Japanese ones: English unless a case asks for another.
        followLanguage(translator, *hub->settings(), engine);
        hub->settings()->setLanguageIndex(language);
        window = signInToTheFirstWindow();
        ASSERT_NE(window, nullptr);
        contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
        ASSERT_NE(contents, nullptr);
        if (!keepTips)
            window->findChild<QQuickItem*>(QStringLiteral("tipsOverlay"))->setVisible(false);
        // A case clicks the menu buttons first: once the window has the focus and is on the
        // screen, and its button columns have been laid out in frames it drew (a column places its
        // buttons only as the window polishes a frame; a slow build draws its first late, and a
        // click before it lands where no button is yet).
        ASSERT_TRUE(activated(window));
        for (const char* name : {"trackingButton", "extraMenuButton"})
        {
            QQuickItem* button = findItem(window->contentItem(), QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            ASSERT_TRUE(vevo::testsupport::waitUntilStill(button)) << name;
        }
        // The right-hand column slides in from the window's edge as the window first shows, on a
        // loaded machine long after the other columns stand: a click meanwhile lands where its
        // button has already left. Once in, it stands 10 px from the right edge of its parent.
        QQuickItem* quickMenu = findItem(window->contentItem(), QStringLiteral("quickMenu"));
        ASSERT_NE(quickMenu, nullptr);
        const auto standsIn = [quickMenu]
        { return qAbs(quickMenu->x() - (quickMenu->parentItem()->width() - quickMenu->width() - 10)) < 0.5; };
        ASSERT_TRUE(QTest::qWaitFor(standsIn, vevo::testsupport::windowPatienceMs))
            << "the right-hand column stands at " << quickMenu->x() << " in "
            << quickMenu->parentItem()->width();
    }

    // The tool window the click on the main window's item `name` opened (shown, drawn).
    QQuickWindow* openFromButton(const QString& name)
    {
        QQuickItem* button = findItem(window->contentItem(), name);
        if (!button || !button->isEnabled())
            return nullptr;
        const QList<QQuickWindow*> before = shownWindows();
        (void)activated(window);
        waitForNoPopup();
        clickSettled(window, button);
        return newWindow(before);
    }

    // The tool window the extra menu's entry `name` opened.
    QQuickWindow* openFromExtraMenu(const QString& name)
    {
        const QList<QQuickWindow*> before = shownWindows();
        return chooseFromExtraMenu(name) ? newWindow(before) : nullptr;
    }

    // Opens every tool window as a person does, from its button and then from its extra menu
    // entry, hands each to `look` with its name, and closes it again: the faults `look` found,
    // and one for each window that did not open.
    QStringList faultsOfEveryToolWindow(const std::function<QStringList(QQuickWindow*, const QString&)>& look)
    {
        QStringList faults;
        const auto visit = [&](QQuickWindow* shown, const QString& name)
        {
            if (!shown)
            {
                faults << QStringLiteral("%1 opened no window").arg(name);
                return;
            }
            faults << look(shown, name);
            shown->close();
            (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
        };
        for (const QString& name : toolButtons)
            visit(openFromButton(name), name);
        for (const QString& name : toolEntries)
            visit(openFromExtraMenu(name), name);
        return faults;
    }

    // Clicks the extra menu's entry `name`; false when the menu does not show it.
    bool chooseFromExtraMenu(const QString& name)
    {
        QQuickItem* menuButton = findItem(window->contentItem(), QStringLiteral("extraMenuButton"));
        if (!menuButton)
            return false;
        // The keys in the main window first: a menu open meanwhile would close as they come.
        (void)activated(window);
        waitForNoPopup();
        click(window, menuButton);
        // The menu shows in a window of its own, which takes a moment to come.
        QQuickItem* entry = nullptr;
        if (!QTest::qWaitFor(
                [&]
                {
                    entry = findShownItem(window, name);
                    return entry && entry->isVisible() && entry->width() > 0 && entry->window()->isExposed();
                },
                vevo::testsupport::windowPatienceMs))
            return false;
        clickSettled(window, entry);
        waitForNoPopup();
        return true;
    }

    // Until a menu of the main window has gone, a press outside it only closes it.
    void waitForNoPopup() const
    {
        (void)QTest::qWaitFor(
            [&]
            {
                const QList<QObject*> objects = window->findChildren<QObject*>();
                return std::none_of(objects.cbegin(), objects.cend(),
                                    [](QObject* object) {
                                        return object->inherits("QQuickPopup") &&
                                               object->property("visible").toBool();
                                    });
            },
            5000);
    }

    QList<QQuickWindow*> shownWindows() const
    {
        QList<QQuickWindow*> shown;
        for (QQuickWindow* child : window->findChildren<QQuickWindow*>())
        {
            if (child->isVisible() && !isPopupWindow(child))
                shown.append(child);
        }
        return shown;
    }

    // A window shown since `before`, once it is drawn; null when none came within the window
    // patience (a sanitizer build on a loaded machine may take many seconds to open one).
    QQuickWindow* newWindow(const QList<QQuickWindow*>& before) const
    {
        QQuickWindow* opened = nullptr;
        (void)QTest::qWaitFor(
            [&]
            {
                for (QQuickWindow* child : shownWindows())
                {
                    if (!before.contains(child) && child->isExposed())
                        opened = child;
                }
                return opened != nullptr;
            },
            vevo::testsupport::windowPatienceMs);
        return opened;
    }

    // The main window's button columns (its main menu and its quick menu) on the screen, while
    // they show: a click there belongs to their buttons.
    QList<QRect> buttonColumns() const
    {
        QList<QRect> columns;
        for (const char* name : {"mainMenu", "quickMenu"})
        {
            const QQuickItem* column = findItem(window->contentItem(), QString::fromLatin1(name));
            if (column && column->isVisible())
                columns << QRectF(column->mapToGlobal(QPointF(0, 0)), column->size()).toAlignedRect();
        }
        return columns;
    }

    // What is wrong with where the tool window `shown` lies, once it has had a moment to settle
    // (a window manager frames and moves it): its frame not wholly in the screen's available area,
    // or over a button column of the main window.
    QStringList placementFaultsOf(QQuickWindow* shown, const QString& name) const
    {
        const auto text = [](const QRect& rect) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(rect.x())
                .arg(rect.y())
                .arg(rect.width())
                .arg(rect.height());
        };
        QStringList faults;
        (void)QTest::qWaitFor(
            [&]
            {
                faults.clear();
                const QRect frame = shown->frameGeometry();
                const QRect area = shown->screen()->availableGeometry();
                if (!area.contains(frame))
                    faults << QStringLiteral("%1 (%2): %3 is not wholly on the screen's %4")
                                  .arg(name, shown->title(), text(frame), text(area));
                for (const QRect& column : buttonColumns())
                {
                    if (frame.intersects(column))
                        faults << QStringLiteral("%1 (%2): %3 lies over the main window's buttons at %4")
                                      .arg(name, shown->title(), text(frame), text(column));
                }
                return faults.isEmpty();
            },
            5000);
        return faults;
    }

    const int language;
    // Whether the first window keeps the tips the first start shows over it.
    bool keepTips = false;
    Translator translator;
    QQuickWindow* window = nullptr;
    QQuickItem* contents = nullptr;
};

} // namespace Tavrin::Selvo::Vevo::Testing
