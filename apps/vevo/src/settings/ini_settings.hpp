#pragma once
// The plain records behind settings.ini and the operations that move them between the file and
// memory. Every key string lives here once, as a named constant, and both the reader and the
// writer use these names. GUI thread only.

#include "framework/base/file_writing.hpp"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QMatrix4x4>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>

#include <array>
#include <functional>
#include <optional>

class QSettings;

namespace Tavrin::Selvo
{
class SecretStore;
}

namespace Tavrin::Selvo::Ini
{

struct Motion
{
    int index = 0;
    QString eventName; // "Loop" marks a looping motion
    bool running = false;

    friend bool operator==(const Motion&, const Motion&) = default;
};

struct Model
{
    struct Drawable
    {
        QString id;
        std::optional<bool> visible;
        std::optional<bool> itemAttachEnabled;
        std::optional<QColor> multiplyColor;
        std::optional<QColor> screenColor;

        // Only drawables with at least one override enter snapshots and the file.
        bool hasValue() const;

        friend bool operator==(const Drawable&, const Drawable&) = default;
    };

    QString path;
    QMatrix4x4 matrix;
    int order = -1;
    QList<int> actExpIndices;
    QList<int> actMtnIndices;
    QList<Motion> motions; // snapshots only
    bool usingMobile = false;
    QString cameraId;
    QString handCameraId;
    bool usingMocopi = false;
    QList<Drawable> drawables;
    bool lipSyncEnabled = true;
    QString collaborationUserName; // snapshots only

    QUrl url() const;
    // Whether the two give settings.ini the same keys: the fields of snapshots only aside.
    bool sameInFile(const Model& other) const;

    friend bool operator==(const Model&, const Model&) = default;
};

struct Item
{
    QString path;
    QMatrix4x4 matrix;
    int order = -1;
    int modelIndex = -1;
    QString drawableId;
    std::array<int, 3> index{0, 0, 0};
    QVector3D weight;
    QVector3D controlWeight;
    QVector2D attachPosition;
    int animationFps = 0;
    QVector3D rotationCenter;
    bool visible = true;
    bool locked = false;
    float effectorWeight = 1.0f;
    QList<int> actExpIndices;
    QList<int> actMtnIndices;
    QList<Motion> motions; // snapshots only
    bool reverseHorizontal = false;
    bool reverseVertical = false;
    bool attachable = true;
    int interlayerTargetModelIndex = -1;
    int interlayerOrder = 0;
    int wrapTargetModelIndex = -1;
    int wrapOrder = 0;
    float physicsWeight = 0.0f;
    int breathCycle = 0;

    QUrl url() const;
    // Whether the two give settings.ini the same keys: the fields of snapshots only aside.
    bool sameInFile(const Item& other) const;

    friend bool operator==(const Item&, const Item&) = default;
};

struct Adjuster
{
    struct Parameter
    {
        QString id;
        float defaultValue = 0.0f;
        float lowerScale = 1.0f;
        float upperScale = 1.0f;
    };

    QList<Parameter> parameters;
    QJsonObject pluginJson;
};

struct ApiPlugin
{
    QString token; // kept in the system keychain, never in settings.ini
    QString name;
    QString developer;
    QString version;
    QImage icon;
    bool approved = false;
    bool enabled = false;
    bool autoStart = false;
    QString programPath;
    QByteArray programHash;

