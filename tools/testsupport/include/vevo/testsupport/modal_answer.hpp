#pragma once

// Answers the next modal widget dialog of a type, for tests of code that opens a real QMessageBox
// or QFileDialog. Call it before the code that opens the dialog:
// a timer on the GUI thread polls QApplication::activeModalWidget and, once a Dialog is showing,
// hands it to `answer` (which accepts, rejects or clicks). Gives up after timeoutMs; *answered
// (when given) says whether the dialog was met. Header-only; the users link Qt (Widgets).

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtDebug>

#include <functional>

namespace vevo::testsupport
{

// The modal Dialog on screen, or null. Without a window manager the dialog may show before it
// becomes the active modal widget, so the visible top-level widgets count too.
template <typename Dialog> Dialog* showing()
{
    if (auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible() && dialog->isModal())
            return dialog;
    }
    return nullptr;
}

template <typename Dialog>
void answerModal(std::function<void(Dialog&)> answer, bool* answered = nullptr, int timeoutMs = 30000)
{
    if (answered)
        *answered = false;
    auto* timer = new QTimer(QApplication::instance());
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, deadline, answer = std::move(answer), answered]
                     {
                         if (auto* dialog = showing<Dialog>())
                         {
                             timer->deleteLater();
                             timer->stop();
                             if (answered)
                                 *answered = true;
                             answer(*dialog);
                         }
                         else if (deadline.hasExpired())
                         {
                             timer->stop();
                             timer->deleteLater();
                         }
                     });
    timer->start(20);
}

// Runs the event loop until no modal dialog shows any more (those answerModal answers among
// them), at most timeoutMs; false when one still shows. The program's dialogs return at once and
// act on the answer later: once this is true, what the answers lead to has happened.
inline bool dialogsClosed(int timeoutMs = 30000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (showing<QDialog>())
    {
        if (deadline.hasExpired())
        {
            if (QDialog* open = showing<QDialog>())
                qWarning() << "A dialog is still open:" << open->metaObject()->className()
                           << open->windowTitle();
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();
    return true;
}

// The text of the first message box that `step` shows, read as it shows and the box closed as a
// person closes it, once the step and what the answers lead to are over; empty when none showed.
// The program's boxes return at once, so the text is there when the step returns.
inline QString messageBoxTextOf(const std::function<void()>& step)
{
    struct Watch : QObject
    {
        QString text;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && event->type() == QEvent::Show && !seen.contains(box))
            {
                seen.append(box);
                if (text.isEmpty())
                    text = box->text();
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
            return false;
        }
        QList<QPointer<QMessageBox>> seen;
    } watch;
    qApp->installEventFilter(&watch);
    step();
    dialogsClosed();
    qApp->removeEventFilter(&watch);
    return watch.text;
}

// Reads and closes the next message box, as a person does: its text lands in *text.
inline void acceptMessageBox(QString* text, bool* answered = nullptr, int timeoutMs = 30000)
{
    answerModal<QMessageBox>(
        [text](QMessageBox& box)
        {
            *text = box.text();
            box.accept();
        },
        answered, timeoutMs);
}

} // namespace vevo::testsupport
