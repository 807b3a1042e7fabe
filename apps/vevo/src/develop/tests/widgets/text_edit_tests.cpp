/*
 * Drives the editor, its highlighter and its window through their public interface. Completion
 * cases type key events into a shown script window and read the completer's popup; highlighter
 * cases read back the formats and block states that a rehighlight left in a document; window cases
 * load and save files in a temporary folder, including paths that cannot be written. ScriptEditor
 * and the small file and format helpers carry the set-up the tests share.
 */
#include "develop/text_edit.hpp"
#include "develop/text_edit_window.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/modal_answer.hpp>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace QtEx = Tavrin::Selvo::QtEx;

namespace
{

// The keywords of the script editor, as it is set up.
struct ScriptEditor
{
    QtEx::JavaScriptEditWindow window{QString()};
    // Bound to the window's editor, so it has to be declared after window: members are initialised
    // in declaration order.
    QtEx::TextEdit& edit = *window.textEdit();

    ScriptEditor()
    {
        window.show();
        window.activateWindow();
        edit.setFocus();
    }

    void type(const QString& text) { QTest::keyClicks(&edit, text); }

    // What the popup offers, top to bottom.
    QStringList offered() const
    {
        QStringList words;
        // Holds just the matches for the current prefix, unlike model(), which holds the full
        // keyword list.
        const QAbstractItemModel* model = edit.completer()->completionModel();
        for (int row = 0; row < model->rowCount(); ++row)
            words << model->index(row, 0).data().toString();
        return words;
    }

