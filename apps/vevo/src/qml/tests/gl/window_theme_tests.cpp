// How every window reads on the program's one colour theme, opened from the main window as a person
// opens it (its menu buttons and the extra menu's entries, clicked): every check box, radio button
// and switch label stands out from the colour behind it (contrast of at least 4.5 : 1), every
// symbol on a button is a glyph the fonts have, and every dialog holds its whole text and opens
// without a binding loop.
#include "window_look_fixture.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QFontMetricsF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Tavrin::Selvo::Vevo::Testing;

namespace
{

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
// its buttons a frame after it gets its width). The dialogs are found first: what the window owns
// may come and go while one opens (a helper of the window that has done its work).
QStringList dialogFaultsOf(QQuickWindow* shown)
{
    QStringList faults;
    QList<QPointer<QObject>> dialogs;
    for (QObject* object : shown->findChildren<QObject*>())
    {
        if (object->inherits("QQuickDialog"))
            dialogs.append(object);
    }
    for (const QPointer<QObject>& dialog : std::as_const(dialogs))
    {
        if (!dialog)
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

} // namespace

TEST_F(WindowLookTest, EveryWindowReadsOnTheThemeAndHoldsItsTexts)
{
    // A dialog whose size follows its text in a circle is laid out anew until QML gives up.
    vevo::testsupport::LogCapture log;
    // The main window's own labels and dialogs first.
    QStringList faults = faultsOf(window) + dialogFaultsOf(window);
    int opened = 0;
    faults << faultsOfEveryToolWindow(
        [&](QQuickWindow* shown, const QString&)
        {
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
            return found;
        });
    EXPECT_EQ(opened, toolButtons.size() + toolEntries.size());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    const QStringList loops = log.warnings().filter(QStringLiteral("Binding loop"));
    EXPECT_TRUE(loops.isEmpty()) << loops.join(QLatin1Char('\n')).toStdString();
}
