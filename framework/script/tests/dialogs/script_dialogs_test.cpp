// The script dialogs and the question before a file is opened, answered as a user would: a
// timer looks for the dialog until it shows (however slowly the machine draws it) and acts.

#include "script_test_support.hpp"

#include <framework/script/application_script_context.hpp>
#include <framework/script/script_global_object.hpp>
#include <framework/script/script_manager.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QErrorMessage>
#include <QInputDialog>
#include <QJSEngine>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/served_events.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace Tavrin::Selvo::Framework
{
namespace
{

using vevo::testsupport::LogCapture;

// The upper limit for a single wait, in milliseconds. A passing test doesn't spend it, since waits
// end as soon as their condition holds.
constexpr int patienceMs = 60000;

// The dialog of that kind that is showing: the modal one, else any visible top-level one.
template <typename Dialog> Dialog* showing()
{
    // The cast is null when the active modal widget is of another kind, and the search then goes
    // on among the top-level widgets.
    if (auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
    {
        return modal;
    }
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // A closed dialog can remain in the top-level list until its deferred deletion, so being
        // found there isn't enough: it must be visible.
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible())
        {
            return dialog;
        }
    }
    return nullptr;
}

// Acts on the next dialog of that kind once it shows. Should it never show, the timer gives up;
// a dialog that shows too late is rejected, so that no test hangs.
template <typename Dialog> void answer(std::function<void(Dialog&)> act)
{
    // Call this before the script that opens the dialog. The timer has no parent and deletes
    // itself after its one answer. It keeps a copy of act, but whatever act captures by reference
    // must live until the dialog has been answered, which the tests ensure by waiting in
    // settled().
    auto* timer = new QTimer();
    const QDeadlineTimer deadline(patienceMs);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, act, deadline]
                     {
                         Dialog* dialog = showing<Dialog>();
                         // Nothing shows yet and there is time left, so the next tick looks again.
                         if (!dialog && !deadline.hasExpired())
                         {
                             return;
                         }
                         // Stopped before acting: act may run scripts or serve events, and another
                         // tick in the meantime would act twice.
                         timer->stop();
                         timer->deleteLater();
                         if (dialog)
                         {
                             // Past the deadline the dialog is closed without running act, and the
                             // test then fails on its own expectations.
                             deadline.hasExpired() ? dialog->reject() : act(*dialog);
                         }
                     });
    timer->start(10);
}

// The warnings of the scripts' code, without those of the windowing back end of the tests
// (the offscreen platform warns about a dialog's size hints as it shows).
QStringList ownWarnings(const LogCapture& log)
{
    QStringList own = log.warnings();
    // Filters a copy, so the capture keeps its full list and can be read again.
    own.removeIf([](const QString& line)
                 { return line.startsWith(QLatin1String("This plugin does not support")); });
    return own;
}

// Runs the event loop until no dialog shows any more and the closed ones are gone: the dialogs
// return at once, and their answers (with the callbacks they call) come from the event loop.
bool settled()
{
    // The condition is checked at once, so the dialog must be visible by the time this is called;
    // with none showing, it returns true immediately. False means that a dialog was still open
    // after the full wait.
    const bool closed = QTest::qWaitFor([] { return showing<QDialog>() == nullptr; }, patienceMs);
    // The wait can end while closed dialogs are still queued for deletion. This deletes them now,
    // so that the next search in the test doesn't meet them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}

// Each test gets its own manager and script context, so globals such as got and calls don't carry
// over from one test to the next.
class ScriptDialogsTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so a callback set off by rejecting a dialog
    // still finds its engine alive.
    ~ScriptDialogsTest() override
    {
        // Whatever a failed test left open.
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (auto* dialog = qobject_cast<QDialog*>(widget))
            {
                dialog->reject();
            }
        }
    }

    // An uncaught script error comes back as its text and doesn't fail the test by itself. Tests
    // that ignore the result rely on later expectations to notice it.
    QString run(const QString& code) { return m_context.engine()->evaluate(code).toString(); }
    QString global(const char* name) const
    {
        // Everything is compared as text: an array joins with commas, so ['a', 'b'] reads "a,b",
        // and null reads "null".
        return m_context.engine()->globalObject().property(QLatin1String(name)).toString();
    }

    // Declared before the context, so it is built first and destroyed last.
    ScriptManager m_manager;
    ApplicationScriptContext m_context;
};

