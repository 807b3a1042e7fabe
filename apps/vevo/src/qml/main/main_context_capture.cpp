// The main context's screenshots: capture requests answered by the next delivered frame, the
// stored preview captures, and saving a picture as a file with its four failure boxes.
#include "core/image_provider.hpp"
#include "develop/dialogs.hpp"
#include "output/vcam.hpp"
#include "qml/main/main_context.hpp"
#include "qml/main/main_context_private.hpp"
#include "settings/content_registration.hpp"
#include "settings/settings.hpp"

#include <framework/base/file_writing.hpp>

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <filesystem>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

void showError(const QString& text)
{
    QtEx::showWarningBox(QStringLiteral("Error"), text);
}

QString defaultScreenshotDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
        .filePath(QStringLiteral("selvo VEVO"));
}

// Whether a file can be made in the folder that would hold the screenshot folder; an empty
// setting names the process's current folder.
bool canCreateIn(const QDir& folder, bool fromSetting)
{
    // For a configured "/data/shots" the probe goes into "/data", because the folder itself may
    // not exist yet.
    const QString parent = fromSetting ? QFileInfo(folder.absolutePath()).absolutePath() : folder.path();
    // Qt replaces the six X with a unique name and deletes the file when the object goes out of
    // scope, so the probe leaves nothing behind.
    QTemporaryFile probe(QDir(parent).filePath(QStringLiteral("tmpXXXXXX")));
    const bool created = probe.open();
    probe.close();
    return created;
}

bool existsOrCreated(const QString& path)
{
    try
    {
        const std::filesystem::path folder(path.toStdString());
        // Makes one level only: a missing parent folder throws, and the catch below turns that
        // into false. A folder that already exists counts as success.
        return std::filesystem::is_directory(folder) || std::filesystem::create_directory(folder);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        qCritical() << "filesystem_error" << error.what();
        return false;
    }
}

} // namespace

int MainContext::requestCapture(std::function<void(int, const QImage&)> onFrame)
{
    const qint32 number = ++d->captureCounter;
    // The request object is the context of the connection. As a child of this context, it is
    // destroyed with it if no frame ever answers.
    auto* request = new QObject(this);
    connect(this, &MainContext::imageCaptured, request,
            [request, number, onFrame = std::move(onFrame)](int captured, const QImage& image)
            {
                // Every pending handler hears every captured image, so each picks out its own
                // number. With 4 and 5 pending, the image for 5 leaves the handler of 4 connected.
                if (captured != number)
                    return;
                // The connection ends with its context object; the handler runs on from a copy.
                const auto handle = onFrame;
                delete request;
                handle(number, image);
            });
    // Queued only after the connection exists, so an answer for this number finds its handler in
    // place.
    d->captureRequests.append(number);
    return number;
}

// Goes straight from frame to file, without storing the image or emitting screenshotCaptured. The
// result of saveImage is dropped; the user learns of a failure from its boxes.
int MainContext::quickCaptureImage()
{
    return requestCapture([this](int, const QImage& image) { saveImage(image); });
}

int MainContext::captureImage()
{
    return requestCapture(
        [this](int number, const QImage& image)
        {
            // Context id 2 and capture number 7 give "screenshot/2/7", the key that the save, copy
            // and remove methods take. The image is stored before the signal goes out, so a
            // receiver can ask for it at once.
            const QString path = QStringLiteral("screenshot/%1/%2").arg(id()).arg(number);
            if (auto* provider = d->core ? d->core->imageProvider() : nullptr)
                provider->addImage(path, image, nullptr);
            Q_EMIT screenshotCaptured(path);
        });
}

namespace
{

// A missing core or provider gives a null image too, so callers need only one isNull check.
QImage storedImage(VevoCore* core, const QString& path)
{
    auto* provider = core ? core->imageProvider() : nullptr;
    return provider ? provider->requestImage(path, nullptr, QSize()) : QImage();
}

} // namespace

void MainContext::saveCaptureImage(const QString& path, float cropX, float cropY, float cropW, float cropH)
{
    const QImage image = storedImage(d->core, path);
    if (image.isNull())
    {
        qWarning() << "Failed to save image! Image is null.";
        return;
    }
    // saveImage also puts the picture on the clipboard, so the cropped version lands there as
    // well.
    saveImage(cropImage(image, cropX, cropY, cropW, cropH));
}

