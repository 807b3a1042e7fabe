// The script window's context over a real hub: its four list models, the group filter, the
// switches, creating and downloading scripts with the error boxes they show, and the window's
// QML loaded without a warning.

#include "hub_fixture.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/script/script_manager_context.hpp"
#include "qml/tests/gui_singleton.hpp"
#include "qml/tests/no_account_service.hpp"
#include "qml/tests/opened_urls.hpp"
#include "script/script_download_list.hpp"
#include "script/script_manager.hpp"
#include "settings/folders.hpp"

#include <framework/script/application_script_context.hpp>
#include <framework/script/script_log_pool.hpp>

#include <vevo/testsupport/modal_answer.hpp>

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Tester = QAbstractItemModelTester;

// Each test builds its own context over the hub's script manager, drives it through the calls the
// QML makes, and then checks the models, the files on disk and the message boxes. The context is
// not made in the constructor, so that a test can choose what exists before it.
class ScriptContextTest : public Testing::HubTest
{
protected:
    // The script folder must exist before a test writes into it or the hub reloads from it. Links
    // with the file scheme go to the open slot of `opened`, so a folder the context opens is
    // recorded here and no file browser starts.
    ScriptContextTest()
    {
        QDir().mkpath(userApplicationScriptDir());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    }
    // The URL handler is removed while `opened` still exists, because members are destroyed only
    // after this body. The context goes here too, while the base fixture still holds the hub whose
    // script manager the context was given.
    ~ScriptContextTest() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        context.reset();
    }

    ScriptManager* scripts() const { return hub->scriptManager(); }
    static QString appScript(const QString& name) { return QDir(userApplicationScriptDir()).filePath(name); }
    // An ASSERT leaves only this helper and not the calling test, and it needs a function
    // returning void, which is why nothing is handed back. Missing folders are made first, and
    // Truncate replaces what an earlier write left.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that cannot be opened and an empty file both give an empty array. Where that
    // difference matters, the tests ask QFile::exists as well.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    OpenedUrls opened;
    std::unique_ptr<Qml::ScriptManagerContext> context;
};

TEST_F(ScriptContextTest, TheListsFollowTheManagerAndAGroupHoldsOnlyTheScriptsInsideItsFolder)
{
    context = std::make_unique<Qml::ScriptManagerContext>(scripts());
    // The testers listen to the models' signals from here on, so they are attached before any
    // script is added. In Fatal mode a row inserted without the matching signals aborts the run
    // instead of merely being logged.
    Tester scriptsTester(context->scriptList(), Tester::FailureReportingMode::Fatal);
    Tester groupsTester(context->dirList(), Tester::FailureReportingMode::Fatal);
    Tester templatesTester(context->templateList(), Tester::FailureReportingMode::Fatal);
    Tester logTester(context->logList(), Tester::FailureReportingMode::Fatal);

    // One inside the folder, one whose path only begins with the folder's text.
    write(appScript(QStringLiteral("a.js")), "var a = 1;");
    // With a script folder of /s/app this is /s/app-other/b.js: it begins with the folder's text
    // but lies beside the folder. A filter comparing bare prefixes would let it into the group.
    const QString outside = userApplicationScriptDir() + QStringLiteral("-other/b.js");
    write(outside, "var b = 1;");
    hub->reloadScript();
    // The reload finds a.js in the folder. The outside script has to be loaded and appended by
    // hand, so the full list shows two rows while the group below must show one.
    auto* stray = new Framework::ApplicationScriptContext(nullptr, hub.get());
    stray->load(outside);
    scripts()->append(stray);

    QAbstractItemModel* list = context->scriptList();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->index(0, 0).data(Qml::ScriptList::Name).toString(), QStringLiteral("a.js"));
    EXPECT_EQ(list->index(0, 0).data(Qml::ScriptList::Icon).toString(),
              QStringLiteral("qrc:/qml/images/icon_128x128.png"));
    // The names are reached only through the model's own roles, so a view that asks for the
    // default text gets an invalid value.
    EXPECT_FALSE(list->index(0, 0).data(Qt::DisplayRole).isValid());

    QAbstractItemModel* groups = context->dirList();
    ASSERT_EQ(groups->rowCount(), 1);
    EXPECT_EQ(groups->index(0, 0).data(Qt::UserRole + 3).toString(), QStringLiteral("ApplicationScript"));
    // The group's member list travels as a QObject pointer inside a variant. The cast gives null
    // if the role holds anything else, hence the assertion before its rows are read.
    auto* group = groups->index(0, 0).data(Qt::UserRole + 5).value<QObject*>();
    auto* members = qobject_cast<QAbstractItemModel*>(group);
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->rowCount(), 1);
    EXPECT_EQ(members->index(0, 0).data(Qml::ScriptList::File).toString(), appScript(QStringLiteral("a.js")));

    // The switch: the same value again changes nothing, other roles are not written.
    const QModelIndex first = list->index(0, 0);
    // This relies on a freshly loaded script being switched off: writing false is then no change,
    // and setData reports false. Writing true further down is the first real change.
    EXPECT_FALSE(list->setData(first, false, Qml::ScriptList::Enabled));
    EXPECT_FALSE(list->setData(first, QStringLiteral("x"), Qml::ScriptList::Name));
    EXPECT_TRUE(list->setData(first, true, Qml::ScriptList::Enabled));
    EXPECT_TRUE(first.data(Qml::ScriptList::Enabled).toBool());
    EXPECT_TRUE(list->flags(first) & Qt::ItemIsEditable);

    // This test writes no template file, yet one row is expected at least: the entry for an empty
    // template leads the list.
    EXPECT_GE(context->templateList()->rowCount(), 1);
    EXPECT_EQ(context->templateList()->index(0, 0).data().toString(), QStringLiteral("空のテンプレート"));

    // The log: cleared at once, new lines within the poll.
    context->clearLog();
    EXPECT_EQ(context->logList()->rowCount(), 0);
    // The spy is connected before the line is appended, so the insertion cannot slip by. The model
    // picks the line up while wait runs the event loop.
    QSignalSpy inserted(context->logList(), &QAbstractItemModel::rowsInserted);
    Framework::ScriptLogPool::instance()->append(
        {1, QStringLiteral("hello script"), QStringLiteral("/x/a.js"), 3, true});
    ASSERT_TRUE(inserted.wait(10000));
    EXPECT_EQ(context->logList()->index(0, 0).data().toString(), QStringLiteral("hello script"));
    EXPECT_EQ(context->logList()->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("a.js:3"));

    // An empty folder or an empty name counts as not existing. The second case matters because the
    // folder itself does exist and must not be taken for a script.
    EXPECT_FALSE(context->exists(QString(), QStringLiteral("a.js")));
    EXPECT_FALSE(context->exists(userApplicationScriptDir(), QString()));
    EXPECT_TRUE(context->exists(userApplicationScriptDir(), QStringLiteral("a.js")));
}

