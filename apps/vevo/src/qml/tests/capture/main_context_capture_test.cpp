// The main context's screenshots without a window: requests answered by the next frame, the
// screenshot file and its folder fallbacks and failure boxes, and the stored preview capture
// cropped, copied and removed.
#include "../context/context_fixture.hpp"
#include "core/image_provider.hpp"
#include "core/translator.hpp"
#include "settings/settings.hpp"

#include <vevo/testsupport/file_size_limit.hpp>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using vevo::testsupport::LogCapture;

// Four coloured quarters, so that every crop shows which part it kept.
QImage quarters()
{
    // Twice as wide as high, so a crop that mixes up width and height gives a wrong size. Each
    // quarter measures 20 × 10.
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 10, Qt::red);
    painter.fillRect(20, 0, 20, 10, Qt::green);
    painter.fillRect(0, 10, 20, 10, Qt::blue);
    painter.fillRect(20, 10, 20, 10, Qt::yellow);
    return image;
}

// Looks at the folder itself and not below it. A folder that does not exist gives an empty list,
// so callers can use it to show that nothing was saved.
QStringList screenshotsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
}

class MainContextCaptureTest : public ContextTest
{
protected:
    // Working from the home folder makes a picture saved under a relative or empty path land where
    // the tests look for it.
    void SetUp() override
    {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(QDir::homePath());
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { QDir::setCurrent(previousFolder); }

    QString previousFolder;
};

TEST_F(MainContextCaptureTest, RequestsBeforeAFrameShareItTheQuickOneSavedThePreviewOneStored)
{
    auto& main = makeContext();
    // Neither of the two levels exists yet, so saving has to create the whole path.
    const QString folder = QDir::home().filePath(QStringLiteral("shots/deep"));
    hub->settings()->setScreenshotDir(folder);
    QSignalSpy stored(&main, &Qml::MainContext::screenshotCaptured);
    QSignalSpy messages(&main, &Qml::MainContext::userMessageLinkChanged);

    const int quick = main.quickCaptureImage();
    const int preview = main.captureImage();
    // Both kinds of request draw their numbers from one counter, so the second gets the next
    // number.
    EXPECT_EQ(preview, quick + 1);
    EXPECT_TRUE(main.isImageCaptureEnabled());
    const QImage frame = quarters();
    // One frame answers both waiting requests. After it capturing is off again, as nothing is left
    // to wait for.
    main.sendImage(frame);
    EXPECT_FALSE(main.isImageCaptureEnabled());

    const QStringList files = screenshotsIn(folder);
    ASSERT_EQ(files.size(), 1);
    // The name holds the date and nine further digits that change with each run, so its form is
    // checked and not its text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^selvo VEVO \\d{4}-\\d\\d-\\d\\d \\d{9}\\.png$"))
                    .match(files.first())
                    .hasMatch())
        << files.first().toStdString();
    // A picture read from a file may come back in another pixel format, and images of different
    // formats do not compare equal; hence the conversion first.
    EXPECT_EQ(QImage(QDir(folder).filePath(files.first())).convertToFormat(frame.format()), frame);
    EXPECT_EQ(main.userMessage(), QString::fromUtf8("画像が保存されました"));
    EXPECT_EQ(main.userMessageLink(), QUrl::fromLocalFile(folder).toString());
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(frame.format()), frame);

    ASSERT_EQ(stored.count(), 1);
    const QString path = stored.first().at(0).toString();
    // The stored picture's path is made of the window's number and the request's number. Only the
    // preview is announced this way; the quick capture went to the file and the clipboard.
    EXPECT_EQ(path, QStringLiteral("screenshot/%1/%2").arg(main.id()).arg(preview));
    EXPECT_EQ(hub->imageProvider()->requestImage(path, nullptr, QSize()), frame);

    // The handlers are gone with their requests: a later frame is nobody's.
    main.sendImage(frame);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(screenshotsIn(folder).size(), 1);
    EXPECT_EQ(messages.count(), 1);
}