bool MainContext::copyCaptureImage(const QString& path, float cropX, float cropY, float cropW, float cropH)
{
    const QImage image = storedImage(d->core, path);
    if (image.isNull())
    {
        qWarning() << "Failed to copy image! Image is null.";
        return false;
    }
    const QImage cropped = cropImage(image, cropX, cropY, cropW, cropH);
    // The clipboard needs a running GUI application, and qGuiApp is null without one.
    QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
    {
        qWarning() << "Failed to copy image! Clipboard is unavailable.";
        return false;
    }
    clipboard->setImage(cropped);
    qDebug() << "copy capture image to clipboard";
    return true;
}

void MainContext::removeCaptureImage(const QString& path)
{
    if (auto* provider = d->core ? d->core->imageProvider() : nullptr)
        provider->removeImage(path);
    qDebug() << "delete capture image";
}

// Returns an empty string on success and the reason otherwise; saveImage tells the two apart with
// isEmpty.
QString MainContext::writeScreenshot(const QImage& image, const QString& folder, const QString& fileName)
{
    // The picture is encoded in memory first, so an encoding failure touches no file.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QStringLiteral("the picture could not be encoded");
    // Whole or not at all, so that a failed write leaves no partial picture behind.
    const Framework::FileWriteResult written =
        Framework::writeFileWhole(QDir(folder).filePath(fileName + QStringLiteral(".png")), png);
    if (!written)
        return written.reason;
    // The message carries the URL of the folder, not of the picture.
    setUserMessage(tr("画像が保存されました"), QUrl::fromLocalFile(QDir(folder).absolutePath()).toString(),
                   MessageKind::Success);
    qDebug() << "save capture image";
    return {};
}

// Tries the configured folder first. If that is empty or can't be made, it checks permission
// (S002), makes the folder (S001) and writes there (S000). S003 means that the configured folder
// was there but the write failed.
bool MainContext::saveImage(const QImage& image)
{
    // Done before any file work, so the picture is handed to the clipboard even when saving fails.
    if (QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr)
        clipboard->setImage(image);
    // One instant serves both parts of the name. A capture at 14:07:09.042 ends in "140709042",
    // where the milliseconds keep pictures from the same second apart.
    const QDateTime now = QDateTime::currentDateTime();
    const QString fileName = QStringLiteral("selvo VEVO ") + now.toString(QStringLiteral("yyyy-MM-dd")) +
                             QLatin1Char(' ') + now.toString(QStringLiteral("HHmmsszzz"));
    Settings* settings = d->core ? d->core->settings() : nullptr;
    const QString setting = settings ? settings->screenshotDir() : QString();
    QDir folder(setting);

    // An empty setting is never made; it takes the default folder below.
    if (!setting.isEmpty() && QDir().mkpath(setting))
    {
        const QString failure = writeScreenshot(image, folder.path(), fileName);
        if (failure.isEmpty())
            return true;
        showError(tr("[S003] 画像の保存に失敗しました。\nアクセス権をご確認ください。") + QLatin1Char('\n') +
                  Framework::reasonSentence(failure));
        qWarning() << "[S003]Failed to save screenshot! path:" << folder.path() << failure;
        return false;
    }
    // Reached with an empty setting or after mkpath failed. The probe separates missing rights
    // from other causes, which get their own message below.
    if (!canCreateIn(folder, !setting.isEmpty()))
    {
        showError(tr("[S002] 保存場所を作成する権限がありません。\nアクセス権をご確認ください。"));
        qWarning() << "Permission denied! path:" << folder.path();
        return false;
    }
    if (setting.isEmpty())
    {
        folder.setPath(defaultScreenshotDir());
        qDebug() << "screenshotDir empty. defaultDir set:" << folder.path();
    }
    if (!existsOrCreated(folder.path()))
    {
        showError(tr("[S001] 保存場所作成に失敗しました。"));
        qWarning() << "Failed to create screenshot directory! path:" << folder.path();
        return false;
    }
    // The same write as above, now into the default folder or into a configured one that was made
    // on the second try.
    const QString failure = writeScreenshot(image, folder.path(), fileName);
    if (failure.isEmpty())
        return true;
    showError(tr("[S000] 画像の保存に失敗しました。") + QLatin1Char('\n') +
              Framework::reasonSentence(failure));
    qWarning() << "[S000]Failed to save screenshot! path:" << folder.path() << failure;
    return false;
}

void MainContext::saveVCamActive()
{
    // Records the present state of the camera as the start-up setting. No camera object counts as
    // inactive, and without settings nothing is stored.
    if (Settings* settings = d->core ? d->core->settings() : nullptr)
        settings->setVirtualCameraOnStartUp(m_vcam && m_vcam->isActive());
}

} // namespace Tavrin::Selvo::Vevo::Qml
