// The program's own properties: version, user, plug-ins, rates, account, addresses, the
// new-content flags and the scripts.
#include "settings.hpp"
#include "settings_impl.hpp"
#include "settings_private.hpp"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QtDebug>

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{

using namespace detail;

namespace
{

// Qt 6.4 has no QHostAddress::isPrivateUse: the three private IPv4 ranges.
bool isPrivateUse(const QHostAddress& address)
{
    static const QPair<QHostAddress, int> ranges[] = {
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [&](const QPair<QHostAddress, int>& range) { return address.isInSubnet(range); });
}

} // namespace

QString Settings::version() const
{
    return d->ini.version;
}

void Settings::setVersion(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::version, value, &Settings::versionChanged);
}

QString Settings::defaultUserName() const
{
    return d->ini.defaultUserName;
}

void Settings::setDefaultUserName(const QString& value)
{
    // The limit counts UTF-16 units, not visible characters: eight emoji of two units each make 16
    // and pass, a ninth makes 18 and is refused. A refused name leaves the old one in place and
    // sends no signal.
    if (value.size() > 16)
    {
        qWarning().noquote() << "Too long " << value.size();
        return;
    }
    if (d->ini.defaultUserName == value)
    {
        return;
    }
    d->edit().defaultUserName = value;
    emit defaultUserNameChanged(value);
}

QStringList Settings::pluginNames() const
{
    return d->pluginNames;
}

void Settings::setPluginNames(const QStringList& value)
{
    if (d->pluginNames == value)
    {
        return;
    }
    d->pluginNames = value;
    emit pluginNamesChanged(value);
    // The index is worked out from the list, so a new list can move it although the chosen plug-in
    // stays the same. With "b" chosen, going from {"a", "b"} to {"b"} turns index 1 into 0.
    emit currentPluginIndexChanged(currentPluginIndex());
}

// What is saved is the plug-in's name; the index is looked up on each call. It is -1 while the
// list is empty or does not hold the saved name.
int Settings::currentPluginIndex() const
{
    return int(d->pluginNames.indexOf(d->ini.trackingPlugin));
}

void Settings::setCurrentPluginIndex(int index)
{
    // The bounds test must come before the list is indexed below. It also refuses the -1 that the
    // getter gives for an unknown name, so such a name stays saved until a listed plug-in is
    // picked.
    if (index < 0 || index >= d->pluginNames.size() || index == currentPluginIndex())
    {
        return;
    }
    d->edit().trackingPlugin = d->pluginNames[index];
    emit currentPluginIndexChanged(index);
}

int Settings::trackingQuality() const
{
    return d->ini.trackingQuality;
}

void Settings::setTrackingQuality(int value)
{
    changeSetting(this, *d, &Ini::Settings::trackingQuality, value, &Settings::trackingQualityChanged);
}

int Settings::animationFps() const
{
    return d->ini.animationFps;
}

void Settings::setAnimationFps(int value)
{
    // Values outside the range are refused, not clamped: 240 leaves the former rate in force. The
    // accepted rates 1 to 200 give frame times from 1000 ms down to 5 ms in animationFrameTime().
    if (value < 1 || value > 200)
    {
        qWarning() << "Invalid FPS!!" << value;
        return;
    }
    if (d->ini.animationFps == value)
    {
        return;
    }
    d->edit().animationFps = value;
    emit animationFpsChanged(value);
}

int Settings::physicsFps() const
{
    return d->ini.physicsFps;
}

void Settings::setPhysicsFps(int value)
{
    if (value < 1 || value > 200)
    {
        qWarning() << "Invalid Physics FPS!!" << value;
        return;
    }
    if (d->ini.physicsFps == value)
    {
        return;
    }
    d->edit().physicsFps = value;
    emit physicsFpsChanged(value);
}

// This rate and collaborationFps() live outside the ini record. Either may be 0, which the frame
// time methods below replace with a fixed interval.
int Settings::trackingFps() const
{
    return d->trackingFps;
}

int Settings::collaborationFps() const
{
    return d->collaborationFps;
}

bool Settings::obsPluginEnabled() const
{
    return d->ini.obsPluginEnabled;
}

void Settings::setObsPluginEnabled(bool)
{
    // The shared-memory output does not exist on this platform: the switch stays off.
}

// The getter hands out the stored number itself, while the setter writes only 1 or 0. A stored 2
// therefore differs from "on", and switching on rewrites it as 1 and signals.
int Settings::savePasswordEnabled() const
{
    return d->ini.saveLoginData;
}

void Settings::setSavePasswordEnabled(bool on)
{
    const int value = on ? 1 : 0;
    if (d->ini.saveLoginData == value)
    {
        return;
    }
    d->edit().saveLoginData = value;
    // Switching off also empties the stored account data. This happens before the signal, so a
    // directly connected slot that reads email() or loginData() already gets an empty string.
    if (!on)
    {
        d->edit().email.clear();
        d->edit().password.clear();
        d->edit().loginData.clear();
    }
    emit savePasswordEnabledChanged(on);
}