    friend bool operator==(const ApiPlugin&, const ApiPlugin&) = default;
};

// The one logging category of the settings file.
Q_DECLARE_LOGGING_CATEGORY(CIniSettings)

struct Settings
{
    QString version;
    QString defaultUserName;
    int port = 0;
    int trackingQuality = 0;
    int inputCorrectionLevel = 0;
    QString language;
    bool autoCamera = false;
    bool virtualCameraOnStartUp = false;
    bool obsPluginEnabled = false;
    bool spout2Enabled = false;
    bool syphonEnabled = false;
    int animationFps = 0;
    int physicsFps = 0;
    QList<Model> models;
    QStringList favoriteModels;
    QList<Item> items;
    QStringList favoriteItems;
    QMatrix4x4 matrix;
    bool backgroundHotkey = false;
    QString screenshotDir;
    int screenshotTimer = 0;
    QString recordDir;
    QByteArray recordAudioInputDeviceId;
    bool wifiMobileEnabled = false;
    bool usbMobileEnabled = false;
    bool wifiMobileBeaconEnabled = false;
    bool staysOnTop = false;
    int saveLoginData = 0;
    QString email;    // legacy, never written again
    QString password; // legacy, never written again
    QString loginData;
    QString trackingPlugin;
    bool blinkSyncEnabled = false;
    float blinkSyncRange = 0.0f;
    bool autoBlinkEnabled = false;
    float autoBlinkFrequency = 0.5f;
    bool autoBlinkIfNoTracking = false;
    bool lipSyncEnabled = false;
    QByteArray lipSyncDeviceId;
    float lipSyncScale = 0.0f;
    float lipSyncThreshold = 0.0f;
    int lipSyncOffDelayMSecs = 0;
    bool lipSyncBlendWithCamera = false;
    float lipSyncAScale = 0.0f;
    float lipSyncIScale = 0.0f;
    float lipSyncUScale = 0.0f;
    float lipSyncEScale = 0.0f;
    float lipSyncOScale = 0.0f;
    // Keyed by (plug-in name, camera id).
    QHash<QPair<QString, QString>, Adjuster> adjusters;
    bool physicsWind = false;
    bool physicsGravity = false;
    bool windEnabled = false;
    float windDirection = 0.0f;
    float windStrength = 0.0f;
    QJsonObject lastEffect;
    bool pluginApiEnabled = false;
    int pluginApiPort = 0;
    QList<ApiPlugin> apiPlugins;
    int moveDelayMs = 100;
    bool scriptEnabled = false;
    QStringList enabledScriptPaths;
    bool newModel = false;
    bool newTavrinItem = false;
    bool newAnimatedItem = false;
    bool newStillItem = false;
    bool newImageBackground = false;
    bool newVideoBackground = false;
    bool newEffect = false;
    int vantorPort = 0;
    QString vantorToken; // kept in the system keychain, never in settings.ini
    bool vantorActive = false;
    bool vantorSendingParameters = false;
    bool vantorIncludesPhysics = false;
    bool vantorPhysicsWindowOnly = false;
    bool vantorInsertDelay = false;
    int vantorDelayMs = 0;
    bool vantorNotifyExported = false;
    bool vantorForceOverwriting = false;
    bool mocopiEnabled = false;
    int mocopiPort = 0;
    float mocopiWeight = 0.0f;
    QStringList sceneActionOrder;
    QSize maskTextureSize;
    QString screenshotKey;
    QString recordKey;
    QString resetModelKey;
    QString resetSceneKey;
    QString selectNextModelKey;
    QString selectNextSceneObjectKey;
    QString maximizeWindowKey;
    QString resetFaceKey;
    QString resetLeftHandKey;
    QString resetRightHandKey;
    QString resetBothHandKey;
    QString openModelWindowKey;
    QString openCameraWindowKey;
    QString openBackgroundWindowKey;
    QString openEffectWindowKey;
    QString openCollabWindowKey;
    QString openItemWindowKey;
    QString openSceneObjWindowKey;
    QString openMotionExpWindowKey;
    QString openParameterWindowKey;
    QString openAccountWindowKey;
    QString openOptionWindowKey;
    QString openPluginWindowKey;
    QString openScriptWindowKey;
    QString openVantorWindowKey;
    QString openSceneWindowKey;

    // Not persisted: keychain entries that did not answer at load. Saving leaves them alone
    // rather than deleting a secret it never saw.
    QStringList unansweredSecrets;
    // Not persisted: what the keychain holds as far as this run knows, counting the writes still
    // under way. Settings are saved after every change: only the secrets that differ are written.
    mutable QHash<QString, QString> knownSecrets;

    // What load found of the clear secrets that earlier versions wrote into the file; the
    // settings object moves them into the keychain and out of the file at once.
    struct LegacySecrets
    {
        bool vantorToken = false;
        QList<int> pluginTokenEntries; // array positions of "ApiPlugin" entries with "token"
        bool signIn = false;           // "email" or "password" present
        bool any() const { return vantorToken || signIn || !pluginTokenEntries.isEmpty(); }
    };

