#pragma once
// A temporary plug-in folder filled with copies of the test plug-ins the build made.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Testing
{

class PluginFolder
{
public:
    PluginFolder() { EXPECT_TRUE(dir.isValid()); }

    QString root() const { return dir.path() + QStringLiteral("/plugins"); }

    // Copies lib<target>.so into the folder below the root (empty: the root itself), under its
    // own name or another one.
    QString add(const QString& target, const QString& subFolder = {}, const QString& fileName = {})
    {
        const QString folder = subFolder.isEmpty() ? root() : root() + u'/' + subFolder;
        QDir().mkpath(folder);
        const QString source =
            QStringLiteral(VEVO_TEST_PLUGIN_DIR) + QStringLiteral("/lib") + target + QStringLiteral(".so");
        const QString destination =
            folder + u'/' +
            (fileName.isEmpty() ? QStringLiteral("lib") + target + QStringLiteral(".so") : fileName);
        EXPECT_TRUE(QFile::copy(source, destination)) << source.toStdString();
        return destination;
    }

    void addFile(const QString& relativePath, const QByteArray& bytes)
    {
        const QString path = root() + u'/' + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir dir;
};

} // namespace Tavrin::Selvo::Testing
