#pragma once
// Message boxes and file dialogs that return at once. Each is modal to the whole application
// while it shows, as the static QMessageBox and QFileDialog functions are, but nothing waits for
// it: no event loop of its own runs under the code that asked, so what reaches the program while
// the user reads or chooses (a plug-in request, a timer, a key, a peer) runs from the
// application's own loop, never inside that code. The answer comes later to a callback, from the
// event loop, unless the context object is gone by then; the dialog then deletes itself. The
// window that had the keys when the dialog came has them again once it goes, above the program's
// other windows. GUI thread.

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace Tavrin::Selvo::QtEx
{

// The box, shown, without parent. `answered` gets what exec() would have returned: the standard
// button pressed, or the dialog's result when it was closed otherwise.
QMessageBox* showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                            QObject* context = nullptr, std::function<void(int)> answered = {});

// A warning with one OK button, the program's usual way of telling a failure.
inline QMessageBox* showWarningBox(const QString& title, const QString& text)
{
    return showMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

// What a file dialog asks for; the defaults are those of QFileDialog::getOpenFileName.
struct FileQuestion
{
    FileQuestion(QString caption = {}, QString folder = {}, QString filter = {})
        : caption(std::move(caption)), folder(std::move(folder)), filter(std::move(filter))
    {
    }

    QString caption;
    QString folder;
    QString filter;
    QFileDialog::FileMode mode = QFileDialog::ExistingFile;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
    QFileDialog::Options options;
    QString defaultSuffix;

    // QFileDialog::getSaveFileName's question.
    static FileQuestion save(const QString& caption, const QString& folder, const QString& filter);
    // QFileDialog::getExistingDirectory's.
    static FileQuestion folderOf(const QString& caption, const QString& folder,
                                 QFileDialog::Options options = QFileDialog::ShowDirsOnly);
};

// The dialog, shown, without parent. `chosen` gets the first file or folder chosen, or an empty
// text when the user cancelled.
QFileDialog* askForFile(const FileQuestion& question, QObject* context,
                        std::function<void(const QString&)> chosen);

} // namespace Tavrin::Selvo::QtEx