TEST_F(ScriptDialogsTest, NumberDialogsOpenWithTheirDefaultsAndReturnTheChosenValue)
{
    QString seen;
    answer<QInputDialog>(
        [&](QInputDialog& dialog)
        {
            // The form of arg() that takes several strings fills all the places in one pass, which
            // is why the numbers are converted to strings first.
            seen = QStringLiteral("%1 %2..%3 %4 %5 %6")
                       .arg(dialog.windowTitle(), QString::number(dialog.intMinimum()),
                            QString::number(dialog.intMaximum()), QString::number(dialog.intValue()),
                            QString::number(dialog.intStep()), dialog.labelText());
            dialog.reject();
        });
    run("vevo.openIntDialog('Count', 'How many?')");
    ASSERT_TRUE(settled());
    // With just a title and a label, the range is 0 to 100, the value 0 and the step 1.
    EXPECT_EQ(seen, QStringLiteral("Count 0..100 0 1 How many?"));

    answer<QInputDialog>(
        [&](QInputDialog& dialog)
        {
            seen = QStringLiteral("%1..%2 %3 %4")
                       .arg(dialog.doubleMinimum())
                       .arg(dialog.doubleMaximum())
                       .arg(dialog.doubleValue())
                       .arg(dialog.doubleStep());
            dialog.accept();
        });
    run("vevo.openFloatDialog('Size', 'How big?', 1, 5)");
    ASSERT_TRUE(settled());
    // The script gave 1 and 5, which arrive as minimum and starting value. The maximum of 100 and
    // the step of 0.1 are defaults.
    EXPECT_EQ(seen, QStringLiteral("1..100 5 0.1"));

    answer<QInputDialog>(
        [](QInputDialog& dialog)
        {
            // 42 lies within the 0 to 50 the script asks for below; QInputDialog would clamp a
            // value outside the range, and the expected text would differ.
            dialog.setIntValue(42);
            dialog.accept();
        });
    // After title and label come minimum, value and maximum, then the callbacks for selected,
    // canceled and changed.
    run("var changes = []; var got = null;"
        "vevo.openIntDialog('Count', 'How many?', 0, 7, 50, function (v) { got = v; },"
        "  function () { got = 'canceled'; }, function (v) { changes.push(v); })");
    ASSERT_TRUE(settled());
    EXPECT_EQ(global("got"), QStringLiteral("42"));
    // Going from 7 to 42 is one change, so the changed callback runs once, and accepting doesn't
    // add another call.
    EXPECT_EQ(global("changes"), QStringLiteral("42"));
}

TEST_F(ScriptDialogsTest, TheColourDialogHandsOverFourComponentsOrCancels)
{
    answer<QColorDialog>(
        [](QColorDialog& dialog)
        {
            dialog.setCurrentColor(QColor(255, 0, 0));
            dialog.accept();
        });
    run("var got = null; vevo.openColorDialog(function (r, g, b, a) { got = [r, g, b, a].join(' '); })");
    ASSERT_TRUE(settled());
    // Components arrive as fractions, not bytes: 255 becomes 1, and an opaque colour has alpha 1.
    EXPECT_EQ(global("got"), QStringLiteral("1 0 0 1"));

    answer<QColorDialog>(
        [](QColorDialog& dialog)
        {
            dialog.setCurrentColor(QColor(0, 0, 255));
            dialog.reject();
        });
    run("var calls = [];"
        "vevo.openColorDialog(function () { calls.push('selected'); }, function () { calls.push('canceled'); "
        "},"
        "  function (r, g, b) { calls.push('changed ' + b); })");
    ASSERT_TRUE(settled());
    // The change is reported while the dialog is still open, so it comes before the cancellation,
    // and the selected callback isn't called. Blue at 255 arrives as 1.
    EXPECT_EQ(global("calls"), QStringLiteral("changed 1,canceled"));

    // Canceled without a canceled callback: nothing is called.
    answer<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    run("got = null; vevo.openColorDialog(function () { got = 'selected'; })");
    ASSERT_TRUE(settled());
    EXPECT_EQ(global("got"), QStringLiteral("null"));
}

