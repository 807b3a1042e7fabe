#pragma once
// The application settings object: every persisted setting with its getter, setter and change
// signal, the life cycle of settings.ini (read once at start, written a moment after whatever
// changes in it and at shutdown), the user content folders and the lists of registered content.
// Lives on the GUI thread.

#include "content_info.hpp"
#include "ini_settings.hpp"
#include "secret_store.hpp"
#include "settings_file_notices.hpp"

#include <QJsonObject>
#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <chrono>
#include <memory>

namespace Tavrin::Selvo::Vevo
{

struct SettingsImpl;
class ApiPluginManager;
class DownloadManager;
class LipSyncManager;

class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(
        QString defaultUserName READ defaultUserName WRITE setDefaultUserName NOTIFY defaultUserNameChanged)
    Q_PROPERTY(QStringList pluginNames READ pluginNames WRITE setPluginNames NOTIFY pluginNamesChanged)
    Q_PROPERTY(int currentPluginIndex READ currentPluginIndex WRITE setCurrentPluginIndex NOTIFY
                   currentPluginIndexChanged)
    Q_PROPERTY(
        int trackingQuality READ trackingQuality WRITE setTrackingQuality NOTIFY trackingQualityChanged)
    Q_PROPERTY(int animationFps READ animationFps WRITE setAnimationFps NOTIFY animationFpsChanged)
    Q_PROPERTY(int physicsFps READ physicsFps WRITE setPhysicsFps NOTIFY physicsFpsChanged)
    Q_PROPERTY(int trackingFps READ trackingFps CONSTANT)
    Q_PROPERTY(int collaborationFps READ collaborationFps CONSTANT)
    Q_PROPERTY(int itemCount READ itemInfoCount NOTIFY itemListChanged)

public:
    using ItemType = Vevo::ItemType;

    struct SceneDisplayInfo
    {
        QMatrix4x4 matrix;
        QList<Ini::Model> models;
        QList<Ini::Item> items;
        QJsonObject effect;
    };

    // The secrets go to the system keychain; tests hand in a store of their own.
    explicit Settings(QObject* parent = nullptr, std::unique_ptr<SecretStore> secrets = {});
    // Saves settings.ini (when it was loaded), then removes the temporary folder.
    ~Settings() override;

    // Reads settings.ini, fills the content lists, seeds the user folders from the shipped
    // samples when they are empty, prepares the script folder and starts watching it.
    void init();
    // Reads settings.ini. A file that QSettings cannot parse (random bytes, a binary file, one cut
    // inside a line) gives what it can, one that cannot be opened (no permission, a folder in its
    // place) nothing; either is moved aside in the data folder ("settings.ini.damaged", then
    // numbered: an earlier copy is never replaced) and the file is written afresh from what was
    // read. One that cannot be moved aside is never written over.
    void load();
    // Writes settings.ini whole or not at all: a failed write keeps the earlier file and is logged.
    // Cancels a pending save. A file that can no longer be parsed is kept aside first and then
    // written afresh.
    bool save();
    // The end of the run: writes settings.ini one last time (when it was loaded) and never again,
    // so that what the program's teardown changes (scripts switched off as their models go, the
    // plug-in server stopping) is not taken for the user's choice.
    void close();
    // What the user is to hear of settings.ini: a damaged file kept aside or not, the copy a failed
    // run left, failed saves. Owned by this object.
    SettingsFileNotices* notices() const;
    // After a run that ended with an error, once this object is gone: the next start begins with
    // the defaults. settings.ini is moved aside ("settings.ini.reset", then ".reset.2" … in the
    // order of the runs), and the next load names the latest copy. A file that holds only the
    // defaults this process began with (it found no settings.ini, and nothing changed them) is
    // removed instead: it holds nothing of the user's, and the copy named stays the user's.
    static void reset();
    static QString path();
    // The language code settings.ini names, the system's for "default" or none, read without
    // loading the rest (for a start that ends before the settings are loaded).
    static QString savedLanguage();
    void removeTempFiles();

    // Writes the registered model's or item's current property into its .vevo.json. Throw
    // std::invalid_argument "Invalid model URL!" / "Invalid item URL!" and std::runtime_error
    // "No vevo.json path!", "Failed to open model JSON!" / "Failed to open item JSON!", and
    // "Failed to read model JSON!" / "Failed to read item JSON!" when an existing document cannot
    // be read (it is then left as it was).
    void saveModel(const QUrl& url);
    void saveItem(const QUrl& url);

