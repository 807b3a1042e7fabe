/*
 * Puts the application settings behind properties that a QML window can bind to. Getters read the
 * settings and setters write to them; the change signals come back through the connections made in
 * the constructor, so those setters emit nothing themselves. Frame rates, mask sizes and recording
 * devices are translated between stored values and list indices on the way. The wind weight and
 * decay are the exception: this object holds them and announces their changes itself. Without
 * settings, getters give neutral values and setters do nothing.
 */
#include "qml/option_context.hpp"

#include "core/vevo_core.hpp"
#include "qml/general_shortcut.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"

#include <QAudioDevice>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMediaDevices>
#include <QUrl>

#include <array>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// The choices of the frame-rate lists; any other stored rate reads as the index after them.
constexpr std::array<int, 2> frameRates{30, 60};

// Gives 0 for 30, 1 for 60 and 2 for anything else, such as 45 or the 0 used when there are no
// settings. The last result means "not in the list", and the setters refuse it.
int frameRateIndex(int rate)
{
    for (int i = 0; i < int(frameRates.size()); ++i)
    {
        if (frameRates[i] == rate)
            return i;
    }
    return int(frameRates.size());
}

// Index 0 fits the mask to the window; the others are square sizes from 512 up.
QSize maskSizeOf(int index)
{
    // Each step doubles the side: index 1 gives 256 << 1 = 512, index 3 gives 2048 and index 6
    // gives 16384. The default QSize stands for the window's own size. The callers keep the index
    // at 6 or below.
    return index <= 0 ? QSize() : QSize(256 << index, 256 << index);
}

// fromLocalFile turns the path into a file URL, so characters such as '#' or '%' in a folder name
// are not read as URL syntax. The result of the opening is not checked.
void openFolder(const QString& path)
{
    qDebug() << "open" << path;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

// The shortcut object is created even when there are no settings, as a child of this object, which
// therefore deletes it. The settings are held by a guarded pointer that becomes null if they are
// destroyed first, which is why the accessors test it on every call.
OptionContext::OptionContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core), m_settings(core ? core->settings() : nullptr),
      m_generalShortcut(new GeneralShortcut(core, this))
{
    if (!m_settings)
        return;
    Settings* s = m_settings;
    // Here a signal is connected straight to a signal, so the value sent by the settings reaches
    // the window unchanged.
    connect(s, &Settings::currentPluginIndexChanged, this, &OptionContext::currentPluginIndexChanged);
    connect(s, &Settings::screenshotTimerChanged, this, &OptionContext::screenshotTimerChanged);
    connect(s, &Settings::defaultUserNameChanged, this, &OptionContext::defaultUserNameChanged);
    connect(s, &Settings::languageIndexChanged, this, &OptionContext::languageIndexChanged);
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
    // From here on lambdas stand between the signals, because the argument has to be dropped or
    // translated. Passing `this` as the context ends each connection when this object is
    // destroyed.
    connect(s, &Settings::screenshotDirChanged, this, [this] { Q_EMIT screenshotDirChanged(); });
    connect(s, &Settings::recordDirChanged, this, [this] { Q_EMIT recordDirChanged(); });
    // The settings store a device id while the window shows a position, so the index is looked up
    // again among the devices present now.
    connect(s, &Settings::recordAudioInputDeviceIdChanged, this,
            [this] { Q_EMIT recordInputIndexChanged(recordInputIndex()); });
    // The settings announce a rate and the window expects an index: a change to 60 is passed on as
    // 1.
    connect(s, &Settings::animationFpsChanged, this,
            [this](int rate) { Q_EMIT animationFpsIndexChanged(frameRateIndex(rate)); });
    connect(s, &Settings::physicsFpsChanged, this,
            [this](int rate) { Q_EMIT physicsFpsIndexChanged(frameRateIndex(rate)); });
    connect(s, &Settings::maskTextureSizeChanged, this, [this] { Q_EMIT maskTextureSizeIndexChanged(); });
}

int OptionContext::currentPluginIndex() const
{
    return m_settings ? m_settings->currentPluginIndex() : 0;
}