// Quick and preview captures count together: the fourth request of the window numbered 3 is
// stored as its fourth, under that window's number.
TEST_F(MainContextCaptureTest, TheFourthRequestOfWindowThreeIsStoredUnderThreeAndFour)
{
    Scene* third = nullptr;
    // Adds scenes until one has a window number of at least 3. The context made in the condition
    // lives only long enough to read that number, and on the first pass it is not made at all,
    // because there is no scene yet.
    while (!third || Qml::MainContext(hub.get(), third->id(), nullptr, nullptr).id() < 3)
    {
        third = hub->addScene();
        ASSERT_NE(third, nullptr);
    }
    Qml::MainContext main(hub.get(), third->id(), nullptr, nullptr);
    // The loop would also stop at a number above 3, so the exact number is checked before the
    // paths below rely on it.
    ASSERT_EQ(main.id(), 3);
    hub->settings()->setScreenshotDir(QDir::home().filePath(QStringLiteral("fourth")));
    QSignalSpy stored(&main, &Qml::MainContext::screenshotCaptured);
    main.quickCaptureImage();
    main.captureImage();
    main.quickCaptureImage();
    // The requests are quick 1, preview 2, quick 3 and preview 4.
    EXPECT_EQ(main.captureImage(), 4);
    main.sendImage(quarters());
    // Only the two previews are announced, in the order of their requests. The quick ones leave
    // gaps, so the stored numbers are 2 and 4.
    ASSERT_EQ(stored.count(), 2);
    EXPECT_EQ(stored.at(0).at(0).toString(), QStringLiteral("screenshot/3/2"));
    EXPECT_EQ(stored.at(1).at(0).toString(), QStringLiteral("screenshot/3/4"));
    EXPECT_EQ(hub->imageProvider()->requestImage(QStringLiteral("screenshot/3/4"), nullptr, QSize()),
              quarters());
}