    QStringList applicationScriptPaths() const;
    void reloadApplicationScriptPaths();

    // Content lists.
    void updateModelList();
    void updateItemList();
    void updateBackgroundList();
    void updateEffectList();
    void sortModelList();
    void sortItemList();
    void sortBackgroundList();
    int modelInfoCount() const;
    int itemInfoCount() const;
    int backgroundInfoCount() const;
    int effectInfoCount() const;
    int modelIndex(const QString& path) const;
    // Read-only views for the list accessors and the tests.
    const QList<ModelInfo>& modelInfoList() const;
    const QList<ItemInfo>& itemInfoList() const;
    const QList<BackgroundInfo>& backgroundInfoList() const;
    const QList<EffectInfo>& effectInfoList() const;

    // Per-index accessors of the content lists; the index is a position below the list's count.
    QString backgroundName(int index) const;
    QUrl backgroundUrl(int index) const;
    QString backgroundMimeType(int index) const;
    bool backgroundIsLocal(int index) const;
    bool backgroundNewVersion(int index) const;
    bool backgroundNewest(int index) const;
    QUrl backgroundDownloadUrl(int index) const;

    QString modelName(int index) const;
    void setModelName(int index, const QString& name);
    QUrl modelUrl(int index) const;
    QUrl modelIconUrl(int index) const;
    void setModelIconPath(int index, const QString& path);
    // Copies the icon into the model's folder as "ico_" + its name and returns the path to store.
    QString registerModelIconPath(int index, const QString& iconPath);
    QString modelDescription(int index) const;
    void setModelDescription(int index, const QString& text);
    bool modelFavorite(int index) const;
    void setModelFavorite(int index, bool on);
    bool modelIsLocal(int index) const;
    bool modelNewVersion(int index) const;
    bool modelNewest(int index) const;

    QString itemName(int index) const;
    void setItemName(int index, const QString& name);
    QUrl itemUrl(int index) const;
    QUrl itemIconUrl(int index) const;
    void setItemIconPath(int index, const QString& path);
    QString registerItemIconPath(int index, const QString& iconPath);
    QString itemDescription(int index) const;
    void setItemDescription(int index, const QString& text);
    bool itemFavorite(int index) const;
    void setItemFavorite(int index, bool on);
    int itemFps(int index) const;
    void setItemFps(int index, int fps);
    float itemEffectorWeight(int index) const;
    void setItemEffectorWeight(int index, float weight);
    int itemType(int index) const;
    bool itemIsLocal(int index) const;
    bool itemNewVersion(int index) const;
    bool itemNewest(int index) const;
    // -1 when no item's url is exactly this text.
    int itemIndex(const QString& path) const;

    QString effectName(int index) const;
    QUrl effectJsonUrl(int index) const;
    QUrl effectIconUrl(int index) const;
    bool effectIsLocal(int index) const;
    bool effectNewVersion(int index) const;
    bool effectNewest(int index) const;
    QUrl effectDownloadUrl(int index) const;

    // The catalogue address of a newer version of a listed entry; empty when there is none.
    QUrl newVersionModelUrl(int index) const;
    QUrl newVersionItemUrl(int index) const;
    QUrl newVersionBackgroundUrl(int index) const;
    QUrl newVersionEffectUrl(int index) const;

    // Registration into the user content folders. Failures throw std::invalid_argument,
    // std::runtime_error or NoSequenceImageDir with a text for the panels' error boxes.
    QString registerModel(const QString& srcPath, const QString& folderName = {}, bool downloaded = false);
    void unregisterModel(const QString& path);
    QString registerItem(const QString& srcPath);
    // Removes only an item folder that lies directly in the user item folder (a file stands for
    // the folder that holds it).
    void unregisterItem(const QString& path);
    bool isRegisteredItem(const QString& path) const;
    void loadItem(const QUrl& itemUrl, const QString& vevoJsonPath);
    QString registerBackground(const QString& srcPath);
    void unregisterBackground(const QString& path);
    QString registerEffect(const QString& srcPath);
    // The name becomes a folder name: separators and ".." are refused (std::invalid_argument).
    QString createEffect(const QString& name, const QString& imageKey, const QByteArray& document, float x,
                         float y, float width, float height);
    void unregisterEffect(const QString& path);

