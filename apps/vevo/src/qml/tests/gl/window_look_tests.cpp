// How the windows read on the program's one colour theme, opened from the main window as a person
// opens them (its menu buttons and the extra menu's entries, clicked): every check box, radio button
// and switch label stands out from the colour behind it (contrast of at least 4.5 : 1), every
// symbol on a button is a glyph the fonts have, every dialog holds its whole text and opens
// without a binding loop, and a tool window meant to open beside the main window opens on the
// screen even when the main window leaves no room to its right; and in every language offered,
// the menus, the effect picker and the windows show each text whole, the cards of the catalogue
// of an online stand-in of the test's own among them. Keys typed on the X server: a window
// shortcut opens its window over the first start's tips and a question, and Escape on an open menu
// only closes it.
#include "core/main_windows.hpp"
#include "core/translator.hpp"
#include "hub_fixture.hpp"
#include "online/account_manager.hpp"
#include "program_window_fixture.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "qml/option/option_context.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "standin_fixture.hpp"
#include "window_pictures.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>
#include <vevo/testsupport/settled_item.hpp>
#include <vevo/testsupport/window_manager.hpp>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using Tavrin::Selvo::Vevo::Testing::differingPixels;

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

// The relative luminance of a colour, and the contrast of two, as the web's accessibility
// guidelines define them.
double luminance(const QColor& colour)
{
    auto channel = [](double value)
    { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An opaque rectangle's colour, or an invalid one. Whether it shows now does not matter: a
// label on a tab not chosen yet is read against it once the tab is.
QColor opaqueColour(const QQuickItem* item)
{
    if (!item || qstrcmp(item->metaObject()->className(), "QQuickRectangle") != 0)
        return {};
    const QColor colour = item->property("color").value<QColor>();
    return colour.alpha() == 255 && item->opacity() >= 1.0 ? colour : QColor();
}

// The colour a label is read against: the nearest opaque rectangle behind it (an ancestor, an
// ancestor control's background or the background of the popup an ancestor shows), else the
// window's own colour.
QColor backgroundOf(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem())
    {
        if (QColor colour = opaqueColour(at); colour.isValid())
            return colour;
        if (QColor colour = opaqueColour(at->property("background").value<QQuickItem*>()); colour.isValid())
            return colour;
        QObject* owner = at->parent();
        if (owner && owner->inherits("QQuickPopup"))
        {
            if (QColor colour = opaqueColour(owner->property("background").value<QQuickItem*>());
                colour.isValid())
                return colour;
        }
    }
    return item->window() ? item->window()->color() : QColor(Qt::white);
}

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
    {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void click(QQuickWindow* window, QQuickItem* item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseMove(window, centre);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

// click once the item stands still (see waitUntilStill).
void clickSettled(QQuickWindow* window, QQuickItem* item)
{
    (void)vevo::testsupport::waitUntilStill(item);
    click(window, item);
}

// The letters of a text that are symbols rather than writing: the pictures on icon buttons.
QList<char32_t> symbolsOf(const QString& text)
{
    QList<char32_t> symbols;
    for (char32_t code : text.toUcs4())
    {
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Symbol_Other || category == QChar::Symbol_Math || code > 0xFFFF)
            symbols.append(code);
    }
    return symbols;
}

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
        account.start();
        ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(2000));
        Q_EMIT service->signedIn(QString());
        for (auto* object : engine.rootObjects())
        {
            if (object->objectName().startsWith(QStringLiteral("RootWindow")))
                window = qobject_cast<QQuickWindow*>(object);
        }
        ASSERT_NE(window, nullptr);
        contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
        ASSERT_NE(contents, nullptr);
        if (!keepTips)
            window->findChild<QQuickItem*>(QStringLiteral("tipsOverlay"))->setVisible(false);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 10000));
    }

    // The tool window the click on the main window's item `name` opened (shown, drawn).
    QQuickWindow* openFromButton(const QString& name)
    {
        QQuickItem* button = findItem(window->contentItem(), name);
        if (!button || !button->isEnabled())
            return nullptr;
        const QList<QQuickWindow*> before = shownWindows();
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, 5000);
        waitForNoPopup();
        click(window, button);
        return newWindow(before);
    }

    // The tool window the extra menu's entry `name` opened.
    QQuickWindow* openFromExtraMenu(const QString& name)
    {
        const QList<QQuickWindow*> before = shownWindows();
        return chooseFromExtraMenu(name) ? newWindow(before) : nullptr;
    }

    // Clicks the extra menu's entry `name`; false when the menu does not show it.
    bool chooseFromExtraMenu(const QString& name)
    {
        QQuickItem* menuButton = findItem(window->contentItem(), QStringLiteral("extraMenuButton"));
        if (!menuButton)
            return false;
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, 5000);
        click(window, menuButton);
        QQuickItem* entry = nullptr;
        if (!QTest::qWaitFor(
                [&]
                {
                    entry = findItem(window->contentItem(), name);
                    return entry && entry->isVisible() && entry->width() > 0;
                },
                5000))
            return false;
        QTest::qWait(200); // the menu's opening transition
        click(window, entry);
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
            if (child->isVisible())
                shown.append(child);
        }
        return shown;
    }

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
            10000);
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

