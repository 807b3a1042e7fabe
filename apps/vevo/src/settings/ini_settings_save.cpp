// Writing settings.ini and its secrets.

#include "ini_settings.hpp"
#include "ini_settings_private.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>
#include <cerrno>

namespace Tavrin::Selvo::Ini
{

using namespace detail;

namespace
{

// Writes nothing for an empty list, not even a size, and QSettings reads an array without a size
// as having no entries. Otherwise the values {4, 7} become size=2, 1/entry=4 and 2/entry=7: the
// loop counts from 0, but QSettings numbers array entries from 1 in the file.
void writeIndexArray(QSettings& s, const char* array, const char* entry, const QList<int>& values)
{
    if (values.isEmpty())
    {
        return;
    }
    s.beginWriteArray(k(array), int(values.size()));
    for (int i = 0; i < values.size(); ++i)
    {
        s.setArrayIndex(i);
        s.setValue(k(entry), values[i]);
    }
    s.endArray();
}

} // namespace

// The new content is made and checked in memory first, and path is written as the last step, so a
// failure to read, edit or verify returns with the file as it was. With afresh set, the earlier
// content is ignored and edit starts from an empty file; a path that does not exist is treated the
// same way.
Framework::FileWriteResult Settings::rewriteFile(const QString& path,
                                                 const std::function<void(QSettings&)>& edit, bool afresh)
{
    QByteArray earlier;
    QFile current(path);
    // Through a link: one to a file not made yet (a link into a synced folder) is written through.
    if (!afresh && QFileInfo::exists(path))
    {
        if (!current.open(QIODevice::ReadOnly))
        {
            return {false, QStringLiteral("the file could not be read")};
        }
        // QSettings would refuse to edit a file that begins with a byte-order mark.
        earlier = withoutByteOrderMark(current.readAll());
        // readAll returns whatever it got before an error, so the error has to be asked for
        // separately. Without this check a half-read file would pass for the whole and be written
        // back without its other entries.
        if (current.error() != QFileDevice::NoError)
        {
            return {false, QStringLiteral("the file could not be read")};
        }
        current.close();
    }

    QByteArray bytes;
    if (const Framework::FileWriteResult made = iniBytes(earlier, edit, bytes); !made)
    {
        return made;
    }
    return Framework::writeFileWhole(path, bytes);
}

// Gets the new file's bytes by letting edit work on a draft that starts out as earlier, then
// reading the draft back from disk. Use bytes only when the result is a success: the last check
// runs after bytes has been filled, so a failure can leave partial content in it.
Framework::FileWriteResult Settings::iniBytes(const QByteArray& earlier,
                                              const std::function<void(QSettings&)>& edit, QByteArray& bytes)
{
    // QSettings writes only files of its own: it edits a copy in a private folder (a folder of
    // its own for each save, so that no cached copy of an earlier save is read back).
    QTemporaryDir work;
    if (!work.isValid())
    {
        return {false, Framework::describeWriteError(errno, work.errorString())};
    }
    const QString draft = work.filePath(QStringLiteral("draft.ini"));
    if (const Framework::FileWriteResult copied = Framework::writeFileWhole(draft, earlier); !copied)
    {
        return copied;
    }
    // Declared after work, so it is destroyed first: QSettings lets go of the draft before the
    // temporary folder is deleted.
    QSettings settings(draft, QSettings::IniFormat);
    edit(settings);
    // QSettings holds changes in memory until it syncs. The draft must be flushed before it is
    // opened below, and status() tells of a failed write only after that.
    settings.sync();
    if (settings.status() != QSettings::NoError)
    {
        return {false, QStringLiteral("the settings could not be written")};
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
    {
        return {false, QStringLiteral("the settings could not be written")};
    }
    bytes = written.readAll();
    // The keys QSettings holds in memory are the measure for what is on disk, so a draft that was
    // cut short is caught here and does not replace the real file.
    if (!readsBackWhole(bytes, settings.allKeys()))
    {
        return {false, QStringLiteral("only part of the settings reached the disk (it may be full)")};
    }
    return {true, {}};
}

// False only when QSettings did read the bytes and reported a format error.
bool Settings::parses(const QByteArray& bytes)
{
    const std::optional<IniContent> read = readIniBytes(bytes);
    return !read || read->whole; // nothing is known against bytes that could not be read
}

// Takes off one leading UTF-8 mark of three bytes, so EF BB BF followed by "[General]" becomes
// "[General]". Bytes that do not begin with the mark come back unchanged, which makes it harmless
// that rewriteFile and readIniBytes both apply it to the same content.
QByteArray withoutByteOrderMark(const QByteArray& bytes)
{
    static const QByteArray mark("\xef\xbb\xbf");
    return bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes;
}

// QSettings parses files, not memory, so the bytes go through a copy in a temporary folder. No
// value means that the copy could not be made and says nothing about the bytes; bytes with a
// format error still give a content, with whole set to false.
std::optional<IniContent> readIniBytes(const QByteArray& bytes)
{
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("read.ini"));
    // The folder's validity is tested first, so nothing is written to the path when there is no
    // folder behind it.
    if (!work.isValid() || !Framework::writeFileWhole(copy, withoutByteOrderMark(bytes)))
    {
        return std::nullopt;
    }
    QSettings read(copy, QSettings::IniFormat);
    IniContent content;
    // The file is read at the first look at its keys, and only then is its status known.
    for (const QString& key : read.allKeys())
    {
        content.values.insert(key, read.value(key));
    }
    content.whole = read.status() != QSettings::FormatError;
    return content;
}

// Compares key names, not values, and takes expected by value because it sorts it. Unlike parses,
// it counts bytes that could not be read as a failure, since here the content has to be proved
// complete.
bool readsBackWhole(const QByteArray& bytes, QStringList expected)
{
    const std::optional<IniContent> read = readIniBytes(bytes);
    if (!read)
    {
        return false;
    }
    QStringList found = read->values.keys();
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    // Matching keys alone would miss a cut inside the last line: "port=8080" cut to "port=80"
    // still has its key. The closing newline shows that the last line is complete. Empty bytes are
    // right only when no key was expected.
    return expected == found && (bytes.isEmpty() ? expected.isEmpty() : bytes.endsWith('\n'));
}

// save writes groups just for the models and items it holds, so three models saved over five would
// leave groups 3 and 4 behind if this had not run first. Groups with other prefixes are not
// touched.
void Settings::clearGroup(QSettings& s)
{
    for (const QString& group : s.childGroups())
    {
        if (group.startsWith(k(modelPrefix)) || group.startsWith(k(itemPrefix)))
        {
            s.beginGroup(group);
            // Inside a group, removing the empty key removes everything in that group, nested
            // groups included.
            s.remove(QString());
            s.endGroup();
        }
    }
}

// Takes out just the secrets that found names, each part on its own, and leaves all other keys
// alone, including the remaining fields of a plug-in's entry. Entries in pluginTokenEntries count
// from 0, so entry 0 removes the token under number 1.
void Settings::removeLegacySecrets(QSettings& s, const LegacySecrets& found)
{
    if (found.signIn)
    {
        s.remove(k(Key::email));
        s.remove(k(Key::password));
    }
    if (found.vantorToken)
    {
        s.remove(k(Key::vantorToken));
    }
    if (!found.pluginTokenEntries.isEmpty())
    {
        // Array entries are numbered from 1 in the file.
        for (int entry : found.pluginTokenEntries)
        {
            s.remove(QStringLiteral("%1/%2/%3")
                         .arg(k(Key::ApiPlugin::prefix))
                         .arg(entry + 1)
                         .arg(k(Key::ApiPlugin::token)));
        }
    }
}

// Sets values in s without flushing them; iniBytes does the sync when this runs as its edit. Keys
// not named here keep what they had. No plug-in token or vantorToken is written: changedSecrets
// reports those for storing elsewhere.
void Settings::save(QSettings& s) const
{
    // 1
    s.remove(k(Key::savePasswordEnabled));
    // Removed and not set again below, so a file that still holds these entries loses them with
    // this save.
    s.remove(k(Key::email));
    s.remove(k(Key::password));
    s.remove(k(Key::vantorToken));

    // 2
    s.setValue(k(Key::version), QCoreApplication::applicationVersion());
    s.setValue(k(Key::defaultUserName), defaultUserName);
    s.setValue(k(Key::port), port);
    s.setValue(k(Key::trackingQuality), trackingQuality);
    s.setValue(k(Key::language), language);
    s.setValue(k(Key::autoCamera), autoCamera);
    // A constant, not a member: the entry becomes false at each save, whatever the file held
    // before.
    s.setValue(k(Key::obsPluginEnabled), false);
    s.setValue(k(Key::animationFps), animationFps);
    s.setValue(k(Key::physicsFps), physicsFps);
    s.setValue(k(Key::virtualCameraOnStartUp), virtualCameraOnStartUp);
    s.setValue(k(Key::favoriteItems), favoriteItems);
    s.setValue(k(Key::matrix), matrix);
    s.setValue(k(Key::backgroundHotkey), backgroundHotkey);
    s.setValue(k(Key::screenshotDir), screenshotDir);
    s.setValue(k(Key::wifiMobileEnabled), wifiMobileEnabled);

    // 3
    using M = Key::Model;
    for (int n = 0; n < models.size(); ++n)
    {
        const Model& model = models[n];
        // The group's number is the model's place in the list, counted from 0, unlike the entries
        // of QSettings arrays. Removing a model therefore renumbers the ones after it.
        s.beginGroup(k(modelPrefix) + QString::number(n));
        s.setValue(k(M::path), model.path);
        s.setValue(k(M::matrix), model.matrix);
        s.setValue(k(M::order), model.order);
        writeIndexArray(s, M::actExpIndices, M::expIndex, model.actExpIndices);
        s.setValue(k(M::usingMobile), model.usingMobile);
        s.setValue(k(M::cameraId), model.cameraId);
        s.setValue(k(M::handCameraId), model.handCameraId);
        s.setValue(k(M::usingMocopi), model.usingMocopi);
        writeIndexArray(s, M::actMtnIndices, M::mtnIndex, model.actMtnIndices);
        s.setValue(k(M::lipSyncEnabled), model.lipSyncEnabled);
        using D = M::Drawable;
        for (const Model::Drawable& drawable : model.drawables)
        {
            // A drawable without any value of its own gets no group at all.
            if (!drawable.hasValue())
            {
                continue;
            }
            s.beginGroup(k(drawablePrefix) + drawable.id);
            // This asks whether a value is held, not what it is: a drawable whose visible holds
            // false is still written, as false. The same goes for the three fields below, and a
            // field that holds nothing leaves no key.
            if (drawable.visible)
            {
                s.setValue(k(D::visible), *drawable.visible);
            }
            if (drawable.itemAttachEnabled)
            {
                s.setValue(k(D::itemAttachEnabled), *drawable.itemAttachEnabled);
            }
            if (drawable.multiplyColor)
            {
                s.setValue(k(D::multiplyColor), *drawable.multiplyColor);
            }
            if (drawable.screenColor)
            {
                s.setValue(k(D::screenColor), *drawable.screenColor);
            }
            s.endGroup();
        }
        s.endGroup();
    }

    // 4
    using I = Key::Item;
    for (int n = 0; n < items.size(); ++n)
    {
        const Item& item = items[n];
        // Numbered like the models, by place in the list from 0, under a prefix of its own.
        s.beginGroup(k(itemPrefix) + QString::number(n));
        s.setValue(k(I::path), item.path);
        s.setValue(k(I::matrix), item.matrix);
        s.setValue(k(I::order), item.order);
        s.setValue(k(I::modelIndex), item.modelIndex);
        s.setValue(k(I::drawableId), item.drawableId);
        // The array is spread over three keys, so a change to its length needs a change here too.
        s.setValue(k(I::index0), item.index[0]);
        s.setValue(k(I::index1), item.index[1]);
        s.setValue(k(I::index2), item.index[2]);
        s.setValue(k(I::weight), item.weight);
        s.setValue(k(I::controlWeight), item.controlWeight);
        s.setValue(k(I::attachPosition), item.attachPosition);
        s.setValue(k(I::physicsWeight), item.physicsWeight);
        s.setValue(k(I::breathCycle), item.breathCycle);
        s.setValue(k(I::animationFps), item.animationFps);
        s.setValue(k(I::rotationCenter), item.rotationCenter);
        s.setValue(k(I::visible), item.visible);
        s.setValue(k(I::locked), item.locked);
        s.setValue(k(I::effectorWeight), item.effectorWeight);
        s.setValue(k(I::reverseVertical), item.reverseVertical);
        s.setValue(k(I::reverseHorizontal), item.reverseHorizontal);
        writeIndexArray(s, I::actExpIndices, I::expIndex, item.actExpIndices);
        s.setValue(k(I::attachable), item.attachable);
        s.setValue(k(I::interlayerTargetModelIndex), item.interlayerTargetModelIndex);
        s.setValue(k(I::interlayerOrder), item.interlayerOrder);
        writeIndexArray(s, I::actMtnIndices, I::mtnIndex, item.actMtnIndices);
        s.setValue(k(I::wrapTargetModelIndex), item.wrapTargetModelIndex);
        s.setValue(k(I::wrapOrder), item.wrapOrder);
        s.endGroup();
    }

    // 5
    s.setValue(k(Key::staysOnTop), staysOnTop);
    s.setValue(k(Key::saveLoginData), saveLoginData);
    // The saved credential lives in the keychain only; an older file's enciphered copy is read
    // once at start for the move there and leaves the file here.
    s.remove(k(Key::loginData));
    s.setValue(k(Key::trackingPlugin), trackingPlugin);
    s.setValue(k(Key::blinkSyncEnabled), blinkSyncEnabled);
    s.setValue(k(Key::blinkSyncRange), blinkSyncRange);
    s.setValue(k(Key::lipSyncEnabled), lipSyncEnabled);
    s.setValue(k(Key::lipSyncDeviceId), lipSyncDeviceId);
    s.setValue(k(Key::lipSyncScale), lipSyncScale);
    s.setValue(k(Key::lipSyncThreshold), lipSyncThreshold);
    s.setValue(k(Key::lipSyncOffDelayMSecs), lipSyncOffDelayMSecs);
    s.setValue(k(Key::lipSyncBlendWithCamera), lipSyncBlendWithCamera);
    s.setValue(k(Key::lipSyncAScale), lipSyncAScale);
    s.setValue(k(Key::lipSyncIScale), lipSyncIScale);
    s.setValue(k(Key::lipSyncUScale), lipSyncUScale);
    s.setValue(k(Key::lipSyncEScale), lipSyncEScale);
    s.setValue(k(Key::lipSyncOScale), lipSyncOScale);
    s.setValue(k(Key::physicsWind), physicsWind);

    // 6
    using A = Key::Adjuster;
    using P = Key::Adjuster::Parameter;
    s.beginGroup(k(A::group));
    // Clears the earlier array, parameters included. Otherwise, going from three adjusters to two
    // would leave the third one's entries in the file.
    s.remove(k(A::prefix));
    // No size is given, so QSettings works it out from the highest index set and writes it at
    // endArray: two adjusters give size=2, none gives size=0.
    s.beginWriteArray(k(A::prefix));
    int entry = 0;
    for (auto it = adjusters.cbegin(); it != adjusters.cend(); ++it, ++entry)
    {
        s.setArrayIndex(entry);
        s.setValue(k(A::pluginName), it.key().first);
        s.setValue(k(A::cameraId), it.key().second);
        // An array nested in the current adjuster's entry. It has to be ended before the outer
        // loop goes on, because setArrayIndex acts on the innermost open array.
        s.beginWriteArray(k(P::prefix));
        for (int j = 0; j < it->parameters.size(); ++j)
        {
            s.setArrayIndex(j);
            const Adjuster::Parameter& parameter = it->parameters[j];
            s.setValue(k(P::id), parameter.id);
            s.setValue(k(P::defaultValue), parameter.defaultValue);
            s.setValue(k(P::lowerScale), parameter.lowerScale);
            s.setValue(k(P::upperScale), parameter.upperScale);
        }
        s.endArray();
    }
    s.endArray();
    s.endGroup();

    // 7
    s.setValue(k(Key::screenshotTimer), screenshotTimer);
    s.setValue(k(Key::pluginApiEnabled), pluginApiEnabled);
    s.setValue(k(Key::pluginApiPort), pluginApiPort);
    using AP = Key::ApiPlugin;
    // Removing the whole array drops the entries of plug-ins no longer listed, and also any token
    // still in the file, since the loop below does not write tokens.
    s.remove(k(AP::prefix));
    s.beginWriteArray(k(AP::prefix));
    for (int i = 0; i < apiPlugins.size(); ++i)
    {
        const ApiPlugin& plugin = apiPlugins[i];
        s.setArrayIndex(i);
        s.setValue(k(AP::name), plugin.name);
        s.setValue(k(AP::developer), plugin.developer);
        s.setValue(k(AP::version), plugin.version);
        s.setValue(k(AP::icon), plugin.icon);
        s.setValue(k(AP::approved), plugin.approved);
        s.setValue(k(AP::enabled), plugin.enabled);
        s.setValue(k(AP::autoStart), plugin.autoStart);
        s.setValue(k(AP::programPath), plugin.programPath);
        s.setValue(k(AP::programHash), plugin.programHash);
    }
    s.endArray();

    // 8
    s.setValue(k(Key::moveDelayMs), moveDelayMs);
    s.setValue(k(Key::physicsGravity), physicsGravity);
    s.setValue(k(Key::scriptEnabled), scriptEnabled);
    s.setValue(k(Key::enabledScriptPaths), enabledScriptPaths);
    s.setValue(k(Key::newModel), newModel);
    s.setValue(k(Key::newTavrinItem), newTavrinItem);
    s.setValue(k(Key::newAnimatedItem), newAnimatedItem);
    s.setValue(k(Key::newStillItem), newStillItem);
    s.setValue(k(Key::favoriteModels), favoriteModels);
    s.setValue(k(Key::vantorPort), vantorPort);
    s.setValue(k(Key::vantorActive), vantorActive);
    s.setValue(k(Key::vantorSendingParameters), vantorSendingParameters);
    s.setValue(k(Key::vantorIncludesPhysics), vantorIncludesPhysics);
    s.setValue(k(Key::vantorPhysicsWindowOnly), vantorPhysicsWindowOnly);
    s.setValue(k(Key::vantorInsertDelay), vantorInsertDelay);
    s.setValue(k(Key::vantorDelayMs), vantorDelayMs);
    s.setValue(k(Key::vantorNotifyExported), vantorNotifyExported);
    s.setValue(k(Key::vantorForceOverwriting), vantorForceOverwriting);

    // 9: the same iteration order as the first pass, so each "pluginJson" lands beside its own
    // "pluginName"
    s.beginGroup(k(A::group));
    // Opened without a remove this time, which would erase the names and parameters written in
    // step 6. Setting an index again adds to the entry that is there, and endArray writes the same
    // size once more.
    s.beginWriteArray(k(A::prefix));
    entry = 0;
    for (auto it = adjusters.cbegin(); it != adjusters.cend(); ++it, ++entry)
    {
        s.setArrayIndex(entry);
        s.setValue(k(A::pluginJson), it->pluginJson);
    }
    s.endArray();
    s.endGroup();

    // 10
    s.setValue(k(Key::mocopiEnabled), mocopiEnabled);
    s.setValue(k(Key::mocopiPort), mocopiPort);
    s.setValue(k(Key::mocopiWeight), mocopiWeight);
    s.beginGroup(k(Key::Shortcut::group));
    for (const ShortcutField& shortcut : shortcutFields)
    {
        // Each row of shortcutFields pairs a key with a pointer to a member, so a shortcut added
        // to that table is saved without a change here.
        s.setValue(k(shortcut.key), this->*shortcut.field);
    }
    s.endGroup();

    // 11
    s.setValue(k(Key::inputCorrectionLevel), inputCorrectionLevel);
    s.setValue(k(Key::spout2Enabled), spout2Enabled);
    s.setValue(k(Key::syphonEnabled), syphonEnabled);
    s.setValue(k(Key::usbMobileEnabled), usbMobileEnabled);
    s.setValue(k(Key::wifiMobileBeaconEnabled), wifiMobileBeaconEnabled);
    s.setValue(k(Key::windEnabled), windEnabled);
    s.setValue(k(Key::windDirection), windDirection);
    s.setValue(k(Key::windStrength), windStrength);
    s.setValue(k(Key::lastEffect), lastEffect);
    // Opening the group a second time adds to it; the shortcuts written in step 10 stay.
    s.beginGroup(k(Key::Shortcut::group));
    s.setValue(k(Key::Shortcut::recordKey), recordKey);
    s.endGroup();

    // 12
    s.setValue(k(Key::newImageBackground), newImageBackground);
    s.setValue(k(Key::newVideoBackground), newVideoBackground);
    s.setValue(k(Key::newEffect), newEffect);
    s.setValue(k(Key::autoBlinkEnabled), autoBlinkEnabled);
    s.setValue(k(Key::autoBlinkFrequency), autoBlinkFrequency);
    s.setValue(k(Key::autoBlinkIfNoTracking), autoBlinkIfNoTracking);
    s.setValue(k(Key::sceneActionOrder), sceneActionOrder);
    s.setValue(k(Key::recordDir), recordDir);
    s.setValue(k(Key::recordAudioInputDeviceId), recordAudioInputDeviceId);
    s.setValue(k(Key::maskTextureSize), maskTextureSize);

    // 13
    qCDebug(CIniSettings) << "Save QSettings:" << s.fileName();
}

// Lists the secrets whose current value differs from the one in knownSecrets, or that have no
// value there. It does not update knownSecrets, so the same secrets are reported again until that
// changes.
QList<Settings::Secret> Settings::changedSecrets() const
{
    QList<Secret> all;
    for (qsizetype i = 0; i < apiPlugins.size(); ++i)
    {
        // The name is worked out from the whole list and a position in it, so the index must
        // belong to this same list.
        all.append({apiPluginSecretName(apiPlugins, i), apiPlugins.at(i).token});
    }
    all.append({vantorTokenSecretName(), vantorToken});
    QList<Secret> changed;
    for (const Secret& secret : std::as_const(all))
    {
        const auto known = knownSecrets.constFind(secret.name);
        const bool same = known != knownSecrets.cend() && *known == secret.value;
        // With "x" known, a current "x" is skipped, while "y" or an empty value is reported. An
        // empty value is held back if its name is in unansweredSecrets: the keychain store takes
        // an empty secret as a removal, so reporting it would delete the stored entry.
        if (!same && !(secret.value.isEmpty() && unansweredSecrets.contains(secret.name)))
        {
            changed.append(secret);
        }
    }
    return changed;
}

} // namespace Tavrin::Selvo::Ini
