/*
 * Registers the carried font files as resources, then loads and applies them through the same
 * setFont that takes later changes.
 */
#include "core/font_manager.hpp"

#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>

// Outside the namespace because Q_INIT_RESOURCE declares a function that must be found at global
// scope.
static void initFontResources()
{
    // The fonts sit in a static library: nothing else would pull their resource object in.
    Q_INIT_RESOURCE(fonts);
}

namespace Tavrin::Selvo::Vevo
{

FontManager::FontManager(QObject* parent) : QObject(parent)
{
    // Must come first: setFont reads the files from the resource paths this registers.
    initFontResources();
    setFont(QString::fromLatin1(carriedFamily));
}

void FontManager::setFont(const QString& family)
{
    const QString current = QGuiApplication::font().family();
    if (family == current)
    {
        return;
    }
    qInfo() << "Font changed from" << current << "to" << family;
    if (family == QLatin1String(carriedFamily))
    {
        QFontDatabase::addApplicationFont(QString::fromLatin1(regularFontFile));
        QFontDatabase::addApplicationFont(QString::fromLatin1(boldFontFile));
    }
    else
    {
        // The family is still applied below; Qt picks a substitute where the system lacks it.
        qDebug() << "Font not found in application resources:" << family;
    }
    QGuiApplication::setFont(QFont(family));
}

QFont FontManager::font()
{
    return QGuiApplication::font();
}

} // namespace Tavrin::Selvo::Vevo
