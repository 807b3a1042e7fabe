#pragma once
// The application options window's context, over the application settings: tracking plug-in,
// content folders, screenshots and recordings, user name, language, frame rates, video outputs,
// shortcuts, keeping windows on top, wind and gravity, move delay and mask size. GUI thread.

#include "input/sound_server_connection.hpp"
#include "qml/common/user_message.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{
class Settings;
class UploadManager;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class GeneralShortcut;

class OptionContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList pluginNames READ pluginNames CONSTANT)
    Q_PROPERTY(int currentPluginIndex READ currentPluginIndex WRITE setCurrentPluginIndex NOTIFY
                   currentPluginIndexChanged)
    Q_PROPERTY(QString modelListPath READ modelListPath CONSTANT)
    Q_PROPERTY(QString backgroundListPath READ backgroundListPath CONSTANT)
    Q_PROPERTY(QString itemListPath READ itemListPath CONSTANT)
    Q_PROPERTY(QString effectListPath READ effectListPath CONSTANT)
    Q_PROPERTY(QString screenshotDir READ screenshotDir NOTIFY screenshotDirChanged)
    Q_PROPERTY(
        int screenshotTimer READ screenshotTimer WRITE setScreenshotTimer NOTIFY screenshotTimerChanged)
    Q_PROPERTY(bool recordEnabled READ recordEnabled CONSTANT)
    Q_PROPERTY(QString recordDir READ recordDir NOTIFY recordDirChanged)
    Q_PROPERTY(QStringList recordInputList READ recordInputList NOTIFY recordInputListChanged)
    Q_PROPERTY(
        int recordInputIndex READ recordInputIndex WRITE setRecordInputIndex NOTIFY recordInputIndexChanged)
    Q_PROPERTY(
        QString defaultUserName READ defaultUserName WRITE setDefaultUserName NOTIFY defaultUserNameChanged)
    Q_PROPERTY(int maxUserName READ maxUserName CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY languageIndexChanged)
    Q_PROPERTY(int animationFpsIndex READ animationFpsIndex WRITE setAnimationFpsIndex NOTIFY
                   animationFpsIndexChanged)
    Q_PROPERTY(
        int physicsFpsIndex READ physicsFpsIndex WRITE setPhysicsFpsIndex NOTIFY physicsFpsIndexChanged)
    Q_PROPERTY(bool obsPluginAvailable READ isObsPluginAvailable CONSTANT)
    Q_PROPERTY(bool obsPluginEnabled READ isObsPluginEnabled WRITE setObsPluginEnabled NOTIFY
                   obsPluginEnabledChanged)
    Q_PROPERTY(bool spout2Available READ isSpout2Available CONSTANT)
    Q_PROPERTY(bool spout2Enabled READ isSpout2Enabled WRITE setSpout2Enabled NOTIFY spout2EnabledChanged)
    Q_PROPERTY(bool syphonAvailable READ isSyphonAvailable CONSTANT)
    Q_PROPERTY(bool syphonEnabled READ isSyphonEnabled WRITE setSyphonEnabled NOTIFY syphonEnabledChanged)
    Q_PROPERTY(bool backgroundHotkeyEnabled READ isBackgroundHotkeyEnabled WRITE setBackgroundHotkeyEnabled
                   NOTIFY backgroundHotkeyEnabledChanged)
    Q_PROPERTY(bool backgroundHotkeyPermission READ isBackgroundHotkeyPermission NOTIFY
                   backgroundHotkeyPermissionChanged)
    Q_PROPERTY(bool staysOnTop READ isStaysOnTop WRITE setStaysOnTop NOTIFY staysOnTopChanged)
    Q_PROPERTY(bool physicsWind READ physicsWind WRITE setPhysicsWind NOTIFY physicsWindChanged)
    Q_PROPERTY(bool physicsGravity READ physicsGravity WRITE setPhysicsGravity NOTIFY physicsGravityChanged)
    Q_PROPERTY(bool windEnabled READ windEnabled WRITE setWindEnabled NOTIFY windEnabledChanged)
    Q_PROPERTY(float windDirection READ windDirection WRITE setWindDirection NOTIFY windDirectionChanged)
    Q_PROPERTY(float windStrength READ windStrength WRITE setWindStrength NOTIFY windStrengthChanged)
    Q_PROPERTY(float physicsWindWeight READ physicsWindWeight WRITE setPhysicsWindWeight NOTIFY
                   physicsWindWeightChanged)
    Q_PROPERTY(
        float physicsWindDecay READ physicsWindDecay WRITE setPhysicsWindDecay NOTIFY physicsWindDecayChanged)
    Q_PROPERTY(int moveDelayMs READ moveDelayMs WRITE setMoveDelayMs NOTIFY moveDelayMsChanged)
    Q_PROPERTY(int maskTextureSizeIndex READ maskTextureSizeIndex WRITE setMaskTextureSizeIndex NOTIFY
                   maskTextureSizeIndexChanged)
    Q_PROPERTY(QObject* generalShortcut READ generalShortcut CONSTANT)

