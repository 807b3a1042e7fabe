/*
 * Backs the option screens: it exposes stored settings, output switches and a few development
 * values as properties, and carries out folder choices, log packing and crash log upload. Most
 * getters read through to Settings or a manager of VevoCore and fall back to a neutral value when
 * that object is null. Most setters only write, and the change signal comes back through the
 * connections made in the constructor. List choices travel as indexes that are translated to and
 * from rates, sizes or device ids. Zipping runs on the thread pool, while its results are handled
 * in this object's thread.
 */
#include "qml/option/option_context.hpp"

#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "input/lip_sync_manager.hpp"
#include "online/upload_manager.hpp"
#include "output/spout2_manager.hpp"
#include "output/syphon_manager.hpp"
#include "qml/common/general_shortcut.hpp"
#include "qml/option/support_diagnostics.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"

#include <framework/loading/archive.hpp>

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

#include <array>
#include <exception>
#include <memory>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Runs `work` on Qt's global thread pool; its result arrives through the future.
template <typename Result, typename Work> QFuture<Result> onGlobalPool(Work work)
{
    // QPromise can be moved but not copied, so a shared pointer holds it and lets the queued
    // lambda keep it alive after this function returns. Both users catch exceptions inside their
    // work, since one leaving work() would skip the finish() that completes the future.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, work = std::move(work)]() mutable
        {
            promise->addResult(work());
            promise->finish();
        });
    return future;
}

// The choices of the frame-rate lists; any other stored rate reads as the index after them.
constexpr std::array<int, 2> frameRates{30, 60};

int frameRateIndex(int rate)
{
    // 30 gives 0 and 60 gives 1, while 144, or the 0 passed when there are no settings, gives 2,
    // one past the end.
    for (int i = 0; i < int(frameRates.size()); ++i)
    {
        if (frameRates[i] == rate)
            return i;
    }
    return int(frameRates.size());
}

// Index 0 fits the mask to the window (the invalid size); the others are squares from 512 up.
constexpr int maskSizeCount = 7;

QSize maskSizeOf(int index)
{
    // The side doubles with each step: index 1 gives 512, 3 gives 2048 and 6, the last, gives
    // 16384. Index 0 needs its own case because 256 << 0 would be a valid 256 square. Callers keep
    // the index within 0 to 6.
    return index == 0 ? QSize() : QSize(256 << index, 256 << index);
}

void openLocalFolder(const QString& path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        qWarning() << "Failed to open" << path;
}

} // namespace

OptionContext::OptionContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core), m_settings(core ? core->settings() : nullptr),
      m_generalShortcut(new GeneralShortcut(core, this))
{
    setObjectName(QStringLiteral("Option"));
    // The list follows the sound server: microphones that come, go, or are listed once it answers.
    if (SoundServerConnection* sound = soundServer())
    {
        connect(sound, &SoundServerConnection::sourcesChanged, this,
                [this]
                {
                    // The index goes out even if the chosen device is the same, because its
                    // position may have moved: with sources a, b, c and c saved it is 3, and once
                    // a is gone it is 2. The list is announced first so that the new index meets
                    // the new entries.
                    Q_EMIT recordInputListChanged();
                    Q_EMIT recordInputIndexChanged(recordInputIndex());
                });
    }
    if (Settings* s = m_settings)
    {
        // Setters below that emit nothing themselves rely on these connections for their change
        // signals; without one, a bound control would keep its old value.
        connect(s, &Settings::screenshotDirChanged, this, [this] { Q_EMIT screenshotDirChanged(); });
        connect(s, &Settings::screenshotTimerChanged, this, &OptionContext::screenshotTimerChanged);
        connect(s, &Settings::recordDirChanged, this, [this] { Q_EMIT recordDirChanged(); });
        connect(s, &Settings::defaultUserNameChanged, this, &OptionContext::defaultUserNameChanged);
        connect(s, &Settings::languageIndexChanged, this, &OptionContext::languageIndexChanged);
        // The setting carries a rate but the property is an index, so a change to 60 is announced
        // as 1.
        connect(s, &Settings::animationFpsChanged, this,
                [this](int rate) { Q_EMIT animationFpsIndexChanged(frameRateIndex(rate)); });
        connect(s, &Settings::physicsFpsChanged, this,
                [this](int rate) { Q_EMIT physicsFpsIndexChanged(frameRateIndex(rate)); });
        connect(s, &Settings::spout2EnabledChanged, this, &OptionContext::spout2EnabledChanged);
        connect(s, &Settings::syphonEnabledChanged, this, &OptionContext::syphonEnabledChanged);
        connect(s, &Settings::backgroundHotkeyChanged, this, &OptionContext::backgroundHotkeyEnabledChanged);
        connect(s, &Settings::staysOnTopChanged, this, &OptionContext::staysOnTopChanged);
        connect(s, &Settings::physicsWindChanged, this, &OptionContext::physicsWindChanged);
        connect(s, &Settings::physicsGravityChanged, this, &OptionContext::physicsGravityChanged);
        connect(s, &Settings::windEnabledChanged, this, &OptionContext::windEnabledChanged);
        connect(s, &Settings::windDirectionChanged, this, &OptionContext::windDirectionChanged);
        connect(s, &Settings::windStrengthChanged, this, &OptionContext::windStrengthChanged);
        connect(s, &Settings::moveDelayMsChanged, this, &OptionContext::moveDelayMsChanged);
        connect(s, &Settings::maskTextureSizeChanged, this, [this] { Q_EMIT maskTextureSizeIndexChanged(); });
    }
    if (HotkeysManager* hotkeys = core ? core->hotkeysManager() : nullptr)
        connect(hotkeys, &HotkeysManager::nativeEventPermissionChanged, this,
                [this] { Q_EMIT backgroundHotkeyPermissionChanged(); });
}

