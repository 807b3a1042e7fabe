#include "develop/player_source.hpp"

#include <QDebug>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace Tavrin::Selvo::QtEx
{

void setPlayerSource(QMediaPlayer& player, const QString& path, const char* missingWarning)
{
    if (path.isEmpty())
    {
        player.setSource(QUrl());
    }
    else if (QFileInfo::exists(path))
    {
        player.setSource(QUrl::fromLocalFile(path));
    }
    else
    {
        qWarning() << missingWarning << path;
    }
}

} // namespace Tavrin::Selvo::QtEx