// What `items` show wrong, on the tabs and pages shown now and the others: unreadable labels and
// missing glyphs.
QStringList faultsOf(const QString& where, const QList<QQuickItem*>& items)
{
    QStringList faults;
    for (QQuickItem* item : items)
    {
        const bool choice = item->inherits("QQuickCheckBox") || item->inherits("QQuickRadioButton") ||
                            item->inherits("QQuickSwitch") || item->inherits("QQuickCheckDelegate") ||
                            item->inherits("QQuickRadioDelegate") || item->inherits("QQuickSwitchDelegate");
        if (choice && !item->property("text").toString().isEmpty())
        {
            auto* label = item->property("contentItem").value<QQuickItem*>();
            const QColor colour = label ? label->property("color").value<QColor>() : QColor();
            if (colour.isValid())
            {
                const QColor behind = backgroundOf(item);
                const double ratio = contrast(colour, behind);
                if (ratio < 4.5)
                    faults << QStringLiteral("%1: \"%2\" in %3 on %4 (%5 : 1)")
                                  .arg(where, item->property("text").toString(), colour.name(), behind.name())
                                  .arg(ratio, 0, 'f', 2);
            }
        }
        if (item->inherits("QQuickText"))
        {
            const QString text = item->property("text").toString();
            const QFontMetricsF metrics(item->property("font").value<QFont>());
            for (char32_t symbol : symbolsOf(text))
            {
                if (!metrics.inFontUcs4(symbol))
                    faults << QStringLiteral("%1: no glyph for U+%2 in \"%3\"")
                                  .arg(where)
                                  .arg(quint32(symbol), 4, 16, QLatin1Char('0'))
                                  .arg(text);
            }
        }
    }
    return faults;
}

QStringList faultsOf(QQuickWindow* shown)
{
    return faultsOf(shown->title(), shown->findChildren<QQuickItem*>());
}

