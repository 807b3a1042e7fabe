#pragma once
// A small code editor: keyword completion in a popup (from the third letter of a word, or at once
// with Ctrl+E) and a highlighter for keywords, double-quoted text, line and block comments.

#include <QCompleter>
#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextEdit>

namespace Tavrin::Selvo::QtEx
{

class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget* parent = nullptr);

    // A completer and a highlighter for the keywords. Called again, the first completer is
    // detached (it stays a child of the editor) and a second highlighter joins the first.
    void setKeywords(const QList<QString>& keywords);
    void setCompleter(QCompleter* completer);
    QCompleter* completer() const;
    QString textUnderCursor() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private Q_SLOTS:
    void insertCompletion(const QString& completion);

private:
    QPointer<QCompleter> currentCompleter;
};

class SyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    struct HighlightingRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    // Keywords are matched as whole words, literally: characters that mean something in a
    // pattern are escaped.
    SyntaxHighlighter(const QList<QString>& keywords, QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    QList<HighlightingRule> rules;
    QRegularExpression commentStart{QStringLiteral("/\\*")};
    QRegularExpression commentEnd{QStringLiteral("\\*/")};
    QTextCharFormat keywordFormat;
    QTextCharFormat lineCommentFormat;
    QTextCharFormat blockCommentFormat;
    QTextCharFormat quoteFormat;
};

} // namespace Tavrin::Selvo::QtEx
