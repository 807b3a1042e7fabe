#pragma once
// A private user data folder for one test, with its "cameras" folder, so that the stand-in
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
        previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QDir().mkpath(Vevo::userCameraDir());
    }
    ~VideoFolder() { qputenv("XDG_DATA_HOME", previous); }

    QString cameras() const { return Vevo::userCameraDir(); }
    QString path(const QString& name) const { return home.filePath(name); }

private:
    QTemporaryDir home;
    QByteArray previous;
};

} // namespace Tavrin::Selvo::Testing