// What an open dialog shows wrong: texts cut or outside its box, buttons on top of each other or
// outside it, and the labels and glyphs of what it holds.
QStringList openDialogFaults(const QString& where, QObject* dialog)
{
    QStringList faults;
    auto* box = dialog->property("background").value<QQuickItem*>();
    auto* body = dialog->property("contentItem").value<QQuickItem*>();
    if (!box || !body)
        return faults;
    const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    const QRectF inside = boxRect.adjusted(-0.5, -0.5, 0.5, 0.5);
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item)
    {
        if (!item->isVisible())
            return;
        const QString text = item->property("text").toString();
        if (item->inherits("QQuickText") && !text.isEmpty())
        {
            const qreal width = item->property("paintedWidth").toReal();
            const qreal height = item->property("paintedHeight").toReal();
            const QRectF painted = item->mapRectToScene(QRectF(0, 0, width, height));
            if (item->property("truncated").toBool() || width > item->width() + 0.5 ||
                !inside.contains(painted))
                faults << QStringLiteral("%1: \"%2\" is cut in %3 (%4 x %5 in %6 x %7)")
                              .arg(where, text, dialog->objectName())
                              .arg(width)
                              .arg(height)
                              .arg(boxRect.width())
                              .arg(boxRect.height());
        }
        for (QQuickItem* child : item->childItems())
            look(child);
    };
    look(body);
    // The buttons below the texts lie side by side inside the box.
    if (auto* footer = dialog->property("footer").value<QQuickItem*>(); footer && footer->isVisible())
    {
        QList<QRectF> buttons;
        for (QQuickItem* item : footer->findChildren<QQuickItem*>())
        {
            if (item->inherits("QQuickAbstractButton") && item->isVisible())
                buttons.append(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        }
        bool apart = true;
        for (qsizetype i = 0; i < buttons.size(); ++i)
        {
            apart = apart && inside.contains(buttons[i]);
            for (qsizetype j = i + 1; j < buttons.size(); ++j)
                apart = apart && !buttons[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(buttons[j]);
        }
        // A button box of several buttons and no alignment of its own gives them one width and its
        // whole row.
        bool filled = true;
        if (footer->inherits("QQuickDialogButtonBox") && footer->property("alignment").toInt() == 0 &&
            buttons.size() > 1)
        {
            std::sort(buttons.begin(), buttons.end(),
                      [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
            const QRectF row =
                footer->mapRectToScene(QRectF(footer->property("leftPadding").toReal(), 0,
                                              footer->property("availableWidth").toReal(), footer->height()));
            filled = std::abs(buttons.first().left() - row.left()) < 1.5 &&
                     std::abs(buttons.last().right() - row.right()) < 1.5;
            for (const QRectF& button : buttons)
                filled = filled && std::abs(button.width() - buttons.first().width()) < 1.5;
        }
        if (!apart || !filled)
        {
            QStringList rects;
            for (const QRectF& rect : buttons)
                rects << QStringLiteral("%1,%2 %3x%4")
                             .arg(rect.x())
                             .arg(rect.y())
                             .arg(rect.width())
                             .arg(rect.height());
            faults << QStringLiteral("%1: the buttons of %2 overlap, stick out of or do not evenly fill "
                                     "%3,%4 %5x%6: %7")
                          .arg(where, dialog->objectName())
                          .arg(boxRect.x())
                          .arg(boxRect.y())
                          .arg(boxRect.width())
                          .arg(boxRect.height())
                          .arg(rects.join(QStringLiteral("; ")));
        }
    }
    faults << faultsOf(where, dialog->findChildren<QQuickItem*>());
    return faults;
}

// Every dialog of a window, opened in turn, once its layout has settled (the button box lays out
// its buttons a frame after it gets its width).
QStringList dialogFaultsOf(QQuickWindow* shown)
{
    QStringList faults;
    for (QObject* dialog : shown->findChildren<QObject*>())
    {
        if (!dialog->inherits("QQuickDialog"))
            continue;
        QMetaObject::invokeMethod(dialog, "open");
        if (!QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, 5000))
        {
            faults << QStringLiteral("%1: %2 does not open").arg(shown->title(), dialog->objectName());
            continue;
        }
        QStringList found;
        (void)QTest::qWaitFor(
            [&]
            {
                found = openDialogFaults(shown->title(), dialog);
                return found.isEmpty();
            },
            3000);
        faults << found;
        QMetaObject::invokeMethod(dialog, "close");
        (void)QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); }, 5000);
    }
    return faults;
}

// The main window's buttons and the extra menu's entries that open tool windows.
const QStringList toolButtons = {
    QStringLiteral("modelListButton"),     QStringLiteral("backgroundButton"),
    QStringLiteral("effectButton"),        QStringLiteral("collaborationButton"),
    QStringLiteral("itemListButton"),      QStringLiteral("sceneObjectButton"),
    QStringLiteral("motionButton"),        QStringLiteral("parameterButton"),
    QStringLiteral("sceneSettingsButton"),
};
const QStringList toolEntries = {
    QStringLiteral("accountEntry"), QStringLiteral("optionEntry"), QStringLiteral("motionRecorderEntry"),
    QStringLiteral("pluginEntry"),  QStringLiteral("scriptEntry"),
};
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
    const QRectF windowRect(0, 0, shown->width(), shown->height());
    for (QQuickItem* item : items)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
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

// The items drawn in `shown`: its content and the pop-ups open over it, with the delegates of its
// lists (which have no owner but the list they are drawn in).
QList<QQuickItem*> drawnItemsOf(QQuickWindow* shown)
{
    QList<QQuickItem*> items;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item)
    {
        items.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(shown->contentItem());
    return items;
}

// The last visible item of that name drawn in `shown`, or null.
QQuickItem* shownItemNamed(QQuickWindow* shown, const QString& name)
{
    QQuickItem* found = nullptr;
    for (QQuickItem* item : drawnItemsOf(shown))
    {
        if (item->isVisible() && item->objectName() == name)
            found = item;
    }
    return found;
}

QList<QPointer<QQuickItem>> guarded(const QList<QQuickItem*>& items)
{
    return {items.cbegin(), items.cend()};
}

