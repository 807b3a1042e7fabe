/*
 * Checks the script manager, the painted layer, the download list and the script delegate without
 * a core. The fixture writes small script files and loads them into contexts that it owns itself,
 * while the manager under test registers them. Signal spies then follow what the manager announces
 * when contexts are switched and keys are sent. The last two tests stand outside the fixture and
 * build their own objects.
 */
#include "script/painted_item.hpp"
#include "script/script_delegate.hpp"
#include "script/script_download_list.hpp"
#include "script/script_manager.hpp"

#include <framework/script/application_script_context.hpp>
#include <framework/script/image_painter.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

class ScriptManagerTest : public ::testing::Test
{
protected:
    // Writes a one-line script into the temporary folder and loads it. The context comes back
    // unregistered, so a test can set the remembered paths before it calls append().
    Framework::ScriptContext* load(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("var loaded = true;");
        // Closed before load(), so that the text is on disk when the context reads it.
        file.close();
        // The manager only lists its contexts; their owner here is the fixture.
        auto* context = new Framework::ApplicationScriptContext(nullptr, &m_owner);
        context->load(path);
        return context;
    }

    QTemporaryDir m_dir;
    ScriptManager m_manager{nullptr};
    // Declared last and so destroyed first: the contexts go while the manager that lists them is
    // still alive.
    QObject m_owner;
};

// The whole-list setter writes both lists, the single-path setter only the last enabled one; the
// steps below tell the two apart.
TEST_F(ScriptManagerTest, LastEnabledPathsKeepDuplicatesAndTheWholeListAlsoReplacesTheCurrentOne)
{
    m_manager.setLastEnabledScriptPaths({QStringLiteral("/a.js"), QStringLiteral("/b.js")});
    EXPECT_EQ(m_manager.currentEnabledScriptPaths(), m_manager.lastEnabledScriptPaths());

    struct Step
    {
        const char* path;
        bool enabled;
        // The whole list expected after the step. The steps share one manager, so each starts from
        // the result of the step before.
        QStringList after;
    };
    // Enabling "/c.js" twice lists it twice, and disabling it once removes both entries. Disabling
    // "/x.js", which is not listed, changes nothing.
    const Step steps[] = {
        {"/c.js", true, {QStringLiteral("/a.js"), QStringLiteral("/b.js"), QStringLiteral("/c.js")}},
        {"/c.js",
         true,
         {QStringLiteral("/a.js"), QStringLiteral("/b.js"), QStringLiteral("/c.js"),
          QStringLiteral("/c.js")}},
        {"/c.js", false, {QStringLiteral("/a.js"), QStringLiteral("/b.js")}},
        {"/x.js", false, {QStringLiteral("/a.js"), QStringLiteral("/b.js")}},
    };
    for (const Step& s : steps)
    {
        m_manager.setLastEnabledScriptPath(QLatin1String(s.path), s.enabled);
        EXPECT_EQ(m_manager.lastEnabledScriptPaths(), s.after) << s.path;
    }
    // One path at a time leaves what is enabled now alone.
    EXPECT_EQ(m_manager.currentEnabledScriptPaths(),
              (QStringList{QStringLiteral("/a.js"), QStringLiteral("/b.js")}));
    // An empty list is a valid replacement and empties the current paths as well.
    m_manager.setLastEnabledScriptPaths({});
    EXPECT_TRUE(m_manager.currentEnabledScriptPaths().isEmpty());
}

TEST_F(ScriptManagerTest, AScriptStartsEnabledWhenItsPathIsRememberedAndItsSwitchIsRemembered)
{
    Framework::ScriptContext* remembered = load(QStringLiteral("remembered.js"));
    Framework::ScriptContext* fresh = load(QStringLiteral("fresh.js"));
    // Has to come before append(), which looks the path up once, at registration. The path is then
    // in the current list too.
    m_manager.setLastEnabledScriptPaths({remembered->path()});
    m_manager.append(remembered);
    m_manager.append(fresh);
    EXPECT_TRUE(remembered->enabled());
    EXPECT_FALSE(fresh->enabled());
    EXPECT_EQ(m_manager.scriptContexts().size(), 2);

    // Attached after both contexts were appended, so the start of the remembered script is not
    // among the two signals counted below.
    QSignalSpy announced(&m_manager, &Framework::ScriptManager::contextEnabledChanged);
    fresh->setEnabled(true);
    remembered->setEnabled(false);
    // The current list goes from the remembered path to both paths and then to the fresh one
    // alone.
    EXPECT_EQ(m_manager.currentEnabledScriptPaths(), QStringList{fresh->path()});
    ASSERT_EQ(announced.size(), 2);
    // The signal carries the path and the new state, in the order in which the switches were made.
    EXPECT_EQ(announced.at(0), (QVariantList{fresh->path(), true}));
    EXPECT_EQ(announced.at(1), (QVariantList{remembered->path(), false}));
    EXPECT_EQ(ScriptManager::instance(), &m_manager);
    EXPECT_TRUE(m_manager.hasApplicationScript());

    // The manager has a switch of its own. With it on, the enabled context gets ready while the
    // disabled one stays unready.
    m_manager.setEnabled(true);
    EXPECT_TRUE(fresh->ready());
    EXPECT_FALSE(remembered->ready());
}

