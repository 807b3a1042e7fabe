// The texts of the windows in every language offered: the menus, the effect picker and the tool
// windows, opened as a person opens them, show each text whole on each tab, in each combo box's
// items and each row of their lists, the cards of the catalogue of an online stand-in of the test's
// own among them; the effect picker names its effects in a language chosen after it opened; and a
// file dialog speaks the language chosen, title and buttons.
#include "window_look_fixture.hpp"

#include "scene/scene.hpp"
#include "standin_fixture.hpp"

#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QApplication>
#include <QFileDialog>
#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;

namespace
{

// A private sound server with a microphone named as the set-up's stand-in names its own, for the
// tracking menu's list; up before Qt Multimedia first lists the devices.
class LongNamedMicrophone : public ::testing::Environment
{
public:
    void SetUp() override
    {
        server = std::make_unique<vevo::testsupport::PulseAudioServer>();
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(server->pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                   QStringLiteral("sink_name=standin_feed")}));
        ASSERT_TRUE(server->pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                                   QStringLiteral("master=standin_feed.monitor"),
                                   QStringLiteral("source_name=standin"),
                                   QStringLiteral("source_properties=\"device.description='Stand-in "
                                                  "microphone (speaks a test sentence)'\"")}));
    }
    void TearDown() override { server.reset(); }

private:
    std::unique_ptr<vevo::testsupport::PulseAudioServer> server;
};
const auto* const soundEnvironment = ::testing::AddGlobalTestEnvironment(new LongNamedMicrophone);

// Whether `painted` (a text's drawn rectangle, in scene coordinates) runs past the edge of a
// clipping ancestor of `item` or of the window, on an axis along which no list or view between them
// scrolls: a part cut there can never be seen, while a part scrolled away can.
bool cutByEdge(const QQuickItem* item, const QRectF& painted, const QRectF& windowRect)
{
    bool scrollsAcross = false;
    bool scrollsDown = false;
    const auto outside = [&](const QRectF& box)
    {
        const QRectF edge = box.adjusted(-0.5, -0.5, 0.5, 0.5);
        return (!scrollsAcross && (painted.left() < edge.left() || painted.right() > edge.right())) ||
               (!scrollsDown && (painted.top() < edge.top() || painted.bottom() > edge.bottom()));
    };
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem())
    {
        if (at->inherits("QQuickFlickable"))
        {
            scrollsAcross = scrollsAcross || at->property("contentWidth").toReal() > at->width() + 0.5;
            scrollsDown = scrollsDown || at->property("contentHeight").toReal() > at->height() + 0.5;
        }
        if (at->clip() && outside(at->mapRectToScene(QRectF(0, 0, at->width(), at->height()))))
            return true;
    }
    return outside(windowRect);
}

// The part of `rect` (of `item`, in scene coordinates) that the clipping ancestors of `item` let
// show.
QRectF shownPart(const QQuickItem* item, QRectF rect)
{
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem())
    {
        if (at->clip())
            rect &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
    }
    return rect;
}

// Where a text item draws its letters, in scene coordinates: its painted size, placed by its
// padding and alignment.
QRectF drawnTextRect(const QQuickItem* text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal width = std::min(text->property("paintedWidth").toReal(), text->width() - left - right);
    const qreal height = std::min(text->property("paintedHeight").toReal(), text->height() - top - bottom);
    const int across = text->property("effectiveHorizontalAlignment").toInt();
    const int down = text->property("verticalAlignment").toInt();
    const qreal x = (across & Qt::AlignRight)     ? text->width() - right - width
                    : (across & Qt::AlignHCenter) ? left + (text->width() - left - right - width) / 2
                                                  : left;
    const qreal y = (down & Qt::AlignBottom)    ? text->height() - bottom - height
                    : (down & Qt::AlignVCenter) ? top + (text->height() - top - bottom - height) / 2
                                                : top;
    return text->mapRectToScene(QRectF(x, y, std::max<qreal>(width, 0), std::max<qreal>(height, 0)));
}

// The pop-up an item is drawn in, or null for the window's own content: what lies in one never
// covers what lies in the other for good.
const QQuickItem* layerOf(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
    {
        if (at->inherits("QQuickPopupItem"))
            return at;
    }
    return nullptr;
}

bool isInside(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
    {
        if (at == ancestor)
            return true;
    }
    return false;
}

// The labels of `items` that a control draws over: the ring or box of a choice, the handle of a
// slider or a tab bar, lying over the drawn letters of a text that is not part of it.
QStringList coveredTextsOf(const QString& where, const QList<QQuickItem*>& items)
{
    const auto shows = [](const QQuickItem* item)
    { return item && item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0; };
    QList<std::pair<QQuickItem*, QString>> covers;
    for (QQuickItem* item : items)
    {
        if (!shows(item))
            continue;
        if (item->inherits("QQuickTabBar"))
            covers.append({item, QStringLiteral("a tab bar")});
        else if (auto* indicator = item->inherits("QQuickAbstractButton")
                                       ? item->property("indicator").value<QQuickItem*>()
                                       : nullptr;
                 shows(indicator))
            covers.append({indicator,
                           QStringLiteral("the indicator of \"%1\"").arg(item->property("text").toString())});
        else if (auto* handle =
                     item->inherits("QQuickSlider") ? item->property("handle").value<QQuickItem*>() : nullptr;
                 shows(handle))
            covers.append({handle, QStringLiteral("a slider's handle")});
    }
    QStringList faults;
    for (QQuickItem* text : items)
    {
        if (!text->inherits("QQuickText") || !shows(text) || text->property("text").toString().isEmpty())
            continue;
        const QRectF letters = shownPart(text, drawnTextRect(text)).adjusted(1, 1, -1, -1);
        if (letters.isEmpty())
            continue;
        for (const auto& [cover, what] : covers)
        {
            if (isInside(text, cover) || isInside(cover, text) || layerOf(text) != layerOf(cover))
                continue;
            const QRectF box =
                shownPart(cover, cover->mapRectToScene(QRectF(0, 0, cover->width(), cover->height())));
            if (box.intersects(letters))
                faults << QStringLiteral("%1: \"%2\" lies under %3 (%4,%5 %6x%7 over %8,%9 %10x%11)")
                              .arg(where, text->property("text").toString(), what)
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height())
                              .arg(letters.x())
                              .arg(letters.y())
                              .arg(letters.width())
                              .arg(letters.height());
        }
    }
    return faults;
}

