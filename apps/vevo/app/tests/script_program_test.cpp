// An application script in the running program: what it paints shows over the window and in the
// screenshot, and the window's keys reach it.
#include "program_home.hpp"
#include "x_display.hpp"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{

using namespace programtest;

// A red disc in the middle of the canvas, and every released key on the console.
constexpr const char* discScript = R"(
function paint(painter) {
    painter.clear();
    painter.pen = "red";
    painter.brush = "red";
    painter.drawCircle(painter.width / 2, painter.height / 2, 60);
}
function onKeyUp(key) { console.log("released key " + key); }
)";

// Red pixels near the middle of the picture.
int redPixels(const QImage& image)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    int red = 0;
    const int cx = picture.width() / 2;
    const int cy = picture.height() / 2;
    for (int y = cy - 20; y < cy + 20; ++y)
    {
        for (int x = cx - 20; x < cx + 20; ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            // Red, also under the first start's dimming tip.
            red += c.red() > 80 && c.green() < 30 && c.blue() < 30 ? 1 : 0;
        }
    }
    return red;
}

// The script enabled in the settings the program reads at its start.
QString installScript(const Home& home)
{
    const QString folder = home.appData() + "/scripts";
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/disc.js";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(discScript);
    file.close();
    QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
    ini.setValue("scriptEnabled", true);
    ini.setValue("enabledScriptPaths", QStringList{path});
    ini.sync();
    return path;
}

TEST(ScriptProgram, AnEnabledScriptPaintsOverTheWindowAndHearsItsKeys)
{
    Home home;
    // The first run makes the user folders and the settings file.
    ASSERT_EQ(home.run({"--quit-after", "1000"}, nullptr, 40000), 0) << home.log().toStdString();
    installScript(home);

    const QString picture = home.path("disc.png");
    ASSERT_EQ(home.run({"--screenshot", picture, "--quit-after", "4000"}, nullptr, 40000), 0)
        << home.log().toStdString();
    const QImage shot(picture);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(redPixels(shot), 800) << home.log().toStdString();
    // Saved once, however often it was switched on.
    QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("enabledScriptPaths").toStringList().size(), 1);

    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    const auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    const QString id = QString::number(window);
    QByteArray heard;
    ASSERT_TRUE(waitFor(
        [&]
        {
            QProcess::execute("xdotool", {"windowfocus", "--sync", id});
            QProcess::execute("xdotool", {"key", "--window", "0", "b"});
            process->waitForReadyRead(500);
            heard += process->readAllStandardError();
            return heard.contains("released key B");
        },
        30000))
        << heard.toStdString();
    display.requestClose(window);
    ASSERT_TRUE(process->waitForFinished(20000));
    stop(*process);
}

} // namespace