TEST_F(ScriptContextTest, CreatingAScriptCopiesItsTemplateAndNeverOverwrites)
{
    context = std::make_unique<Qml::ScriptManagerContext>(scripts());
    const QString dir = userApplicationScriptDir();
    write(dir + QStringLiteral("/template/hello.js"), "console.log('hello script');");

    // An empty text stands for no box at all, so this asserts that creation went through without
    // an error. The same helper returns the box's text in the refusals below.
    EXPECT_TRUE(vevo::testsupport::messageBoxTextOf(
                    [&]
                    { context->createScript(dir, QStringLiteral("hello.js"), QStringLiteral("hello.js")); })
                    .isEmpty());
    EXPECT_EQ(read(dir + QStringLiteral("/hello.js")), QByteArray("console.log('hello script');"));
    // The new script must also be registered with the manager at once, without a reload, and its
    // folder opened for the user.
    EXPECT_TRUE(scripts()->contains(dir + QStringLiteral("/hello.js")));
    EXPECT_EQ(opened.urls.value(0), QUrl::fromLocalFile(dir));

    // The second call asks for the same name with no template. Had it gone ahead, the file would
    // have lost the template's text, which the read after it would show.
    EXPECT_EQ(vevo::testsupport::messageBoxTextOf(
                  [&] { context->createScript(dir, QStringLiteral("hello.js"), QString()); }),
              QStringLiteral("File already exists!!") + dir + QStringLiteral("/hello.js"));
    EXPECT_EQ(read(dir + QStringLiteral("/hello.js")), QByteArray("console.log('hello script');"));
    EXPECT_EQ(vevo::testsupport::messageBoxTextOf(
                  [&] { context->createScript(QString(), QStringLiteral("x.js"), QString()); }),
              QStringLiteral("Dir is empty!!"));
    // A missing template leaves the new file empty.
    EXPECT_EQ(vevo::testsupport::messageBoxTextOf(
                  [&] { context->createScript(dir, QStringLiteral("e.js"), QStringLiteral("none.js")); }),
              QStringLiteral("Template file not found!!") + dir + QStringLiteral("/template/none.js"));
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/e.js")));
    EXPECT_TRUE(read(dir + QStringLiteral("/e.js")).isEmpty());
}