TEST_F(ScriptDialogsTest, TextDialogsReturnAtOnceAndCallBackWhenAnswered)
{
    answer<QInputDialog>(
        [](QInputDialog& dialog)
        {
            dialog.setTextValue(QStringLiteral("Ann"));
            dialog.accept();
        });
    // Nothing waits inside the call: what reaches the program while the dialog shows (a timer, a
    // key, a request) runs from the application's own loop, not under the script.
    EXPECT_FALSE(vevo::testsupport::servesEvents(
        [&]
        {
            // The undefined fills the place of the canceled callback, so that the last function is
            // taken as the changed one.
            run("var order = [];"
                "vevo.openTextDialog('Name', 'Who?', function (t) { order.push('selected ' + t); }, "
                "undefined,"
                "  function (t) { order.push('changed ' + t); });"
                "order.push('returned');");
        }));
    ASSERT_TRUE(settled());
    // "returned" comes first because the script runs to its end before the dialog is answered.
    // Setting the text then reports a change, and accepting reports the selection.
    EXPECT_EQ(global("order"), QStringLiteral("returned,changed Ann,selected Ann"));

    QString shown;
    answer<QInputDialog>(
        [&](QInputDialog& dialog)
        {
            shown =
                QStringLiteral("[%1] %2 %3")
                    .arg(dialog.labelText(), dialog.textValue(),
                         dialog.testOption(QInputDialog::UsePlainTextEditForTextInput) ? "plain" : "line");
            dialog.setTextValue(QStringLiteral("new\ntext"));
            dialog.accept();
        });
    // The doubled backslash leaves \n for the script to interpret, so the dialog starts with two
    // lines. This call has no label argument, hence the empty brackets expected below.
    run("var got = null; vevo.openMultiTextDialog('Notes', 'one\\ntwo', function (t) { got = t; })");
    ASSERT_TRUE(settled());
    EXPECT_EQ(shown, QStringLiteral("[] one\ntwo plain"));
    EXPECT_EQ(global("got"), QStringLiteral("new\ntext"));

    QStringList offered;
    answer<QInputDialog>(
        [&](QInputDialog& dialog)
        {
            offered = dialog.comboBoxItems();
            // "b" is one of the offered entries, so setting it as text picks it from the list.
            dialog.setTextValue(QStringLiteral("b"));
            dialog.accept();
        });
    run("got = null; vevo.openListDialog('Pick', 'Which?', ['a', 'b', 'c'], function (t) { got = t; })");
    ASSERT_TRUE(settled());
    EXPECT_EQ(offered, QStringList({"a", "b", "c"}));
    EXPECT_EQ(global("got"), QStringLiteral("b"));
}

TEST_F(ScriptDialogsTest, MessageAndErrorDialogsReturnAtOnceAndCallBackWhenAnswered)
{
    run("var calls = [];"
        "vevo.openMessageDialog('Note', 'Saved', function () { calls.push('ok'); });"
        "calls.push('returned');");
    QMessageBox* box = nullptr;
    // These boxes are looked for directly rather than through answer(), because the test inspects
    // them before it clicks. The pointer is good only until the box has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = showing<QMessageBox>()) != nullptr; }, patienceMs));
    // Without a canceled callback there is nothing to choose between, so the box offers Ok alone.
    // The next call passes such a callback and gets Cancel as well.
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box->detailedText().isEmpty());
    box->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return showing<QMessageBox>() == nullptr; }, patienceMs));
    EXPECT_EQ(global("calls"), QStringLiteral("returned,ok"));

    run("vevo.openMessageDialog('Note', 'Sure?', function () { calls.push('ok'); },"
        "  function () { calls.push('cancel'); }, 'more about it')");
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = showing<QMessageBox>()) != nullptr; }, patienceMs));
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
    // Ok stays the default button even when Cancel is offered.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Ok));
    EXPECT_EQ(box->detailedText(), QStringLiteral("more about it"));
    box->button(QMessageBox::Cancel)->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return global("calls").endsWith(QLatin1String("cancel")); }, patienceMs));

    run("calls = []; vevo.openErrorDialog('Oops', 'It broke', function () { calls.push('accepted'); });"
        "calls.push('returned');");
    QErrorMessage* error = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (error = showing<QErrorMessage>()) != nullptr; }, patienceMs));
    EXPECT_EQ(error->windowTitle(), QStringLiteral("Oops"));
    error->accept();
    // Read without running the event loop in between, so the callback must have run inside
    // accept().
    EXPECT_EQ(global("calls"), QStringLiteral("returned,accepted"));
}

TEST_F(ScriptDialogsTest, AThrowingCallbackIsReportedOnceAndAThrownStringIsNot)
{
    answer<QInputDialog>([](QInputDialog& dialog) { dialog.accept(); });
    LogCapture log;
    run("vevo.openIntDialog('x', 'y', 0, 0, 10, function () { nothing.here(); })");
    ASSERT_TRUE(settled());
    // Exactly one warning is expected for the failing callback. The captured lines are printed if
    // the count differs.
    ASSERT_EQ(ownWarnings(log).size(), 1) << ownWarnings(log).join(u'|').toStdString();
    // The stack itself spans a line per frame.
    const QStringList lines = ownWarnings(log).first().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    // The first line has the form "ReferenceError : nothing is not defined [...:1] ", where 1 is
    // the line of the failing call within the evaluated code. The stack follows on the next line.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ReferenceError : nothing is not defined [")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral(":1] ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" stack: ")));

    answer<QInputDialog>([](QInputDialog& dialog) { dialog.accept(); });
    // A capture of its own, so the warning from the first callback isn't counted here.
    LogCapture quiet;
    run("vevo.openIntDialog('x', 'y', 0, 0, 10, function () { throw 'plain'; })");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(ownWarnings(quiet).isEmpty());
}

