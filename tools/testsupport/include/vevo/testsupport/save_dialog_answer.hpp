#pragma once

// Answers the next file dialog the way a user saving a file would: the path typed into its name
// field and accepted, or the dialog cancelled when the path is empty. *proposed (when given)
// receives the file the dialog offered first. Header-only; the users link Qt (Widgets).

#include <vevo/testsupport/modal_answer.hpp>

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

namespace vevo::testsupport
{

inline void answerSaveDialog(const QString& path, bool* answered = nullptr, int timeoutMs = 30000,
                             QString* proposed = nullptr)
{
    answerModal<QFileDialog>(
        [path, proposed](QFileDialog& dialog)
        {
            if (proposed)
                *proposed = dialog.selectedFiles().value(0);
            if (path.isEmpty())
            {
                dialog.reject();
                return;
            }
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            static_cast<QDialog&>(dialog).accept();
        },
        answered, timeoutMs);
}

} // namespace vevo::testsupport