QString Settings::email() const
{
    return d->ini.email;
}

QString Settings::password() const
{
    return d->ini.password;
}

QString Settings::lastSelectedDir() const
{
    return d->lastSelectedDir;
}

void Settings::setLastSelectedDir(const QString& path)
{
    const QFileInfo info(path);
    // Anything that is not an existing folder is cut back to its parent: "/home/u/pics/a.png"
    // gives "/home/u/pics". The result is held outside the ini record, so no write of settings.ini
    // is asked for.
    d->lastSelectedDir = info.isDir() ? path : info.path();
}

int Settings::sendSourceIndex() const
{
    return d->sendSourceIndex;
}

void Settings::setSendSourceIndex(int value)
{
    if (d->sendSourceIndex == value)
    {
        return;
    }
    d->sendSourceIndex = value;
    emit sendSourceIndexChanged(value);
}

std::chrono::milliseconds Settings::animationFrameTime() const
{
    // Whole milliseconds, rounded down: 60 fps gives 16 ms. The max keeps a stored rate of 0 from
    // dividing by zero and makes it 1000 ms.
    return std::chrono::milliseconds(1000 / std::max(d->ini.animationFps, 1));
}

std::chrono::milliseconds Settings::physicsFrameTime() const
{
    return std::chrono::milliseconds(1000 / std::max(d->ini.physicsFps, 1));
}

std::chrono::milliseconds Settings::trackingFrameTime() const
{
    // A rate of 0 must not reach the division and yields 67 ms instead; 30 gives 33 ms.
    return std::chrono::milliseconds(d->trackingFps != 0 ? 1000 / d->trackingFps : 67);
}

std::chrono::milliseconds Settings::collaborationFrameTime() const
{
    return std::chrono::milliseconds(d->collaborationFps != 0 ? 1000 / d->collaborationFps : 33);
}

QStringList Settings::ipAddressList(bool includeLoopback) const
{
    QStringList result;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
    {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
        {
            continue;
        }
        if (address == QHostAddress(QHostAddress::LocalHost))
        {
            if (includeLoopback)
            {
                result.append(address.toString());
            }
        }
        else if (isPrivateUse(address))
        {
            result.append(address.toString());
        }
    }
    return result;
}

QString Settings::loginData() const
{
    return d->ini.loginData;
}

void Settings::setLoginData(const QString& value)
{
    if (d->ini.loginData == value)
    {
        return;
    }
    d->edit().loginData = value;
}

bool Settings::hasNewModel() const
{
    return d->ini.newModel;
}

// The setters of the new-content flags have no test for an equal value: each call asks for a write
// and signals. The signal carries no value, so a listener reads the getter, which is why the store
// comes first.
void Settings::setHasNewModel(bool value)
{
    d->edit().newModel = value;
    emit hasNewModelChanged();
}

bool Settings::hasNewTavrinItem() const
{
    return d->ini.newTavrinItem;
}

void Settings::setHasNewTavrinItem(bool value)
{
    d->edit().newTavrinItem = value;
    emit hasNewTavrinItemChanged();
}

bool Settings::hasNewAnimatedItem() const
{
    return d->ini.newAnimatedItem;
}

void Settings::setHasNewAnimatedItem(bool value)
{
    d->edit().newAnimatedItem = value;
    emit hasNewAnimatedItemChanged();
}

bool Settings::hasNewStillItem() const
{
    return d->ini.newStillItem;
}

void Settings::setHasNewStillItem(bool value)
{
    d->edit().newStillItem = value;
    emit hasNewStillItemChanged();
}

bool Settings::hasNewImageBackground() const
{
    return d->ini.newImageBackground;
}

void Settings::setHasNewImageBackground(bool value)
{
    d->edit().newImageBackground = value;
    emit hasNewImageBackgroundChanged();
}

bool Settings::hasNewVideoBackground() const
{
    return d->ini.newVideoBackground;
}

void Settings::setHasNewVideoBackground(bool value)
{
    d->edit().newVideoBackground = value;
    emit hasNewVideoBackgroundChanged();
}

bool Settings::hasNewEffect() const
{
    return d->ini.newEffect;
}

void Settings::setHasNewEffect(bool value)
{
    d->edit().newEffect = value;
    emit hasNewEffectChanged();
}

bool Settings::scriptEnabled() const
{
    return d->ini.scriptEnabled;
}

void Settings::setScriptEnabled(bool value)
{
    // There is no signal to send here; the test only spares a write when nothing changes.
    if (d->ini.scriptEnabled != value)
    {
        d->edit().scriptEnabled = value;
    }
}

QStringList Settings::enabledScriptPaths() const
{
    return d->ini.enabledScriptPaths;
}

void Settings::setEnabledScriptPaths(const QStringList& value)
{
    // List comparison goes by position, so the same paths in another order count as a change and
    // are stored.
    if (d->ini.enabledScriptPaths != value)
    {
        d->edit().enabledScriptPaths = value;
    }
}
} // namespace Tavrin::Selvo::Vevo
