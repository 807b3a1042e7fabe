// The program's file dialogs and message boxes (windows of their own, modal while they show) on a
// laptop's 1366 x 768 screen under a window manager, answered on the X server as a person does:
// once one has gone, the tool window that opened it has the keys again, above the program's other
// tool windows.
#include "desktop_window_fixture.hpp"

#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/settled_item.hpp>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

// What is wrong with where `window` stands: not the window with the keys, or under one of `others`.
QString faultsOf(const QWindow* window, const QList<QQuickWindow*>& others)
{
    QStringList faults;
    if (QGuiApplication::focusWindow() != window)
        faults << QStringLiteral("the keys are in %1")
                      .arg(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title()
                                                          : QStringLiteral("no window"));
    for (const QQuickWindow* other : others)
    {
        if (!stackedAbove(window, other))
            faults << QStringLiteral("it lies under %1").arg(other->title());
    }
    return faults.join(QStringLiteral(", "));
}

// The modal dialog of that type on the screen, once it shows with the keys; null if none comes.
template <typename Dialog> Dialog* shownDialog()
{
    Dialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            dialog = vevo::testsupport::showing<Dialog>();
            return dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed() &&
                   QGuiApplication::focusWindow() == dialog->windowHandle();
        },
        windowPatienceMs);
    return shown ? dialog : nullptr;
}

} // namespace

// The model list, clicked into above the item list and the expression and motion window beside
// it: its "+" asks for a model file, and Escape in the file dialog leaves the model list with the
// keys above them; a model file whose name leaves no name for the model's folder, typed into the
// file dialog, is refused with a box that tells it, and the box's OK (Return) leaves the model list
// so again.
TEST_F(DesktopWindowTest, TheModelListAfterItsFileDialogAndItsErrorBoxIsAboveTheOtherToolWindows)
{
    // The model file: its name is only a blank before the model file's ending.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString model = folder.filePath(QStringLiteral("Nameless/ .model3.json"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("Nameless"))));
    QFile file(model);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Version": 3, "FileReferences": {"Moc": "Nameless.moc3", "Textures": []}})");
    file.close();

    QList<QQuickWindow*> others;
    for (const char* name : {"itemListButton", "motionButton"})
    {
        QQuickWindow* shown = openFromButton(QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        others << shown;
    }
    QQuickWindow* models = openFromButton(QStringLiteral("modelListButton"));
    ASSERT_NE(models, nullptr);
    QQuickItem* plus = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            plus = findItem(models->contentItem(), QStringLiteral("registerTile"));
            return plus && plus->isVisible();
        },
        windowPatienceMs));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(plus));
    ASSERT_TRUE(QTest::qWaitFor([&] { return faultsOf(models, others).isEmpty(); }, windowPatienceMs))
        << "before the dialog: " << faultsOf(models, others).toStdString();

    ASSERT_TRUE(clickAt(middleOnScreen(plus)));
    ASSERT_NE(shownDialog<QFileDialog>(), nullptr) << "+ asked for no file";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return !vevo::testsupport::showing<QFileDialog>(); }, windowPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return faultsOf(models, others).isEmpty(); }, windowPatienceMs))
        << "after the file dialog: " << faultsOf(models, others).toStdString();

    ASSERT_TRUE(vevo::testsupport::waitUntilStill(plus));
    ASSERT_TRUE(clickAt(middleOnScreen(plus)));
    ASSERT_NE(shownDialog<QFileDialog>(), nullptr) << "+ asked for no file the second time";
    ASSERT_TRUE(xdotool({QStringLiteral("type"), model}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    QMessageBox* box = shownDialog<QMessageBox>();
    ASSERT_NE(box, nullptr) << "the nameless model file was refused untold";
    EXPECT_TRUE(box->text().contains(QStringLiteral("[E000]"))) << box->text().toStdString();
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return !vevo::testsupport::showing<QMessageBox>(); }, windowPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return faultsOf(models, others).isEmpty(); }, windowPatienceMs))
        << "after the box: " << faultsOf(models, others).toStdString();
}