    bool popupShown() const { return edit.completer()->popup()->isVisible(); }
};

// The character format the highlighter gave the character at position column of the block.
QTextCharFormat formatAt(const QTextDocument& document, int block, int column)
{
    // Ranges are relative to the block and half-open: start 4 with length 2 covers columns 4 and
    // 5. A column outside them gets a default format, neither bold nor italic.
    const QTextBlock text = document.findBlockByNumber(block);
    for (const QTextLayout::FormatRange& range : text.layout()->formats())
    {
        if (column >= range.start && column < range.start + range.length)
            return range.format;
    }
    return {};
}

// ASSERT_TRUE returns from the function it stands in, so this one has to be void, and a failure
// here does not stop the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(TextEdit, OffersKeywordsFromTheThirdLetterAndForTheShortcut)
{
    const struct
    {
        const char* typed;
        bool shown;
        QStringList offered;
    } cases[] = {
        {"co", false, {}},
        {"con", true, {"console", "const"}},
        {"CONS", true, {"console", "const"}},
        {"func", true, {"function"}},
        {"els", true, {"else"}},
        {"let", true, {"let"}},
        {"cons.", false, {}},
        {"cons(", false, {}},
        {"cons-", false, {}},
    };
    for (const auto& c : cases)
    {
        // A new editor for each case, so no text, prefix or open popup carries over.
        ScriptEditor editor;
        editor.type(QString::fromLatin1(c.typed));
        EXPECT_EQ(editor.popupShown(), c.shown) << c.typed;
        // Compared only for an open popup: after "cons." the completer still has the prefix "cons"
        // and would list both words.
        if (c.shown)
            EXPECT_EQ(editor.offered(), c.offered) << c.typed;
    }

    ScriptEditor shortcut;
    shortcut.type("c");
    // One letter is below the three-letter minimum, so the popup can come from the shortcut alone.
    QTest::keyClick(&shortcut.edit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(shortcut.popupShown());
    EXPECT_EQ(shortcut.edit.toPlainText(), "c") << "the shortcut is no key of the text";
    // Alt alone hides the popup again.
    QTest::keyClick(&shortcut.edit, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(shortcut.popupShown());
}

TEST(TextEdit, ChoosingACompletionInsertsOnlyTheMissingLetters)
{
    ScriptEditor editor;
    editor.type("x = cons");
    ASSERT_TRUE(editor.popupShown());
    // Stands in for picking an entry. The prefix "cons" has 4 letters and "console" 7, so "ole"
    // goes in at position 8 and the cursor ends at 11.
    Q_EMIT editor.edit.completer()->activated(QStringLiteral("console"));
    EXPECT_EQ(editor.edit.toPlainText(), "x = console");
    EXPECT_EQ(editor.edit.textCursor().position(), 11);
}

TEST(TextEdit, SettingKeywordsAgainDetachesTheFirstCompleter)
{
    QtEx::TextEdit edit;
    edit.setKeywords({"alpha"});
    QCompleter* first = edit.completer();
    edit.setKeywords({"beta"});
    EXPECT_NE(edit.completer(), first);
    EXPECT_EQ(first->parent(), &edit);
    EXPECT_EQ(edit.document()->findChildren<QtEx::SyntaxHighlighter*>().size(), 2);
    edit.setCompleter(nullptr);
    EXPECT_EQ(edit.completer(), nullptr);
}

TEST(SyntaxHighlighter, FormatsFollowTheRuleOrderAndBlockComments)
{
    QTextDocument document;
    // Declared after the document, whose child it becomes, so it is destroyed first; the other way
    // round the document would delete an object on the stack.
    QtEx::SyntaxHighlighter highlighter({"if", "a+b"}, &document);
    document.setPlainText(QStringLiteral("if x\n"           // 0: keyword
                                         "// if x\n"        // 1: line comment over the keyword
                                         "\"a\" if \"b\"\n" // 2: one quoted run, first to last quote
                                         "aab a+b\n"        // 3: the keyword is literal text
                                         "x /* if\n"        // 4: block comment opens
                                         "if\n"             // 5
                                         "\"q\" */ if\n"    // 6: closes; keyword after it
                                         "\"/*\" y\n"       // 7: an opener in quotes still opens
                                         "*/\n"             // 8
                                         "/*/ if"));        // 9: complete in three characters
    highlighter.rehighlight();                              // at once, not from the event loop
    const auto bold = [&](int block, int column)
    { return formatAt(document, block, column).fontWeight() == 700; };
    // Of the four formats, keywords alone are bold and line comments alone italic, so these two
    // checks tell which rule won.
    const auto italic = [&](int block, int column) { return formatAt(document, block, column).fontItalic(); };
    const QBrush link = QApplication::palette().brush(QPalette::Link);
    const QBrush placeholder = QApplication::palette().brush(QPalette::PlaceholderText);
    const auto colour = [&](int block, int column) { return formatAt(document, block, column).foreground(); };

    EXPECT_TRUE(bold(0, 0));
    EXPECT_FALSE(bold(0, 3));
    EXPECT_FALSE(bold(1, 3));
    EXPECT_TRUE(italic(1, 3));
    // The quote pattern is greedy: it runs from column 0 to 9, over the keyword at column 4.
    EXPECT_FALSE(bold(2, 4));
    EXPECT_EQ(colour(2, 4), link);
    EXPECT_EQ(colour(2, 0), link);
    EXPECT_EQ(colour(2, 9), link);
    EXPECT_FALSE(bold(3, 1)) << "a+b read as a pattern matches \"aab\"";
    EXPECT_TRUE(bold(3, 4));
    EXPECT_FALSE(bold(4, 5));
    EXPECT_EQ(colour(4, 5), placeholder);
    // Line and block comments share a colour, so the missing italic shows it is the block format.
    EXPECT_FALSE(italic(4, 5));
    EXPECT_EQ(colour(5, 0), placeholder);
    EXPECT_EQ(colour(6, 0), placeholder);
    EXPECT_TRUE(bold(6, 7));
    EXPECT_EQ(colour(8, 0), placeholder);
    // State 1 means the comment is still open at the end of the block, 0 that it is not.
    EXPECT_EQ(document.findBlockByNumber(7).userState(), 1);
    EXPECT_EQ(document.findBlockByNumber(8).userState(), 0);
    EXPECT_TRUE(bold(9, 4));
    EXPECT_EQ(document.findBlockByNumber(9).userState(), 0);
}

TEST(TextEditWindow, LoadsItsFileAndSavesOnlyWhereTheFileExists)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("script.js");
    // C3 A9 is é in UTF-8; a load or save in another encoding would change these bytes.
    writeFile(path, "let x = \"\xc3\xa9\";\n");
    QtEx::JavaScriptEditWindow window(path);
    EXPECT_EQ(window.size(), QSize(600, 600));
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_FALSE(window.isVisible());
    ASSERT_NE(window.menuBar(), nullptr);
    EXPECT_FALSE(window.menuBar()->isNativeMenuBar());
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "File");
    QStringList actions;
    for (const QAction* action : menus[0]->menu()->actions())
        actions << action->text();
    EXPECT_EQ(actions, (QStringList{"save", "exit"}));
    EXPECT_EQ(window.textEdit()->toPlainText(), QString::fromUtf8("let x = \"\xc3\xa9\";\n"));

    window.textEdit()->setPlainText(QString::fromUtf8("const y = \"\xc3\xa9\";"));
    window.save();
    EXPECT_EQ(readFile(path), "const y = \"\xc3\xa9\";");

    // A file that cannot be written keeps its content.
    writeFile(path, "kept");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (!QFile(path).open(QIODevice::WriteOnly)) // root writes anyway
    {
        vevo::testsupport::LogCapture log;
        window.save();
        EXPECT_TRUE(log.hasWarning("Failed to write"));
        EXPECT_EQ(readFile(path), "kept");
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        const QString folderPath = folder.filePath("folder.js");
        // A folder passes the existence check in save() but cannot be written as a file, which
        // forces the failure path.
        ASSERT_TRUE(QDir().mkdir(folderPath));
        QtEx::TextEditWindow onFolder(folderPath);
        vevo::testsupport::LogCapture log;
        // The failure is shown in a box, which a person reads and closes.
        QString shown;
        bool answered = false;
        // Arranged before save(), so that the answer is already waiting when the box appears.
        vevo::testsupport::acceptMessageBox(&shown, &answered);
        onFolder.save();
        EXPECT_TRUE(vevo::testsupport::dialogsClosed());
        EXPECT_TRUE(answered);
        EXPECT_TRUE(shown.startsWith("Failed to save. ")) << shown.toStdString();
        EXPECT_TRUE(log.hasWarning("Failed to write"));
        EXPECT_TRUE(QFileInfo(folderPath).isDir());
    }

    // An empty path and a file that was never created end in the same early return of save().
    for (const QString& missing : {QString(), folder.filePath("none.js")})
    {
        QtEx::TextEditWindow empty(missing);
        EXPECT_TRUE(empty.textEdit()->toPlainText().isEmpty());
        empty.textEdit()->setPlainText("text");
        vevo::testsupport::LogCapture log;
        empty.save();
        EXPECT_TRUE(log.hasWarning("Path not found."));
        EXPECT_FALSE(missing.isEmpty() && QFile::exists(missing));
        EXPECT_FALSE(QFile::exists(folder.filePath("none.js")));
    }
}