QStringList cutTextsOf(QQuickWindow* shown)
{
    return cutTextsOf(shown->title(), shown, drawnItemsOf(shown));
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
            for (QQuickItem* item : drawnItemsOf(shown))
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

TEST_F(WindowLookTest, EveryWindowReadsOnTheThemeAndHoldsItsTexts)
{
    // A dialog whose size follows its text in a circle is laid out anew until QML gives up.
    vevo::testsupport::LogCapture log;
    // The main window's own labels and dialogs first.
    QStringList faults = faultsOf(window) + dialogFaultsOf(window);
    const QStringList& buttons = toolButtons;
    const QStringList& entries = toolEntries;
    int opened = 0;
    auto check = [&](QQuickWindow* shown, const QString& name)
    {
        if (!shown)
        {
            faults << QStringLiteral("%1 opened no window").arg(name);
            return;
        }
        ++opened;
        // The first frames, the lists' first rows and the dialogs' final sizes: on a loaded
        // machine a window may take a while to settle, so only what stays wrong counts.
        QTest::qWait(300);
        QStringList found;
        (void)QTest::qWaitFor(
            [&]
            {
                found = faultsOf(shown) + dialogFaultsOf(shown);
                return found.isEmpty();
            },
            5000);
        faults << found;
        shown->close();
        (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
    };
    for (const QString& name : buttons)
        check(openFromButton(name), name);
    for (const QString& name : entries)
        check(openFromExtraMenu(name), name);
    EXPECT_EQ(opened, buttons.size() + entries.size());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    const QStringList loops = log.warnings().filter(QStringLiteral("Binding loop"));
    EXPECT_TRUE(loops.isEmpty()) << loops.join(QLatin1Char('\n')).toStdString();
}

// Escape, the main window's reset shortcut, typed in the main window asks whether to reset the
// model; typed while a tool window has the keys (to close a combo box's list there, say), it
// belongs to that window, and the main window asks nothing.
TEST_F(WindowLookTest, EscapeInAToolWindowLeavesTheMainWindowsResetShortcutAlone)
{
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window; }, 10000));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([question] { return question->property("opened").toBool(); }, 5000));
    // Escape again puts the question away, and the same key does not ask it again.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(question->property("visible").toBool()) << "asked again by the Escape that closed it";

    QQuickWindow* options = openFromExtraMenu(QStringLiteral("optionEntry"));
    ASSERT_NE(options, nullptr);
    options->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([options] { return QGuiApplication::focusWindow() == options; }, 10000));
    QTest::keyClick(options, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(question->property("visible").toBool()) << "asked over a tool window's Escape";
}

// The tracking button and the settings button (⋯) of the main menu show their names as tooltips
// while the pointer rests on them; a click opens their menu, which hides the tooltip for as long as
// it shows (the tooltip would lie over the menu's entries).
TEST_F(WindowLookTest, AMenuThatOpensHidesItsButtonsTooltip)
{
    // The text of the tooltip that shows over the main window, or an empty one.
    const auto tooltip = [this]
    {
        for (QQuickItem* item : drawnItemsOf(window))
        {
            QObject* owner = item->inherits("QQuickPopupItem") ? item->parent() : nullptr;
            if (owner && owner->inherits("QQuickToolTip") && owner->property("visible").toBool())
                return owner->property("text").toString();
        }
        return QString();
    };
    for (const auto& [buttonName, menuName] :
         {std::pair{"trackingButton", "trackingPopup"}, {"extraMenuButton", "extraMenu"}})
    {
        QQuickItem* button = findItem(window->contentItem(), QString::fromLatin1(buttonName));
        QObject* menu = window->findChild<QObject*>(QString::fromLatin1(menuName));
        ASSERT_TRUE(button && menu) << buttonName;
        const QString tip = button->property("tip").toString();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
        const QPoint centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(window, centre);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tooltip() == tip; }, 5000))
            << buttonName << " shows no tooltip";
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 5000)) << menuName;
        EXPECT_TRUE(QTest::qWaitFor([&] { return tooltip().isEmpty(); }, 5000))
            << buttonName << ": \"" << tooltip().toStdString() << "\" stays over the open menu";
        // Nor does it come back after its delay (300 ms) while the menu shows.
        QTest::qWait(600);
        EXPECT_TRUE(tooltip().isEmpty()) << buttonName << ": the tooltip comes back over the open menu";
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, 5000))
            << menuName;
    }
}

TEST_F(WindowLookTest, TheItemWindowsOpenOnTheScreenBesideAMainWindowAtItsRightEdge)
{
    // The main window moved against the screen's right edge, as a person may leave it.
    const QRect screen = window->screen()->geometry();
    window->setX(screen.right() - window->width() - 10);
    window->setY(screen.top() + 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->x() >= screen.right() - window->width() - 20; }, 5000));
    for (const QString& name : {QStringLiteral("itemListButton"), QStringLiteral("sceneObjectButton"),
                                QStringLiteral("motionButton")})
    {
        QQuickWindow* shown = openFromButton(name);
        ASSERT_NE(shown, nullptr) << name.toStdString();
        const QRect placed(shown->x(), shown->y(), shown->width(), shown->height());
        EXPECT_TRUE(screen.contains(placed))
            << name.toStdString() << ": " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
            << placed.height() << " outside " << screen.width() << "x" << screen.height();
        shown->close();
        (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
    }
}