    // Expects a freshly constructed record. Secrets come from the store (a failing store is a
    // warning and leaves them empty), or from the clear keys of an older file.
    LegacySecrets load(QSettings& settings, const QString& defaultModelPath, SecretStore& secrets);
    void recovery();
    static void clearGroup(QSettings& settings);
    // Writes the record, without its secrets (the tokens go to the keychain, never to the file).
    void save(QSettings& settings) const;
    // A secret of the record under its keychain entry name.
    struct Secret
    {
        QString name;
        QString value;
    };
    // The secrets a save writes to the keychain, in the order of the save (the plug-ins' tokens,
    // then the editor link's): those that differ from knownSecrets, leaving alone the entries the
    // keychain did not answer for at load while they are empty.
    QList<Secret> changedSecrets() const;
    // Removes the clear secret keys that load reported, leaving every other key as it is.
    static void removeLegacySecrets(QSettings& settings, const LegacySecrets& found);
    // Applies `edit` to the keys of the ini file at `path` (none when it is absent) and puts the
    // result in place whole, or leaves the file as it was and says why. The edit works on a copy,
    // and the copy is read back before it replaces the file: in Qt 6.4 QSettings reports success
    // for a file that a full disk left empty or cut. A file that exists but cannot be read is not
    // rewritten.
    // `afresh`: the edit starts from an empty file, and the file at `path` is replaced unread (one
    // that QSettings cannot parse would refuse every edit).
    static Framework::FileWriteResult
    rewriteFile(const QString& path, const std::function<void(QSettings&)>& edit, bool afresh = false);
    // The bytes that the edit makes of the ini file `earlier`, read back whole; writes no file.
    static Framework::FileWriteResult
    iniBytes(const QByteArray& earlier, const std::function<void(QSettings&)>& edit, QByteArray& bytes);

    // Whether QSettings reads the bytes as an ini file whole (random or binary bytes, a file cut
    // inside a group name or key, are not; see readIniBytes).
    static bool parses(const QByteArray& bytes);

    // The keychain entry names of the editor-link token and of one registered plug-in's token.
    static QString vantorTokenSecretName();
    // The keychain entry of plugins[index]: named after its developer and name, with the count
    // of earlier entries of the same two appended from the second on, so that two plug-ins that
    // share them keep their own tokens (the first keeps the name earlier versions stored).
    static QString apiPluginSecretName(const QList<ApiPlugin>& plugins, qsizetype index);

