/*
 * Completes words and colours text in an editor. setKeywords builds a completer and a highlighter
 * from one word list; keyPressEvent then lets QTextEdit change the text, reads the word at the
 * cursor and shows, updates or hides the popup. A chosen entry comes back through the completer's
 * activated signal to insertCompletion. The highlighter works apart from this: Qt calls
 * highlightBlock for changed blocks, and the block state carries an open comment on to the next.
 */
#include "develop/text_edit.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QScrollBar>
#include <QSet>
#include <QStringListModel>
#include <QTextCursor>

#include <algorithm>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// A word shorter than this opens no popup unless the shortcut asks for it.
constexpr int minimumPrefix = 3;

const QSet<QChar>& endOfWordCharacters()
{
    static const QSet<QChar> characters = []
    {
        QSet<QChar> set;
        for (const QChar c : QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-="))
            set.insert(c);
        return set;
    }();
    return characters;
}

} // namespace

TextEdit::TextEdit(QWidget* parent) : QTextEdit(parent)
{
    setPlaceholderText(
        tr("This TextEdit provides autocompletions for words that have more than 3 characters. You "
           "can trigger autocompletion using ") +
        QKeySequence(QStringLiteral("Ctrl+E")).toString(QKeySequence::NativeText));
}

void TextEdit::setKeywords(const QList<QString>& keywords)
{
    auto* completer = new QCompleter(this);
    QStringList sorted = keywords;
    // The completer searches a model declared as sorted by bisection, so this order must agree
    // with CaseInsensitivelySortedModel; otherwise matches would be missed.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    completer->setModel(new QStringListModel(sorted, completer));
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setWrapAround(false);
    new SyntaxHighlighter(keywords, document());
    setCompleter(completer);
}

void TextEdit::setCompleter(QCompleter* completer)
{
    if (currentCompleter)
    {
        // Without this a replaced completer could still insert text here. It is disconnected but
        // not deleted.
        currentCompleter->disconnect(this);
    }
    currentCompleter = completer;
    if (!currentCompleter)
    {
        return;
    }
    currentCompleter->setWidget(this);
    currentCompleter->setCompletionMode(QCompleter::PopupCompletion);
    currentCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    connect(currentCompleter, qOverload<const QString&>(&QCompleter::activated), this,
            &TextEdit::insertCompletion);
}

QCompleter* TextEdit::completer() const
{
    return currentCompleter;
}

QString TextEdit::textUnderCursor() const
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    return cursor.selectedText();
}

void TextEdit::insertCompletion(const QString& completion)
{
    if (!currentCompleter || currentCompleter->widget() != this)
    {
        return;
    }
    QTextCursor cursor = textCursor();
    // For "CONS" and "console" this is 7 - 4 = 3: "ole" is added and the typed letters keep their
    // case, giving "CONSole".
    const qsizetype extra = completion.size() - currentCompleter->completionPrefix().size();
    // One step back puts the cursor inside the word, so EndOfWord stops at this word's end;
    // started from its end, it could run over the punctuation that follows.
    cursor.movePosition(QTextCursor::Left);
    cursor.movePosition(QTextCursor::EndOfWord);
    if (extra > 0)
    {
        cursor.insertText(completion.right(extra));
    }
    setTextCursor(cursor);
}

void TextEdit::focusInEvent(QFocusEvent* event)
{
    if (currentCompleter)
    {
        currentCompleter->setWidget(this);
    }
    QTextEdit::focusInEvent(event);
}

void TextEdit::keyPressEvent(QKeyEvent* event)
{
    if (currentCompleter && currentCompleter->popup()->isVisible())
    {
        switch (event->key())
        {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Left for the completer, which accepts or closes the popup; handled here, Return
            // would also break the line.
            event->ignore();
            return;
        default:
            break;
        }
    }
    const bool shortcut = (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
    // Runs before the word is read, so the prefix below includes the letter just typed. The
    // shortcut is kept from the text.
    if (!currentCompleter || !shortcut)
    {
        QTextEdit::keyPressEvent(event);
    }
    const bool controlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl or Shift pressed alone has no text and leaves the popup as it is.
    if (!currentCompleter || (controlOrShift && event->text().isEmpty()))
    {
        return;
    }
    const bool otherModifiers = event->modifiers() != Qt::NoModifier && !controlOrShift;
    const QString prefix = textUnderCursor();
    QAbstractItemView* popup = currentCompleter->popup();
    // The test for empty text has to come before back(), which needs at least one character. The
    // shortcut skips all of these conditions.
    if (!shortcut && (otherModifiers || event->text().isEmpty() || prefix.size() < minimumPrefix ||
                      endOfWordCharacters().contains(event->text().back())))
    {
        popup->hide();
        return;
    }
    // An unchanged prefix keeps the row the user has selected; a new one starts at the top.
    if (prefix != currentCompleter->completionPrefix())
    {
        currentCompleter->setCompletionPrefix(prefix);
        popup->setCurrentIndex(currentCompleter->completionModel()->index(0, 0));
    }
    QRect area = cursorRect();
    area.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    currentCompleter->complete(area);
}

SyntaxHighlighter::SyntaxHighlighter(const QList<QString>& keywords, QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    const QPalette palette = QApplication::palette();
    keywordFormat.setFontWeight(700);
    // Later rules overwrite earlier ones where they overlap, so keywords give way to quotes and
    // those to line comments. Each rule copies its format, which must be complete before the
    // append.
    for (const QString& keyword : keywords)
    {
        rules.append({QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(keyword) +
                                         QStringLiteral("\\b")),
                      keywordFormat});
    }
    quoteFormat.setForeground(palette.brush(QPalette::Link));
    rules.append({QRegularExpression(QStringLiteral("\".*\"")), quoteFormat});
    lineCommentFormat.setFontItalic(true);
    lineCommentFormat.setForeground(palette.brush(QPalette::PlaceholderText));
    rules.append({QRegularExpression(QStringLiteral("//[^\n]*")), lineCommentFormat});
    blockCommentFormat.setForeground(palette.brush(QPalette::PlaceholderText));
}

void SyntaxHighlighter::highlightBlock(const QString& text)
{
    for (const HighlightingRule& rule : std::as_const(rules))
    {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext())
        {
            const QRegularExpressionMatch match = matches.next();
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()),
                      rule.format);
        }
    }
    // 0 stands for no open comment. The first block has no predecessor and sees -1, which counts
    // as closed too.
    setCurrentBlockState(0);
    qsizetype start = previousBlockState() == 1 ? 0 : text.indexOf(commentStart);
    while (start >= 0)
    {
        const QRegularExpressionMatch end = commentEnd.match(text, start);
        qsizetype length = 0;
        if (end.hasMatch())
        {
            length = end.capturedEnd() - start;
        }
        else
        {
            setCurrentBlockState(1);
            length = text.size() - start;
        }
        setFormat(static_cast<int>(start), static_cast<int>(length), blockCommentFormat);
        // Finds further comments on the same line. After an unclosed one the search starts at the
        // end of the text, finds nothing and ends the loop.
        start = text.indexOf(commentStart, start + length);
    }
}

} // namespace Tavrin::Selvo::QtEx