// What of `items` that shows now is cut: a text elided or squeezed, running past its own box or
// past an edge it cannot be scrolled from behind, a field whose text runs past its edges, and a
// label that a control's ring, handle or tab bar covers.
QStringList cutTextsOf(const QString& where, QQuickWindow* shown, const QList<QQuickItem*>& items)
{
    QStringList faults;
    for (QQuickItem* item : items)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        // The edges of the window it is drawn in: a menu's own, for an item of a menu.
        const QQuickWindow* in = item->window() ? item->window() : shown;
        const QRectF windowRect(0, 0, in->width(), in->height());
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            continue;
        qreal width = 0;
        qreal height = 0;
        qreal room = item->width();
        if (item->inherits("QQuickText"))
        {
            width = item->property("paintedWidth").toReal();
            height = item->property("paintedHeight").toReal();
            if (item->property("truncated").toBool())
                room = -1;
        }
        else if (item->inherits("QQuickTextInput"))
        {
            if (item->property("echoMode").toInt() != 0)
                continue;
            width = item->property("contentWidth").toReal();
            height = item->property("contentHeight").toReal();
            room = item->width() - item->property("leftPadding").toReal() -
                   item->property("rightPadding").toReal();
        }
        else
        {
            continue;
        }
        const QRectF painted =
            item->inherits("QQuickText")
                ? drawnTextRect(item)
                : item->mapRectToScene(QRectF(0, 0, std::min(width, item->width()), height));
        if (room < 0 || width > room + 0.5 || cutByEdge(item, painted, windowRect))
            faults << QStringLiteral("%1: \"%2\" is cut (%3 x %4 in %5 at %6,%7 of %8 x %9)")
                          .arg(where, text)
                          .arg(width)
                          .arg(height)
                          .arg(room)
                          .arg(painted.x())
                          .arg(painted.y())
                          .arg(shown->width())
                          .arg(shown->height());
    }
    return faults + coveredTextsOf(where, items);
}

QList<QPointer<QQuickItem>> guarded(const QList<QQuickItem*>& items)
{
    return {items.cbegin(), items.cend()};
}

QStringList cutTextsOf(QQuickWindow* shown)
{
    return cutTextsOf(shown->title(), shown, itemsOf(shown));
}

// What stays cut in `shown` once it has had a moment to lay itself out.
QStringList settledCutTextsOf(QQuickWindow* shown)
{
    QStringList found;
    (void)QTest::qWaitFor(
        [&]
        {
            found = cutTextsOf(shown);
            return found.isEmpty();
        },
        3000);
    return found;
}

// What of `card` in `shown` runs past the card's left or right edge (the outermost such items), and
// whether the card runs past the window's.
QStringList overflowOf(QQuickWindow* shown, QQuickItem* card, const QString& when)
{
    QStringList faults;
    const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    if (box.left() < -0.5 || box.right() > shown->width() + 0.5)
        faults << QStringLiteral("%1, %2: the card spans %3 to %4 of %5")
                      .arg(shown->title(), when)
                      .arg(box.left())
                      .arg(box.right())
                      .arg(shown->width());
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item)
    {
        for (QQuickItem* child : item->childItems())
        {
            if (!child->isVisible() || child->width() <= 0 || child->height() <= 0)
                continue;
            const QRectF rect = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            if (rect.left() >= box.left() - 0.5 && rect.right() <= box.right() + 0.5)
            {
                look(child);
                continue;
            }
            faults << QStringLiteral("%1, %2: %3 \"%4\" spans %5 to %6 in a card from %7 to %8")
                          .arg(shown->title(), when,
                               child->objectName().isEmpty()
                                   ? QString::fromLatin1(child->metaObject()->className())
                                   : child->objectName(),
                               child->property("text").toString())
                          .arg(rect.left())
                          .arg(rect.right())
                          .arg(box.left())
                          .arg(box.right());
        }
    };
    look(card);
    return faults;
}

// The texts that show in `shown` and draw nothing, once it has had a moment to lay itself out: a
// name laid out while its box had no room and never again.
QStringList blankTextsOf(QQuickWindow* shown)
{
    QStringList found;
    (void)QTest::qWaitFor(
        [&]
        {
            found.clear();
            for (QQuickItem* item : itemsOf(shown))
            {
                const QString text = item->property("text").toString();
                if (item->inherits("QQuickText") && item->isVisible() && item->opacity() > 0 &&
                    !text.trimmed().isEmpty() && item->property("paintedWidth").toReal() < 0.5)
                    found << QStringLiteral("%1: \"%2\" draws nothing in %3 x %4")
                                 .arg(shown->title(), text)
                                 .arg(item->width())
                                 .arg(item->height());
            }
            return found.isEmpty();
        },
        3000);
    return found;
}

} // namespace