TEST_F(ScriptContextTest, ADownloadIsWrittenOnlyWithItsDigestAndNeverOverAFile)
{
    context = std::make_unique<Qml::ScriptManagerContext>(scripts());
    const QByteArray code = "function paint(p) {}";
    // The digest is taken over the decoded script, not over its base64 text, and written as
    // lower-case hex. The upper-case case shows that the comparison is one of exact text.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(code, QCryptographicHash::Sha256).toHex());
    ScriptDownloadList* downloads = scripts()->downloadList();
    // Appends one download record and returns its row, which is the index downloadScript expects.
    // The cases call it while the table is built, so every record is in the list before the first
    // download runs.
    const auto record = [&](const QString& name, const QString& base64, const QString& hash)
    {
        downloads->append({name, base64, hash, {}, QStringLiteral("app"), QStringLiteral("1.0")});
        return qsizetype(downloads->rowCount() - 1);
    };
    const QString dir = QDir(userApplicationScriptDir()).filePath(QStringLiteral("downloads"));
    const QString mismatch = QStringLiteral("The hash of the downloaded script does not match.");
    struct Case
    {
        const char* name;
        QString file;
        qsizetype index;
        QString box;
        QByteArray written; // what the target holds afterwards; empty: no file
    };
    // This file is written before the cases run, so the refusal can be told from an overwrite:
    // afterwards it must still hold "old" and not the downloaded code.
    write(dir + QStringLiteral("/kept.js"), "old");
    const Case cases[] = {
        {"good", QStringLiteral("../good.js"),
         record(QStringLiteral("../good.js"), QString::fromLatin1(code.toBase64()), digest), QString(), code},
        {"upper-case digest",
         QStringLiteral("upper.js"),
         record(QStringLiteral("upper.js"), QString::fromLatin1(code.toBase64()), digest.toUpper()),
         mismatch,
         {}},
        {"bad base64",
         QStringLiteral("bad.js"),
         record(QStringLiteral("bad.js"), QStringLiteral("!!!"), digest),
         mismatch,
         {}},
        {"existing file", QStringLiteral("kept.js"),
         record(QStringLiteral("kept.js"), QString::fromLatin1(code.toBase64()), digest),
         QStringLiteral("File already exists!!") + dir + QStringLiteral("/kept.js"), "old"},
        {"empty path",
         QStringLiteral("empty.js"),
         record(QStringLiteral("empty.js"), QString(), digest),
         QStringLiteral("Download path is empty!!"),
         {}},
        {"out of range", QStringLiteral("none.js"), 99, QStringLiteral("Download path is empty!!"), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vevo::testsupport::messageBoxTextOf([&] { context->downloadScript(dir, c.index); }), c.box);
        // Only the file name counts: nothing lands beside the folder.
        const QString target = QDir(dir).filePath(QFileInfo(c.file).fileName());
        // For a refused download both checks are needed: read returns empty bytes for an empty
        // file as well, and only the existence check shows that no file was left behind.
        EXPECT_EQ(read(target), c.written);
        EXPECT_EQ(QFile::exists(target), !c.written.isEmpty());
    }
    // The record is named ../good.js. Joined to the folder as it stands, it would have landed
    // here, one level above the downloads folder.
    EXPECT_FALSE(QFile::exists(userApplicationScriptDir() + QStringLiteral("/good.js")));
    // Index 0 is a valid record, so the empty folder is the only thing that can be refused here.
    EXPECT_EQ(vevo::testsupport::messageBoxTextOf([&] { context->downloadScript(QString(), 0); }),
              QStringLiteral("Dir is empty!!"));
}

TEST_F(ScriptContextTest, TheWindowLoadsWithoutAWarningAndOpensWithItsTitle)
{
    AccountManager account{std::make_unique<Testing::NoAccountService>()};
    Qml::VevoGui gui(hub.get(), &account, false);
    // The window's QML reads the GUI object through its registered singleton, so the registration
    // has to come before the engine loads the window.
    Testing::registerGui(&gui);
    QStringList warnings;
    // A message handler is a plain function pointer, so the lambda cannot capture the list. The
    // static pointer is how it reaches the local one.
    static QStringList* sink = nullptr;
    sink = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message)
        {
            // The test display's platform cannot raise windows; that says nothing of the QML.
            if (type != QtDebugMsg && type != QtInfoMsg &&
                !message.contains(QLatin1String("does not support raise()")))
                sink->append(message);
        });
    {
        // The engine lives in a scope of its own, so the windows and their bindings are torn down
        // while the handler is still installed. Warnings raised during destruction are therefore
        // collected too.
        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:/qml/script/ScriptWindow.qml")));
        ASSERT_EQ(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->title(), QStringLiteral("スクリプトマネージャー"));
        window->show();
        // The log window with a line in it.
        Framework::ScriptLogPool::instance()->append({0, QStringLiteral("hello script"), QString(), 0, true});
        // openLog is a function of the QML window, called by name; invokeMethod returns false if
        // it is missing. The log window is then found as a child of the script window.
        ASSERT_TRUE(QMetaObject::invokeMethod(window, "openLog"));
        QCoreApplication::processEvents();
        auto* log = window->findChild<QQuickWindow*>();
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->title(), QStringLiteral("Script Log"));
        QSignalSpy rows(gui.scriptContext()->logList(), &QAbstractItemModel::rowsInserted);
        // The result is not checked. The wait gives the log model time to insert the line and the
        // view time to build its row, so that a warning from the row's QML reaches the list.
        rows.wait(500);
        QCoreApplication::processEvents();
        log->close();
        window->close();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
