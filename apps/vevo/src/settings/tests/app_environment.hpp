#pragma once
// A private HOME with its XDG folders and a shipped-resources tree for one test, so that the
// settings object finds settings.ini, the user content folders and the samples there; and no
// online service but a stand-in of the test's own (ClosedOnlineService).

#include "folders.hpp"
#include "online/tests/closed_online_service.hpp"
#include "test_support.hpp"

#include <vevo/testsupport/private_home.hpp>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace Tavrin::Selvo::Testing
{

class AppEnvironment
{
public:
    AppEnvironment()
    {
        EXPECT_TRUE(home.isValid());
        const QString root = home.path();
        for (const char* sub : {"config", "data", "cache", "run", "res"})
        {
            QDir(root).mkpath(QLatin1String(sub));
        }
        ::chmod(QFile::encodeName(root + QStringLiteral("/run")).constData(), 0700);
        vevo::testsupport::pointHomeAt(root);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/run")));
        Vevo::overrideResourceDir(root + QStringLiteral("/res"));
    }

    ~AppEnvironment() { Vevo::overrideResourceDir({}); }

    QString resources() const { return home.filePath(QStringLiteral("res")); }

    // The shipped samples under the names a first start expects: the generated character as
    // "01orvel/orvel_t11.model3.json" and a purple "01_purple.png".
    void shipSamples() const
    {
        const QDir sample(QStringLiteral(VEVO_SAMPLE_MODEL_DIR));
        const QString target = resources() + QStringLiteral("/models/01orvel");
        QDir().mkpath(target);
        for (const QString& name : sample.entryList(QDir::Files))
        {
            const QString to = name.endsWith(QStringLiteral(".model3.json"))
                                   ? QStringLiteral("orvel_t11.model3.json")
                                   : name;
            EXPECT_TRUE(QFile::copy(sample.filePath(name), target + u'/' + to)) << name.toStdString();
        }
        for (const QString& name : sample.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        {
            copyTree(sample.filePath(name), target + u'/' + name);
        }
        QDir().mkpath(resources() + QStringLiteral("/backgrounds"));
        QImage purple(8, 8, QImage::Format_RGB32);
        purple.fill(QColor(128, 0, 128));
        EXPECT_TRUE(purple.save(resources() + QStringLiteral("/backgrounds/01_purple.png")));
    }

    // The generated character copied into folder with its model file renamed to name +
    // ".model3.json"; the path of that file.
    static QString copySampleAs(const QString& folder, const QString& name)
    {
        copyTree(QStringLiteral(VEVO_SAMPLE_MODEL_DIR), folder);
        const QString json = folder + u'/' + name + QStringLiteral(".model3.json");
        EXPECT_TRUE(QFile::rename(folder + QStringLiteral("/vevo_sample.model3.json"), json));
        return json;
    }

    // A copy of the character under the home in a folder of that name, its model file named so,
    // without a mapping file of its own (one that other tests saved beside the shared character
    // stays behind); the path of the model file.
    static QString copySampleWithoutMapping(const QString& name)
    {
        const QString json = copySampleAs(QDir::home().filePath(name), name);
        for (const QFileInfo& mapping :
             QDir(QFileInfo(json).path()).entryInfoList({QStringLiteral("*.vevo.json")}))
            QFile::remove(mapping.filePath());
        return json;
    }

    static void copyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        const QDir source(from);
        for (const QString& name : source.entryList(QDir::Files))
        {
            QFile::copy(source.filePath(name), to + u'/' + name);
        }
        for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        {
            copyTree(source.filePath(name), to + u'/' + name);
        }
    }

    QTemporaryDir home;
    ClosedOnlineService closedService;
};

} // namespace Tavrin::Selvo::Testing