// The effect picker, first opened in English, names the effects in Spanish once the language
// changes, as every other text does.
TEST_F(WindowLookTest, TheEffectPickerNamesTheEffectsInTheLanguageChosenLater)
{
    const QList<QQuickWindow*> before = shownWindows();
    click(window, findItem(window->contentItem(), QStringLiteral("effectButton")));
    QQuickWindow* effects = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (QQuickWindow* shown : shownWindows())
            {
                if (!before.contains(shown) && shown->objectName() == QStringLiteral("effectWindow"))
                    effects = shown;
            }
            return effects != nullptr;
        },
        10000));
    for (QQuickWindow* shown : shownWindows())
    {
        if (shown->objectName() == QStringLiteral("modelCopyrightHelp"))
            shown->close();
    }
    ASSERT_TRUE(activated(effects));
    QQuickItem* shaderSwitch = shownItemNamed(effects, QStringLiteral("shaderListSwitch"));
    ASSERT_NE(shaderSwitch, nullptr);
    if (!shaderSwitch->property("checked").toBool())
        clickSettled(effects, shaderSwitch);
    QQuickItem* add = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (add = shownItemNamed(effects, QStringLiteral("addEffectButton"))) != nullptr; }, 5000));
    clickSettled(effects, add);
    QQuickItem* negation = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            negation = findItem(effects->contentItem(), QStringLiteral("effectEntry_Negation"));
            return negation && negation->isVisible();
        },
        10000));
    EXPECT_EQ(negation->property("text").toString(), QStringLiteral("Negation"));
    hub->settings()->setLanguageIndex(7);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return negation && negation->property("text").toString() == QStringLiteral("Negativo"); },
        5000))
        << (negation ? negation->property("text").toString().toStdString() : std::string("gone"));
}

