// The dialogs that return at once: answered as a person answers them, from the event loop.

#include "develop/dialogs.hpp"

#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/served_events.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace QtEx = Tavrin::Selvo::QtEx;

namespace
{

TEST(Dialogs, AMessageBoxReturnsAtOnceAndHandsOnTheButtonPressed)
{
    // Empty until the callback runs, which tells no answer yet apart from any button value.
    std::optional<int> answer;
    QMessageBox* box = nullptr;
    EXPECT_FALSE(vevo::testsupport::servesEvents(
        [&]
        {
            box = QtEx::showMessageBox(QMessageBox::Question, QStringLiteral("Title"),
                                       QStringLiteral("Sure?"), QMessageBox::Yes | QMessageBox::No, nullptr,
                                       [&answer](int pressed) { answer = pressed; });
        }));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(answer.has_value());
    // Turns null when the box is destroyed; box itself would dangle after the wait below.
    const QPointer<QMessageBox> watched(box);
    box->button(QMessageBox::No)->click();
    // click() runs the handlers before it returns, so the answer is there without waiting; the
    // box's deletion is what needs the event loop.
    EXPECT_EQ(answer, std::optional<int>(QMessageBox::No));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); })); // closed, the box goes
}

TEST(Dialogs, ABoxClosedAsTheLastWindowShownDoesNotEndTheRun)
{
    // Empty both before the box is shown and after it is gone. The zero timer is due before the
    // first 10 ms tick, so that tick cannot mistake the first state for the second.
    QPointer<QMessageBox> box;
    QTimer::singleShot(
        0,
        [&box]
        {
            box = QtEx::showMessageBox(QMessageBox::Information, QStringLiteral("Note"),
                                       QStringLiteral("Read me"), QMessageBox::Yes | QMessageBox::Cancel);
            // A second trip through the event loop, so the click comes after showMessageBox has
            // returned and box is set. With the box as context, the timer does not fire on a
            // deleted box.
            QTimer::singleShot(0, box, [b = box.data()] { b->button(QMessageBox::Cancel)->click(); });
        });
    // Once the box is gone the run ends with a code of its own; a close that ended the run would
    // have ended it before, with 0.
    QTimer gone;
    QObject::connect(&gone, &QTimer::timeout,
                     [&box]
                     {
                         if (box.isNull())
                             QCoreApplication::exit(7);
                     });
    gone.start(10);
    EXPECT_EQ(QApplication::exec(), 7);
}

TEST(Dialogs, AnAnswerForAContextThatIsGoneIsNotHandedOn)
{
    auto context = std::make_unique<QObject>();
    bool answered = false;
    QMessageBox* box =
        QtEx::showMessageBox(QMessageBox::Warning, QStringLiteral("Error"), QStringLiteral("Gone"),
                             QMessageBox::Ok, context.get(), [&answered](int) { answered = true; });
    // The context dies while the box is still open. The next line uses the box, so it must not be
    // owned by the context.
    context.reset();
    box->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
}

TEST(Dialogs, AFileDialogHandsOnTheChosenFileOrNothingWhenCancelled)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("picked.json"));
    // Opening for writing creates the file, giving the dialog something that exists to choose.
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QObject context;
    for (const bool cancel : {false, true})
    {
        SCOPED_TRACE(cancel ? "cancelled" : "chosen");
        std::optional<QString> got;
        QFileDialog* dialog = nullptr;
        EXPECT_FALSE(vevo::testsupport::servesEvents(
            [&]
            {
                dialog =
                    QtEx::askForFile({QStringLiteral("Open"), folder.path(), QStringLiteral("JSON (*.json)")},
                                     &context, [&got](const QString& path) { got = path; });
            }));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open"));
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(got.has_value());
        if (cancel)
        {
            // Cancelling still calls the callback, with an empty path: got ends up holding
            // QString(), not std::nullopt.
            dialog->reject();
        }
        else
        {
            // Typed into the name field, as a person does.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen);
            // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        }
        EXPECT_TRUE(vevo::testsupport::dialogsClosed());
        EXPECT_EQ(got, std::optional<QString>(cancel ? QString() : chosen));
    }
}

} // namespace
