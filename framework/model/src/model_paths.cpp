// The paths of the model's files: its home, moc, textures, motions, expressions and optional
// files, and its model json.
#include "model_private.hpp"

#include "framework/loading/url_paths.hpp"

#include <QFileInfo>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

using Detail::fromStd;

// ---- File paths ----------------------------------------------------------------------------

namespace
{

// The two parts are joined with no separator between them, so the home must end with its own:
// "/m/" and "a.json" give "/m/a.json".
QString optionalPath(const QString& home, const std::optional<std::string>& path)
{
    return path ? home + fromStd(*path) : QString();
}

// The check is needed because operator[] makes none on a vector. The result refers into the
// setting's own list, so it must be used before that list changes.
template <class Entries> const auto& entryAt(const Entries& entries, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        throw std::out_of_range("model setting index out of range");
    return entries[static_cast<std::size_t>(index)];
}

// Cuts at the first dot, not the last, to drop double endings: "hero.model3.json" gives "hero". A
// name such as "a.b.model3.json" is therefore cut to "a".
QString baseNameOf(const QString& fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

} // namespace

QString Model::homeDir() const
{
    return fromStd(d->userModel.homeDirectory);
}

QString Model::mocPath() const
{
    return homeDir() + fromStd(d->userModel.modelSetting.moc);
}

QStringList Model::texturePaths() const
{
    QStringList result;
    for (const std::string& texture : d->userModel.modelSetting.textures)
        result.append(homeDir() + fromStd(texture));
    return result;
}

// A bad index throws std::out_of_range here and in the motion and expression versions, where
// textureImage would return a null image.
QString Model::texturePath(int index) const
{
    return homeDir() + fromStd(entryAt(d->userModel.modelSetting.textures, index));
}

QString Model::motionPath(int index) const
{
    return homeDir() + fromStd(entryAt(d->userModel.modelSetting.motions, index).file);
}

QString Model::expressionPath(int index) const
{
    return homeDir() + fromStd(entryAt(d->userModel.modelSetting.expressions, index).file);
}

QString Model::physicsPath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.physics);
}

QString Model::posePath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.pose);
}

QString Model::displayInfoPath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.displayInfo);
}

QString Model::userDataPath() const
{
    return optionalPath(homeDir(), d->userModel.modelSetting.userData);
}

void Model::setModelJsonUrl(const QUrl& url)
{
    if (!url.isValid())
        throw std::runtime_error("Invalid URL!");
    // A URL without a scheme, such as "models/a.json", is valid to QUrl but relative, so it needs
    // its own test. Both tests come before the assignment: when one throws, the earlier URL stays.
    if (url.isRelative())
        throw std::runtime_error("Invalid URL!!");
    d->modelJsonUrl = url;
}

QString Model::modelJsonPath() const
{
    return toLocalFileOrQrc(d->modelJsonUrl);
}

QString Model::modelJsonFileName() const
{
    // Full decoding turns "my%20model.model3.json" into a name with a real space. Until a URL is
    // set the result is empty, which sends baseFileName to the moc.
    return d->modelJsonUrl.isValid() ? d->modelJsonUrl.fileName(QUrl::FullyDecoded) : QString();
}

QString Model::baseFileName() const
{
    const QString jsonName = modelJsonFileName();
    if (!jsonName.isEmpty())
        return baseNameOf(jsonName);
    const QString moc = mocPath();
    // The folders are dropped before the cut, or a dot in a folder name would end the base name
    // too early.
    if (!moc.isEmpty())
        return baseNameOf(QFileInfo(moc).fileName());
    return {};
}

} // namespace Tavrin::Selvo::Framework