namespace
{

// An online stand-in of the test's own, up before the hub that reads its catalogue: the windows
// then list the catalogue's cards (the sample character, a background, a plug-in) beside what is
// installed, as a signed-in start does, and reach no service a program running beside the test
// holds.
struct OwnOnlineService
{
    Tavrin::Selvo::Testing::OnlineStandin online;
};

// The look test in one of the languages the options window offers.
class WindowTextTest : private OwnOnlineService,
                       public WindowLookTest,
                       public ::testing::WithParamInterface<int>
{
protected:
    WindowTextTest() : WindowLookTest(GetParam()) {}

    // The languages the options window offers, Japanese first.
    static constexpr int languageCount = 10;

    void SetUp() override
    {
        WindowLookTest::SetUp();
        ASSERT_TRUE(online.started());
        // The catalogue's cards are in the lists before a window is looked at.
        const auto& settings = *hub->settings();
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                const auto fromTheCatalogue = [](const auto& info) { return !info.isLocal; };
                return std::any_of(settings.modelInfoList().cbegin(), settings.modelInfoList().cend(),
                                   fromTheCatalogue) &&
                       std::any_of(settings.backgroundInfoList().cbegin(),
                                   settings.backgroundInfoList().cend(), fromTheCatalogue);
            },
            vevo::testsupport::windowPatienceMs))
            << "the stand-in's catalogue did not arrive";
    }

    // Whether `name`, an item of the main window, shows within `timeout` ms.
    bool shows(const QString& name, int timeout = 5000)
    {
        return QTest::qWaitFor(
            [&]
            {
                QQuickItem* item = findShownItem(window, name);
                return item && item->isVisible() && item->width() > 0 && item->window()->isExposed();
            },
            timeout);
    }

    // The window among the shown ones whose object name is `name`.
    QQuickWindow* shownWindow(const QString& name)
    {
        QQuickWindow* found = nullptr;
        (void)QTest::qWaitFor(
            [&]
            {
                for (QQuickWindow* child : shownWindows())
                {
                    if (child->objectName() == name && child->isExposed())
                        found = child;
                }
                return found != nullptr;
            },
            10000);
        return found;
    }

    // What stays cut in the window `shown`; then it is closed.
    QStringList checkAndClose(QQuickWindow* shown, const QString& name)
    {
        if (!shown)
            return {QStringLiteral("%1 opened no window").arg(name)};
        QTest::qWait(300); // the first frames
        const QStringList found = settledCutTextsOf(shown);
        shown->close();
        (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
        return found;
    }

    // Where the window `shown` lies (on the screen, off the main window's buttons), and what stays
    // cut in it as it opens, on each tab of its tab bars (clicked in turn, also those a tab shows,
    // and the first again), in the open pop-up of each combo box a tab shows, also those of the
    // rows a tab lists, unfolded, and in each menu its menu buttons (⋯) open; then `more` looks at
    // it, and it is closed.
    QStringList checkEveryTabAndClose(QQuickWindow* shown, const QString& name,
                                      const std::function<QStringList(QQuickWindow*)>& more = {})
    {
        if (!shown)
            return {QStringLiteral("%1 opened no window").arg(name)};
        QStringList faults = placementFaultsOf(shown, name);
        (void)activated(shown);
        QTest::qWait(300); // the first frames
        faults << settledCutTextsOf(shown);
        faults << comboFaultsOf(shown);
        QSet<QQuickItem*> seen;
        faults << menuFaultsOf(shown, seen);
        visitTabs(shown, seen, faults);
        if (more)
            faults << more(shown);
        shown->close();
        (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
        return faults;
    }

    // Clicks the tab at `index` of `bar` in `shown`, with a fault where the click does not choose
    // it; false where there is no such tab to click.
    static bool clickTab(QQuickWindow* shown, const QPointer<QQuickItem>& bar, int index, QStringList& faults)
    {
        QQuickItem* tab = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, index));
        if (!tab || !tab->isVisible() || !tab->isEnabled())
            return false;
        clickSettled(shown, tab);
        if (!QTest::qWaitFor([&] { return !bar || bar->property("currentIndex").toInt() == index; }, 5000))
            faults << QStringLiteral("%1: the click on tab \"%2\" does not choose it")
                          .arg(shown->title(), tab->property("text").toString());
        return true;
    }

    // Clicks each tab of the tab bars of `shown` not yet in `seen`, and checks what each shows;
    // then the first tab again, whose page must show as it did before the others were visited.
    void visitTabs(QQuickWindow* shown, QSet<QQuickItem*>& seen, QStringList& faults)
    {
        // A click may remove items (the rows of a page left): each is looked at while it lives.
        for (const QPointer<QQuickItem>& bar : guarded(itemsOf(shown)))
        {
            if (!bar || !bar->inherits("QQuickTabBar") || !bar->isVisible() || seen.contains(bar))
                continue;
            seen.insert(bar);
            const int count = bar->property("count").toInt();
            for (int index = 0; bar && index < count; ++index)
            {
                if (!clickTab(shown, bar, index, faults))
                    continue;
                faults << settledCutTextsOf(shown);
                faults << comboFaultsOf(shown);
                faults << menuFaultsOf(shown, seen);
                visitTabs(shown, seen, faults);
            }
            if (bar && count > 1 && clickTab(shown, bar, 0, faults))
                faults << settledCutTextsOf(shown) << blankTextsOf(shown);
        }
    }

    // The combo boxes that show in `shown`, each opened with a click, the rows of its lists
    // unfolded first (their details hold combo boxes too): what their items show cut.
    QStringList comboFaultsOf(QQuickWindow* shown)
    {
        QStringList faults;
        for (const QPointer<QQuickItem>& toggle : guarded(itemsOf(shown)))
        {
            if (!toggle || toggle->objectName() != QStringLiteral("detailToggle") || !toggle->isVisible() ||
                toggle->property("text").toString() != QStringLiteral("▼") ||
                !scrolledIntoView(shown, toggle))
                continue;
            clickSettled(shown, toggle);
            if (!QTest::qWaitFor(
                    [&] { return !toggle || toggle->property("text").toString() != QStringLiteral("▼"); },
                    5000))
                faults << QStringLiteral("%1: a row does not unfold").arg(shown->title());
            faults << settledCutTextsOf(shown);
        }
        for (const QPointer<QQuickItem>& combo : guarded(itemsOf(shown)))
        {
            if (!combo || !combo->inherits("QQuickComboBox") || !combo->isVisible() || !combo->isEnabled() ||
                layerOf(combo) || !scrolledIntoView(shown, combo))
                continue;
            const QPointer<QObject> popup = combo->property("popup").value<QObject*>();
            if (!popup)
                continue;
            // Opened with a click, or else with a second one: a click right after the rows of a
            // list unfolded is lost now and then.
            const auto opened = [popup] { return !popup || popup->property("opened").toBool(); };
            clickSettled(shown, combo);
            if (!QTest::qWaitFor(opened, 2000) && combo)
                clickSettled(shown, combo);
            if (!QTest::qWaitFor(opened, 5000))
            {
                faults << QStringLiteral("%1: the items of the combo box \"%2\" (%3, %4 items) do not open")
                              .arg(shown->title(),
                                   combo ? combo->property("displayText").toString() : QString(),
                                   combo ? combo->objectName() : QString())
                              .arg(combo ? combo->property("count").toInt() : -1);
                continue;
            }
            faults << settledCutTextsOf(shown);
            // Closed with Escape, or else with a second click on the box, before anything else is
            // clicked: an open pop-up keeps the pointer.
            const auto closed = [popup] { return !popup || !popup->property("visible").toBool(); };
            QTest::keyClick(shown, Qt::Key_Escape);
            if (!QTest::qWaitFor(closed, 3000) && combo)
                click(shown, combo);
            if (!QTest::qWaitFor(closed, 5000))
                faults << QStringLiteral("%1: the items of a combo box do not close").arg(shown->title());
        }
        return faults;
    }

    // The menus that the menu buttons of `shown` not yet in `seen` open (a button named as one:
    // "…Menu", "…MenuButton"), each opened with a click and closed with Escape: what they show cut.
    QStringList menuFaultsOf(QQuickWindow* shown, QSet<QQuickItem*>& seen)
    {
        QStringList faults;
        // The menu open over the window: the owner of a pop-up drawn in it.
        const auto openMenu = [shown]
        {
            for (QQuickItem* item : itemsOf(shown))
            {
                QObject* menu = item->inherits("QQuickPopupItem") ? item->parent() : nullptr;
                if (menu && menu->inherits("QQuickMenu") && menu->property("opened").toBool())
                    return menu;
            }
            return static_cast<QObject*>(nullptr);
        };
        for (const QPointer<QQuickItem>& button : guarded(itemsOf(shown)))
        {
            if (!button || seen.contains(button) || !button->inherits("QQuickAbstractButton") ||
                !button->isVisible() || !button->isEnabled() || layerOf(button) ||
                !(button->objectName().endsWith(QStringLiteral("Menu"), Qt::CaseInsensitive) ||
                  button->objectName().endsWith(QStringLiteral("MenuButton"), Qt::CaseInsensitive)) ||
                !scrolledIntoView(shown, button))
                continue;
            seen.insert(button);
            const QString name = button->objectName();
            clickSettled(shown, button);
            QPointer<QObject> menu;
            if (!QTest::qWaitFor([&] { return (menu = openMenu()) != nullptr; }, 5000))
            {
                faults << QStringLiteral("%1: the click on %2 opens no menu").arg(shown->title(), name);
                continue;
            }
            faults << settledCutTextsOf(shown);
            QTest::keyClick(shown, Qt::Key_Escape);
            if (!QTest::qWaitFor([menu] { return !menu || !menu->property("visible").toBool(); }, 5000))
                faults << QStringLiteral("%1: the menu of %2 does not close").arg(shown->title(), name);
        }
        return faults;
    }

    // Opens the combo box `box` of `shown` with a click and clicks its entry `index`; false when
    // either click does not take.
    static bool chooseInComboBox(QQuickWindow* shown, QQuickItem* box, int index)
    {
        const QPointer<QObject> popup = box->property("popup").value<QObject*>();
        if (!popup || !scrolledIntoView(shown, box))
            return false;
        clickSettled(shown, box);
        if (!QTest::qWaitFor([popup] { return !popup || popup->property("opened").toBool(); }, 5000))
            return false;
        QString text;
        QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, index));
        QQuickItem* entry = nullptr;
        const bool listed = QTest::qWaitFor(
            [&]
            {
                for (QQuickItem* item : itemsOf(shown))
                {
                    if (item->inherits("QQuickItemDelegate") && item->isVisible() && layerOf(item) &&
                        item->property("text").toString() == text)
                        entry = item;
                }
                return entry != nullptr;
            },
            5000);
        if (!listed || !scrolledIntoView(shown, entry))
            return false;
        clickSettled(shown, entry);
        return QTest::qWaitFor([box, index] { return box->property("currentIndex").toInt() == index; }, 5000);
    }

    // Chooses the language at `index` in the options window's list, as a person does, and closes
    // the window; false when the choice does not take.
    bool chooseLanguage(int index)
    {
        QQuickWindow* options = openFromExtraMenu(QStringLiteral("optionEntry"));
        if (!options)
            return false;
        (void)activated(options);
        QQuickItem* box = shownItemNamed(options, QStringLiteral("languageBox"));
        const bool chosen = box && chooseInComboBox(options, box, index) &&
                            QTest::qWaitFor([&] { return hub->settings()->languageIndex() == index; }, 5000);
        options->close();
        (void)QTest::qWaitFor([options] { return !options->isVisible(); }, 5000);
        return chosen;
    }

    // The effect window, opened with its button: on the model's tab, a colour effect added from
    // the picker with "Multiply" chosen in its blend mode box; then the language switched to
    // `other` in the options window and back. Each time the box shows Multiply, the scene keeps
    // it, and the window stays on the model's tab; the window lies on the screen, off the main
    // window's buttons.
    QStringList blendModeFaults(int other)
    {
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, 5000);
        waitForNoPopup();
        click(window, findItem(window->contentItem(), QStringLiteral("effectButton")));
        QQuickWindow* effects = shownWindow(QStringLiteral("effectWindow"));
        if (!effects)
            return {QStringLiteral("effectButton opened no effect window")};
        for (QQuickWindow* shown : shownWindows())
        {
            if (shown->objectName() == QStringLiteral("modelCopyrightHelp"))
                shown->close();
        }
        QStringList faults = placementFaultsOf(effects, QStringLiteral("effectButton"));
        (void)activated(effects);
        const QPointer<QQuickItem> tabs =
            findItem(effects->contentItem(), QStringLiteral("effectTargetTabs"));
        if (!tabs || !clickTab(effects, tabs, 1, faults))
            return faults << QStringLiteral("the effect window shows no model tab");
        QQuickItem* shaderSwitch = shownItemNamed(effects, QStringLiteral("shaderListSwitch"));
        if (!shaderSwitch)
            return faults << QStringLiteral("the model tab shows no shader list switch");
        if (!shaderSwitch->property("checked").toBool())
            clickSettled(effects, shaderSwitch);
        QQuickItem* item = nullptr;
        const auto showsItem = [&](const char* name)
        {
            return QTest::qWaitFor(
                [&] { return (item = shownItemNamed(effects, QString::fromLatin1(name))) != nullptr; }, 5000);
        };
        if (!showsItem("addEffectButton"))
            return faults << QStringLiteral("the model tab shows no \"Add effect\"");
        clickSettled(effects, item);
        if (!showsItem("effectSearch"))
            return faults << QStringLiteral("the effect picker does not open");
        clickSettled(effects, item);
        (void)QTest::qWaitFor([&] { return item->hasActiveFocus(); }, 5000);
        for (const char letter : std::string_view("colorize"))
            QTest::keyClick(effects, letter);
        if (!showsItem("effectEntry_Colorize"))
            return faults << QStringLiteral("the picker does not offer Colorize");
        clickSettled(effects, item);
        QQuickItem* add = shownItemNamed(effects, QStringLiteral("effectAddButton"));
        if (!add || !QTest::qWaitFor([add] { return add->isEnabled(); }, 5000))
            return faults << QStringLiteral("the picker's \"Add\" stays disabled");
        clickSettled(effects, add);
        if (!showsItem("choiceBox") || !chooseInComboBox(effects, item, 1))
            return faults << QStringLiteral("Multiply cannot be chosen in the blend mode box");
        const QPointer<QQuickItem> box = item;
        const auto stored = [this]
        {
            return QJsonDocument(hub->currentScene()->createEffectObject())
                .toJson(QJsonDocument::Compact)
                .contains(R"("blendMode":"Multiply")");
        };
        const auto check = [&](const QString& when)
        {
            QString multiply;
            if (box)
                QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, multiply), Q_ARG(int, 1));
            if (!QTest::qWaitFor(
                    [&] {
                        return box && box->property("displayText").toString() == multiply &&
                               !multiply.isEmpty();
                    },
                    3000))
                faults << QStringLiteral("%1: the blend mode box shows \"%2\" for \"%3\"")
                              .arg(when,
                                   box ? box->property("displayText").toString() : QStringLiteral("nothing"),
                                   multiply);
            if (!stored())
                faults << QStringLiteral("%1: the scene does not keep Multiply").arg(when);
            if (!tabs || tabs->property("currentIndex").toInt() != 1)
                faults << QStringLiteral("%1: the effect window left the model's tab for tab %2")
                              .arg(when)
                              .arg(tabs ? tabs->property("currentIndex").toInt() : -1);
        };
        check(QStringLiteral("chosen"));
        if (!chooseLanguage(other))
            return faults
                   << QStringLiteral("the language %1 cannot be chosen in the options window").arg(other);
        check(QStringLiteral("in the other language"));
        if (!chooseLanguage(language))
            return faults << QStringLiteral("the language %1 cannot be chosen again").arg(language);
        check(QStringLiteral("back in the first language"));
        effects->close();
        (void)QTest::qWaitFor([effects] { return !effects->isVisible(); }, 5000);
        return faults;
    }

    // The first expression card of the window `shown`, unfolded: in each language the options
    // offer, it fits in the window and nothing of it runs past its edges. The test's language is
    // chosen again after.
    QStringList expressionCardFaults(QQuickWindow* shown)
    {
        QQuickItem* card = nullptr;
        for (QQuickItem* item : itemsOf(shown))
        {
            if (!card && item->isVisible() &&
                item->objectName().startsWith(QStringLiteral("expressionCard_")))
                card = item;
        }
        QQuickItem* fold = card ? findItem(card, QStringLiteral("foldButton")) : nullptr;
        if (!fold)
            return {QStringLiteral("%1: no expression card to unfold").arg(shown->title())};
        if (fold->property("text").toString() == QStringLiteral("▼") && scrolledIntoView(shown, fold))
            clickSettled(shown, fold);
        if (!QTest::qWaitFor([fold] { return fold->property("text").toString() == QStringLiteral("▲"); },
                             5000))
            return {QStringLiteral("%1: the expression card does not unfold").arg(shown->title())};
        QStringList faults;
        for (int index = 0; index < languageCount; ++index)
        {
            hub->settings()->setLanguageIndex(index);
            // Laid out again on the next frame.
            QSignalSpy frame(shown, &QQuickWindow::frameSwapped);
            shown->requestUpdate();
            (void)frame.wait(5000);
            QStringList found;
            (void)QTest::qWaitFor(
                [&]
                {
                    found = overflowOf(shown, card, QStringLiteral("language %1").arg(index));
                    return found.isEmpty();
                },
                3000);
            faults << found;
        }
        hub->settings()->setLanguageIndex(language);
        return faults;
    }

    // Scrolls the view that holds `item` so that the item shows, as a person scrolls to it;
    // whether its middle is then in sight, where a click reaches it.
    static bool scrolledIntoView(QQuickWindow* shown, QQuickItem* item)
    {
        for (QQuickItem* at = item->parentItem(); at; at = at->parentItem())
        {
            if (!at->inherits("QQuickFlickable"))
                continue;
            auto* content = at->property("contentItem").value<QQuickItem*>();
            const QRectF placed = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
            const qreal top = at->property("contentY").toReal();
            if (placed.top() < top || placed.bottom() > top + at->height())
            {
                const qreal most = std::max<qreal>(0, at->property("contentHeight").toReal() - at->height());
                at->setProperty("contentY",
                                std::clamp<qreal>(placed.center().y() - at->height() / 2, 0, most));
                (void)vevo::testsupport::waitUntilStill(item);
            }
            break;
        }
        const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return shownPart(item, whole).contains(whole.center()) &&
               QRectF(0, 0, shown->width(), shown->height()).contains(whole.center());
    }
};

} // namespace