// The view's script layer shows the canvases drawn on, at the layer's size, and hides while
// every canvas is blank, so that an idle view draws no empty layer.
TEST_F(ScriptManagerTest, ThePaintedItemShowsOnlyCanvasesDrawnOnAndHidesWhileAllAreBlank)
{
    Framework::ScriptContext* context = load(QStringLiteral("painting.js"));
    m_manager.append(context);
    // Declared before the layer built on it, so that the layer is destroyed first.
    QQuickItem view;
    view.setSize(QSizeF(320, 180));
    PaintedItem layer(&view);
    // A tick has passed with the canvas untouched.
    QTest::qWait(250);
    // Hidden because nothing was drawn, although a context with a canvas is registered.
    EXPECT_FALSE(layer.isVisible());
    EXPECT_TRUE(layer.images().isEmpty());

    // Covers the pixels from 10 to 29 both ways, so the pixel at 15, 15 read below lies inside and
    // must be opaque.
    context->painter()->drawRect(10, 10, 20, 20);
    // The layer follows the canvas on a later tick, so the test keeps the event loop running until
    // the change shows, for five seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer.isVisible(); }, 5000));
    ASSERT_EQ(layer.images().size(), 1);
    EXPECT_EQ(layer.images().first().size(), QSize(320, 180));
    EXPECT_EQ(layer.images().first().pixelColor(15, 15).alpha(), 255);

    // Clearing makes the canvas blank again: the layer has to hide and also drop the image it
    // showed.
    context->painter()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !layer.isVisible(); }, 5000));
    EXPECT_TRUE(layer.images().isEmpty());
}

// The fixture's manager has a null core, so both calls must return early without touching it.
TEST_F(ScriptManagerTest, WithoutAHubThereIsNothingToFollowOrReload)
{
    m_manager.setupDownloadConnections(); // only logs
    m_manager.reload();
    EXPECT_TRUE(m_manager.scriptContexts().isEmpty());
}