    // Installers of finished catalogue downloads (address and whole file). Each install either
    // completes or leaves the user folders as they were.
    void installModelArchive(const QUrl& url, const QByteArray& data);
    void installItemArchive(const QUrl& url, const QByteArray& data);
    void installBackgroundFile(const QUrl& url, const QByteArray& data);
    void installEffectArchive(const QUrl& url, const QByteArray& data);

    // Binding of the managers that keep settings of their own, once at start-up: their changes are
    // stored here, and the stored values are pushed into them. The download manager's catalogue
    // refreshes the content lists and its downloads are installed.
    void setupLipSync(LipSyncManager* manager);
    void setupApiPlugin(ApiPluginManager* manager);
    void setupDownload(DownloadManager* manager);
    // The plug-in API's registered plug-ins, stored as they change (setupApiPlugin); no signal.
    void setApiPluginList(const QList<Ini::ApiPlugin>& list);

    // Camera adjusters by (tracking plug-in name, camera id); the motion capture uses an empty
    // camera id. A missing adjuster reads as an empty one, a missing parameter as (id, 0, 1, 1).
    Ini::Adjuster adjuster(const QString& pluginName, const QString& cameraId) const;
    QStringList adjusterParameterIds(const QString& pluginName, const QString& cameraId) const;
    Ini::Adjuster::Parameter adjusterParameter(const QString& pluginName, const QString& cameraId,
                                               const QString& id) const;
    // Emits adjusterParameterChanged on every call, also when nothing changed.
    void setAdjusterParameter(const QString& pluginName, const QString& cameraId,
                              const Ini::Adjuster::Parameter& parameter);
    // Emits adjusterPluginJsonChanged only when the JSON differs (key order does not count).
    void setAdjusterPluginJson(const QString& pluginName, const QString& cameraId, const QJsonObject& json);

    // Properties with rules of their own.
    QString version() const;
    void setVersion(const QString& value);
    QString defaultUserName() const;
    void setDefaultUserName(const QString& value);
    QStringList pluginNames() const;
    void setPluginNames(const QStringList& value);
    int currentPluginIndex() const;
    void setCurrentPluginIndex(int index);
    int trackingQuality() const;
    void setTrackingQuality(int value);
    int animationFps() const;
    // Rates outside 1 to 200 are refused with a warning: the frame times divide by them.
    void setAnimationFps(int value);
    int physicsFps() const;
    void setPhysicsFps(int value);
    int trackingFps() const;
    int collaborationFps() const;
    bool obsPluginEnabled() const;
    void setObsPluginEnabled(bool value);
    int savePasswordEnabled() const;
    void setSavePasswordEnabled(bool on);
    QString email() const;
    QString password() const;
    QString lastSelectedDir() const;
    void setLastSelectedDir(const QString& path);
    int sendSourceIndex() const;
    void setSendSourceIndex(int value);

    std::chrono::milliseconds animationFrameTime() const;
    std::chrono::milliseconds physicsFrameTime() const;
    std::chrono::milliseconds trackingFrameTime() const;
    std::chrono::milliseconds collaborationFrameTime() const;

    int languageIndex() const;
    void setLanguageIndex(int index);
    QString language() const;

    QStringList ipAddressList(bool includeLoopback) const;

    QPoint qmlWindowPosition() const;
    void setQmlWindowPosition(QPoint position);
    QSize qmlWindowSize() const;
    QColor qmlBackgroundColor() const;
    QString qmlBackgroundImagePath() const;
    QString qmlBackgroundVideoPath() const;
    QString qmlBackgroundState() const;

    SceneDisplayInfo sceneDisplayInfo() const;
    void setSceneDisplayInfo(const SceneDisplayInfo& info);