// Emits nothing here. The window hears of the change when the settings emit theirs, which also
// covers changes made elsewhere in the program.
void OptionContext::setCurrentPluginIndex(int value)
{
    if (m_settings)
        m_settings->setCurrentPluginIndex(value);
}

int OptionContext::screenshotTimer() const
{
    return m_settings ? m_settings->screenshotTimer() : 0;
}

void OptionContext::setScreenshotTimer(int value)
{
    if (m_settings)
        m_settings->setScreenshotTimer(value);
}

QString OptionContext::defaultUserName() const
{
    return m_settings ? m_settings->defaultUserName() : QString();
}

// Passes the text on as it is; the limit given by maxUserName is not applied here.
void OptionContext::setDefaultUserName(const QString& value)
{
    if (m_settings)
        m_settings->setDefaultUserName(value);
}

int OptionContext::languageIndex() const
{
    return m_settings ? m_settings->languageIndex() : 0;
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
    return m_settings ? m_settings->spout2Enabled() : false;
}

void OptionContext::setSpout2Enabled(bool value)
{
    if (m_settings)
        m_settings->setSpout2Enabled(value);
}

bool OptionContext::isSyphonEnabled() const
{
    return m_settings ? m_settings->syphonEnabled() : false;
}

void OptionContext::setSyphonEnabled(bool value)
{
    if (m_settings)
        m_settings->setSyphonEnabled(value);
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

// This path and the three after it come from the folder functions rather than the settings, so
// they are available without settings too.
QString OptionContext::modelListPath() const
{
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

// A constant property, which QML does not expect to change during the object's life. The recording
// folder and input can still be read and stored while this is false.
bool OptionContext::recordEnabled() const
{
    return false;
}

QString OptionContext::recordDir() const
{
    return m_settings ? m_settings->recordDir() : QString();
}

// The entry for "no selection" comes first, so the device at position i of the system's list is
// entry i + 1 here. recordInputIndex and setRecordInputIndex rely on this shift and on the same
// device order.
QStringList OptionContext::recordInputList() const
{
    QStringList names{tr("選択なし")};
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        names.append(device.description());
    return names;
}

// Returns 0 both when no device is stored and when the stored one is not connected. The stored id
// is left alone in the second case, so the device is found again once it is back.
int OptionContext::recordInputIndex() const
{
    const QByteArray id = m_settings ? m_settings->recordAudioInputDeviceId() : QByteArray();
    if (id.isEmpty())
        return 0;
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    for (int i = 0; i < inputs.size(); ++i)
    {
        if (inputs[i].id() == id)
            return i + 1;
    }
    return 0;
}

// The index counts in the device list as it is at this call: 2 stores the id of inputs[1]. Zero, a
// negative value or one past the end stores an empty id, which reads back as "no selection".
void OptionContext::setRecordInputIndex(int value)
{
    if (!m_settings)
        return;
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    m_settings->setRecordAudioInputDeviceId(value >= 1 && value <= inputs.size() ? inputs[value - 1].id()
                                                                                 : QByteArray());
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
    // The index after the list, which the getter gives for a rate outside it, is refused here too.
    // Writing that index back therefore leaves an unusual stored rate untouched.
    if (value < 0 || value >= int(frameRates.size()))
    {
        qWarning() << "Unknown FPS" << value;
        return;
    }
    if (m_settings)
        m_settings->setAnimationFps(frameRates[value]);
}

int OptionContext::physicsFpsIndex() const
{
    // Without settings the rate is taken as 0, which is not in the list, so the index is 2 rather
    // than a choice the user never made.
    return frameRateIndex(m_settings ? m_settings->physicsFps() : 0);
}

void OptionContext::setPhysicsFpsIndex(int value)
{
    // The same bounds as for the animation rate, since both lists share frameRates; a rate added
    // to that array becomes valid in both setters at once.
    if (value < 0 || value >= int(frameRates.size()))
    {
        qWarning() << "Unknown Physics FPS" << value;
        return;
    }
    if (m_settings)
        m_settings->setPhysicsFps(frameRates[value]);
}

bool OptionContext::isObsPluginAvailable() const
{
    return false;
}

// Tells whether the output can be offered, separately from whether it is switched on:
// setSpout2Enabled still stores its value while this is false.
bool OptionContext::isSpout2Available() const
{
    return false;
}

bool OptionContext::isSyphonAvailable() const
{
    return false;
}

bool OptionContext::isBackgroundHotkeyPermission() const
{
    // This platform asks no permission for keys taken in the background.
    return true;
}

float OptionContext::physicsWindWeight() const
{
    return m_physicsWindWeight;
}

void OptionContext::setPhysicsWindWeight(float value)
{
    // Unchanged values end here, so a QML binding that writes back what it has just read does not
    // set off another signal. The comparison is exact; a value that differs only slightly is
    // stored and announced.
    if (value == m_physicsWindWeight)
        return;
    m_physicsWindWeight = value;
    Q_EMIT physicsWindWeightChanged();
}

float OptionContext::physicsWindDecay() const
{
    return m_physicsWindDecay;
}

void OptionContext::setPhysicsWindDecay(float value)
{
    if (value == m_physicsWindDecay)
        return;
    // Stored before the signal, because the signal carries no value and its receivers read the new
    // one through the getter.
    m_physicsWindDecay = value;
    Q_EMIT physicsWindDecayChanged();
}

// Inverts maskSizeOf by trying each index: a stored 2048 x 2048 matches at 3. A size that matches
// none, such as 1000 x 1000 or one that is not square, reads as 0, the same as fitting to the
// window.
int OptionContext::maskTextureSizeIndex() const
{
    const QSize size = m_settings ? m_settings->maskTextureSize() : QSize();
    for (int i = 1; i <= 6; ++i)
    {
        if (maskSizeOf(i) == size)
            return i;
    }
    return 0;
}

void OptionContext::setMaskTextureSizeIndex(int value)
{
    // The upper bound must agree with the loop in maskTextureSizeIndex; a larger size stored here
    // would read back as index 0. Values outside 0 to 6 are ignored without a message.
    if (m_settings && value >= 0 && value <= 6)
        m_settings->setMaskTextureSize(maskSizeOf(value));
}

QObject* OptionContext::generalShortcut() const
{
    return m_generalShortcut;
}

void OptionContext::openModelList()
{
    openFolder(modelListPath());
}

void OptionContext::openBackgroundList()
{
    openFolder(backgroundListPath());
}

void OptionContext::openItemList()
{
    openFolder(itemListPath());
}

void OptionContext::openEffectList()
{
    openFolder(effectListPath());
}

void OptionContext::createLogZip()
{
    // Packing the logs comes with the developer tools.
    qDebug() << "createLogZip";
}

void OptionContext::uploadCrashLog()
{
    // Sending a crash report needs the online services' upload.
    qDebug() << "uploadCrashLog";
}

QString OptionContext::checkError()
{
    return {};
}

// Blocks until the dialog closes, while events go on being handled. The settings are tested after
// it, not before, since they could be gone by then. An empty result means the user cancelled, and
// the stored folder stays.
void OptionContext::setScreenshotDir()
{
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, QString(), screenshotDir());
    if (!chosen.isEmpty() && m_settings)
        m_settings->setScreenshotDir(chosen);
}

// Opens the folder stored in the settings as it is; nothing here creates it first.
void OptionContext::openScreenshotDir()
{
    openFolder(screenshotDir());
}

void OptionContext::setRecordDir()
{
    // The dialog starts in the current recording folder. The choice goes to the settings, whose
    // recordDirChanged signal then makes the window read the path again.
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, QString(), recordDir());
    if (!chosen.isEmpty() && m_settings)
        m_settings->setRecordDir(chosen);
}

void OptionContext::openRecordDir()
{
    openFolder(recordDir());
}

void OptionContext::prioritizeThisApp(bool) {}

} // namespace Tavrin::Selvo::Vevo::Qml