TEST_F(ScriptDialogsTest, OneModalDialogAtATime)
{
    QString nested;
    answer<QInputDialog>(
        [&](QInputDialog& dialog)
        {
            // Another request while this one is open (as an update function would make each
            // frame) returns at once.
            nested = run("vevo.openIntDialog('again', 'again'); 'returned'");
            dialog.accept();
        });
    LogCapture log;
    run("vevo.openTextDialog('first', 'first', function () {})");
    ASSERT_TRUE(settled());
    // The nested code ends in the expression 'returned', so getting that text back shows that the
    // second request neither blocked nor threw.
    EXPECT_EQ(nested, QStringLiteral("returned"));
    // The refused request leaves one warning, and the dialog already open is unaffected.
    EXPECT_EQ(ownWarnings(log).size(), 1) << ownWarnings(log).join(u'|').toStdString();
    // Closed: the next one opens.
    bool opened = false;
    answer<QInputDialog>(
        [&](QInputDialog& dialog)
        {
            // Set only if a dialog really shows, which proves that closing the first one lifts the
            // refusal.
            opened = true;
            dialog.reject();
        });
    run("vevo.openIntDialog('later', 'later')");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(opened);
}

TEST_F(ScriptDialogsTest, OpenFileAsksFirstAndOpensWithTheSystemsApplicationAfterYes)
{
    // A desktop entry of our own as the default application of plain text: it records the path.
    QTemporaryDir home;
    const QString record = home.filePath(QStringLiteral("opened.txt"));
    // The recorder writes its first argument to the record file with printf and no newline, so the
    // content can later be compared with the path exactly.
    const QString recorder =
        Testing::writeScript(home, QStringLiteral("record.sh"),
                             QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(record).toUtf8());
    // The desktop entry runs the script by its path, which needs the execute permission.
    QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(home.path()).mkpath(QStringLiteral("data/applications"));
    QDir(home.path()).mkpath(QStringLiteral("config"));
    // arg() fills in %1 and leaves %f alone; the launcher replaces %f with the file to be opened.
    Testing::writeScript(home, QStringLiteral("data/applications/vevo-recorder.desktop"),
                         QStringLiteral("[Desktop Entry]\nType=Application\nName=Recorder\nExec=%1 %f\n"
                                        "MimeType=text/plain;\n")
                             .arg(recorder)
                             .toUtf8());
    // Makes the recorder the default for text/plain, the type expected for notes.txt.
    Testing::writeScript(home, QStringLiteral("config/mimeapps.list"),
                         "[Default Applications]\ntext/plain=vevo-recorder.desktop\n");
    // Points the lookup of applications at the temporary folder, so the test doesn't depend on the
    // user's own defaults. It must be set before the first file is opened.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    const QString notes = Testing::writeScript(home, QStringLiteral("notes.txt"), "some plain text\n");
    // openFile is called from a key handler, as a script would do it, and its result is kept so
    // the test can see what the call returned.
    m_context.engine()->evaluate(QStringLiteral("var opened = null; function onKeyDown(key) {"
                                                " opened = vevo.openFile('%1'); }")
                                     .arg(notes));

    QString question;
    answer<QMessageBox>(
        [&](QMessageBox& box)
        {
            question = box.windowTitle() + u'|' + box.text();
            box.button(QMessageBox::No)->click();
        });
    // The question is asked and the key's function goes on at once; No opens nothing.
    EXPECT_FALSE(vevo::testsupport::servesEvents([&] { m_context.keyPressEvent(QStringLiteral("O")); }));
    // True means that the question was put to the user, not that a file was opened: here it is
    // already true while the box is unanswered, and the answer will be No.
    EXPECT_EQ(global("opened"), QStringLiteral("true"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(question, QStringLiteral("Open File|OS標準のアプリケーションで開きますか? \nnotes.txt"));
    EXPECT_FALSE(QFile::exists(record));

    answer<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    m_context.keyPressEvent(QStringLiteral("O"));
    EXPECT_EQ(global("opened"), QStringLiteral("true"));
    ASSERT_TRUE(settled());
    // The recorder is a separate process. The shell creates the file before printf fills it, so
    // existence alone could be seen too early and the size is checked as well.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(record) && QFile(record).size() > 0; }, patienceMs));
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    // The application receives the full path, while the question shows the file name alone.
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()), notes);
    // The environment belongs to the whole process, so the variables are removed before other
    // tests run.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace Tavrin::Selvo::Framework