TEST_P(WindowTextTest, TheMenusTheEffectPickerAndTheWindowsShowEveryTextWhole)
{
    QStringList faults = settledCutTextsOf(window);

    // The tracking menu, with each device list its entries show while the pointer rests on them.
    click(window, findItem(window->contentItem(), QStringLiteral("trackingButton")));
    ASSERT_TRUE(shows(QStringLiteral("faceEntry")));
    faults << settledCutTextsOf(window);
    for (const QString& entry :
         {QStringLiteral("faceEntry"), QStringLiteral("handEntry"), QStringLiteral("lipSyncEntry")})
    {
        QQuickItem* item = findShownItem(window, entry);
        ASSERT_NE(item, nullptr) << entry.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(item->window(), vevo::testsupport::windowPatienceMs));
        QTest::mouseMove(item->window(), centreOf(item));
        EXPECT_TRUE(shows(QStringLiteral("deviceList"))) << entry.toStdString();
        if (entry == QStringLiteral("lipSyncEntry"))
        {
            EXPECT_TRUE(shows(QStringLiteral("deviceRow1"))) << "the stand-in microphone is not listed";
        }
        faults << settledCutTextsOf(window);
    }
    {
        const QList<QQuickWindow*> before = shownWindows();
        click(window, findShownItem(window, QStringLiteral("cameraWindowEntry")));
        faults << checkAndClose(newWindow(before), QStringLiteral("cameraWindowEntry"));
    }

    // The extra menu and the windows it opens.
    window->requestActivate();
    (void)QTest::qWaitForWindowActive(window, 5000);
    click(window, findItem(window->contentItem(), QStringLiteral("extraMenuButton")));
    ASSERT_TRUE(shows(QStringLiteral("optionEntry")));
    QQuickItem* optionEntry = findShownItem(window, QStringLiteral("optionEntry"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(optionEntry->window(), vevo::testsupport::windowPatienceMs));
    faults << settledCutTextsOf(window);
    // Escape in the menu, once its window has the keys.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == optionEntry->window(); },
                                vevo::testsupport::windowPatienceMs));
    QTest::keyClick(optionEntry->window(), Qt::Key_Escape);
    waitForNoPopup();
    faults << checkAndClose(openFromExtraMenu(QStringLiteral("optionEntry")), QStringLiteral("optionEntry"));

    // The recorder, also with a take paused in its timeline, where the speed shows.
    if (QQuickWindow* recorder = openFromExtraMenu(QStringLiteral("motionRecorderEntry")))
    {
        QTest::qWait(300);
        faults << settledCutTextsOf(recorder);
        const auto button = [recorder](const char* name)
        { return findItem(recorder->contentItem(), QString::fromLatin1(name)); };
        const auto pressWhenEnabled = [&](const char* name)
        {
            QQuickItem* item = button(name);
            if (!item || !QTest::qWaitFor([item] { return item->isEnabled(); }, 10000))
                return false;
            clickSettled(recorder, item);
            return true;
        };
        // The program's frames, which a take samples.
        QTimer frames;
        QObject::connect(&frames, &QTimer::timeout, hub.get(),
                         [this] { hub->update(std::chrono::steady_clock::now()); });
        frames.start(16);
        ASSERT_TRUE(pressWhenEnabled("recordButton"));
        QTest::qWait(1000);
        ASSERT_TRUE(pressWhenEnabled("recordButton"));
        ASSERT_TRUE(pressWhenEnabled("playAllButton"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return button("timeline")->isVisible(); }, 5000));
        ASSERT_TRUE(pressWhenEnabled("timelinePlayButton"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return button("speedField")->width() > 0; }, 5000));
        faults << checkAndClose(recorder, QStringLiteral("the recorder with a take"));
    }
    else
    {
        faults << QStringLiteral("motionRecorderEntry opened no window");
    }

    // The effect window with the notice it brings, its reset menu, and its picker of effects,
    // scrolled through.
    window->requestActivate();
    (void)QTest::qWaitForWindowActive(window, 5000);
    click(window, findItem(window->contentItem(), QStringLiteral("effectButton")));
    faults << checkAndClose(shownWindow(QStringLiteral("modelCopyrightHelp")), QStringLiteral("the notice"));
    QQuickWindow* effects = shownWindow(QStringLiteral("effectWindow"));
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(activated(effects));
    click(effects, findItem(effects->contentItem(), QStringLiteral("resetMenuButton")));
    QObject* resetMenu = effects->findChild<QObject*>(QStringLiteral("resetMenu"));
    ASSERT_NE(resetMenu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return resetMenu->property("opened").toBool(); }, 5000));
    faults << settledCutTextsOf(effects);
    QTest::keyClick(effects, Qt::Key_Escape);
    QQuickItem* shaderSwitch = nullptr;
    QQuickItem* addButton = nullptr;
    shaderSwitch = shownItemNamed(effects, QStringLiteral("shaderListSwitch"));
    ASSERT_NE(shaderSwitch, nullptr);
    if (!shaderSwitch->property("checked").toBool())
        clickSettled(effects, shaderSwitch);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (addButton = shownItemNamed(effects, QStringLiteral("addEffectButton"))) != nullptr; },
        5000));
    clickSettled(effects, addButton);
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            grid = findItem(effects->contentItem(), QStringLiteral("effectGrid"));
            return grid && grid->isVisible() && grid->height() > 0;
        },
        10000));
    QTest::qWait(200); // the picker's first rows
    QStringList names;
    for (qreal at = 0;; at += grid->height() / 2)
    {
        grid->setProperty("contentY", at);
        faults << settledCutTextsOf(effects);
        for (QQuickItem* item : itemsOf(effects))
        {
            if (item->isVisible() && item->objectName().startsWith(QStringLiteral("effectEntry_")) &&
                !names.contains(item->objectName()))
                names << item->objectName();
        }
        if (grid->property("atYEnd").toBool())
            break;
    }
    EXPECT_GT(names.size(), 30);
    // Snow, found by typing in the picker's search and added: its controls' labels show whole.
    QQuickItem* search = findItem(effects->contentItem(), QStringLiteral("effectSearch"));
    ASSERT_NE(search, nullptr);
    clickSettled(effects, search);
    ASSERT_TRUE(QTest::qWaitFor([search] { return search->hasActiveFocus(); }, 5000));
    for (const char letter : {'s', 'n', 'o', 'w'})
        QTest::keyClick(effects, letter);
    QQuickItem* snow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (snow = shownItemNamed(effects, QStringLiteral("effectEntry_Snow"))) != nullptr; },
        5000));
    clickSettled(effects, snow);
    QQuickItem* add = findItem(effects->contentItem(), QStringLiteral("effectAddButton"));
    ASSERT_TRUE(QTest::qWaitFor([add] { return add->isEnabled(); }, 5000));
    clickSettled(effects, add);
    ASSERT_TRUE(QTest::qWaitFor([grid] { return !grid->isVisible(); }, 5000));
    faults << settledCutTextsOf(effects);
    effects->close();

    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The windows in Spanish.
