#pragma once
// A private user data and settings folder for one test, with its "cameras" folder, so that the stand-in
// cameras of a test are its own.

#include "settings/folders.hpp"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Testing
{

class VideoFolder
{
public:
    VideoFolder()
    {
        EXPECT_TRUE(home.isValid());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        {
            previous.append({name, qgetenv(name)});
            const QString folder = home.filePath(QLatin1String(name));
            QDir().mkpath(folder);
            qputenv(name, QFile::encodeName(folder));
        }
        QDir().mkpath(Vevo::userCameraDir());
    }
    ~VideoFolder()
    {
        for (const auto& [name, value] : previous)
            qputenv(name, value);
    }

    QString cameras() const { return Vevo::userCameraDir(); }
    QString path(const QString& name) const { return home.filePath(name); }

private:
    QTemporaryDir home;
    QList<QPair<const char*, QByteArray>> previous;
};

} // namespace Tavrin::Selvo::Testing
