#include "develop/dialogs.hpp"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// Gives the keys back to the window that had them when a dialog came, above the program's other
// windows. A window manager hands the keys of a closed dialog to a window of its choosing and may
// stack the program's windows anew as it does (the main window with every window that belongs to
// it): the window is raised again once it has the keys.
class KeysBack : public QObject
{
public:
    static constexpr auto name = "keysBack";

    // Asks for the keys for the window, with the one watch it already has if a dialog before
    // asked for them too.
    static void giveTo(QWindow* window)
    {
        if (!window->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            new KeysBack(window);
        window->raise();
        window->requestActivate();
    }

private:
    explicit KeysBack(QWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(name));
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow* focus)
                {
                    if (focus != m_window)
                        return;
                    m_window->raise();
                    deleteLater();
                });
    }

    QWindow* m_window;
};

// The window a dialog shown now gives the keys back to: the one with the keys, or, while they are
// on their way back from a dialog that has just gone (whose answer brings this one, as the box
// that tells why the chosen file failed), the window they go back to.
QWindow* openerOfNewDialog()
{
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible())
        return focus;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows)
    {
        if (window->findChild<QObject*>(QLatin1String(KeysBack::name), Qt::FindDirectChildrenOnly))
            return window;
    }
    return nullptr;
}

// Shows the dialog modal to the application without waiting for it, and hands its result to
// `finished` (only while the context lives); the dialog goes once closed. The window that had the
// keys when it came (a tool window whose button asked for a file, say) has them again afterwards,
// on top of the program's other windows, where the window manager would have handed them to
// another window of the program.
void showModal(QDialog* dialog, QObject* context, std::function<void(int)> finished)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    // Closing it, even as the last window shown, never ends the run.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [opener = QPointer<QWindow>(openerOfNewDialog())]
                     {
                         if (opener && opener->isVisible())
                             KeysBack::giveTo(opener);
                     });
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