class SpanishWindowTest : public WindowLookTest
{
protected:
    SpanishWindowTest() : WindowLookTest(7) {}
};

// A file dialog opened from a window, as the model list's "+" tile opens one, speaks the language
// chosen: its title from the program's catalogue, its buttons from Qt's; once the language changes,
// the next one speaks the new language.
TEST_F(SpanishWindowTest, AFileDialogSpeaksTheLanguageChosen)
{
    struct Seen
    {
        QString title;
        QStringList buttons;
    };
    const auto dialogOfTheModelList = [this]
    {
        Seen seen;
        QQuickWindow* list = openFromButton(QStringLiteral("modelListButton"));
        QQuickItem* tile = list ? shownItemNamed(list, QStringLiteral("registerTile")) : nullptr;
        if (!tile)
            return seen;
        // The dialog is modal and the click returns at once: it is read and put away from the
        // event loop.
        bool done = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &look,
                         [&]
                         {
                             auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                             if (!dialog || !dialog->isVisible())
                                 return;
                             seen.title = dialog->windowTitle();
                             for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                             {
                                 if (button->isVisible())
                                     seen.buttons << button->text().remove(QLatin1Char('&'));
                             }
                             dialog->reject();
                             look.stop();
                             done = true;
                         });
        look.start(100);
        clickSettled(list, tile);
        (void)QTest::qWaitFor([&done] { return done; }, vevo::testsupport::windowPatienceMs);
        list->close();
        (void)QTest::qWaitFor([list] { return !list->isVisible(); }, 5000);
        return seen;
    };
    const Seen spanish = dialogOfTheModelList();
    EXPECT_EQ(spanish.title, QStringLiteral("Abrir model3.json"));
    EXPECT_TRUE(spanish.buttons.contains(QStringLiteral("Abrir")) &&
                spanish.buttons.contains(QStringLiteral("Cancelar")))
        << spanish.buttons.join(QLatin1String(", ")).toStdString();

    hub->settings()->setLanguageIndex(1);
    const Seen english = dialogOfTheModelList();
    EXPECT_EQ(english.title, QStringLiteral("Open model3.json"));
    EXPECT_TRUE(english.buttons.contains(QStringLiteral("Open")) &&
                english.buttons.contains(QStringLiteral("Cancel")))
        << english.buttons.join(QLatin1String(", ")).toStdString();
}

