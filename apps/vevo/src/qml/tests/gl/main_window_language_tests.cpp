// The windows' language: a language change retranslates the open windows at once, Español picked
// with clicks in the options window's language box among them, and the script window names the
// application's group of scripts in the language chosen.
#include "core/translator.hpp"
#include "main_window_fixture.hpp"
#include "settings/settings.hpp"

#include <vevo/testsupport/settled_item.hpp>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

TEST_F(MainWindowTest, ALanguageChangeRetranslatesTheOpenWindowsAtOnce)
{
    hub->settings()->setLanguageIndex(0);
    Translator translator;
    followLanguage(translator, *hub->settings(), engine);
    auto* window = signInToTheFirstWindow();
    ASSERT_NE(window, nullptr);
    auto* tips = window->findChild<QObject*>("tips");
    ASSERT_NE(tips, nullptr);
    const QString japanese = tips->property("text").toString();
    EXPECT_TRUE(japanese.startsWith(QString::fromUtf8("ヒント")));
    hub->settings()->setLanguageIndex(1);
    EXPECT_EQ(tips->property("text").toString(), "Tip: the mouse wheel changes the size of the model");
    hub->settings()->setLanguageIndex(0);
    EXPECT_EQ(tips->property("text").toString(), japanese);
}

// Español picked with the mouse in the options window's language box: the open windows speak
// Spanish at once, the main window's tip among them.
TEST_F(MainWindowShortcutTest, SpanishPickedInTheOptionWindowTranslatesTheOpenWindows)
{
    Translator translator;
    followLanguage(translator, *hub->settings(), engine);
    ASSERT_TRUE(QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("contents")),
                                          "openOptionWindow"));
    QQuickWindow* options = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (auto* child : window->findChildren<QQuickWindow*>())
            {
                if (child->objectName() != QStringLiteral("sceneWindow") && child->isVisible() &&
                    findItem(child->contentItem(), QStringLiteral("languageBox")))
                    options = child;
            }
            return options != nullptr;
        },
        windowPatienceMs));
    QQuickItem* box = findItem(options->contentItem(), QStringLiteral("languageBox"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(activated(options));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(box)); // the window's first layout
    const QPoint onTheBox = centreOf(box);
    QTest::mouseMove(options, onTheBox);
    QTest::mousePress(options, Qt::LeftButton, Qt::NoModifier, onTheBox);
    QTest::mouseRelease(options, Qt::LeftButton, Qt::NoModifier, onTheBox, 80);
    // The box's list opens in the window's overlay; the entry is clicked where it shows.
    QQuickItem* spanish = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            std::function<void(QQuickItem*)> look = [&](QQuickItem* item)
            {
                if (item != box && item->isVisible() && item->height() > 0 &&
                    item->property("text").toString() == QStringLiteral("Español"))
                    spanish = item;
                for (QQuickItem* child : item->childItems())
                    look(child);
            };
            look(options->contentItem());
            return spanish != nullptr;
        },
        windowPatienceMs));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(spanish)); // the list's opening transition
    QTest::mouseClick(options, Qt::LeftButton, Qt::NoModifier,
                      spanish->mapToScene(QPointF(spanish->width() / 2, spanish->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hub->settings()->language() == QStringLiteral("es"); },
                                windowPatienceMs));
    EXPECT_EQ(options->title(), QStringLiteral("Opciones"));
    EXPECT_EQ(window->findChild<QObject*>(QStringLiteral("tips"))->property("text").toString(),
              QStringLiteral("Consejo: la rueda del ratón cambia el tamaño del modelo"));
    hub->settings()->setLanguageIndex(0);
}

// In Spanish the script window names the application's group of scripts in Spanish too.
TEST_F(MainWindowShortcutTest, TheScriptWindowNamesTheApplicationsGroupInTheLanguageChosen)
{
    Translator translator;
    followLanguage(translator, *hub->settings(), engine);
    hub->settings()->setLanguageIndex(7);
    ASSERT_EQ(hub->settings()->language(), QStringLiteral("es"));
    QQuickWindow* scripts = openScriptWindow(window);
    ASSERT_NE(scripts, nullptr);
    QQuickItem* group = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (group = findItem(scripts->contentItem(), QStringLiteral("groupName"))) != nullptr; },
        windowPatienceMs));
    EXPECT_EQ(group->property("text").toString(), QStringLiteral("Aplicación"));
    hub->settings()->setLanguageIndex(0);
}
