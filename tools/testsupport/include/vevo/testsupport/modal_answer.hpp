#pragma once

// Answers the next modal widget dialog of a type, for tests of code that opens a real QMessageBox
// or QFileDialog and waits in its own event loop. Call it before the code that opens the dialog:
// a timer on the GUI thread polls QApplication::activeModalWidget and, once a Dialog is showing,
// hands it to `answer` (which accepts, rejects or clicks). Gives up after timeoutMs; *answered
// (when given) says whether the dialog was met. Header-only; the users link Qt (Widgets).

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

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