namespace
{

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The key typed on the X server, the way a person's key comes, once the window has the keys.
bool typeInto(QQuickWindow* window, const QString& key)
{
    window->requestActivate();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, 10000) &&
           xdotool({QStringLiteral("key"), key});
}

// Another client's moves and unmaps of a window, as a window manager makes them when the user
// drags the window or minimises and restores it.
bool moveWindow(QQuickWindow* shown, QPoint to)
{
    return xdotool({QStringLiteral("windowmove"), QString::number(shown->winId()), QString::number(to.x()),
                    QString::number(to.y())}) &&
           QTest::qWaitFor([&] { return shown->position() == to; }, 5000);
}

// What the screen shows where the window lies, against the window's own picture: the clearly
// differing pixels, once they are few or after a generous wait.
qsizetype screenDifference(QQuickWindow* shown)
{
    qsizetype differing = 0;
    (void)QTest::qWaitFor(
        [&]
        {
            const QImage own = shown->grabWindow();
            const QImage screen = shown->screen()
                                      ->grabWindow(0, shown->x(), shown->y(), shown->width(), shown->height())
                                      .toImage();
            differing = differingPixels(own, screen);
            return differing < own.width() * own.height() / 100;
        },
        10000);
    return differing;
}

} // namespace

// The plug-in window under the scene window: moved away from it, raised over it with its menu
// entry, and unmapped and mapped again as a minimise and restore do, it shows its own picture on
// the screen each time (on X11 without a compositor the server keeps the other window's pixels
// until the window redraws).
TEST_F(WindowLookTest, AWindowShowsItsOwnPictureAgainWhenUncoveredRaisedAndRestored)
{
    QQuickWindow* below = openFromExtraMenu(QStringLiteral("pluginEntry"));
    ASSERT_NE(below, nullptr);
    ASSERT_TRUE(moveWindow(below, QPoint(40, 40)));
    const qsizetype area = below->width() * below->height();
    ASSERT_LT(screenDifference(below), area / 100) << "the plug-in window first drawn";

    QQuickWindow* above = openFromButton(QStringLiteral("sceneSettingsButton"));
    ASSERT_NE(above, nullptr);
    ASSERT_TRUE(moveWindow(above, QPoint(80, 80)));
    ASSERT_LT(screenDifference(above), above->width() * above->height() / 100) << "the scene window drawn";
    // The scene window covers most of the plug-in window now.
    ASSERT_GT(differingPixels(below->grabWindow(),
                              below->screen()
                                  ->grabWindow(0, below->x(), below->y(), below->width(), below->height())
                                  .toImage()),
              area / 50);

    const QRect screen = below->screen()->geometry();
    ASSERT_TRUE(moveWindow(
        above, QPoint(screen.right() - above->width() - 20, screen.bottom() - above->height() - 20)));
    EXPECT_LT(screenDifference(below), area / 100) << "uncovered";

    const QString id = QString::number(below->winId());
    ASSERT_TRUE(xdotool({QStringLiteral("windowunmap"), QStringLiteral("--sync"), id}));
    ASSERT_TRUE(xdotool({QStringLiteral("windowmap"), QStringLiteral("--sync"), id}));
    EXPECT_LT(screenDifference(below), area / 100) << "restored";

    // Last: the raised window is the active one, whose text cursor may draw it anyway.
    ASSERT_TRUE(moveWindow(above, QPoint(80, 80)));
    ASSERT_TRUE(chooseFromExtraMenu(QStringLiteral("pluginEntry")));
    EXPECT_LT(screenDifference(below), area / 100) << "raised with its menu entry";
}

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
    effects->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(effects, 5000));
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