// Every tool window, opened as a person opens it (also the phone window and the parameter window
// at its lip sync settings, from the tracking menu), lies on the screen and off the main window's
// button columns; on each tab, also on the first once the others were visited, in each combo box's
// items and in each row of its lists, every text shows whole and no ring, handle or tab bar covers
// a label. The effect window's blend mode box shows the choice in force after a language change,
// on the tab the user was on; an unfolded expression card fits its window in every language.
TEST_P(WindowTextTest, EveryToolWindowShowsItsTabsComboItemsAndRowsWhole)
{
    // A model item beside the model, whose row in the item window holds the combo boxes of an item.
    ASSERT_TRUE(
        hub->currentScene()
            ->addItem(QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")))
            .has_value());
    QStringList faults;
    const auto fromTrackingMenu = [&](const QString& entry)
    {
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, 5000);
        waitForNoPopup();
        click(window, findItem(window->contentItem(), QStringLiteral("trackingButton")));
        if (!shows(entry))
            return static_cast<QQuickWindow*>(nullptr);
        const QList<QQuickWindow*> before = shownWindows();
        clickSettled(window, findShownItem(window, entry));
        return newWindow(before);
    };
    faults << checkEveryTabAndClose(fromTrackingMenu(QStringLiteral("mobileEntry")),
                                    QStringLiteral("mobileEntry"));
    // The lip sync settings open scrolled to their heading, which keeps the section's margin
    // (16) below the tab bar.
    QQuickWindow* lipSync = fromTrackingMenu(QStringLiteral("lipSyncSettingsEntry"));
    if (lipSync)
    {
        QQuickItem* heading = findItem(lipSync->contentItem(), QStringLiteral("lipSyncHeading"));
        QQuickItem* tabs = findItem(lipSync->contentItem(), QStringLiteral("topTabs"));
        EXPECT_TRUE(heading && tabs &&
                    QTest::qWaitFor(
                        [&] {
                            return heading->mapToScene(QPointF(0, 0)).y() >=
                                   tabs->mapToScene(QPointF(0, tabs->height())).y() + 15.5;
                        },
                        5000))
            << "the lip sync heading lies against the tab bar";
    }
    faults << checkEveryTabAndClose(lipSync, QStringLiteral("lipSyncSettingsEntry"));
    for (const QString& name : toolButtons)
    {
        if (name == QStringLiteral("effectButton"))
            faults << blendModeFaults(language == 1 ? 7 : 1); // its texts and picker: the test above
        else if (name == QStringLiteral("motionButton"))
            faults << checkEveryTabAndClose(openFromButton(name), name,
                                            [this](QQuickWindow* shown)
                                            { return expressionCardFaults(shown); });
        else
            faults << checkEveryTabAndClose(openFromButton(name), name);
    }
    for (const QString& name : toolEntries)
        faults << checkEveryTabAndClose(openFromExtraMenu(name), name);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// English, and Spanish, whose texts run longest.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTextTest, ::testing::Values(1, 7),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 1 ? std::string("English") : std::string("Spanish"); });