int OptionContext::currentPluginIndex() const
{
    return m_settings ? m_settings->currentPluginIndex() : -1;
}

void OptionContext::setCurrentPluginIndex(int value)
{
    if (!m_settings || value == currentPluginIndex())
        return;
    m_settings->setCurrentPluginIndex(value);
    // The settings refuse an index off the plug-in list; that is no change to announce.
    if (currentPluginIndex() == value)
        Q_EMIT currentPluginIndexChanged(value);
}

int OptionContext::screenshotTimer() const
{
    return m_settings ? m_settings->screenshotTimer() : 0;
}

void OptionContext::setScreenshotTimer(int value)
{
    // Without settings nothing is stored, yet the signal still goes out with the requested value.
    if (m_settings)
        m_settings->setScreenshotTimer(value);
    // The countdown's owners listen for every write, a repeated one included.
    Q_EMIT screenshotTimerChanged(value);
}

QString OptionContext::defaultUserName() const
{
    return m_settings ? m_settings->defaultUserName() : QString();
}

void OptionContext::setDefaultUserName(const QString& value)
{
    if (m_settings)
        m_settings->setDefaultUserName(value);
}

int OptionContext::languageIndex() const
{
    return m_settings ? m_settings->languageIndex() : -1;
}

void OptionContext::setLanguageIndex(int value)
{
    if (m_settings)
        m_settings->setLanguageIndex(value);
}

bool OptionContext::isObsPluginEnabled() const
{
    return m_settings ? m_settings->obsPluginEnabled() : false;
}

void OptionContext::setObsPluginEnabled(bool value)
{
    if (m_settings)
        m_settings->setObsPluginEnabled(value);
}

bool OptionContext::isSpout2Enabled() const
{
    // The state is asked of the output manager and not of Settings, although the change signal is
    // forwarded from Settings. With no core or no manager the output reads as off and a write is
    // ignored. Syphon below works the same way.
    Spout2::Manager* output = m_core ? m_core->spout2Manager() : nullptr;
    return output && output->enabled();
}

void OptionContext::setSpout2Enabled(bool value)
{
    if (Spout2::Manager* output = m_core ? m_core->spout2Manager() : nullptr)
        output->setEnabled(value);
}

bool OptionContext::isSyphonEnabled() const
{
    Syphon::Manager* output = m_core ? m_core->syphonManager() : nullptr;
    return output && output->enabled();
}

void OptionContext::setSyphonEnabled(bool value)
{
    if (Syphon::Manager* output = m_core ? m_core->syphonManager() : nullptr)
        output->setEnabled(value);
}

bool OptionContext::isBackgroundHotkeyEnabled() const
{
    return m_settings ? m_settings->backgroundHotkey() : false;
}

void OptionContext::setBackgroundHotkeyEnabled(bool value)
{
    if (m_settings)
        m_settings->setBackgroundHotkey(value);
}

bool OptionContext::isStaysOnTop() const
{
    return m_settings ? m_settings->staysOnTop() : false;
}

void OptionContext::setStaysOnTop(bool value)
{
    if (m_settings)
        m_settings->setStaysOnTop(value);
}