TEST_F(ScriptManagerTest, KeysOfMainWindowsReachTheScriptsOncePerPressWithBareModifiersNamed)
{
    m_manager.append(load(QStringLiteral("keys.js"))); // the first append installs the filter
    m_manager.setEnabled(true);
    QSignalSpy pressed(&m_manager, &Framework::ScriptManager::keyPressEventOccurred);
    QSignalSpy released(&m_manager, &Framework::ScriptManager::keyReleaseEventOccurred);
    QObject root;
    // The filter goes by the start of the object name, so a plain QObject with this name stands
    // for a main window and no real window is needed.
    root.setObjectName(QStringLiteral("RootWindow0"));
    QObject other;
    other.setObjectName(QStringLiteral("OptionWindow"));
    const auto send =
        [](QObject* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool repeat)
    {
        // sendEvent() delivers before it returns and runs the application's event filters first,
        // so an event on the stack is enough.
        QKeyEvent event(type, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(to, &event);
    };

    struct Case
    {
        QObject* to;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
        QString heard; // empty: nothing reaches the scripts
    };
    // The first six cases are heard under the given text. The last two are dropped, one as a
    // repeat of a held key and the other because its window's name does not match.
    const Case cases[] = {
        {&root, Qt::Key_A, Qt::NoModifier, false, QStringLiteral("A")},
        {&root, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, false, QStringLiteral("Ctrl+Shift+A")},
        {&root, Qt::Key_Shift, Qt::ShiftModifier, false, QStringLiteral("Shift")},
        {&root, Qt::Key_Control, Qt::ControlModifier, false, QStringLiteral("Ctrl")},
        {&root, Qt::Key_Alt, Qt::AltModifier, false, QStringLiteral("Alt")},
        {&root, Qt::Key_Meta, Qt::MetaModifier, false, QStringLiteral("Meta")},
        {&root, Qt::Key_A, Qt::NoModifier, true, QString()},
        {&other, Qt::Key_A, Qt::NoModifier, false, QString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.heard.toStdString());
        // Cleared for each case, so that the counts below belong to this press and release alone.
        pressed.clear();
        released.clear();
        send(c.to, QEvent::KeyPress, c.key, c.modifiers, c.repeat);
        send(c.to, QEvent::KeyRelease, c.key, c.modifiers, c.repeat);
        if (c.heard.isEmpty())
        {
            EXPECT_TRUE(pressed.isEmpty());
            EXPECT_TRUE(released.isEmpty());
            continue;
        }
        // Exactly one signal each way: a key handed on twice would fail here.
        ASSERT_EQ(pressed.size(), 1);
        ASSERT_EQ(released.size(), 1);
        EXPECT_EQ(pressed.at(0).at(0).toString(), c.heard);
        EXPECT_EQ(released.at(0).at(0).toString(), c.heard);
    }
    m_manager.setEnabled(false);
}

TEST(ScriptDownloadListTest, RecordsFollowTheCatalogueAndDescriptionsTheLanguage)
{
    ScriptDownloadList list(nullptr);
    // Watches the model's signals throughout the test and aborts when they do not match its rows,
    // which checks the begin and end calls in append() and clear().
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ScriptDownloadData data{QStringLiteral("hello.js"), QStringLiteral("aGk="),
                            QStringLiteral("ab"),       {{QStringLiteral("ja"), QStringLiteral("ja text")}},
                            QStringLiteral("app"),      QStringLiteral("1.2")};
    // With only a "ja" text stored, "en" and "ja_JP" both come back empty: there is no fallback
    // from English to Japanese. Once the "en" text is added, "fr" gets it.
    EXPECT_EQ(data.description(QStringLiteral("ja")), QStringLiteral("ja text"));
    EXPECT_TRUE(data.description(QStringLiteral("en")).isEmpty());
    EXPECT_TRUE(data.description(QStringLiteral("ja_JP")).isEmpty());
    data.descriptions.insert(QStringLiteral("en"), QStringLiteral("en text"));
    EXPECT_EQ(data.description(QStringLiteral("fr")), QStringLiteral("en text"));

    list.append(data);
    // The same record twice makes two rows; the list does not look for duplicates.
    list.append(data);
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.data(list.index(1), ScriptDownloadList::target).toString(), QStringLiteral("app"));
    EXPECT_EQ(list.data(list.index(0), ScriptDownloadList::version).toString(), QStringLiteral("1.2"));
    // None ends the role range and is no role itself, so it has neither data nor a name.
    EXPECT_FALSE(list.data(list.index(0), ScriptDownloadList::None).isValid());
    EXPECT_EQ(list.roleNames().value(ScriptDownloadList::downloadPath), QByteArray("downloadPath"));
    EXPECT_FALSE(list.roleNames().contains(ScriptDownloadList::None));
    // Row 5 of two gives an empty record.
    EXPECT_TRUE(list.get(5).scriptName.isEmpty());
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(ScriptDelegateTest, TheDelegateGuardsWhatItReachesAndAnswersNeutralValues)
{
    // Held by a unique_ptr so that it can be destroyed halfway through, while the delegate still
    // refers to it.
    auto gui = std::make_unique<QObject>();
    ScriptManager manager(nullptr);
    ScriptDelegate* delegate = createScriptDelegate(nullptr, gui.get(), &manager);
    EXPECT_EQ(delegate->parent(), &manager);
    // Publishes the delegate in the framework's shared data, where the next check finds it.
    manager.setDelegate(delegate);
    EXPECT_EQ(Framework::Script::Private::SharedData::delegate, delegate);
    EXPECT_EQ(delegate->gui(), gui.get());
    EXPECT_EQ(delegate->core(), nullptr);
    gui.reset();
    // The delegate notices that the gui is gone and answers null instead of a dangling pointer.
    EXPECT_EQ(delegate->gui(), nullptr);

    // Without the core: the two current bindings are null, what needs the core throws for the
    // script's caller to answer neutrally, and the guarded operations answer so themselves.
    EXPECT_EQ(delegate->currentScene(), nullptr);
    EXPECT_EQ(delegate->currentModel(), nullptr);
    EXPECT_THROW(delegate->currentSceneId(), std::runtime_error);
    EXPECT_THROW(delegate->currentWindow(), std::runtime_error);
    EXPECT_THROW(delegate->width(), std::runtime_error);
    EXPECT_THROW(delegate->currentParameters(Framework::ModelId(10000)), std::runtime_error);
    EXPECT_TRUE(delegate->registeredItems().isEmpty());
    EXPECT_FALSE(delegate->moveModel(Framework::ModelId(0), 0, 0, 1, 0, 0, false, QEasingCurve::Linear));
    EXPECT_FALSE(
        delegate->addShader(Framework::SceneId(0), Framework::EffectTarget::Model, "Blur").has_value());
    EXPECT_TRUE(
        delegate->layerParameter(Framework::SceneId(0), Framework::EffectTarget::Overall, 0, "a").isNull());
    // Never empty: with no scene to offer effect types, the built-in list in its own order.
    const QStringList ids = delegate->shaderEffectLayerIds();
    ASSERT_EQ(ids.size(), 46);
    // "Blur" stands before "Backlight", which shows that the built-in list is not sorted, unlike
    // the names gathered from a scene's effects.
    EXPECT_EQ(ids.mid(3, 3), QStringList({"AreaScaling", "Blur", "Backlight"}));
    EXPECT_EQ(ids.last(), QStringLiteral("Woble"));

    // Deleted by hand while the manager lives, to see the shared pointer cleared. Qt takes a
    // deleted child off its parent, so the manager does not delete it again.
    delete delegate;
    EXPECT_EQ(Framework::Script::Private::SharedData::delegate, nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