TEST_F(MainContextCaptureTest, AStoredCaptureIsCroppedByFractionsOrTakenWholeWhenTheCropLeavesIt)
{
    auto& main = makeContext();
    const QImage image = quarters();
    const QString path = QStringLiteral("screenshot/%1/7").arg(main.id());
    // Placed straight into the image provider under a number of the test's choosing, so no capture
    // has to run first.
    hub->imageProvider()->addImage(path, image, nullptr);
    struct Case
    {
        // Position and size of the crop as fractions of the picture's width and height.
        float x, y, w, h;
        QRect kept;
        bool invalid;
    };
    // The second case gives 0.5 × 40 = 20 and 0.5 × 20 = 10, which is the yellow quarter. The
    // fourth reaches 0.5 + 0.6 = 1.1 of the width and the fifth starts left of the picture, so
    // both keep the whole picture and log the failed crop.
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 1.0f, image.rect(), false},
        {0.5f, 0.5f, 0.5f, 0.5f, QRect(20, 10, 20, 10), false},
        // 0.26 × 40 = 10.4 and 0.5 × 20 = 10: truncated.
        {0.26f, 0.0f, 0.26f, 0.5f, QRect(10, 0, 10, 10), false},
        {0.5f, 0.0f, 0.6f, 1.0f, image.rect(), true},
        {-0.1f, 0.0f, 0.5f, 0.5f, image.rect(), true},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        // The copy succeeds for an invalid crop as well: the whole picture is taken instead, and
        // only the log tells the difference.
        ASSERT_TRUE(main.copyCaptureImage(path, c.x, c.y, c.w, c.h));
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(image.format()), image.copy(c.kept))
            << c.x << " " << c.y << " " << c.w << " " << c.h;
        EXPECT_EQ(logged(log, "Failed to crop icon image! (Crop area is invalid)"), c.invalid) << c.x;
        EXPECT_TRUE(logged(log, "copy capture image to clipboard"));
    }

    // Saving crops the same way.
    const QString folder = QDir::home().filePath(QStringLiteral("crops"));
    hub->settings()->setScreenshotDir(folder);
    // The lower left quarter: 0.5 × 20 = 10 rows down, 20 wide and 10 high, all blue.
    main.saveCaptureImage(path, 0.0f, 0.5f, 0.5f, 0.5f);
    const QStringList files = screenshotsIn(folder);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QImage(QDir(folder).filePath(files.first())).convertToFormat(image.format()),
              image.copy(0, 10, 20, 10));

    LogCapture log;
    // Once removed, the path yields a null image. Copying then returns false, while saving returns
    // nothing and can be judged only by its log line and by the number of files, which stays at
    // one.
    main.removeCaptureImage(path);
    EXPECT_TRUE(logged(log, "delete capture image"));
    EXPECT_FALSE(main.copyCaptureImage(path, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(logged(log, "Failed to copy image! Image is null."));
    main.saveCaptureImage(path, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(logged(log, "Failed to save image! Image is null."));
    EXPECT_EQ(screenshotsIn(folder).size(), 1);
}

TEST_F(MainContextCaptureTest, AFolderThatCannotBeMadeOrAFullDiskGivesItsBoxFalseAndNoPicture)
{
    auto& main = makeContext();
    const QString blocker = QDir::home().filePath(QStringLiteral("blocker"));
    // One byte long, so that the size check after the loop shows the file was neither replaced nor
    // written to.
    writeFile(blocker, "x");
    struct Case
    {
        QString folder;
        QString box;
        QString log;
        // A limit on the size of the files written, as a full disk; 0 for none.
        std::size_t fileSizeLimit = 0;
    };
    const QString full = QDir::home().filePath(QStringLiteral("full"));
    // No one, not even the superuser, makes folders in a process's own folder of the kernel.
    const Case cases[] = {
        {QStringLiteral("/proc/self/shots/deep"),
         QString::fromUtf8(
             "Error: [S002] 保存場所を作成する権限がありません。\nアクセス権をご確認ください。"),
         QStringLiteral("Permission denied! path:")},
        // The parent takes files, but a file stands where the folder should be.
        {blocker, QString::fromUtf8("Error: [S001] 保存場所作成に失敗しました。"),
         QStringLiteral("Failed to create screenshot directory! path:")},
        {full,
         QString::fromUtf8("Error: [S003] 画像の保存に失敗しました。\nアクセス権をご確認ください。\n"
                           "ファイルがシステムで許される大きさを超えています。"),
         QStringLiteral("[S003]Failed to save screenshot! path:"), 16},
    };
    for (const Case& c : cases)
    {
        hub->settings()->setScreenshotDir(c.folder);
        // Boxes and log are collected anew for each case, so the text of one failure cannot pass
        // for that of the next.
        MessageBoxes boxes;
        LogCapture log;
        // Emptied first, so that a picture found on the clipboard afterwards must come from this
        // case.
        QGuiApplication::clipboard()->clear();
        {
            // Only the last case sets a limit. It ends with this block, so the checks and anything
            // written after them are not held to 16 bytes.
            std::optional<vevo::testsupport::FileSizeLimit> limit;
            if (c.fileSizeLimit > 0)
                limit.emplace(c.fileSizeLimit);
            EXPECT_FALSE(main.saveImage(quarters())) << c.folder.toStdString();
        }
        EXPECT_EQ(boxes.texts, QStringList{c.box});
        EXPECT_TRUE(logged(log, c.log)) << c.folder.toStdString();
        EXPECT_TRUE(main.userMessage().isEmpty());
        // A failed save still leaves the picture on the clipboard.
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), quarters().size());
    }
    EXPECT_EQ(QFileInfo(blocker).size(), 1);
    // A failed save must not fall back to the working directory, which is the home folder here.
    EXPECT_TRUE(screenshotsIn(QDir::homePath()).isEmpty());
    // Hidden files are listed too, so that a partly written or temporary file left behind by the
    // failed save would show up.
    EXPECT_TRUE(QDir(full).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // In English the box is English, and the reason a sentence of its own.
    Translator translator;
    // Set only after the loop, because the cases above expect the Japanese texts. The same size
    // limit is then used to bring up the same box in English.
    translator.setLanguage(QStringLiteral("en"));
    hub->settings()->setScreenshotDir(full);
    MessageBoxes boxes;
    {
        const vevo::testsupport::FileSizeLimit limit(16);
        EXPECT_FALSE(main.saveImage(quarters()));
    }
    EXPECT_EQ(boxes.texts,
              QStringList{QStringLiteral("Error: [S003] Failed to save image.\nPlease check the access "
                                         "privileges.\nThe file is larger than the system allows.")});
}

TEST_F(MainContextCaptureTest, AnEmptyScreenshotFolderSavesIntoTheDefaultPicturesFolder)
{
    auto& main = makeContext();
    // An empty setting selects the default: a folder of the program's own below the user's
    // pictures folder.
    hub->settings()->setScreenshotDir(QString());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures folder may be missing in the test's surroundings. It is made here, while the
    // program's folder inside it is left for the save to create.
    ASSERT_TRUE(QDir().mkpath(pictures));
    LogCapture log;
    EXPECT_TRUE(main.saveImage(quarters()));
    const QString folder = QDir(pictures).filePath(QStringLiteral("selvo VEVO"));
    EXPECT_TRUE(logged(log, "screenshotDir empty. defaultDir set:"));
    EXPECT_EQ(screenshotsIn(folder).size(), 1);
    EXPECT_EQ(main.userMessageLink(), QUrl::fromLocalFile(folder).toString());
    // The empty path must not be taken as the current directory, which SetUp moved to the home
    // folder.
    EXPECT_TRUE(screenshotsIn(QDir::currentPath()).isEmpty());
}

TEST_F(MainContextCaptureTest, TheVirtualCamerasStateIsKeptForTheNextStart)
{
    auto& main = makeContext();
    // Starts from true, so that the false read afterwards proves the state was really written.
    hub->settings()->setVirtualCameraOnStartUp(true);
    // The virtual camera never runs on this platform.
    main.saveVCamActive();
    EXPECT_FALSE(hub->settings()->virtualCameraOnStartUp());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