bool OptionContext::physicsWind() const
{
    return m_settings ? m_settings->physicsWind() : false;
}

void OptionContext::setPhysicsWind(bool value)
{
    if (m_settings)
        m_settings->setPhysicsWind(value);
}

bool OptionContext::physicsGravity() const
{
    return m_settings ? m_settings->physicsGravity() : false;
}

void OptionContext::setPhysicsGravity(bool value)
{
    if (m_settings)
        m_settings->setPhysicsGravity(value);
}

bool OptionContext::windEnabled() const
{
    return m_settings ? m_settings->windEnabled() : false;
}

void OptionContext::setWindEnabled(bool value)
{
    if (m_settings)
        m_settings->setWindEnabled(value);
}

float OptionContext::windDirection() const
{
    return m_settings ? m_settings->windDirection() : 0.0f;
}

void OptionContext::setWindDirection(float value)
{
    if (m_settings)
        m_settings->setWindDirection(value);
}

float OptionContext::windStrength() const
{
    return m_settings ? m_settings->windStrength() : 0.0f;
}

void OptionContext::setWindStrength(float value)
{
    if (m_settings)
        m_settings->setWindStrength(value);
}

int OptionContext::moveDelayMs() const
{
    return m_settings ? m_settings->moveDelayMs() : 0;
}

void OptionContext::setMoveDelayMs(int value)
{
    if (m_settings)
        m_settings->setMoveDelayMs(value);
}

QStringList OptionContext::pluginNames() const
{
    return m_settings ? m_settings->pluginNames() : QStringList();
}

QString OptionContext::modelListPath() const
{
    // This and the next three paths come from folder functions and not from Settings, so unlike
    // the screenshot and record folders they have no setter here.
    return userModelDir();
}

QString OptionContext::backgroundListPath() const
{
    return userBackgroundDir();
}

QString OptionContext::itemListPath() const
{
    return userItemDir();
}

QString OptionContext::effectListPath() const
{
    return userEffectDir();
}

QString OptionContext::screenshotDir() const
{
    return m_settings ? m_settings->screenshotDir() : QString();
}

bool OptionContext::recordEnabled() const
{
    // Reads as disabled whatever the settings hold.
    return false;
}

QString OptionContext::recordDir() const
{
    return m_settings ? m_settings->recordDir() : QString();
}

SoundServerConnection* OptionContext::soundServer() const
{
    // The connection is reached through the lip-sync manager, so a null core or manager yields
    // null here and an empty list from microphones().
    LipSyncManager* lipSync = m_core ? m_core->lipSyncManager() : nullptr;
    return lipSync ? &lipSync->soundServer() : nullptr;
}

QList<SoundSource> OptionContext::microphones() const
{
    const SoundServerConnection* sound = soundServer();
    return sound ? sound->sources() : QList<SoundSource>();
}

QStringList OptionContext::recordInputList() const
{
    // The first entry means "no selection" and moves the devices up by one: device 0 is entry 1.
    // recordInputIndex and setRecordInputIndex rely on that shift.
    QStringList names{tr("選択なし")};
    for (const SoundSource& source : microphones())
        names.append(source.description);
    return names;
}

int OptionContext::recordInputIndex() const
{
    // The device is remembered by id because positions change as devices come and go. No id and an
    // id that is not listed at the moment both read as 0, so a saved microphone shows as "no
    // selection" while it is unplugged and as itself once it is listed again.
    const QByteArray id = m_settings ? m_settings->recordAudioInputDeviceId() : QByteArray();
    if (id.isEmpty())
        return 0;
    const QList<SoundSource> inputs = microphones();
    for (int i = 0; i < inputs.size(); ++i)
    {
        if (inputs[i].id == id)
            return i + 1;
    }
    return 0;
}

void OptionContext::setRecordInputIndex(int value)
{
    // A control that echoes the current index back stops here, which ends the round of write and
    // signal.
    if (!m_settings || value == recordInputIndex())
        return;
    if (value == 0)
    {
        m_settings->setRecordAudioInputDeviceId(QByteArray());
    }
    else
    {
        const QList<SoundSource> inputs = microphones();
        // Entry 2 is device position 1. The list may have shrunk since the control was filled:
        // entry 3 with two devices left gives position 2, which is out of range.
        const int position = value - 1;
        if (position < 0 || position >= inputs.size())
        {
            qWarning() << "Invalid index for audio input device:" << position;
            // Falls back to "no selection" through the normal path, which announces 0 itself if
            // that is a change; the return keeps the refused value from being announced below.
            setRecordInputIndex(0);
            return;
        }
        m_settings->setRecordAudioInputDeviceId(inputs[position].id);
    }
    Q_EMIT recordInputIndexChanged(value);
}

