// The main window's place, size and background, its outputs and what it captures.
#include "folders.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"
#include "settings_private.hpp"

#include <QColor>
#include <QSettings>

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{

using namespace detail;

QPoint Settings::qmlWindowPosition() const
{
    // The window's place and look are kept in Qt's default QSettings store, not in the
    // settings.ini record behind d. A default-constructed QSettings finds its store by the
    // application's organisation and name, so these must be set first. The group needs no endGroup
    // because the object ends with the call.
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    return {store.value(QStringLiteral("x"), 0).toInt(), store.value(QStringLiteral("y"), 0).toInt()};
}

void Settings::setQmlWindowPosition(QPoint position)
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    // The keys must match those in qmlWindowPosition(). QSettings objects on the same store share
    // their values within the process, so the getter sees the new position at once.
    store.setValue(QStringLiteral("x"), position.x());
    store.setValue(QStringLiteral("y"), position.y());
}

QSize Settings::qmlWindowSize() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    // 0x0 means that no size has been saved yet; it is not a usable window size.
    return {store.value(QStringLiteral("width"), 0).toInt(),
            store.value(QStringLiteral("height"), 0).toInt()};
}

QColor Settings::qmlBackgroundColor() const
{
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    // The fallback is fully transparent. The conversion also takes a colour saved as text, such as
    // "#ff8000".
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
    // The order decides when both flags are set: the image wins over the colour. An empty store
    // yields "image", since imageVisible defaults to true; "color" needs imageVisible false and
    // colorVisible true.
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
    // A snapshot that holds what the record holds already changes nothing: the program hands the
    // current scene's snapshot in every second.
    const auto same = [](const auto& held, const auto& given)
    {
        // The form of std::equal with both ends also compares lengths, so two held models against
        // three given ones count as different and nothing is read past the shorter list.
        return std::equal(held.cbegin(), held.cend(), given.cbegin(), given.cend(),
                          [](const auto& x, const auto& y) { return x.sameInFile(y); });
    };
    if (d->ini.matrix == info.matrix && same(d->ini.models, info.models) && same(d->ini.items, info.items))
    {
        return;
    }
    qDebug() << "Save current display";
    // One edit() covers the three assignments below. The snapshot's effect is neither compared nor
    // copied; lastEffect changes through setLastEffect().
    Ini::Settings& record = d->edit();
    record.matrix = info.matrix;
    record.models = info.models;
    record.items = info.items;
}

bool Settings::virtualCameraOnStartUp() const
{
    return d->ini.virtualCameraOnStartUp;
}

void Settings::setVirtualCameraOnStartUp(bool value)
{
    // changeSetting requires a signal and this property sends none, so the same test and store are
    // written out here.
    if (d->ini.virtualCameraOnStartUp == value)
    {
        return;
    }
    d->edit().virtualCameraOnStartUp = value;
}

bool Settings::spout2Enabled() const
{
    return d->ini.spout2Enabled;
}

void Settings::setSpout2Enabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::spout2Enabled, value, &Settings::spout2EnabledChanged);
}

bool Settings::syphonEnabled() const
{
    return d->ini.syphonEnabled;
}

void Settings::setSyphonEnabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::syphonEnabled, value, &Settings::syphonEnabledChanged);
}

bool Settings::staysOnTop() const
{
    return d->ini.staysOnTop;
}

void Settings::setStaysOnTop(bool value)
{
    changeSetting(this, *d, &Ini::Settings::staysOnTop, value, &Settings::staysOnTopChanged);
}

bool Settings::backgroundHotkey() const
{
    return d->ini.backgroundHotkey;
}

void Settings::setBackgroundHotkey(bool value)
{
    changeSetting(this, *d, &Ini::Settings::backgroundHotkey, value, &Settings::backgroundHotkeyChanged);
}

QStringList Settings::sceneActionOrder() const
{
    return d->ini.sceneActionOrder;
}

void Settings::setSceneActionOrder(const QStringList& value)
{
    // Order is the whole content of this list: {"a", "b"} and {"b", "a"} differ and the swap is
    // saved.
    changeSetting(this, *d, &Ini::Settings::sceneActionOrder, value, &Settings::sceneActionOrderChanged);
}

QString Settings::screenshotDir() const
{
    return d->ini.screenshotDir;
}

void Settings::setScreenshotDir(const QString& value)
{
    // The folder is neither created nor checked, and the text is not normalised: "/shots" and
    // "/shots/" are different values.
    changeSetting(this, *d, &Ini::Settings::screenshotDir, value, &Settings::screenshotDirChanged);
}

int Settings::screenshotTimer() const
{
    return d->ini.screenshotTimer;
}

void Settings::setScreenshotTimer(int value)
{
    changeSetting(this, *d, &Ini::Settings::screenshotTimer, value, &Settings::screenshotTimerChanged);
}

QString Settings::recordDir() const
{
    return d->ini.recordDir;
}

void Settings::setRecordDir(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::recordDir, value, &Settings::recordDirChanged);
}

QByteArray Settings::recordAudioInputDeviceId() const
{
    return d->ini.recordAudioInputDeviceId;
}

void Settings::setRecordAudioInputDeviceId(const QByteArray& value)
{
    changeSetting(this, *d, &Ini::Settings::recordAudioInputDeviceId, value,
                  &Settings::recordAudioInputDeviceIdChanged);
}

QJsonObject Settings::lastEffect() const
{
    return d->ini.lastEffect;
}

void Settings::setLastEffect(const QJsonObject& value)
{
    // JSON objects compare by content, nested values included. The order in which keys were
    // inserted does not matter, so an effect rebuilt with equal values changes nothing.
    changeSetting(this, *d, &Ini::Settings::lastEffect, value, &Settings::lastEffectChanged);
}
} // namespace Tavrin::Selvo::Vevo