// Escape, typed on the X server (the path a person's key takes) while a menu of the main window is
// open, closes the menu and is a hotkey of neither key source: not the reset shortcut (no question
// comes, nor, once the question's "do not show next time" is ticked, a silent reset), nor a hotkey
// of the background capture. F12 typed after it, a hotkey of both sources, shows when everything
// the Escape set going has come.
TEST_F(WindowLookTest, EscapeWithAMenuOfTheMainWindowOpenOnlyClosesTheMenu)
{
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    QSignalSpy reset(gui->optionContext()->generalShortcut(), SIGNAL(resetModelExecuted()));
    ASSERT_TRUE(reset.isValid());
    HotkeysManager* hotkeys = hub->hotkeysManager();
    hub->settings()->setBackgroundHotkey(true);
    ASSERT_TRUE(QTest::qWaitFor([hotkeys] { return hotkeys->nativeEventEnabled(); }, 10000))
        << "the background capture did not start";
    // Each key as a hotkey of the background capture and one of the window's own key events.
    QObject owner;
    const auto bothSources = [&](Qt::Key key)
    {
        Hotkey* anywhere = hotkeys->create(QKeyCombination(key), &owner);
        Hotkey* here = hotkeys->create(QKeyCombination(key), &owner);
        here->setBackgroundEnabled(false);
        return std::pair{std::make_unique<QSignalSpy>(anywhere, &Hotkey::pressed),
                         std::make_unique<QSignalSpy>(here, &Hotkey::pressed)};
    };
    const auto [escapeAnywhere, escapeHere] = bothSources(Qt::Key_Escape);
    const auto [laterAnywhere, laterHere] = bothSources(Qt::Key_F12);
    const auto type = [this](const QString& key) { return typeInto(window, key); };
    const auto escape = [&] { return type(QStringLiteral("Escape")); };
    // F12 reported by both sources, and then what its press set going (queued after what the
    // Escape's did).
    const auto later = [&]
    {
        const qsizetype anywhere = laterAnywhere->size();
        const qsizetype here = laterHere->size();
        if (!type(QStringLiteral("F12")) ||
            !QTest::qWaitFor([&] { return laterAnywhere->size() > anywhere && laterHere->size() > here; },
                             10000))
            return false;
        bool done = false;
        QMetaObject::invokeMethod(
            &owner, [&done] { done = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&done] { return done; }, 5000);
    };
    const auto escapeOnMenus = [&](const QString& round)
    {
        for (const auto& [button, name] :
             {std::pair{"trackingButton", "trackingPopup"}, {"extraMenuButton", "extraMenu"}})
        {
            QObject* menu = window->findChild<QObject*>(QString::fromLatin1(name));
            ASSERT_NE(menu, nullptr) << name;
            click(window, findItem(window->contentItem(), QString::fromLatin1(button)));
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 5000)) << name;
            const qsizetype before = reset.size();
            const qsizetype capturedBefore = escapeAnywhere->size();
            const qsizetype reportedBefore = escapeHere->size();
            ASSERT_TRUE(escape());
            EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, 5000))
                << round.toStdString() << ": " << name << " stays open";
            ASSERT_TRUE(later()) << round.toStdString() << ": F12 after Escape on " << name
                                 << " did not fire";
            EXPECT_EQ(reset.size(), before) << round.toStdString() << ": Escape on " << name << " reset";
            EXPECT_FALSE(question->property("visible").toBool())
                << round.toStdString() << ": asked over " << name;
            EXPECT_EQ(escapeAnywhere->size(), capturedBefore)
                << round.toStdString() << ": captured over " << name;
            EXPECT_EQ(escapeHere->size(), reportedBefore)
                << round.toStdString() << ": reported over " << name;
        }
    };
    escapeOnMenus(QStringLiteral("asking"));

    // With no menu open Escape asks; "do not show next time" ticked and the question answered.
    ASSERT_TRUE(escape());
    ASSERT_TRUE(QTest::qWaitFor([question] { return question->property("opened").toBool(); }, 5000));
    auto* dontAsk = question->findChild<QQuickItem*>(QStringLiteral("dontAskAgain"));
    ASSERT_NE(dontAsk, nullptr);
    clickSettled(window, dontAsk);
    ASSERT_TRUE(QTest::qWaitFor([dontAsk] { return dontAsk->property("checked").toBool(); }, 5000));
    QQuickItem* ok = nullptr;
    for (auto* item : question->property("footer").value<QQuickItem*>()->findChildren<QQuickItem*>())
    {
        if (item->inherits("QQuickAbstractButton") &&
            item->property("text").toString() == QStringLiteral("OK"))
            ok = item;
    }
    ASSERT_NE(ok, nullptr);
    clickSettled(window, ok);
    ASSERT_TRUE(QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, 5000));
    escapeOnMenus(QStringLiteral("not asking"));
}

// The first window as the first start shows it: its tips over it.
class FirstStartTest : public WindowLookTest
{
protected:
    FirstStartTest() { keepTips = true; }
};