int OptionContext::maxUserName() const
{
    return maxUserNameLength;
}

int OptionContext::animationFpsIndex() const
{
    return frameRateIndex(m_settings ? m_settings->animationFps() : 0);
}

void OptionContext::setAnimationFpsIndex(int value)
{
    if (!m_settings)
        return;
    // The index that stands for a rate outside the list can be read but not chosen: 2 is refused
    // here and the stored rate stays.
    if (value < 0 || value >= int(frameRates.size()))
    {
        qWarning() << "Unknown FPS" << value;
        return;
    }
    m_settings->setAnimationFps(frameRates[value]);
}

int OptionContext::physicsFpsIndex() const
{
    return frameRateIndex(m_settings ? m_settings->physicsFps() : 0);
}

void OptionContext::setPhysicsFpsIndex(int value)
{
    if (!m_settings)
        return;
    if (value < 0 || value >= int(frameRates.size()))
    {
        qWarning() << "Unknown Physics FPS" << value;
        return;
    }
    m_settings->setPhysicsFps(frameRates[value]);
}

bool OptionContext::isObsPluginAvailable() const
{
    // Reads as unavailable on every call, independent of the stored obsPluginEnabled setting.
    return false;
}

bool OptionContext::isSpout2Available() const
{
    Spout2::Manager* output = m_core ? m_core->spout2Manager() : nullptr;
    return output && output->available();
}

bool OptionContext::isSyphonAvailable() const
{
    Syphon::Manager* output = m_core ? m_core->syphonManager() : nullptr;
    return output && output->available();
}

bool OptionContext::isBackgroundHotkeyPermission() const
{
    // The permission is separate from the stored backgroundHotkey setting; without a hotkeys
    // manager it reads as not granted.
    HotkeysManager* hotkeys = m_core ? m_core->hotkeysManager() : nullptr;
    return hotkeys && hotkeys->nativeEventPermission();
}

float OptionContext::physicsWindWeight() const
{
    return devPhysicsWindWeight;
}

void OptionContext::setPhysicsWindWeight(float value)
{
    // This value is not kept in Settings, so it can be set without them, and the signal goes out
    // on every write, an equal value included.
    devPhysicsWindWeight = value;
    Q_EMIT physicsWindWeightChanged();
}

float OptionContext::physicsWindDecay() const
{
    return Model::devPhysicsWindDecay;
}

void OptionContext::setPhysicsWindDecay(float value)
{
    // A static member of Model, so one value serves all models; it is not written to Settings
    // here.
    Model::devPhysicsWindDecay = value;
    Q_EMIT physicsWindDecayChanged();
}

int OptionContext::maskTextureSizeIndex() const
{
    if (!m_settings)
        return -1;
    const QSize size = m_settings->maskTextureSize();
    // Compares with the sizes the setter can produce, so both directions share maskSizeOf. A 4096
    // square is found at 4 and the invalid size at 0, while a 1000 square matches none and ends in
    // the warning and -1.
    for (int i = 0; i < maskSizeCount; ++i)
    {
        if (maskSizeOf(i) == size)
            return i;
    }
    qWarning() << "Unknown mask texture size" << size;
    return -1;
}

void OptionContext::setMaskTextureSizeIndex(int value)
{
    // The comparison comes before the range check, so when the stored size matches no choice, -1
    // leaves here as no change, while 7 goes on to the warning.
    if (!m_settings || value == maskTextureSizeIndex())
        return;
    if (value < 0 || value >= maskSizeCount)
    {
        qWarning() << "Unknown mask texture index" << value;
        return;
    }
    const QSize size = maskSizeOf(value);
    qInfo() << "change mask texture size from" << m_settings->maskTextureSize() << "to" << size;
    m_settings->setMaskTextureSize(size);
}

QObject* OptionContext::generalShortcut() const
{
    return m_generalShortcut;
}

void OptionContext::openModelList()
{
    openLocalFolder(modelListPath());
}

void OptionContext::openBackgroundList()
{
    openLocalFolder(backgroundListPath());
}

void OptionContext::openItemList()
{
    openLocalFolder(itemListPath());
}

void OptionContext::openEffectList()
{
    openLocalFolder(effectListPath());
}