    struct Key;
};

// Every key of settings.ini (175), named after their strings except where noted. The group names
// "Model_<n>", "Item_<n>" and "Drawable_<id>" are numbered or named, not keys.
struct Settings::Key
{
#define VEVO_INI_KEY(name) static constexpr const char* name = #name
    VEVO_INI_KEY(version);
    VEVO_INI_KEY(defaultUserName);
    VEVO_INI_KEY(port);
    VEVO_INI_KEY(trackingQuality);
    VEVO_INI_KEY(inputCorrectionLevel);
    VEVO_INI_KEY(language);
    VEVO_INI_KEY(autoCamera);
    VEVO_INI_KEY(virtualCameraOnStartUp);
    VEVO_INI_KEY(obsPluginEnabled);
    VEVO_INI_KEY(spout2Enabled);
    VEVO_INI_KEY(syphonEnabled);
    VEVO_INI_KEY(animationFps);
    VEVO_INI_KEY(physicsFps);
    VEVO_INI_KEY(favoriteModels);
    VEVO_INI_KEY(favoriteItems);
    VEVO_INI_KEY(matrix);
    VEVO_INI_KEY(backgroundHotkey);
    VEVO_INI_KEY(screenshotDir);
    VEVO_INI_KEY(screenshotTimer);
    VEVO_INI_KEY(recordDir);
    VEVO_INI_KEY(recordAudioInputDeviceId);
    VEVO_INI_KEY(wifiMobileEnabled);
    VEVO_INI_KEY(usbMobileEnabled);
    VEVO_INI_KEY(wifiMobileBeaconEnabled);
    VEVO_INI_KEY(staysOnTop);
    static constexpr const char* saveLoginData = "globalDeviceEnabled";
    VEVO_INI_KEY(email);
    VEVO_INI_KEY(password);
    static constexpr const char* loginData = "globalDeviceName";
    VEVO_INI_KEY(trackingPlugin);
    VEVO_INI_KEY(blinkSyncEnabled);
    VEVO_INI_KEY(blinkSyncRange);
    VEVO_INI_KEY(autoBlinkEnabled);
    VEVO_INI_KEY(autoBlinkFrequency);
    VEVO_INI_KEY(autoBlinkIfNoTracking);
    VEVO_INI_KEY(lipSyncEnabled);
    VEVO_INI_KEY(lipSyncDeviceId);
    VEVO_INI_KEY(lipSyncScale);
    VEVO_INI_KEY(lipSyncThreshold);
    VEVO_INI_KEY(lipSyncOffDelayMSecs);
    VEVO_INI_KEY(lipSyncBlendWithCamera);
    VEVO_INI_KEY(lipSyncAScale);
    VEVO_INI_KEY(lipSyncIScale);
    VEVO_INI_KEY(lipSyncUScale);
    VEVO_INI_KEY(lipSyncEScale);
    VEVO_INI_KEY(lipSyncOScale);
    VEVO_INI_KEY(physicsWind);
    VEVO_INI_KEY(physicsGravity);
    VEVO_INI_KEY(windEnabled);
    VEVO_INI_KEY(windDirection);
    VEVO_INI_KEY(windStrength);
    VEVO_INI_KEY(lastEffect);
    VEVO_INI_KEY(pluginApiEnabled);
    VEVO_INI_KEY(pluginApiPort);
    VEVO_INI_KEY(moveDelayMs);
    VEVO_INI_KEY(scriptEnabled);
    VEVO_INI_KEY(enabledScriptPaths);
    VEVO_INI_KEY(newModel);
    VEVO_INI_KEY(newTavrinItem);
    VEVO_INI_KEY(newAnimatedItem);
    VEVO_INI_KEY(newStillItem);
    VEVO_INI_KEY(newImageBackground);
    VEVO_INI_KEY(newVideoBackground);
    VEVO_INI_KEY(newEffect);
    VEVO_INI_KEY(vantorPort);
    VEVO_INI_KEY(vantorToken);
    VEVO_INI_KEY(vantorActive);
    VEVO_INI_KEY(vantorSendingParameters);
    VEVO_INI_KEY(vantorIncludesPhysics);
    VEVO_INI_KEY(vantorPhysicsWindowOnly);
    VEVO_INI_KEY(vantorInsertDelay);
    VEVO_INI_KEY(vantorDelayMs);
    VEVO_INI_KEY(vantorNotifyExported);
    VEVO_INI_KEY(vantorForceOverwriting);
    VEVO_INI_KEY(mocopiEnabled);
    VEVO_INI_KEY(mocopiPort);
    VEVO_INI_KEY(mocopiWeight);
    VEVO_INI_KEY(sceneActionOrder);
    VEVO_INI_KEY(maskTextureSize);
    // Legacy keys, read but never written.
    VEVO_INI_KEY(lastPath);
    VEVO_INI_KEY(savePasswordEnabled);

    struct Model
    {
        VEVO_INI_KEY(path);
        VEVO_INI_KEY(matrix);
        VEVO_INI_KEY(order);
        VEVO_INI_KEY(actExpIndices);
        VEVO_INI_KEY(expIndex);
        VEVO_INI_KEY(usingMobile);
        VEVO_INI_KEY(cameraId);
        VEVO_INI_KEY(handCameraId);
        VEVO_INI_KEY(usingMocopi);
        VEVO_INI_KEY(actMtnIndices);
        VEVO_INI_KEY(mtnIndex);
        VEVO_INI_KEY(lipSyncEnabled);
        VEVO_INI_KEY(invisibleDrawableIds);

        struct Drawable
        {
            VEVO_INI_KEY(visible);
            VEVO_INI_KEY(itemAttachEnabled);
            VEVO_INI_KEY(multiplyColor);
            VEVO_INI_KEY(screenColor);
        };
    };

    struct Item
    {
        VEVO_INI_KEY(path);
        VEVO_INI_KEY(matrix);
        VEVO_INI_KEY(order);
        VEVO_INI_KEY(modelIndex);
        VEVO_INI_KEY(drawableId);
        VEVO_INI_KEY(index0);
        VEVO_INI_KEY(index1);
        VEVO_INI_KEY(index2);
        VEVO_INI_KEY(weight);
        VEVO_INI_KEY(controlWeight);
        VEVO_INI_KEY(attachPosition);
        VEVO_INI_KEY(physicsWeight);
        VEVO_INI_KEY(breathCycle);
        VEVO_INI_KEY(animationFps);
        VEVO_INI_KEY(rotationCenter);
        VEVO_INI_KEY(visible);
        VEVO_INI_KEY(locked);
        VEVO_INI_KEY(effectorWeight);
        VEVO_INI_KEY(reverseVertical);
        VEVO_INI_KEY(reverseHorizontal);
        VEVO_INI_KEY(actExpIndices);
        VEVO_INI_KEY(expIndex);
        VEVO_INI_KEY(attachable);
        VEVO_INI_KEY(interlayerTargetModelIndex);
        VEVO_INI_KEY(interlayerOrder);
        VEVO_INI_KEY(actMtnIndices);
        VEVO_INI_KEY(mtnIndex);
        VEVO_INI_KEY(wrapTargetModelIndex);
        VEVO_INI_KEY(wrapOrder);
    };

