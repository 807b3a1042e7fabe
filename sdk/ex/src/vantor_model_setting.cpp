/*
 * Reads a model's settings JSON in two independent ways. ModelSetting::load copies the references
 * into plain members and reports a status, which readModelSetting wraps into either a setting or a
 * ModelLoadError. VantorModelSettingJsonEx keeps the parsed reader alive instead and lists the
 * referenced files on request; its constructor does not report a bad parse, so callers ask
 * isError. Both share the helpers that deal with null and empty names.
 */
#include "vantor_model_setting.hpp"

#include <limits>

#include "MotionSync/VantorModelMotionSyncSettingJson.hpp"
#include "VantorAllocation.hpp"
#include "vantor_pointer.hpp"

namespace Vantor::Framework::Ex
{

using MotionSync::VantorModelMotionSyncSettingJson;

namespace
{

// The SDK hands out null for a few look-ups past the end; treat it as "not named".
std::string text(const vtrChar* value)
{
    return value != nullptr ? std::string(value) : std::string();
}

// Stricter than a null check: an empty string does not count as a name either. Optional references
// go through this, while text() is used where an entry must be kept even without a name.
bool named(const vtrChar* value)
{
    return value != nullptr && value[0] != '\0';
}

// A reader over bytes that do not parse holds no document; one that somehow
// kept a document with a parse error is no better.
bool parsed(const VantorModelMotionSyncSettingJson& reader)
{
    const Utils::VantorJson* json = reader.GetJsonPointer();
    return reader.IsValid() && json != nullptr && json->GetParseError() == nullptr;
}

} // namespace

// Returns at the first problem, so the members are complete only on Success; after EmptyMocPath or
// EmptyTexturePath some are already filled. The lists are appended to and not cleared, so it
// expects a fresh object, as readModelSetting gives it.
ModelSetting::LoadStatus ModelSetting::load(const char* data, std::uint64_t size)
{
    if (data == nullptr)
        return LoadStatus::NullData;
    if (size == 0)
        return LoadStatus::ZeroSize;
    // The reader takes a 32-bit size; a longer file would be read cut short.
    if (size > std::numeric_limits<vtrUint32>::max())
        return LoadStatus::InvalidJson;

    const VantorModelMotionSyncSettingJson reader(reinterpret_cast<const vtrByte*>(data),
                                                  static_cast<vtrUint32>(size));
    if (!parsed(reader))
        return LoadStatus::InvalidJson;

    moc = text(reader.GetModelFileName());
    const vtrInt32 textureCount = reader.GetTextureCount();
    for (vtrInt32 i = 0; i < textureCount; ++i)
        textures.push_back(text(reader.GetTextureFileName(i)));

    if (moc.empty())
        return LoadStatus::EmptyMocPath;
    // Tests the number of textures, not their names: a single texture with an empty name still
    // passes.
    if (textures.empty())
        return LoadStatus::EmptyTexturePath;

    // From here on the references are optional. A member whose name is null or empty is left as it
    // was, and the load still succeeds.
    if (const vtrChar* value = reader.GetPoseFileName(); named(value))
        pose = value;
    if (const vtrChar* value = reader.GetPhysicsFileName(); named(value))
        physics = value;
    if (const vtrChar* value = reader.GetUserDataFile(); named(value))
        userData = value;
    if (const vtrChar* value = reader.GetDisplayInfoFileName(); named(value))
        displayInfo = value;
    // A reference written as the null value's text names nothing either.
    if (const vtrChar* value = reader.GetMotionSyncJsonFileName();
        named(value) && std::string_view(value) != "NullValue")
        motionSync = value;

    const vtrInt32 groupCount = reader.GetMotionGroupCount();
    for (vtrInt32 g = 0; g < groupCount; ++g)
    {
        const vtrChar* group = reader.GetMotionGroupName(g);
        if (group == nullptr)
            continue;
        // Motions are looked up by group name, not group index, which is why a group without a
        // name pointer had to be skipped above. k counts within the group and starts again at 0
        // for the next one.
        const vtrInt32 motionCount = reader.GetMotionCount(group);
        for (vtrInt32 k = 0; k < motionCount; ++k)
        {
            Motion motion;
            motion.file = text(reader.GetMotionFileName(group, k));
            motion.group = group;
            motion.sound = text(reader.GetMotionSoundFileName(group, k));
            motion.fadeInTime = reader.GetMotionFadeInTimeValue(group, k);
            motion.fadeOutTime = reader.GetMotionFadeOutTimeValue(group, k);
            motions.push_back(std::move(motion));
        }
    }

    const vtrInt32 expressionCount = reader.GetExpressionCount();
    for (vtrInt32 l = 0; l < expressionCount; ++l)
        expressions.push_back({text(reader.GetExpressionFileName(l)), text(reader.GetExpressionName(l))});

    const vtrInt32 hitAreaCount = reader.GetHitAreasCount();
    for (vtrInt32 m = 0; m < hitAreaCount; ++m)
    {
        // The id may be null, so it is tested before being dereferenced; the area is then kept
        // with an empty id. The last field records its position in the JSON.
        const VantorIdHandle id = reader.GetHitAreaId(m);
        hitAreas.push_back(
            {text(reader.GetHitAreaName(m)), id != nullptr ? toStdString(*id) : std::string(), m});
    }
    return LoadStatus::Success;
}

// Supplies the detail text with which readModelSetting tells the failures apart.
std::string toString(ModelSetting::LoadStatus status)
{
    switch (status)
    {
    case ModelSetting::LoadStatus::Success:
        return "Success";
    case ModelSetting::LoadStatus::NullData:
        return "NullData";
    case ModelSetting::LoadStatus::ZeroSize:
        return "ZeroSize";
    case ModelSetting::LoadStatus::InvalidJson:
        return "InvalidJson";
    case ModelSetting::LoadStatus::EmptyMocPath:
        return "EmptyMocPath";
    case ModelSetting::LoadStatus::EmptyTexturePath:
        return "EmptyTexturePath";
    }
    return "Unknown";
}

// The path is used only to label the error; nothing is opened here. Whatever the status, the error
// is reported as InvalidJson, with the status as detail: an empty view gives InvalidJson with
// ZeroSize.
stdex::expected<ModelSetting, ModelLoadError> readModelSetting(std::string_view json, const std::string& path)
{
    ModelSetting setting;
    // An empty view may have no address at all; it is still an empty file, not a missing one.
    const ModelSetting::LoadStatus status =
        setting.load(json.data() != nullptr ? json.data() : "", json.size());
    if (status != ModelSetting::LoadStatus::Success)
    {
        ModelLoadError error;
        error.add(path, FileError::InvalidJson, FileType::ModelJson, toString(status));
        return error;
    }
    return setting;
}

// The reader is created with VTR_NEW, so it has to be released through VtrDelete and not a plain
// delete.
void VantorModelSettingJsonEx::Deleter::operator()(VantorModelMotionSyncSettingJson* json) const
{
    VtrDelete(json);
}

// A view too long for the 32-bit size is passed on with size 0, so it is never parsed as a
// shortened document.
VantorModelSettingJsonEx::VantorModelSettingJsonEx(std::string_view json)
    : m_json(VTR_NEW VantorModelMotionSyncSettingJson(
          reinterpret_cast<const vtrByte*>(json.data()),
          json.size() <= std::numeric_limits<vtrUint32>::max() ? static_cast<vtrUint32>(json.size()) : 0u))
{
}

VantorModelSettingJsonEx::~VantorModelSettingJsonEx() = default;

bool VantorModelSettingJsonEx::isError() const
{
    // The null test must come first, because parsed takes a reference and uses it at once.
    return m_json == nullptr || !parsed(*m_json);
}

// Lists the model file, textures, optional files, expressions, then motions each followed by its
// sound. Model, texture, expression and motion entries are added even when empty, so callers must
// expect empty strings; the other kinds appear only when named. One model file, two textures, a
// physics file and one motion with sound make six entries. Duplicates are kept.
std::vector<std::string> VantorModelSettingJsonEx::allFiles() const
{
    std::vector<std::string> files;
    // Without a reader the list still holds one empty string, so the first element is the model
    // file's place on both paths. Whether the document parsed is not examined here; that is for
    // isError to answer.
    if (m_json == nullptr)
    {
        files.emplace_back();
        return files;
    }
    const VantorModelMotionSyncSettingJson& reader = *m_json;

    files.push_back(text(reader.GetModelFileName()));
    const vtrInt32 textureCount = reader.GetTextureCount();
    for (vtrInt32 i = 0; i < textureCount; ++i)
        files.push_back(text(reader.GetTextureFileName(i)));

    for (const vtrChar* value :
         {reader.GetPhysicsFileName(), reader.GetPoseFileName(), reader.GetDisplayInfoFileName(),
          reader.GetUserDataFile(), reader.GetMotionSyncJsonFileName()})
    {
        if (named(value))
            files.emplace_back(value);
    }

    const vtrInt32 expressionCount = reader.GetExpressionCount();
    for (vtrInt32 l = 0; l < expressionCount; ++l)
        files.push_back(text(reader.GetExpressionFileName(l)));

    const vtrInt32 groupCount = reader.GetMotionGroupCount();
    for (vtrInt32 g = 0; g < groupCount; ++g)
    {
        const vtrChar* group = reader.GetMotionGroupName(g);
        // A group without a name has no key for the motion lookups below, so its motions are left
        // out of the list.
        if (group == nullptr)
            continue;
        const vtrInt32 motionCount = reader.GetMotionCount(group);
        for (vtrInt32 k = 0; k < motionCount; ++k)
        {
            files.push_back(text(reader.GetMotionFileName(group, k)));
            if (const vtrChar* sound = reader.GetMotionSoundFileName(group, k); named(sound))
                files.emplace_back(sound);
        }
    }
    return files;
}

} // namespace Vantor::Framework::Ex
