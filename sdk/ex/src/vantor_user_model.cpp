/*
 * Builds a complete model from its settings file and gives typed access to its drawables, parts
 * and offscreens. The load function reads the settings and then the moc, either of which ends the
 * load when it fails, and after them the optional files, whose failures are collected as warnings.
 * Each install function can also be called directly with bytes in memory; physics and motion sync
 * need the moc installed first. The element classes at the end pair a core index with the user
 * model and reach the SDK model through it, so they must not outlive it.
 */
#include "vantor_user_model.hpp"

#include <limits>
#include <stdexcept>
#include <utility>

#include "Id/VantorIdManager.hpp"
#include "Utils/VantorJson.hpp"
#include "VantorFramework.hpp"
#include "vantor_assert.hpp"

namespace Vtr = ::Vantor::Framework;

namespace Vantor::Framework::Ex
{

namespace
{

// Passed to the assertions to name the place they come from.
constexpr const char* kHeader = "vantor_user_model";

// Only a view: the vector must outlive it and stay unchanged.
std::string_view asText(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

const vtrByte* asBytes(std::string_view text)
{
    return reinterpret_cast<const vtrByte*>(text.data());
}

// The SDK readers take 32-bit sizes; larger files are not model files.
bool fitsReader(std::size_t size)
{
    return size <= std::numeric_limits<vtrUint32>::max();
}

// Whether the bytes are one JSON document. Several SDK readers turn text that
// is not into an empty but "successful" object; asking first is what lets the
// caller tell a broken file from an empty list.
bool isJsonDocument(std::string_view json)
{
    if (json.empty() || !fitsReader(json.size()))
        return false;
    // The document exists only for this test; the installers parse the text again with their own
    // reader.
    Utils::VantorJson* document =
        Utils::VantorJson::Create(asBytes(json), static_cast<vtrUint32>(json.size()));
    // A document can exist and still carry a parse error, so both are checked, and before the
    // delete below, since the error belongs to the document.
    const bool parsed = document != nullptr && document->GetParseError() == nullptr;
    Utils::VantorJson::Delete(document);
    return parsed;
}

FileInfo warning(const std::string& path, FileError error, FileType type, const std::string& detail)
{
    return FileInfo{path, error, type, detail};
}

// The word in what completes the message: "pose" gives "Failed to load pose! Empty file."
FileInfo emptyFile(const std::string& path, FileType type, const char* what)
{
    return warning(path, FileError::Empty, type, std::string("Failed to load ") + what + "! Empty file.");
}

FileInfo brokenFile(const std::string& path, FileType type, const char* what)
{
    return warning(path, FileError::InvalidJson, type,
                   std::string("Failed to load ") + what + "! Invalid json.");
}

// The common checks of a JSON file that only adds to a model.
std::optional<FileInfo> checkOptionalJson(std::string_view json, const std::string& path, FileType type,
                                          const char* what)
{
    // Tested first because isJsonDocument also refuses empty text, which would then be reported as
    // invalid JSON.
    if (json.empty())
        return emptyFile(path, type, what);
    if (!isJsonDocument(json))
        return brokenFile(path, type, what);
    return std::nullopt;
}

// Wraps a single problem as the error that ends a load, where warning makes an entry that the load
// can carry on with.
ModelLoadError loadError(const std::string& path, FileError error, FileType type,
                         const std::string& detail = {})
{
    ModelLoadError result;
    result.add(path, error, type, detail);
    return result;
}

// Turns text into the id manager's handle for it. Equal text gives the same pointer, which is why
// handles can serve as map keys and be compared directly. The length is passed because a
// string_view need not end in a terminator.
const VantorId* intern(std::string_view text)
{
    return VantorFramework::GetIdManager()->GetId(vtrString(text.data(), static_cast<vtrInt32>(text.size())));
}

} // namespace

// Constructing this type is the whole check: the framework has to be running, as ids are interned
// through its manager.
VantorUserModelEx::Checker::Checker()
{
    VTR_EX_ASSERT(Vtr::VantorFramework::IsStarted(), kHeader);
}

VantorUserModelEx::VantorUserModelEx() : defaultExpression(createDefaultExpression()) {}

VantorUserModelEx::~VantorUserModelEx()
{
    // Everything that plays on the model goes before it: a queue that still
    // held a playback would otherwise outlive what it writes to.
    motionSync.reset();
    if (moc != nullptr)
    {
        // The moc created the model, so the model goes back to it while the moc still exists.
        if (model != nullptr)
            moc->DeleteModel(model);
        VantorMoc::Delete(moc);
    }
    model = nullptr;
    moc = nullptr;
}

// Interns the ids of the core's arrays and records them both ways: handle by index and index by
// handle. The vectors are appended to, so this runs once per object; a second run would break the
// match between position and core index.
void VantorUserModelEx::setupVantorIdMap()
{
    VTR_EX_ASSERT(core, kHeader);
    const VantorCoreEx& arrays = *core;

    for (std::uint64_t i = 0; i < arrays.parameters.count; ++i)
    {
        const VantorId* handle = intern(arrays.parameters.id(i));
        parameterIdHandles.push_back(handle);
        // If two entries shared an id, the map would keep the later index, while the vector keeps
        // both.
        parameterIndexByHandle[handle] = static_cast<std::int32_t>(i);
    }
    for (std::uint64_t i = 0; i < arrays.parts.count; ++i)
    {
        const VantorId* handle = intern(arrays.parts.id(i));
        partIdHandles.push_back(handle);
        partIndexByHandle[handle] = static_cast<std::int32_t>(i);
    }
    for (std::uint64_t i = 0; i < arrays.drawables.count; ++i)
    {
        const VantorId* handle = intern(arrays.drawables.id(i));
        drawableIdHandles.push_back(handle);
        drawableIndexByHandle[handle] = static_cast<std::int32_t>(i);
    }
    for (std::uint64_t i = 0; i < arrays.offscreen.count; ++i)
    {
        // An offscreen is filed under the id of the part that owns it. If offscreen 0 belongs to
        // part 3, the handle of part 3 maps to 0 here and to 3 in partIndexByHandle.
        const std::int32_t owner = arrays.offscreen.ownerIndex(i);
        const VantorId* handle = intern(arrays.parts.id(static_cast<std::uint64_t>(owner)));
        offscreenIdHandles.push_back(handle);
        offscreenIndexByHandle[handle] = static_cast<std::int32_t>(i);
    }
}

void VantorUserModelEx::analyzeDrawable()
{
    VTR_EX_ASSERT(model, kHeader);
    // The namespace is needed: the bare name would find this member function, which takes no
    // argument. The second table is derived from the first, so the order is fixed.
    drawableParameterInfos = Ex::analyzeDrawable(*model);
    parameterDrawableInfos = toParameterDrawableInfo(*model, drawableParameterInfos);
}

// Joins with exactly one slash: "models/a" and "models/a/" both turn "a.moc3" into
// "models/a/a.moc3". Without a home directory the reference is returned as it is.
std::string VantorUserModelEx::pathOf(const std::string& reference) const
{
    if (homeDirectory.empty())
        return reference;
    if (homeDirectory.back() == '/')
        return homeDirectory + reference;
    return homeDirectory + "/" + reference;
}

// Checks the bytes, creates the moc and its model, then fills the core wrapper and the id maps.
// File problems come back as errors; a second moc on the same object is a mistake of the caller
// and throws.
stdex::expected<MocVersion, ModelLoadError> VantorUserModelEx::installMoc(std::span<const std::uint8_t> moc3,
                                                                          const std::string& path)
{
    if (moc != nullptr)
        throw std::logic_error("The user model already holds a moc!");
    if (moc3.empty())
        return loadError(path, FileError::Empty, FileType::Moc, "Failed to load moc! Empty file.");
    if (!fitsReader(moc3.size()))
        return loadError(path, FileError::InvalidMoc, FileType::Moc);

    const vtrByte* bytes = moc3.data();
    const auto size = static_cast<vtrUint32>(moc3.size());
    const MocVersion latest = VantorMoc::GetLatestMocVersion();
    const std::string newerThanCore = std::string("current ") + mocVersionDescription(latest);

    // Comes before Create, so that bytes which fail the check are never turned into a moc.
    if (!VantorMoc::HasMocConsistencyFromUnrevivedMoc(bytes, size))
    {
        // Tells a file that is too new from a damaged one. The version is read from the raw buffer
        // because no moc exists yet.
        if (VantorMoc::GetMocVersionFromBuffer(bytes, size) > latest)
            return loadError(path, FileError::InvalidMocVersion, FileType::Moc, newerThanCore);
        return loadError(path, FileError::InvalidMoc, FileType::Moc, "inconsistent moc");
    }

    VantorMoc* newMoc = VantorMoc::Create(bytes, size, false);
    if (newMoc == nullptr)
        return loadError(path, FileError::InvalidMoc, FileType::Moc);
    if (newMoc->GetMocVersion() > latest)
    {
        // Nothing owns the new moc yet, so each failing path from here has to delete it by hand.
        VantorMoc::Delete(newMoc);
        return loadError(path, FileError::InvalidMocVersion, FileType::Moc, newerThanCore);
    }
    VantorModel* newModel = newMoc->CreateModel();
    if (newModel == nullptr)
    {
        VantorMoc::Delete(newMoc);
        return loadError(path, FileError::InvalidMoc, FileType::Moc, "Null model.");
    }
    // The core's own repeat flags decide which parameters wrap.
    newModel->SetOverrideFlagForModelParameterRepeat(false);

    // The members are set only once everything that can report an error has succeeded. A failed
    // call thus leaves moc null, and another attempt is possible.
    moc = newMoc;
    model = newModel;
    // The id maps are read from core, so it has to be in place before setupVantorIdMap.
    core = std::make_unique<VantorCoreEx>(model->GetModel());
    setupVantorIdMap();
    return moc->GetMocVersion();
}

// Replaces the physics. The old one is dropped before the new text is looked at, so after a
// warning the model has no physics rather than the previous one.
std::optional<FileInfo> VantorUserModelEx::installPhysics(std::string_view json, const std::string& path)
{
    if (model == nullptr)
        throw std::logic_error("The physics needs the model's moc first!");
    physics.reset();
    // PhysicsEx asserts that its text is not empty, so this case has to be answered here.
    if (json.empty())
        return emptyFile(path, FileType::Physics, "physics");
    PhysicsEx loaded(json);
    // PhysicsEx reports no error of its own: a null data pointer is the sign of a failed load,
    // including one refused for its size.
    if (loaded.data() == nullptr)
        return brokenFile(path, FileType::Physics, "physics");
    // Turns the output ids into parameter indices. PhysicsEx::update skips outputs whose index is
    // negative, so without this step the weights would have no effect.
    loaded.setupParameterIndex(model);
    physics.emplace(std::move(loaded));
    return std::nullopt;
}

std::optional<FileInfo> VantorUserModelEx::installPose(std::string_view json, const std::string& path)
{
    pose.reset();
    if (json.empty())
        return emptyFile(path, FileType::Pose, "pose");
    PoseEx loaded(json);
    // PoseEx ends up without a pose both for text the SDK refuses and for a size beyond 32 bits.
    if (loaded.data() == nullptr)
        return brokenFile(path, FileType::Pose, "pose");
    pose.emplace(std::move(loaded));
    return std::nullopt;
}

std::optional<FileInfo> VantorUserModelEx::installDisplayInfo(std::string_view json, const std::string& path)
{
    displayInfo.reset();
    if (json.empty())
        return emptyFile(path, FileType::DisplayInfo, "display info");
    try
    {
        // The constructor reports bad text by throwing. The optional is then left empty, and the
        // exception's own message becomes the warning's detail.
        displayInfo.emplace(json);
    }
    catch (const std::runtime_error& error)
    {
        return warning(path, FileError::InvalidJson, FileType::DisplayInfo, error.what());
    }
    return std::nullopt;
}

std::optional<FileInfo> VantorUserModelEx::installUserData(std::string_view json, const std::string& path)
{
    userData.reset();
    // The JSON check comes first, so a null from the SDK reader below means a failed load of
    // well-formed JSON and gets a different error.
    if (auto problem = checkOptionalJson(json, path, FileType::UserData, "user data"))
        return problem;
    VantorModelUserData* data =
        VantorModelUserData::Create(asBytes(json), static_cast<vtrUint32>(json.size()));
    if (data == nullptr)
        return warning(path, FileError::LoadFailed, FileType::UserData, "Failed to load user data!");
    userData.emplace(data);
    return std::nullopt;
}

std::optional<FileInfo> VantorUserModelEx::installMotionSync(std::string_view json, const std::string& path,
                                                             const std::string& engineBasePath)
{
    if (model == nullptr)
        throw std::logic_error("The motion sync needs the model's moc first!");
    motionSync.reset();
    // The motion sync must never see empty settings; the model framework
    // announces this one in its own words.
    if (json.empty())
        return warning(path, FileError::Empty, FileType::MotionSync, "Failed to load motionsync! No file.");
    if (!isJsonDocument(json))
        return brokenFile(path, FileType::MotionSync, "motionsync");
    // Built in place, not as a local that is moved in: MotionSyncEx gives the engine the address
    // of its own sound buffer, and a move would change that address.
    motionSync.emplace(model, json, engineBasePath);
    if (motionSync->motionSync() == nullptr)
    {
        // An object without an engine is removed again, so a filled motionSync means one that can
        // run.
        motionSync.reset();
        return warning(path, FileError::LoadFailed, FileType::MotionSync, "Failed to load motionsync!");
    }
    return std::nullopt;
}

// Stores one motion under key together with its own queue. An earlier motion with that key is
// removed first, even if the new one then fails.
std::optional<FileInfo> VantorUserModelEx::installMotion(const std::string& key, std::string_view json,
                                                         const std::string& path,
                                                         const ModelSetting::Motion* setting,
                                                         MotionManagerEx::Callback onEvent)
{
    motions.erase(key);
    if (json.empty())
        return emptyFile(path, FileType::Motion, "motion");
    if (!fitsReader(json.size()))
        return brokenFile(path, FileType::Motion, "motion");
    VantorMotion* motion =
        VantorMotion::Create(asBytes(json), static_cast<vtrUint32>(json.size()), nullptr, nullptr, false);
    if (motion == nullptr)
        return brokenFile(path, FileType::Motion, "motion");

    if (setting != nullptr)
    {
        // Only a time of 0 or more replaces what the motion file gave: 0.5 is applied, 0 is
        // applied too, while -1 or a missing value leaves the motion as it was loaded.
        if (setting->fadeInTime.has_value() && *setting->fadeInTime >= 0.0f)
            motion->SetFadeInTime(*setting->fadeInTime);
        if (setting->fadeOutTime.has_value() && *setting->fadeOutTime >= 0.0f)
            motion->SetFadeOutTime(*setting->fadeOutTime);
    }
    // Creates the worker inside the container. Its manager registers its own address when
    // constructed, so it is not built elsewhere and moved in.
    MotionWorker& worker = motions[key];
    worker.motion = VantorPointer<VantorMotion, AVantorMotion>(motion);
    worker.manager.setCallback(std::move(onEvent));
    return std::nullopt;
}

std::optional<FileInfo> VantorUserModelEx::installExpression(const std::string& key, std::string_view json,
                                                             const std::string& path)
{
    // Done before the check, so a broken replacement leaves no expression under this key.
    expressions.erase(key);
    if (auto problem = checkOptionalJson(json, path, FileType::Expression, "expression"))
        return problem;
    expressions.emplace(key, ExpressionPointer(VantorExpressionMotionEx::Create(
                                 asBytes(json), static_cast<vtrUint32>(json.size()))));
    return std::nullopt;
}

// The settings and the moc are required; every other file can fail and still leave a usable model,
// with the reason among the returned warnings. One object loads one model, since installMoc throws
// once a moc is held.
stdex::expected<ModelLoadWarnings, ModelLoadError> VantorUserModelEx::load(const std::string& home,
                                                                           const std::string& modelJson,
                                                                           const ModelFileReader& read,
                                                                           const std::string& engineBasePath)
{
    // Set first because pathOf reads it for all the paths below.
    homeDirectory = home;
    ModelLoadWarnings warnings;

    const std::string settingPath = pathOf(modelJson);
    // The reader gets the reference as written, without the home directory; the joined path serves
    // the reports.
    auto settingBytes = read(modelJson);
    if (!settingBytes.has_value())
        return loadError(settingPath, settingBytes.error(), FileType::ModelJson);
    auto setting = readModelSetting(asText(settingBytes.value()), settingPath);
    if (!setting.has_value())
        return std::move(setting).error();
    modelSetting = std::move(setting).value();

    const std::string mocPath = pathOf(modelSetting.moc);
    auto mocBytes = read(modelSetting.moc);
    if (!mocBytes.has_value())
        return loadError(mocPath, mocBytes.error(), FileType::Moc);
    // Comes before the optional files because installPhysics and installMotionSync throw without a
    // model.
    auto installed = installMoc(mocBytes.value(), mocPath);
    if (!installed.has_value())
        return std::move(installed).error();

    // Reads one optional file and hands its bytes to install; a file that
    // cannot be read is a warning like a broken one.
    const auto optionalFile = [&](const std::string& reference, FileType type, auto install)
    {
        const std::string path = pathOf(reference);
        auto bytes = read(reference);
        if (!bytes.has_value())
        {
            warnings.push_back(warning(path, bytes.error(), type, {}));
            return;
        }
        // The view points into bytes, which live only until this lambda returns. The installers
        // have to finish reading the text within the call.
        if (std::optional<FileInfo> problem = install(asText(bytes.value()), path))
            warnings.push_back(std::move(*problem));
    };

    if (modelSetting.physics)
    {
        optionalFile(*modelSetting.physics, FileType::Physics,
                     [this](std::string_view json, const std::string& path)
                     { return installPhysics(json, path); });
    }
    if (modelSetting.pose)
    {
        optionalFile(*modelSetting.pose, FileType::Pose,
                     [this](std::string_view json, const std::string& path)
                     { return installPose(json, path); });
    }
    if (modelSetting.displayInfo)
    {
        optionalFile(*modelSetting.displayInfo, FileType::DisplayInfo,
                     [this](std::string_view json, const std::string& path)
                     { return installDisplayInfo(json, path); });
    }
    if (modelSetting.userData)
    {
        optionalFile(*modelSetting.userData, FileType::UserData,
                     [this](std::string_view json, const std::string& path)
                     { return installUserData(json, path); });
    }

    std::map<std::string, int> motionsPerGroup;
    for (const ModelSetting::Motion& motion : modelSetting.motions)
    {
        const std::string group = motion.group.value_or(std::string());
        // Motions are numbered within their group: two in "Idle" and one in "Tap" become "Idle_0",
        // "Idle_1" and "Tap_0", and the first without a group is "_0". The count goes up before
        // the file is read, so a motion that fails keeps its number and the later ones don't
        // shift.
        const std::string key = group + "_" + std::to_string(motionsPerGroup[group]++);
        optionalFile(motion.file, FileType::Motion,
                     [&](std::string_view json, const std::string& path)
                     { return installMotion(key, json, path, &motion); });
    }

    for (const ModelSetting::Expression& expression : modelSetting.expressions)
    {
        std::string key = expression.name.value_or(std::string());
        // Falls back to the file reference when the name is missing or taken: of two expressions
        // named "smile", the second is stored under its file. A name whose file failed to load is
        // still free, as only stored expressions count.
        if (key.empty() || expressions.count(key) != 0)
            key = expression.file;
        optionalFile(expression.file, FileType::Expression,
                     [&](std::string_view json, const std::string& path)
                     { return installExpression(key, json, path); });
    }

    if (modelSetting.motionSync)
    {
        optionalFile(*modelSetting.motionSync, FileType::MotionSync,
                     [&](std::string_view json, const std::string& path)
                     { return installMotionSync(json, path, engineBasePath); });
    }
    return warnings;
}

// ---- Elements of a user model -------------------------------------------------------------

namespace
{

// Runs while the base class is being initialized, so it is the first to check userModel. The
// result is null as long as no moc is installed.
VantorCoreEx* coreOf(VantorUserModelEx* userModel)
{
    VTR_EX_ASSERT(userModel, kHeader);
    return userModel->core.get();
}

// The model wrapper indexes with 32-bit numbers.
void requireWrapperIndex(std::uint64_t index)
{
    VTR_EX_ASSERT(index <= std::numeric_limits<vtrInt32>::max(), kHeader);
}

VantorModel& wrapperOf(const VantorUserModelEx* userModel)
{
    VTR_EX_ASSERT(userModel->model, kHeader);
    return *userModel->model;
}

} // namespace

VantorDrawable::VantorDrawable(VantorUserModelEx* userModel, std::uint64_t index)
    : VantorCoreDrawable(coreOf(userModel), index), userModel(userModel)
{
    // Checked once here, so the casts of the index to 32 bits in the methods can't change its
    // value.
    requireWrapperIndex(index);
}

VantorUserColor VantorDrawable::userMultiplyColor() const
{
    return wrapperOf(userModel).GetMultiplyColor(static_cast<vtrInt32>(index));
}

VantorUserColor VantorDrawable::userScreenColor() const
{
    return wrapperOf(userModel).GetScreenColor(static_cast<vtrInt32>(index));
}

void VantorDrawable::setUserMultiplyColor(const VantorUserColor& color) const
{
    VantorModel& model = wrapperOf(userModel);
    // The flag marks the drawable's colour as overridden by the user, and the next call supplies
    // that colour. The reset function only clears the flag and doesn't touch the stored colour.
    model.SetOverrideFlagForDrawableMultiplyColors(static_cast<vtrUint32>(index), true);
    model.SetMultiplyColor(static_cast<vtrInt32>(index), color);
}

void VantorDrawable::setUserScreenColor(const VantorUserColor& color) const
{
    VantorModel& model = wrapperOf(userModel);
    model.SetOverrideFlagForDrawableScreenColors(static_cast<vtrUint32>(index), true);
    model.SetScreenColor(static_cast<vtrInt32>(index), color);
}

void VantorDrawable::resetUserMultiplyColor() const
{
    wrapperOf(userModel).SetOverrideFlagForDrawableMultiplyColors(static_cast<vtrUint32>(index), false);
}

void VantorDrawable::resetUserScreenColor() const
{
    wrapperOf(userModel).SetOverrideFlagForDrawableScreenColors(static_cast<vtrUint32>(index), false);
}

const VantorId* VantorDrawable::vantorIdHandle() const
{
    // Empty until setupVantorIdMap has run.
    VTR_EX_ASSERT(index < userModel->drawableIdHandles.size(), kHeader);
    // The position is the core index, because setupVantorIdMap appends the handles in that order.
    return userModel->drawableIdHandles[index];
}

// Searches the user data for the node aimed at this drawable; the first match wins. The returned
// view points into the node's string, so it ends with the user data, for example when
// installUserData replaces it.
std::optional<std::string_view> VantorDrawable::userData() const
{
    if (!userModel->userData.has_value() || userModel->userData->data() == nullptr)
        return std::nullopt;
    const VantorId* id = vantorIdHandle();
    for (const VantorModelUserData::VantorModelUserDataNode* node :
         userModel->userData->data()->GetArtMeshUserDatas())
    {
        // Ids are interned: the same text is the same handle.
        if (node->targetId == id)
            return std::string_view(node->value.GetRawString(),
                                    static_cast<std::size_t>(node->value.GetLength()));
    }
    return std::nullopt;
}

VantorPart::VantorPart(VantorUserModelEx* userModel, std::uint64_t index)
    : VantorCorePart(coreOf(userModel), index), userModel(userModel)
{
    requireWrapperIndex(index);
}

std::int32_t VantorPart::vantorIndex() const
{
    return static_cast<std::int32_t>(index);
}

VantorUserColor VantorPart::userMultiplyColor() const
{
    return wrapperOf(userModel).GetPartMultiplyColor(vantorIndex());
}

VantorUserColor VantorPart::userScreenColor() const
{
    return wrapperOf(userModel).GetPartScreenColor(vantorIndex());
}

// The flag first: turning it on copies the part's stored colour into its
// drawables, and the colour set after it replaces that at once.
void VantorPart::setUserMultiplyColor(const VantorUserColor& color) const
{
    VantorModel& model = wrapperOf(userModel);
    // Same order as for the multiply colour is kept in setUserScreenColor, for the same reason.
    model.SetOverrideColorForPartMultiplyColors(static_cast<vtrUint32>(index), true);
    model.SetPartMultiplyColor(vantorIndex(), color);
}

void VantorPart::setUserScreenColor(const VantorUserColor& color) const
{
    VantorModel& model = wrapperOf(userModel);
    model.SetOverrideColorForPartScreenColors(static_cast<vtrUint32>(index), true);
    model.SetPartScreenColor(vantorIndex(), color);
}

void VantorPart::resetUserMultiplyColor() const
{
    wrapperOf(userModel).SetOverrideColorForPartMultiplyColors(static_cast<vtrUint32>(index), false);
}

void VantorPart::resetUserScreenColor() const
{
    wrapperOf(userModel).SetOverrideColorForPartScreenColors(static_cast<vtrUint32>(index), false);
}

VantorOffscreen::VantorOffscreen(VantorUserModelEx* userModel, std::uint64_t index)
    : VantorCoreOffscreen(coreOf(userModel), index), userModel(userModel)
{
    requireWrapperIndex(index);
}

// Gives the handle of the owning part, the same one under which setupVantorIdMap files the
// offscreen.
const VantorId* VantorOffscreen::vantorIdHandle() const
{
    const std::int32_t owner = ownerIndex();
    // Empty until setupVantorIdMap has run.
    VTR_EX_ASSERT(owner >= 0 && static_cast<std::uint64_t>(owner) < userModel->partIdHandles.size(), kHeader);
    return userModel->partIdHandles[static_cast<std::size_t>(owner)];
}

} // namespace Vantor::Framework::Ex
