// The about context: the version with its build tag, the build identifiers, the licence texts
// among the resources (and nothing else through the same call), and the support page.
#include "opened_urls.hpp"
#include "qml/about/about_context.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace Tavrin::Selvo;
using vevo::testsupport::LogCapture;

TEST(AboutContext, TheVersionCarriesTheBuildTagOnlyWhenThereIsOne)
{
    EXPECT_EQ(Vevo::Qml::composeDetailVersion(QStringLiteral("1.4.2"), QString()), QStringLiteral("1.4.2"));
    EXPECT_EQ(Vevo::Qml::composeDetailVersion(QStringLiteral("1.4.2"), QStringLiteral("rc1")),
              QStringLiteral("1.4.2+rc1"));

    Vevo::Qml::AboutContext about(nullptr);
    EXPECT_EQ(about.objectName(), QStringLiteral("About"));
    EXPECT_FALSE(about.ovrLipSyncEnabled());
    // A build outside a checkout records no commit; one inside records nine hexadecimal digits.
    EXPECT_TRUE(about.gitHash().isEmpty() ||
                QRegularExpression(QStringLiteral("^[0-9a-f]{9}$")).match(about.gitHash()).hasMatch())
        << about.gitHash().toStdString();
}

TEST(AboutContext, OnlyLicenceTextsAmongTheResourcesAreRead)
{
    Vevo::Qml::AboutContext about(nullptr);
    const QString libarchive = about.readTextFile(QStringLiteral(":/qml/licenses/libarchive.txt"));
    EXPECT_TRUE(libarchive.contains(QStringLiteral("libarchive"))) << libarchive.left(200).toStdString();
    EXPECT_FALSE(about.readTextFile(QStringLiteral(":/qml/licenses/qt.txt")).isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile local(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("private");
    local.close();

    // Missing, on the disk, elsewhere among the resources, or climbing out of the licence folder.
    for (const QString& path :
         {QStringLiteral(":/qml/licenses/missing.txt"), local.fileName(),
          QStringLiteral("file://") + local.fileName(), QStringLiteral(":/qml/main/Main.qml"),
          QStringLiteral(":/qml/licenses/../main/Main.qml")})
    {
        LogCapture log;
        EXPECT_TRUE(about.readTextFile(path).isEmpty()) << path.toStdString();
        EXPECT_EQ(log.countWarnings(QStringLiteral("Unable to open the file")), 1) << path.toStdString();
    }
}

TEST(AboutContext, TheSupportPageOpensInTheBrowser)
{
    Vevo::OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    Vevo::Qml::AboutContext about(nullptr);
    about.openSupport();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first().scheme(), QStringLiteral("https"));
    EXPECT_FALSE(opened.urls.first().host().isEmpty());
}

} // namespace
