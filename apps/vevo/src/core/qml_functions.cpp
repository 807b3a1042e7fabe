/*
 * Answers path questions with Qt's path classes and maps item kinds to interface names and back
 * through one shared table. Apart from the existence test, the path helpers work on the text of
 * the paths, with relative ones resolved against the working directory or the given folder.
 */
#include "core/qml_functions.hpp"
#include "develop/dialogs.hpp"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

constexpr std::array<std::pair<ItemType, const char*>, 3> itemTypeNames{{
    {ModelItem, "Tavrin"},
    {StillImageItem, "still"},
    {AnimatedImageItem, "animated"},
}};

} // namespace

// Whole path segments: a text prefix alone would count "/a/bc" as lying in "/a/b".
bool isFileInDirectory(const QString& directory, const QString& file)
{
    // Both sides are made absolute and cleaned before the comparison, so "/a/b/../c/x.json"
    // becomes "/a/c/x.json" and does not count as lying in "/a/b".
    const QString folder = QDir::cleanPath(QDir(directory).absolutePath());
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    if (!path.startsWith(folder, Qt::CaseSensitive))
        return false;
    // Equal sizes mean the folder itself, which counts as inside; testing this first also keeps
    // at() within the text. The root needs its own case: "/" already ends with the separator, so
    // in "/x.json" the character after the prefix is "x".
    return path.size() == folder.size() || folder.endsWith(QLatin1Char('/')) ||
           path.at(folder.size()) == QLatin1Char('/');
}

QString getRelativePath(const QString& directory, const QString& path)
{
    return QDir(directory).relativeFilePath(path);
}

bool isRelativePath(const QString& path)
{
    return QFileInfo(path).isRelative();
}

QString getAbsolutePathFromRelative(const QString& directory, const QString& relativePath)
{
    return QDir(directory).absoluteFilePath(relativePath);
}

bool fileExists(const QString& path)
{
    return QFileInfo::exists(path);
}

void errorMessageBox(const QString& text)
{
    QtEx::showWarningBox(QStringLiteral("Error"), text)->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QString itemTypeString(ItemType type)
{
    for (const auto& [value, name] : itemTypeNames)
    {
        if (value == type)
        {
            return QString::fromLatin1(name);
        }
    }
    return QStringLiteral("Unknown");
}

ItemType itemTypeEnum(const QString& text)
{
    for (const auto& [value, name] : itemTypeNames)
    {
        if (text == QLatin1String(name))
        {
            return value;
        }
    }
    // The match is case-sensitive. "Unknown" ends here too, so a kind without a table entry comes
    // back from its text as OtherItem.
    return OtherItem;
}

} // namespace Tavrin::Selvo::Vevo::Qml
