/*
 * Replaces a file as a whole or leaves it as it was, and turns the cause of a failure into text.
 * The write takes errno at the step that failed and maps it to a fixed English reason. For
 * display, that English text is itself the key into a table of translatable texts, and a last step
 * makes a sentence of the result. The wording must therefore be the same where a reason is made
 * and in the table; a reason the table lacks is shown as it came.
 */
#include "framework/base/file_writing.hpp"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace Tavrin::Selvo::Framework
{

// The fallback counts only for a number without a case here, 0 included: ENOSPC gives its own text
// whatever the fallback says. The result is never empty.
QString describeWriteError(int error, const QString& fallback)
{
    switch (error)
    {
    case ENOSPC:
        return QStringLiteral("no space left on the disk");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EFBIG:
        return QStringLiteral("the file is larger than the system allows");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("no permission to write there");
    case EIO:
        return QStringLiteral("the disk reported an error");
    default:
        return fallback.isEmpty() ? QStringLiteral("the file could not be written") : fallback;
    }
}

namespace
{

// The reasons as they are logged, and the texts of the user interface's source language that the
// translation catalogues translate.
struct ShownReason
{
    const char* logged;
    const char* shown;
};

// The macro only marks the texts for the translation tools. Its context string must stay equal to
// the one passed to translate() below, or the catalogue entries are not found.
constexpr ShownReason shownReasons[] = {
    {"no space left on the disk",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ディスクの空き容量がありません")},
    {"the disk quota is used up",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ディスクの使用量が上限に達しています")},
    {"the file is larger than the system allows",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting",
                       "ファイルがシステムで許される大きさを超えています")},
    {"the disk is read-only",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ディスクが読み取り専用です")},
    {"no permission to write there",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "その場所に書き込む権限がありません")},
    {"the disk reported an error",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ディスクがエラーを返しました")},
    {"the file could not be written",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルを書き込めませんでした")},
    {"the file could not be read",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルを読み込めませんでした")},
    {"no permission to read the file",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルを読み込む権限がありません")},
    {"a folder stands where the file should be",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルの場所にフォルダーがあります")},
    {"the file is damaged",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルが壊れています")},
    {"the file is a link to a place that does not exist",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルは存在しない場所へのリンクです")},
    {"the settings could not be written",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "設定を書き込めませんでした")},
    {"only part of the settings reached the disk (it may be full)",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting",
                       "設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）")},
    {"the file is empty", QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルが空です")},
    {"the file holds no scene",
     QT_TRANSLATE_NOOP("Tavrin::Selvo::Framework::FileWriting", "ファイルにシーンがありません")},
};

} // namespace

QString translatedWriteError(const QString& reason)
{
    // A reason may name what it is about after a colon ("…: /mnt/gone/settings.ini"); that stays.
    for (const ShownReason& known : shownReasons)
    {
        const QLatin1String logged(known.logged);
        // The reason must equal the entry or go on with a colon and a blank. Without that check, a
        // longer reason that merely begins with the same words would be translated in part.
        if (reason == logged ||
            (reason.startsWith(logged) && QStringView(reason).mid(logged.size()).startsWith(u": ")))
            return QCoreApplication::translate("Tavrin::Selvo::Framework::FileWriting", known.shown) +
                   reason.mid(logged.size());
    }
    return reason;
}

QString reasonSentence(const QString& reason)
{
    // Trimming and translating come first, because the table knows a reason only in its original
    // spelling: with a capital or a full stop added it would find no entry.
    QString sentence = translatedWriteError(reason.trimmed());
    if (sentence.isEmpty())
        return sentence;
    // Without a blank, indexOf gives -1 and left() takes the whole text. The view looks into the
    // sentence, so it must not be used after the capital is set.
    const QStringView first = QStringView(sentence).left(sentence.indexOf(u' '));
    // A first word with a digit or a dot in it, such as "exp3.json", is taken as a name and keeps
    // its small letter.
    if (sentence.front().isLower() &&
        std::all_of(first.begin(), first.end(), [](QChar c) { return c.isLetter(); }))
        sentence.front() = sentence.front().toUpper();
    if (QStringView(u".!?。！？").contains(sentence.back()))
        return sentence;
    // The full stop of the script the reason is written in: Chinese and Japanese have their own,
    // Thai none.
    const auto last =
        std::find_if(sentence.crbegin(), sentence.crend(), [](QChar c) { return c.isLetterOrNumber(); });
    // The search from the end skips brackets, so a text ending in "ます）" is judged by its last
    // kana. Text without a letter or digit counts as Common and gets the plain full stop.
    const QChar::Script script = last == sentence.crend() ? QChar::Script_Common : last->script();
    if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana)
        return sentence + u'。';
    if (script == QChar::Script_Thai)
        return sentence;
    return sentence + u'.';
}

// The bytes go to a temporary file, and the target changes only at the commit, so an earlier
// return leaves the old contents. An empty array skips the loop and still commits, which gives an
// empty file.
FileWriteResult writeFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that the error of each write reaches us with its errno, not at the commit.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, describeWriteError(errno, file.errorString())};
    qint64 written = 0;
    while (written < bytes.size())
    {
        // Cleared before each step, so that a failure which sets no errno falls back to Qt's text
        // and not to a code left by an earlier call.
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        // Both are asked, since a count above zero does not rule out an error set on the file.
        // Zero bytes must count as a failure too, or the loop would not end.
        if (n <= 0 || file.error() != QFileDevice::NoError)
        {
            // Taken before cancelWriting(), whose own system calls may change errno.
            const int error = errno;
            const QString text = file.errorString();
            file.cancelWriting();
            return {false, describeWriteError(error, text)};
        }
        written += n;
    }
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
    {
        const int error = errno;
        const QString text = file.errorString();
        file.cancelWriting();
        return {false, describeWriteError(error, text)};
    }
    errno = 0;
    if (!file.commit())
        return {false, describeWriteError(errno, file.errorString())};
    return {true, {}};
}

} // namespace Tavrin::Selvo::Framework