    struct Adjuster
    {
        static constexpr const char* group = "Camera";
        static constexpr const char* prefix = "adjusters";
        VEVO_INI_KEY(pluginName);
        VEVO_INI_KEY(cameraId);
        VEVO_INI_KEY(pluginJson);

        struct Parameter
        {
            static constexpr const char* prefix = "parameters";
            VEVO_INI_KEY(id);
            VEVO_INI_KEY(defaultValue);
            VEVO_INI_KEY(lowerScale);
            VEVO_INI_KEY(upperScale);
        };
    };

    struct ApiPlugin
    {
        static constexpr const char* prefix = "ApiPlugin";
        VEVO_INI_KEY(token);
        VEVO_INI_KEY(name);
        VEVO_INI_KEY(developer);
        VEVO_INI_KEY(version);
        VEVO_INI_KEY(icon);
        VEVO_INI_KEY(approved);
        VEVO_INI_KEY(enabled);
        VEVO_INI_KEY(autoStart);
        VEVO_INI_KEY(programPath);
        VEVO_INI_KEY(programHash);
    };

    struct Shortcut
    {
        static constexpr const char* group = "Shortcut";
        VEVO_INI_KEY(screenshotKey);
        VEVO_INI_KEY(recordKey);
        VEVO_INI_KEY(resetModelKey);
        VEVO_INI_KEY(resetSceneKey);
        VEVO_INI_KEY(selectNextModelKey);
        VEVO_INI_KEY(selectNextSceneObjectKey);
        VEVO_INI_KEY(maximizeWindowKey);
        VEVO_INI_KEY(resetFaceKey);
        VEVO_INI_KEY(resetLeftHandKey);
        VEVO_INI_KEY(resetRightHandKey);
        VEVO_INI_KEY(resetBothHandKey);
        VEVO_INI_KEY(openModelWindowKey);
        VEVO_INI_KEY(openCameraWindowKey);
        VEVO_INI_KEY(openBackgroundWindowKey);
        VEVO_INI_KEY(openEffectWindowKey);
        VEVO_INI_KEY(openCollabWindowKey);
        VEVO_INI_KEY(openItemWindowKey);
        VEVO_INI_KEY(openSceneObjWindowKey);
        VEVO_INI_KEY(openMotionExpWindowKey);
        VEVO_INI_KEY(openParameterWindowKey);
        VEVO_INI_KEY(openAccountWindowKey);
        VEVO_INI_KEY(openOptionWindowKey);
        VEVO_INI_KEY(openPluginWindowKey);
        VEVO_INI_KEY(openScriptWindowKey);
        VEVO_INI_KEY(openVantorWindowKey);
        VEVO_INI_KEY(openSceneWindowKey);
    };
#undef VEVO_INI_KEY
};

// What settings.ini and the windows' own settings file share. QSettings parses the ini format only
// in files of its own: the bytes are read from a copy in a private folder of their own, so that no
// copy QSettings keeps of an earlier read (by name, for the process) is taken for them.
struct IniContent
{
    QMap<QString, QVariant> values; // what could be read
    bool whole = false;             // read without a format error
};

// The keys and values of `bytes` read as an ini file; nothing when no private copy could be made.
// A leading UTF-8 byte-order mark is no fault: Qt 6.4 reads such a file whole but reports a format
// error for it, so the bytes are judged without it.
std::optional<IniContent> readIniBytes(const QByteArray& bytes);

// `bytes` without a leading UTF-8 byte-order mark.
QByteArray withoutByteOrderMark(const QByteArray& bytes);

// Whether `bytes`, which QSettings wrote for the keys `expected`, are whole: read back, they hold
// every one of those keys and no other, and they end with a line end. QSettings ends every line it
// writes, so bytes cut inside their last line lack it; bytes cut between lines lack keys.
bool readsBackWhole(const QByteArray& bytes, QStringList expected);

} // namespace Tavrin::Selvo::Ini
