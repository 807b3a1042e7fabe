#include "develop/dialogs.hpp"

namespace Tavrin::Selvo::QtEx
{

namespace
{

// Shows the dialog modal to the application without waiting for it, and hands its result to
// `finished` (only while the context lives); the dialog goes once closed.
void showModal(QDialog* dialog, QObject* context, std::function<void(int)> finished)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    // Closing it, even as the last window shown, never ends the run.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    if (finished)
    {
        QObject::connect(dialog, &QDialog::finished, context ? context : dialog,
                         [finished = std::move(finished)](int result) { finished(result); });
    }
    dialog->show();
}

} // namespace

QMessageBox* showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons, QObject* context,
                            std::function<void(int)> answered)
{
    auto* box = new QMessageBox(icon, title, text, buttons);
    showModal(box, context, std::move(answered));
    return box;
}

FileQuestion FileQuestion::save(const QString& caption, const QString& folder, const QString& filter)
{
    FileQuestion question{caption, folder, filter};
    question.mode = QFileDialog::AnyFile;
    question.accept = QFileDialog::AcceptSave;
    return question;
}

FileQuestion FileQuestion::folderOf(const QString& caption, const QString& folder,
                                    QFileDialog::Options options)
{
    FileQuestion question{caption, folder, {}};
    question.mode = QFileDialog::Directory;
    question.options = options;
    return question;
}

QFileDialog* askForFile(const FileQuestion& question, QObject* context,
                        std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(nullptr, question.caption, question.folder, question.filter);
    dialog->setFileMode(question.mode);
    dialog->setAcceptMode(question.accept);
    dialog->setOptions(question.options);
    if (!question.defaultSuffix.isEmpty())
    {
        dialog->setDefaultSuffix(question.defaultSuffix);
    }
    showModal(dialog, context,
              [dialog, chosen = std::move(chosen)](int result)
              {
                  if (chosen)
                      chosen(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
              });
    return dialog;
}

} // namespace Tavrin::Selvo::QtEx