// The first start's tips, and the reset question that Escape asks over them, take no key first: a
// window shortcut typed on the X server (F2) opens the option window over either, as it does
// under a tooltip.
TEST_F(FirstStartTest, AWindowShortcutOpensItsWindowOverTheTipsAndAQuestion)
{
    auto* tips = window->findChild<QQuickItem*>(QStringLiteral("tipsOverlay"));
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->isVisible());
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    hub->settings()->setOpenOptionWindowKey(QStringLiteral("F2"));
    const auto type = [this](const QString& key) { return typeInto(window, key); };
    const auto optionsByKey = [&](const char* over)
    {
        const QList<QQuickWindow*> before = shownWindows();
        ASSERT_TRUE(type(QStringLiteral("F2")));
        QQuickWindow* options = newWindow(before);
        ASSERT_NE(options, nullptr) << "F2 opened nothing over " << over;
        EXPECT_EQ(options->title(), QStringLiteral("Option")) << over;
        options->close();
        ASSERT_TRUE(QTest::qWaitFor([options] { return !options->isVisible(); }, 5000));
    };
    optionsByKey("the tips");
    ASSERT_TRUE(type(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([question] { return question->property("opened").toBool(); }, 5000));
    optionsByKey("the question");
    EXPECT_TRUE(tips->isVisible());
    EXPECT_TRUE(question->property("visible").toBool()) << "the question is answered by its own buttons";
}

