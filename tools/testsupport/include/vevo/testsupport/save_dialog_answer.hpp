#pragma once

// Answers the next file dialog the way a user saving a file would: the path typed into its name
// field and accepted, or the dialog cancelled when the path is empty. *proposed (when given)
// receives the file the dialog offered first. Header-only; the users link Qt (Widgets).

#include <vevo/testsupport/modal_answer.hpp>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QString>

namespace vevo::testsupport
{

inline void answerSaveDialog(const QString& path, bool* answered = nullptr, int timeoutMs = 30000,
                             QString* proposed = nullptr)
{
    answerModal<QFileDialog>(
        [path, proposed, timeoutMs](QFileDialog& dialog)
        {
            if (proposed)
                *proposed = dialog.selectedFiles().value(0);
            if (path.isEmpty())
            {
                dialog.reject();
                return;
            }
            // Once its folder has loaded, the dialog selects the file it offered in its list, and
            // a selection wins over the name field unless that has the focus; a person's typing
            // into the field drops it. So the selection is dropped and the name typed and accepted
            // again until the dialog has gone.
            const QPointer<QFileDialog> shown(&dialog);
            const auto type = [shown, path]
            {
                for (QAbstractItemView* view : shown->findChildren<QAbstractItemView*>())
                {
                    if (view->selectionModel())
                        view->selectionModel()->clearSelection();
                }
                if (auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                static_cast<QDialog*>(shown.data())->accept();
            };
            type();
            auto* again = new QTimer(QApplication::instance());
            const QDeadlineTimer deadline(timeoutMs);
            QObject::connect(again, &QTimer::timeout, again,
                             [again, shown, type, deadline]
                             {
                                 if (!shown || !shown->isVisible() || deadline.hasExpired())
                                 {
                                     again->stop();
                                     again->deleteLater();
                                     return;
                                 }
                                 if (!QApplication::activeModalWidget() ||
                                     QApplication::activeModalWidget() == shown)
                                     type();
                             });
            again->start(50);
        },
        answered, timeoutMs);
}

} // namespace vevo::testsupport