void OptionContext::createLogZip()
{
    namespace Diag = SupportDiagnostics;
    qInfo() << "Begin to create log zip file.";
    const QString folder = Diag::logFolder();
    if (!Diag::logFolderFound("OptionContext::createLogZip:"))
        return;
    // Declared outside the try so that the handler can pass it on; it is still empty if writing
    // the report itself throws.
    QString report;
    try
    {
        // The platform's crash files would be collected here; this platform writes none.
        report = Diag::writeEnvironmentLog(folder, soundServer());
        const QStringList files = Diag::expandLogFiles(Diag::logZipCandidates(folder));
        const QString proposed = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 QDir::separator() + Diag::logZipName(QDateTime::currentDateTime());
        // The path arrives through the callback, which may run after this function has returned,
        // so files and report are captured by value.
        QtEx::askForFile(
            QtEx::FileQuestion::save(QStringLiteral("Save Log"), proposed, QStringLiteral("Zip (*.zip)")),
            this, [this, files, report](const QString& path) { packLogZip(files, report, path); });
    }
    catch (const std::exception& e)
    {
        Diag::dropReport("OptionContext::createLogZip:", e, report);
    }
}

void OptionContext::packLogZip(const QStringList& files, const QString& report, const QString& path)
{
    namespace Diag = SupportDiagnostics;
    if (path.isEmpty())
        return;
    try
    {
        qInfo() << "End to create log zip file. Save to" << path;
        // The settings travel as copies without their secrets and the report as a copy of its own,
        // kept until the packing is done.
        auto copies = std::make_shared<QTemporaryDir>();
        const QStringList packed = Diag::packingCopies(files, copies->path());
        // Both lambdas hold copies because QTemporaryDir deletes its folder when the last holder
        // goes, and that must not happen while saveZip is still reading from it.
        onGlobalPool<QString>(
            [packed, path, copies]() -> QString
            {
                // The exception is turned into text because it must not leave the pool task; an
                // empty text means success.
                try
                {
                    Framework::saveZip(packed, path);
                    return {};
                }
                catch (const std::exception& e)
                {
                    return QString::fromUtf8(e.what());
                }
            })
            .then(this,
                  [this, files, path, report, copies](const QString& error)
                  {
                      // The continuation runs in this object's thread, so it may emit signals and
                      // use members; it is not run if the object has been destroyed by then.
                      if (!error.isEmpty())
                      {
                          qWarning() << "Failed to create log zip file. Exception:" << error;
                          Diag::removeLogFile(report);
                          Q_EMIT userMessageRequested(tr("作成に失敗しました。") + QLatin1Char(' ') + error,
                                                      QString(), MessageKind::Failure);
                          return;
                      }
                      // Opens the folder that holds the archive and not the archive itself: for
                      // /data/logs/a.zip that is /data/logs. A failure is only logged, since the
                      // archive is already written.
                      if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath())))
                          qWarning() << "Failed to open";
                      Diag::removeLogFile(report);
                      qDebug() << "save" << files << path;
                  });
    }
    catch (const std::exception& e)
    {
        // Covers failures up to queueing the task, such as in making the copies; those of the
        // packing itself arrive as the error text above.
        Diag::dropReport("OptionContext::createLogZip:", e, report);
    }
}

void OptionContext::uploadCrashLog()
{
    namespace Diag = SupportDiagnostics;
    if (!m_core)
    {
        qWarning() << "OptionContext::uploadCrashLog: VevoCore is null";
        return;
    }
    // The upload manager may be destroyed while the archive is being made. QPointer then turns
    // null, and the continuation reports a failed upload where a raw pointer would dangle.
    QPointer<UploadManager> uploads = m_core->uploadManager();
    if (!uploads)
    {
        qWarning() << "OptionContext::uploadCrashLog: UploadManager is null";
        return;
    }
    const QString folder = Diag::logFolder();
    if (!Diag::logFolderFound("OptionContext::uploadCrashLog:"))
        return;
    QString report;
    try
    {
        report = Diag::writeEnvironmentLog(folder, soundServer());
        const QStringList files = Diag::expandLogFiles(Diag::crashLogCandidates(folder));
        if (files.isEmpty())
            return;
        auto copies = std::make_shared<QTemporaryDir>();
        const QStringList packed = Diag::packingCopies(files, copies->path());
        onGlobalPool<QByteArray>(
            [packed, copies]() -> QByteArray
            {
                try
                {
                    return Framework::zipOnMemory(std::vector<QString>(packed.begin(), packed.end()));
                }
                catch (const std::exception&)
                {
                    // Empty bytes stand for failure; the error text is not passed on, and the user
                    // gets a general message.
                    return {};
                }
            })
            .then(this,
                  [this, uploads, report, copies](const QByteArray& bytes)
                  {
                      if (bytes.isEmpty())
                      {
                          qWarning() << "OptionContext::uploadCrashLog: Failed to create zip data.";
                          Diag::removeLogFile(report);
                          Q_EMIT userMessageRequested(tr("作成に失敗しました。"), QString(),
                                                      MessageKind::Failure);
                          return;
                      }
                      // A null manager yields the invalid id, so one check covers both a vanished
                      // manager and an upload that did not start.
                      const UploadManager::UploadId id =
                          uploads ? uploads->uploadLogZip(bytes) : UploadManager::invalidId;
                      if (UploadManager::isValidId(id))
                          awaitUpload(uploads, id);
                      else
                          Q_EMIT userMessageRequested(tr("送信に失敗しました。"), QString(),
                                                      MessageKind::Failure);
                      Diag::removeLogFile(report);
                  });
    }
    catch (const std::exception& e)
    {
        Diag::dropReport("OptionContext::uploadCrashLog:", e, report);
    }
}

