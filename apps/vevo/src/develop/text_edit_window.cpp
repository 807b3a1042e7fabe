/*
 * Puts a TextEdit in a small window with a File menu and ties it to one path: the constructor
 * loads the file as UTF-8 and save() writes the text back. A save that fails is logged, and a
 * failed write is also shown in a box. JavaScriptEditWindow adds the script keywords once the base
 * has built the editor.
 */
#include "develop/text_edit_window.hpp"
#include "develop/dialogs.hpp"

#include <framework/base/file_writing.hpp>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>

namespace Tavrin::Selvo::QtEx
{

TextEditWindow::TextEditWindow(const QString& path) : filePath(path)
{
    editor = new TextEdit(this);
    setCentralWidget(editor);
    resize(600, 600);
    auto* bar = new QMenuBar(this);
    // Keeps the menu inside the window on platforms with a global menu bar, such as macOS.
    bar->setNativeMenuBar(false);
    setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("save"), this, &TextEditWindow::save);
    file->addAction(QStringLiteral("exit"), this, &QWidget::close);
    if (filePath.isEmpty())
    {
        return;
    }
    QFile source(filePath);
    if (source.open(QIODevice::ReadOnly))
    {
        editor->setText(QString::fromUtf8(source.readAll()));
    }
}

TextEdit* TextEditWindow::textEdit() const
{
    return editor;
}

void TextEditWindow::save()
{
    // Saving updates an existing file but does not create one, so an empty path, or a file deleted
    // since it was loaded, ends here.
    if (!QFileInfo::exists(filePath))
    {
        qWarning() << "Path not found." << filePath;
        return;
    }
    const Framework::FileWriteResult written =
        Framework::writeFileWhole(filePath, editor->toPlainText().toUtf8());
    if (!written)
    {
        qWarning() << "Failed to write" << filePath << written.reason;
        // The window's own texts are untranslated, as the developer tools' are.
        QtEx::showWarningBox(
            QStringLiteral("Error"),
            QStringLiteral("Failed to save. %1").arg(Framework::reasonSentence(written.reason)));
        return;
    }
    qDebug() << "save";
}

JavaScriptEditWindow::JavaScriptEditWindow(const QString& path) : TextEditWindow(path)
{
    textEdit()->setKeywords({QStringLiteral("console"), QStringLiteral("if"), QStringLiteral("function"),
                             QStringLiteral("else"), QStringLiteral("let"), QStringLiteral("const")});
}

} // namespace Tavrin::Selvo::QtEx