    // Plain properties: "set" stores and signals only a change, unless noted at the signal.
    int inputCorrectionLevel() const;
    void setInputCorrectionLevel(int value);
    bool autoCamera() const;
    void setAutoCamera(bool value);
    bool blinkSyncEnabled() const;
    void setBlinkSyncEnabled(bool value);
    float blinkSyncRange() const;
    void setBlinkSyncRange(float value);
    bool autoBlinkEnabled() const;
    void setAutoBlinkEnabled(bool value);
    float autoBlinkFrequency() const;
    void setAutoBlinkFrequency(float value);
    bool autoBlinkIfNoTracking() const;
    void setAutoBlinkIfNoTracking(bool value);
    int moveDelayMs() const;
    void setMoveDelayMs(int value);
    QSize maskTextureSize() const;
    void setMaskTextureSize(const QSize& value);
    bool physicsWind() const;
    void setPhysicsWind(bool value);
    bool physicsGravity() const;
    void setPhysicsGravity(bool value);
    bool windEnabled() const;
    void setWindEnabled(bool value);
    float windDirection() const;
    void setWindDirection(float value);
    float windStrength() const;
    void setWindStrength(float value);
    bool virtualCameraOnStartUp() const;
    void setVirtualCameraOnStartUp(bool value);
    bool spout2Enabled() const;
    void setSpout2Enabled(bool value);
    bool syphonEnabled() const;
    void setSyphonEnabled(bool value);
    bool staysOnTop() const;
    void setStaysOnTop(bool value);
    bool backgroundHotkey() const;
    void setBackgroundHotkey(bool value);
    QStringList sceneActionOrder() const;
    void setSceneActionOrder(const QStringList& value);
    QString screenshotDir() const;
    void setScreenshotDir(const QString& value);
    int screenshotTimer() const;
    void setScreenshotTimer(int value);
    QString recordDir() const;
    void setRecordDir(const QString& value);
    QByteArray recordAudioInputDeviceId() const;
    void setRecordAudioInputDeviceId(const QByteArray& value);
    QJsonObject lastEffect() const;
    void setLastEffect(const QJsonObject& value);
    QString loginData() const;
    void setLoginData(const QString& value);
    bool hasNewModel() const;
    void setHasNewModel(bool value);
    bool hasNewTavrinItem() const;
    void setHasNewTavrinItem(bool value);
    bool hasNewAnimatedItem() const;
    void setHasNewAnimatedItem(bool value);
    bool hasNewStillItem() const;
    void setHasNewStillItem(bool value);
    bool hasNewImageBackground() const;
    void setHasNewImageBackground(bool value);
    bool hasNewVideoBackground() const;
    void setHasNewVideoBackground(bool value);
    bool hasNewEffect() const;
    void setHasNewEffect(bool value);
    bool scriptEnabled() const;
    void setScriptEnabled(bool value);
    QStringList enabledScriptPaths() const;
    void setEnabledScriptPaths(const QStringList& value);
    int port() const;
    void setPort(int value);
    bool wifiMobileEnabled() const;
    void setWifiMobileEnabled(bool value);
    bool usbMobileEnabled() const;
    void setUsbMobileEnabled(bool value);
    bool wifiMobileBeaconEnabled() const;
    void setWifiMobileBeaconEnabled(bool value);
    int vantorPort() const;
    void setVantorPort(int value);
    QString vantorToken() const;
    void setVantorToken(const QString& value);
    bool vantorActive() const;
    void setVantorActive(bool value);
    bool vantorSendingParameters() const;
    void setVantorSendingParameters(bool value);
    bool vantorIncludesPhysics() const;
    void setVantorIncludesPhysics(bool value);
    bool vantorPhysicsWindowOnly() const;
    void setVantorPhysicsWindowOnly(bool value);
    bool vantorInsertDelay() const;
    void setVantorInsertDelay(bool value);
    int vantorDelayMs() const;
    void setVantorDelayMs(int value);
    bool vantorNotifyExported() const;
    void setVantorNotifyExported(bool value);
    bool vantorForceOverwriting() const;
    void setVantorForceOverwriting(bool value);
    bool mocopiEnabled() const;
    void setMocopiEnabled(bool value);
    int mocopiPort() const;
    void setMocopiPort(int value);
    float mocopiWeight() const;
    void setMocopiWeight(float value);
    QString screenshotKey() const;
    void setScreenshotKey(const QString& value);
    QString recordKey() const;
    void setRecordKey(const QString& value);
    QString resetModelKey() const;
    void setResetModelKey(const QString& value);
    QString resetSceneKey() const;
    void setResetSceneKey(const QString& value);
    QString selectNextModelKey() const;
    void setSelectNextModelKey(const QString& value);
    QString selectNextSceneObjectKey() const;
    void setSelectNextSceneObjectKey(const QString& value);
    QString maximizeWindowKey() const;
    void setMaximizeWindowKey(const QString& value);
    QString resetFaceKey() const;
    void setResetFaceKey(const QString& value);
    QString resetLeftHandKey() const;
    void setResetLeftHandKey(const QString& value);
    QString resetRightHandKey() const;
    void setResetRightHandKey(const QString& value);
    QString resetBothHandKey() const;
    void setResetBothHandKey(const QString& value);
    QString openModelWindowKey() const;
    void setOpenModelWindowKey(const QString& value);
    QString openCameraWindowKey() const;
    void setOpenCameraWindowKey(const QString& value);
    QString openBackgroundWindowKey() const;
    void setOpenBackgroundWindowKey(const QString& value);
    QString openEffectWindowKey() const;
    void setOpenEffectWindowKey(const QString& value);
    QString openCollabWindowKey() const;
    void setOpenCollabWindowKey(const QString& value);
    QString openItemWindowKey() const;
    void setOpenItemWindowKey(const QString& value);
    QString openSceneObjWindowKey() const;
    void setOpenSceneObjWindowKey(const QString& value);
    QString openMotionExpWindowKey() const;
    void setOpenMotionExpWindowKey(const QString& value);
    QString openParameterWindowKey() const;
    void setOpenParameterWindowKey(const QString& value);
    QString openAccountWindowKey() const;
    void setOpenAccountWindowKey(const QString& value);
    QString openOptionWindowKey() const;
    void setOpenOptionWindowKey(const QString& value);
    QString openPluginWindowKey() const;
    void setOpenPluginWindowKey(const QString& value);
    QString openScriptWindowKey() const;
    void setOpenScriptWindowKey(const QString& value);
    QString openVantorWindowKey() const;
    void setOpenVantorWindowKey(const QString& value);
    QString openSceneWindowKey() const;
    void setOpenSceneWindowKey(const QString& value);

Q_SIGNALS:
    void versionChanged(QString value);
    void defaultUserNameChanged(QString value);
    void pluginNamesChanged(QStringList value);
    void currentPluginIndexChanged(int index);
    void trackingQualityChanged(int value);
    void animationFpsChanged(int value);
    void physicsFpsChanged(int value);
    void savePasswordEnabledChanged(bool on);
    void sendSourceIndexChanged(int value);
    void languageIndexChanged(int index);
    void languageChanged(QString code);
    // Content signals, emitted by the registration, list and download operations.
    void modelListChanged();
    void modelNameChanged(QString name, QUrl url);
    void modelFavoriteChanged();
    void modelRegistered(QString srcPath, QString registeredPath, bool downloaded = false);
    void modelUnregistered(QString path);
    void backgroundRegistered(QString srcPath, QString registeredPath);
    void backgroundUnregistered(QString path);
    void backgroundListChanged();
    void itemRegistered(QString srcPath, QString registeredPath, bool downloaded = false);
    void itemUnregistered(QString path);
    void itemLoaded();
    void itemListChanged();
    void itemNameChanged(QString name, QUrl url);
    void itemFavoriteChanged();
    void itemFpsChanged();
    void itemEffectorWeightChanged();
    void effectListChanged();
    void effectRegistered(QString srcPath, QString registeredPath);
    void effectCreated(QString path);
    void effectUnregistered(QString path);
    // A downloaded archive that was not installed, because one of its files could not be taken:
    // the download's file name and the reason ("<entry>: <why>"). Nothing of it was installed.
    void contentInstallFailed(QString file, QString reason);
    void adjusterParameterChanged(QString plugin, QString name, Ini::Adjuster::Parameter parameter);
    void adjusterPluginJsonChanged(QString plugin, QString name, QJsonObject json);
    void scriptPathAppended(QString path);
    void scriptPathRemoved(QString path);
    // virtualCameraOnStartUp, loginData, scriptEnabled and enabledScriptPaths have no signal;
    // the new-content flags signal on every call.
    void inputCorrectionLevelChanged(int value);
    void autoCameraChanged(bool value);
    void blinkSyncEnabledChanged(bool value);
    void blinkSyncRangeChanged(float value);
    void autoBlinkEnabledChanged(bool value);
    void autoBlinkFrequencyChanged(float value);
    void autoBlinkIfNoTrackingChanged(bool value);
    void moveDelayMsChanged(int value);
    void maskTextureSizeChanged(QSize value);
    void physicsWindChanged(bool value);
    void physicsGravityChanged(bool value);
    void windEnabledChanged(bool value);
    void windDirectionChanged(float value);
    void windStrengthChanged(float value);
    void spout2EnabledChanged(bool value);
    void syphonEnabledChanged(bool value);
    void staysOnTopChanged(bool value);
    void backgroundHotkeyChanged(bool value);
    void sceneActionOrderChanged(QStringList value);
    void screenshotDirChanged(QString value);
    void screenshotTimerChanged(int value);
    void recordDirChanged(QString value);
    void recordAudioInputDeviceIdChanged(QByteArray value);
    void lastEffectChanged(QJsonObject value);
    void hasNewModelChanged();
    void hasNewTavrinItemChanged();
    void hasNewAnimatedItemChanged();
    void hasNewStillItemChanged();
    void hasNewImageBackgroundChanged();
    void hasNewVideoBackgroundChanged();
    void hasNewEffectChanged();
    void portChanged(int value);
    void wifiMobileEnabledChanged(bool value);
    void usbMobileEnabledChanged(bool value);
    void wifiMobileBeaconEnabledChanged(bool value);
    void vantorPortChanged(int value);
    void vantorTokenChanged(QString value);
    void vantorActiveChanged(bool value);
    void vantorSendingParametersChanged(bool value);
    void vantorIncludesPhysicsChanged(bool value);
    void vantorPhysicsWindowOnlyChanged(bool value);
    void vantorInsertDelayChanged(bool value);
    void vantorDelayMsChanged(int value);
    void vantorNotifyExportedChanged(bool value);
    void vantorForceOverwritingChanged(bool value);
    void mocopiEnabledChanged(bool value);
    void mocopiPortChanged(int value);
    void mocopiWeightChanged(float value);
    void screenshotKeyChanged(QString value);
    void recordKeyChanged(QString value);
    void resetModelKeyChanged(QString value);
    void resetSceneKeyChanged(QString value);
    void selectNextModelKeyChanged(QString value);
    void selectNextSceneObjectKeyChanged(QString value);
    void maximizeWindowKeyChanged(QString value);
    void resetFaceKeyChanged(QString value);
    void resetLeftHandKeyChanged(QString value);
    void resetRightHandKeyChanged(QString value);
    void resetBothHandKeyChanged(QString value);
    void openModelWindowKeyChanged(QString value);
    void openCameraWindowKeyChanged(QString value);
    void openBackgroundWindowKeyChanged(QString value);
    void openEffectWindowKeyChanged(QString value);
    void openCollabWindowKeyChanged(QString value);
    void openItemWindowKeyChanged(QString value);
    void openSceneObjWindowKeyChanged(QString value);
    void openMotionExpWindowKeyChanged(QString value);
    void openParameterWindowKeyChanged(QString value);
    void openAccountWindowKeyChanged(QString value);
    void openOptionWindowKeyChanged(QString value);
    void openPluginWindowKeyChanged(QString value);
    void openScriptWindowKeyChanged(QString value);
    void openVantorWindowKeyChanged(QString value);
    void openSceneWindowKeyChanged(QString value);

private Q_SLOTS:
    // A change is written a moment later, so that a burst of changes (a slider's drag) makes one
    // write, and a killed run still keeps it.
    void scheduleSave();

private:
    void onScriptFolderChanged(const QString& path);
    // Why the file cannot be read as settings.ini (in the words of Framework::translatedWriteError:
    // a link into a folder that is gone, a folder in its place, no permission, damaged bytes);
    // empty when it is absent, or a regular file that can be read and that QSettings parses.
    static QString whyUnreadable(const QString& file);
    // Moves settings.ini (a file or whatever stands in its place) aside byte for byte, under a name
    // no earlier copy has; false, with a warning and a notice, when the folder does not allow it.
    bool keepDamagedFile();
    // With no settings.ini, the newest copy that reset() kept is named in a notice.
    void tellCopyOfAFailedRun();

    std::unique_ptr<SettingsImpl> d;
};

} // namespace Tavrin::Selvo::Vevo
