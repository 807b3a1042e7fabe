// The main window's place, size and background, its outputs and what it captures.
#include "folders.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"
#include "settings_private.hpp"

#include <QColor>
#include <QSettings>

namespace Tavrin::Selvo::Vevo
{

using namespace detail;

QPoint Settings::qmlWindowPosition() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return {store.value(QStringLiteral("x"), 0).toInt(), store.value(QStringLiteral("y"), 0).toInt()};
}

void Settings::setQmlWindowPosition(QPoint position)
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    store.setValue(QStringLiteral("x"), position.x());
    store.setValue(QStringLiteral("y"), position.y());
}

QSize Settings::qmlWindowSize() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return {store.value(QStringLiteral("width"), 0).toInt(),
            store.value(QStringLiteral("height"), 0).toInt()};
}

QColor Settings::qmlBackgroundColor() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return store.value(QStringLiteral("color"), QColor(0, 0, 0, 0)).value<QColor>();
}

QString Settings::qmlBackgroundImagePath() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return store.value(QStringLiteral("image"), QUrl::fromLocalFile(defaultBackgroundPath()).toString())
        .toString();
}

QString Settings::qmlBackgroundVideoPath() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return store.value(QStringLiteral("video"), QString()).toString();
}

QString Settings::qmlBackgroundState() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    if (store.value(QStringLiteral("imageVisible"), true).toBool())
    {
        return QStringLiteral("image");
    }
    if (store.value(QStringLiteral("colorVisible"), false).toBool())
    {
        return QStringLiteral("color");
    }
    return QStringLiteral("transparent");
}

Settings::SceneDisplayInfo Settings::sceneDisplayInfo() const
{
    return {d->ini.matrix, d->ini.models, d->ini.items, d->ini.lastEffect};
}

void Settings::setSceneDisplayInfo(const SceneDisplayInfo& info)
{
    qDebug() << "Save current display";
    d->ini.matrix = info.matrix;
    d->ini.models = info.models;
    d->ini.items = info.items;
    scheduleSave();
}

bool Settings::virtualCameraOnStartUp() const
{
    return d->ini.virtualCameraOnStartUp;
}

void Settings::setVirtualCameraOnStartUp(bool value)
{
    if (d->ini.virtualCameraOnStartUp == value)
    {
        return;
    }
    d->ini.virtualCameraOnStartUp = value;
    scheduleSave();
}

bool Settings::spout2Enabled() const
{
    return d->ini.spout2Enabled;
}

void Settings::setSpout2Enabled(bool value)
{
    changeSetting(this, d->ini.spout2Enabled, value, &Settings::spout2EnabledChanged);
}

bool Settings::syphonEnabled() const
{
    return d->ini.syphonEnabled;
}

void Settings::setSyphonEnabled(bool value)
{
    changeSetting(this, d->ini.syphonEnabled, value, &Settings::syphonEnabledChanged);
}

bool Settings::staysOnTop() const
{
    return d->ini.staysOnTop;
}

void Settings::setStaysOnTop(bool value)
{
    changeSetting(this, d->ini.staysOnTop, value, &Settings::staysOnTopChanged);
}

bool Settings::backgroundHotkey() const
{
    return d->ini.backgroundHotkey;
}

void Settings::setBackgroundHotkey(bool value)
{
    changeSetting(this, d->ini.backgroundHotkey, value, &Settings::backgroundHotkeyChanged);
}

QStringList Settings::sceneActionOrder() const
{
    return d->ini.sceneActionOrder;
}

void Settings::setSceneActionOrder(const QStringList& value)
{
    changeSetting(this, d->ini.sceneActionOrder, value, &Settings::sceneActionOrderChanged);
}

QString Settings::screenshotDir() const
{
    return d->ini.screenshotDir;
}

void Settings::setScreenshotDir(const QString& value)
{
    changeSetting(this, d->ini.screenshotDir, value, &Settings::screenshotDirChanged);
}

int Settings::screenshotTimer() const
{
    return d->ini.screenshotTimer;
}

void Settings::setScreenshotTimer(int value)
{
    changeSetting(this, d->ini.screenshotTimer, value, &Settings::screenshotTimerChanged);
}

QString Settings::recordDir() const
{
    return d->ini.recordDir;
}

void Settings::setRecordDir(const QString& value)
{
    changeSetting(this, d->ini.recordDir, value, &Settings::recordDirChanged);
}

QByteArray Settings::recordAudioInputDeviceId() const
{
    return d->ini.recordAudioInputDeviceId;
}

void Settings::setRecordAudioInputDeviceId(const QByteArray& value)
{
    changeSetting(this, d->ini.recordAudioInputDeviceId, value, &Settings::recordAudioInputDeviceIdChanged);
}

QJsonObject Settings::lastEffect() const
{
    return d->ini.lastEffect;
}

void Settings::setLastEffect(const QJsonObject& value)
{
    changeSetting(this, d->ini.lastEffect, value, &Settings::lastEffectChanged);
}
} // namespace Tavrin::Selvo::Vevo