// Every tool window, opened as a person opens it (its button or its extra menu entry, clicked) in
// the signed-in program and moved clear of the main window, shows its own picture on the screen,
// under the render loop the start chose (on a software rasteriser the basic loop, which draws every
// window with one context).
TEST_F(WindowLookTest, EveryToolWindowOpenedFromTheMainWindowShowsItsOwnPictureOnTheScreen)
{
    QStringList faults;
    const auto check = [&](QQuickWindow* shown, const QString& name)
    {
        if (!shown)
        {
            faults << QStringLiteral("%1 opened no window").arg(name);
            return;
        }
        if (!moveWindow(shown, QPoint(40, 40)))
            faults << QStringLiteral("%1 (%2) could not be moved").arg(name, shown->title());
        else if (const qsizetype differing = screenDifference(shown);
                 differing >= shown->width() * shown->height() / 100)
            faults << QStringLiteral("%1 (%2): %3 of %4 pixels on the screen are not its own")
                          .arg(name, shown->title())
                          .arg(differing)
                          .arg(shown->width() * shown->height());
        shown->close();
        (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
    };
    for (const QString& name : toolButtons)
        check(openFromButton(name), name);
    for (const QString& name : toolEntries)
        check(openFromExtraMenu(name), name);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// On a desktop with a window manager (openbox, which frames each tool window with a title bar and
// a bottom edge) and the main window left against the screen's bottom right corner: every tool
// window, opened as a person opens it, lies with its frame wholly in the screen's available area
// and off the main window's button columns.
TEST_F(WindowLookTest, EveryToolWindowOpensWithItsFrameWhollyOnTheScreen)
{
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    const QRect area = window->screen()->availableGeometry();
    window->setPosition(area.right() + 1 - window->width(), area.bottom() + 1 - window->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->y() + window->height() >= area.bottom() - 10; }, 10000));

    QStringList faults;
    const auto check = [&](QQuickWindow* shown, const QString& name)
    {
        if (!shown)
        {
            faults << QStringLiteral("%1 opened no window").arg(name);
            return;
        }
        // Framed once the window manager has taken it; then wholly inside, off the buttons.
        (void)QTest::qWaitFor([&] { return shown->frameMargins().top() > 0; }, 5000);
        faults << placementFaultsOf(shown, name);
        shown->close();
        (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
    };
    for (const QString& name : toolButtons)
        check(openFromButton(name), name);
    for (const QString& name : toolEntries)
        check(openFromExtraMenu(name), name);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// On a desktop with a window manager and the main window where a first start on a common screen
// leaves it (at the left, 240 down, 1442 by 840), which leaves no room beside it for the expression
// and motion window (520 wide) or the effect window (810 tall): each, opened by its shortcut typed
// on the X server, lies wholly on the screen and off the main window's button columns, and the
// quick menu's first button takes a click.
TEST_F(WindowLookTest, TheMotionAndEffectWindowsOpenedByTheirShortcutsLeaveTheMainWindowsButtonsFree)
{
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    window->setPosition(0, 240);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->position() == QPoint(0, 240); }, 10000));
    ASSERT_EQ(window->size(), QSize(1442, 840));
    hub->settings()->setOpenMotionExpWindowKey(QStringLiteral("Ctrl+Shift+M"));
    hub->settings()->setOpenEffectWindowKey(QStringLiteral("Ctrl+Shift+E"));

    QStringList faults;
    for (const auto& [key, name] :
         {std::pair{"ctrl+shift+m", "motionListWindow"}, {"ctrl+shift+e", "effectWindow"}})
    {
        // Asked again until it takes: the window manager gives the keys to a window it has just
        // mapped, maybe after the first request.
        ASSERT_TRUE(QTest::qWaitFor(
            [this]
            {
                if (QGuiApplication::focusWindow() != window)
                    window->requestActivate();
                return QGuiApplication::focusWindow() == window;
            },
            10000));
        const QList<QQuickWindow*> before = shownWindows();
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QString::fromLatin1(key)}));
        QQuickWindow* shown = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (QQuickWindow* child : shownWindows())
                {
                    if (!before.contains(child) && child->isExposed() &&
                        child->objectName() == QLatin1String(name))
                        shown = child;
                }
                return shown != nullptr;
            },
            10000))
            << key;
        (void)QTest::qWaitFor([&] { return shown->frameMargins().top() > 0; }, 5000);
        faults << placementFaultsOf(shown, QString::fromLatin1(key));
        for (QQuickWindow* other : shownWindows())
        {
            if (other->objectName() == QStringLiteral("modelCopyrightHelp"))
                other->close();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // With both windows open, a click on the X server at the scene settings button reaches it.
    const QQuickItem* button = findItem(window->contentItem(), QStringLiteral("sceneSettingsButton"));
    ASSERT_NE(button, nullptr);
    const QPoint at = button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    const QList<QQuickWindow*> before = shownWindows();
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_NE(newWindow(before), nullptr) << "the click on the quick menu's first button opened nothing";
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
                QQuickItem* item = findItem(window->contentItem(), name);
                return item && item->isVisible() && item->width() > 0;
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
        shown->requestActivate();
        (void)QTest::qWaitForWindowActive(shown, 5000);
        QTest::qWait(300); // the first frames
        answerTutorialQuestion(shown);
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

    // The parameter window asks once whether to play its tutorial clip, as soon as it knows the
    // clip's length, which may take a while; until answered, the question takes the next click.
    // It is answered with Escape, as a person who came for the settings does.
    static void answerTutorialQuestion(QQuickWindow* shown)
    {
        QObject* timer = shown->findChild<QObject*>(QStringLiteral("tutorialTimer"));
        QObject* question = shown->findChild<QObject*>(QStringLiteral("tutorialDialog"));
        if (!timer || !question)
            return;
        (void)QTest::qWaitFor(
            [&]
            {
                return !timer->property("running").toBool() && !question->property("waiting").toBool() &&
                       (!question->property("visible").toBool() || question->property("opened").toBool());
            },
            10000);
        if (!question->property("visible").toBool())
            return;
        QTest::keyClick(shown, Qt::Key_Escape);
        (void)QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, 5000);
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
        for (const QPointer<QQuickItem>& bar : guarded(drawnItemsOf(shown)))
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
        for (const QPointer<QQuickItem>& toggle : guarded(drawnItemsOf(shown)))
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
        for (const QPointer<QQuickItem>& combo : guarded(drawnItemsOf(shown)))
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
            for (QQuickItem* item : drawnItemsOf(shown))
            {
                QObject* menu = item->inherits("QQuickPopupItem") ? item->parent() : nullptr;
                if (menu && menu->inherits("QQuickMenu") && menu->property("opened").toBool())
                    return menu;
            }
            return static_cast<QObject*>(nullptr);
        };
        for (const QPointer<QQuickItem>& button : guarded(drawnItemsOf(shown)))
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
                for (QQuickItem* item : drawnItemsOf(shown))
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
        options->requestActivate();
        (void)QTest::qWaitForWindowActive(options, 5000);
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
        effects->requestActivate();
        (void)QTest::qWaitForWindowActive(effects, 5000);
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
        for (QQuickItem* item : drawnItemsOf(shown))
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
        QQuickItem* item = findItem(window->contentItem(), entry);
        QTest::mouseMove(window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        EXPECT_TRUE(shows(QStringLiteral("deviceList"))) << entry.toStdString();
        if (entry == QStringLiteral("lipSyncEntry"))
        {
            EXPECT_TRUE(shows(QStringLiteral("deviceRow1"))) << "the stand-in microphone is not listed";
        }
        faults << settledCutTextsOf(window);
    }
    {
        const QList<QQuickWindow*> before = shownWindows();
        click(window, findItem(window->contentItem(), QStringLiteral("cameraWindowEntry")));
        faults << checkAndClose(newWindow(before), QStringLiteral("cameraWindowEntry"));
    }

    // The extra menu and the windows it opens.
    window->requestActivate();
    (void)QTest::qWaitForWindowActive(window, 5000);
    click(window, findItem(window->contentItem(), QStringLiteral("extraMenuButton")));
    ASSERT_TRUE(shows(QStringLiteral("optionEntry")));
    QTest::qWait(200); // the menu's opening transition
    faults << settledCutTextsOf(window);
    QTest::keyClick(window, Qt::Key_Escape);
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
    effects->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(effects, 5000));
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
        for (QQuickItem* item : drawnItemsOf(effects))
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
        clickSettled(window, findItem(window->contentItem(), entry));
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