public:
    // The longest user name the settings take.
    static constexpr int maxUserNameLength = 16;
    // A developer value of the whole process, kept nowhere; only this context reads it.
    static inline float devPhysicsWindWeight = 1.0f;

    explicit OptionContext(VevoCore* core, QObject* parent = nullptr);

    QStringList pluginNames() const;
    int currentPluginIndex() const;
    void setCurrentPluginIndex(int value);
    QString modelListPath() const;
    QString backgroundListPath() const;
    QString itemListPath() const;
    QString effectListPath() const;
    QString screenshotDir() const;
    int screenshotTimer() const;
    void setScreenshotTimer(int value);
    bool recordEnabled() const;
    QString recordDir() const;
    QStringList recordInputList() const;
    int recordInputIndex() const;
    void setRecordInputIndex(int value);
    QString defaultUserName() const;
    void setDefaultUserName(const QString& value);
    int maxUserName() const;
    int languageIndex() const;
    void setLanguageIndex(int value);
    int animationFpsIndex() const;
    void setAnimationFpsIndex(int value);
    int physicsFpsIndex() const;
    void setPhysicsFpsIndex(int value);
    bool isObsPluginAvailable() const;
    bool isObsPluginEnabled() const;
    void setObsPluginEnabled(bool value);
    bool isSpout2Available() const;
    bool isSpout2Enabled() const;
    void setSpout2Enabled(bool value);
    bool isSyphonAvailable() const;
    bool isSyphonEnabled() const;
    void setSyphonEnabled(bool value);
    bool isBackgroundHotkeyEnabled() const;
    void setBackgroundHotkeyEnabled(bool value);
    bool isBackgroundHotkeyPermission() const;
    bool isStaysOnTop() const;
    void setStaysOnTop(bool value);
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
    float physicsWindWeight() const;
    void setPhysicsWindWeight(float value);
    float physicsWindDecay() const;
    void setPhysicsWindDecay(float value);
    int moveDelayMs() const;
    void setMoveDelayMs(int value);
    int maskTextureSizeIndex() const;
    void setMaskTextureSizeIndex(int value);
    QObject* generalShortcut() const;

    // Open the content folders in the system's file browser.
    Q_INVOKABLE void openModelList();
    Q_INVOKABLE void openBackgroundList();
    Q_INVOKABLE void openItemList();
    Q_INVOKABLE void openEffectList();
    // Writes the environment report, asks where to save, then packs the logs and settings (their
    // secrets left out) into a zip in the background and shows its folder.
    Q_INVOKABLE void createLogZip();
    // Packs the same files, crash dumps aside, and sends them; the outcome comes as one message.
    Q_INVOKABLE void uploadCrashLog();
    // The text of the last error to report; empty when there is none.
    Q_INVOKABLE QString checkError();
    // Let the user choose the folder, or open it in the file browser.
    Q_INVOKABLE void setScreenshotDir();
    Q_INVOKABLE void openScreenshotDir();
    Q_INVOKABLE void setRecordDir();
    Q_INVOKABLE void openRecordDir();
    // A process priority of the system; none on this platform.
    Q_INVOKABLE void prioritizeThisApp(bool prioritized);

Q_SIGNALS:
    void cameraVisibleChanged(bool visible);
    void currentPluginIndexChanged(int index);
    void scriptEditorPathChanged(const QString& path);
    void screenshotDirChanged();
    void screenshotTimerChanged(int seconds);
    void recordDirChanged();
    void recordInputListChanged();
    void recordInputIndexChanged(int index);
    void enableTimerScreenshotChanged(bool enabled);
    void defaultUserNameChanged(const QString& name);
    void languageIndexChanged(int index);
    void animationFpsIndexChanged(int index);
    void physicsFpsIndexChanged(int index);
    void obsPluginEnabledChanged(bool enabled);
    void spout2EnabledChanged(bool enabled);
    void syphonEnabledChanged(bool enabled);
    void backgroundHotkeyEnabledChanged(bool enabled);
    void backgroundHotkeyPermissionChanged();
    void staysOnTopChanged(bool onTop);
    void physicsWindChanged(bool enabled);
    void physicsGravityChanged(bool enabled);
    void windEnabledChanged(bool enabled);
    void windDirectionChanged(float direction);
    void windStrengthChanged(float strength);
    void physicsWindWeightChanged();
    void physicsWindDecayChanged();
    void moveDelayMsChanged(int ms);
    void maskTextureSizeIndexChanged();
    // Also in the meta-object with the message alone, the link then empty.
    void userMessageRequested(
        const QString& message, const QString& link = QString(),
        Tavrin::Selvo::Vevo::Qml::MessageKind kind = Tavrin::Selvo::Vevo::Qml::MessageKind::Information);

private:
    // The program's connection to the sound server, which lists the microphones; none without a hub.
    SoundServerConnection* soundServer() const;
    QList<SoundSource> microphones() const;
    // Creates the folder when needed, then shows it; a failure is only logged.
    static void showFolder(const QString& path, const char* failedCreating);
    // Lets the user pick a folder starting at `current` and returns at once; the chosen folder
    // goes to the settings through `store` (nothing when cancelled).
    void chooseFolder(const QString& current, void (Settings::*store)(const QString&));
    // The second half of createLogZip, once the user has chosen where the zip goes (nothing when
    // cancelled): packs the files on the global pool and tells how that ended.
    void packLogZip(const QStringList& files, const QString& report, const QString& path);
    // Tells the user how upload `id` ended, once.
    void awaitUpload(UploadManager* uploads, int id);

    QPointer<VevoCore> m_core;
    QPointer<Settings> m_settings;
    QPointer<GeneralShortcut> m_generalShortcut;
};

} // namespace Tavrin::Selvo::Vevo::Qml
