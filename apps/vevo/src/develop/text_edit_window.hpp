#pragma once
// A 600 × 600 editor window for one file: loads it when created, writes it back with "save".
// It never creates the file, sets no title and does not show itself; closing only hides it.

#include "develop/text_edit.hpp"

#include <QMainWindow>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::QtEx
{

class TextEditWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TextEditWindow(const QString& path);

    TextEdit* textEdit() const;

public Q_SLOTS:
    // Replaces the file's content with the editor's plain text as UTF-8; a failed write keeps the
    // file as it was.
    void save();

private:
    QString filePath;
    QPointer<TextEdit> editor;
};

// Completes and highlights "console", "if", "function", "else", "let" and "const".
class JavaScriptEditWindow : public TextEditWindow
{
    Q_OBJECT

public:
    explicit JavaScriptEditWindow(const QString& path);
};

} // namespace Tavrin::Selvo::QtEx