void OptionContext::awaitUpload(UploadManager* uploads, int id)
{
    // Both connections end with the first answer for this id, so a long session gathers none.
    auto succeeded = std::make_shared<QMetaObject::Connection>();
    // The answer must be able to end both connections, but their handles exist only after
    // connect() returns. The lambda therefore holds shared cells that are filled below.
    auto failed = std::make_shared<QMetaObject::Connection>();
    const auto answer = [this, id, succeeded, failed](int answered, bool success)
    {
        // The signals may concern other uploads: while 7 is awaited, an answer for 6 is passed
        // over and both connections stay.
        if (answered != id)
            return;
        // Both are cut before the message goes out, so whatever reacts to it cannot bring a second
        // answer for this id.
        disconnect(*succeeded);
        disconnect(*failed);
        Q_EMIT userMessageRequested(success ? tr("送信に成功しました。ご協力ありがとうございます。")
                                            : tr("送信に失敗しました。"),
                                    QString(), success ? MessageKind::Success : MessageKind::Failure);
    };
    *succeeded =
        connect(uploads, &UploadManager::uploaded, this, [answer](int answered) { answer(answered, true); });
    *failed = connect(uploads, &UploadManager::uploadFailed, this,
                      [answer](int answered) { answer(answered, false); });
}

QString OptionContext::checkError()
{
    if (!m_core)
        return QStringLiteral("FATAL: VevoCore is not initialized!");
    QStringList lines;
    for (const Scene* scene : m_core->scenes())
    {
        if (!scene)
            continue;
        // A scene with an error adds two entries, a heading and its own text, so two such scenes
        // give four entries joined by line breaks. An empty result means that no scene reported
        // anything.
        if (const QString found = scene->checkError(); !found.isEmpty())
            lines << tr("パラメータが見つかりません。") << found;
    }
    return lines.join(u'\n');
}

void OptionContext::chooseFolder(const QString& current, void (Settings::*store)(const QString&))
{
    // store is the Settings setter to call, which lets the screenshot and record folders share
    // this code. The choice arrives in the callback, where an empty one leaves the stored folder
    // as it was.
    QtEx::askForFile(QtEx::FileQuestion::folderOf(QStringLiteral("Select Save Directory"), current), this,
                     [this, store](const QString& chosen)
                     {
                         if (!chosen.isEmpty() && m_settings)
                             (m_settings->*store)(chosen);
                     });
}

void OptionContext::showFolder(const QString& path, const char* failedCreating)
{
    // mkpath also creates missing parent folders. If it fails, that is logged and opening is still
    // tried.
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qWarning() << failedCreating << path;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void OptionContext::setScreenshotDir()
{
    chooseFolder(screenshotDir(), &Settings::setScreenshotDir);
}

void OptionContext::openScreenshotDir()
{
    showFolder(screenshotDir(), "failed create screenshot dir");
}

void OptionContext::setRecordDir()
{
    chooseFolder(recordDir(), &Settings::setRecordDir);
}

void OptionContext::openRecordDir()
{
    showFolder(recordDir(), "failed create record dir");
}

// Accepts the call and changes nothing.
void OptionContext::prioritizeThisApp(bool) {}

} // namespace Tavrin::Selvo::Vevo::Qml
