/*
 * Reads a model's settings from a JSON document and answers queries by index or by group name. The
 * constructor parses the buffer and keeps pointers to nine often-used nodes; the existence tests,
 * counts and getters start from these or from the root and follow keys and indexes onwards. After
 * a failed parse the same queries run on the shared null value instead. The nodes belong to the
 * document in _json and go with it in the destructor.
 */
#include "VantorModelSettingJson.hpp"

#include <cstring>

#include "Id/VantorIdManager.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrChar* const FileReferences = "FileReferences";
const vtrChar* const Groups = "Groups";
const vtrChar* const Moc = "Moc";
const vtrChar* const Motions = "Motions";
const vtrChar* const DisplayInfo = "DisplayInfo";
const vtrChar* const UserData = "UserData";
const vtrChar* const Expressions = "Expressions";
const vtrChar* const Textures = "Textures";
const vtrChar* const Physics = "Physics";
const vtrChar* const Pose = "Pose";
const vtrChar* const HitAreas = "HitAreas";
const vtrChar* const Layout = "Layout";
const vtrChar* const Id = "Id";
const vtrChar* const Ids = "Ids";
const vtrChar* const Name = "Name";
const vtrChar* const File = "File";
const vtrChar* const Sound = "Sound";
const vtrChar* const FadeInTime = "FadeInTime";
const vtrChar* const FadeOutTime = "FadeOutTime";
// EyeBlink and LipSync are not looked up as keys: FindParameterGroup compares them with the Name
// of the entries under Groups.
const vtrChar* const EyeBlink = "EyeBlink";
const vtrChar* const LipSync = "LipSync";

// Every look-up below goes by NUL-terminated key: the vtrString form would add a missing
// key to the document's map, and the reader must leave the document as parsed.

const vtrChar* TextOf(Utils::Value& node)
{
    return node.GetRawString();
}

// Needs an initialized framework, because the id manager exists only between Initialize and
// Dispose.
VantorIdHandle IdOf(Utils::Value& node)
{
    return VantorFramework::GetIdManager()->GetId(node);
}

} // namespace

// When parsing fails, the node list stays empty and GetFrequentNode answers every request with the
// null value.
VantorModelSettingJson::VantorModelSettingJson(const vtrByte* buffer, vtrUint32 size)
{
    CreateVantorJson(buffer, size);
    if (_json == nullptr)
    {
        return;
    }

    Utils::Value& root = _json->GetRoot();
    Utils::Value& fileReferences = root[FileReferences];

    // In the order of FrequentNode.
    _frequentNodes.Clear();
    // GetFrequentNode uses the enumerator as an index into this list, so a node pushed out of turn
    // would answer for another one. The list holds plain pointers into the document, valid only as
    // long as _json is.
    _frequentNodes.PushBack(&root[Groups]);
    _frequentNodes.PushBack(&fileReferences[Moc]);
    _frequentNodes.PushBack(&fileReferences[Motions]);
    _frequentNodes.PushBack(&fileReferences[DisplayInfo]);
    _frequentNodes.PushBack(&fileReferences[Expressions]);
    _frequentNodes.PushBack(&fileReferences[Textures]);
    _frequentNodes.PushBack(&fileReferences[Physics]);
    _frequentNodes.PushBack(&fileReferences[Pose]);
    _frequentNodes.PushBack(&root[HitAreas]);
}

VantorModelSettingJson::~VantorModelSettingJson()
{
    DeleteVantorJson();
}

Utils::Value& VantorModelSettingJson::GetRoot() const
{
    return _json != nullptr ? _json->GetRoot() : *Utils::Value::NullValue;
}

Utils::Value& VantorModelSettingJson::GetFrequentNode(FrequentNode node) const
{
    // After a failed parse the size is 0, so even the first enumerator (0 >= 0) ends here and no
    // pointer is read.
    if (node < 0 || node >= _frequentNodes.GetSize())
    {
        return *Utils::Value::NullValue;
    }
    return *_frequentNodes[node];
}

// An error value counts as absent too, since a subscript on a value of the wrong type can produce
// one.
vtrBool VantorModelSettingJson::IsExistNode(Utils::Value& node)
{
    return !node.IsNull() && !node.IsError();
}

Utils::Value& VantorModelSettingJson::GetMotionGroup(const vtrChar* groupName) const
{
    // A null name cannot serve as a key, so it is stopped here and the public motion queries can
    // pass theirs on unchecked.
    if (groupName == nullptr)
    {
        return *Utils::Value::NullValue;
    }
    return GetFrequentNode(FrequentNode_Motions)[groupName];
}

// ---- Existence tests ----

vtrBool VantorModelSettingJson::IsExistModelFile() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_Moc));
}

vtrBool VantorModelSettingJson::IsExistTextureFiles() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_Textures));
}

vtrBool VantorModelSettingJson::IsExistHitAreas() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_HitAreas));
}

vtrBool VantorModelSettingJson::IsExistPhysicsFile() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_Physics));
}

vtrBool VantorModelSettingJson::IsExistPoseFile() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_Pose));
}

vtrBool VantorModelSettingJson::IsExistDisplayInfoFile() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_DisplayInfo));
}

vtrBool VantorModelSettingJson::IsExistExpressionFile() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_Expressions));
}

vtrBool VantorModelSettingJson::IsExistMotionGroups() const
{
    return IsExistNode(GetFrequentNode(FrequentNode_Motions));
}

vtrBool VantorModelSettingJson::IsExistMotionGroupName(const vtrChar* groupName) const
{
    return IsExistNode(GetMotionGroup(groupName));
}

vtrBool VantorModelSettingJson::IsExistMotionSoundFile(const vtrChar* groupName, vtrInt32 index) const
{
    // The steps of the chain are not tested one by one; the test falls on the last value. This
    // relies on a subscript of a missing group or motion giving a value that can be subscripted
    // again.
    return IsExistNode(GetMotionGroup(groupName)[index][Sound]);
}

vtrBool VantorModelSettingJson::IsExistMotionFadeIn(const vtrChar* groupName, vtrInt32 index) const
{
    return IsExistNode(GetMotionGroup(groupName)[index][FadeInTime]);
}

vtrBool VantorModelSettingJson::IsExistMotionFadeOut(const vtrChar* groupName, vtrInt32 index) const
{
    return IsExistNode(GetMotionGroup(groupName)[index][FadeOutTime]);
}

vtrBool VantorModelSettingJson::IsExistUserDataFile() const
{
    // The same rule as every other file: a FileReferences that is not an object gives the
    // error value here, and its text is no file name.
    return IsExistNode(GetRoot()[FileReferences][UserData]);
}

vtrBool VantorModelSettingJson::IsExistEyeBlinkParameters() const
{
    return FindParameterGroup(EyeBlink) != nullptr;
}

vtrBool VantorModelSettingJson::IsExistLipSyncParameters() const
{
    return FindParameterGroup(LipSync) != nullptr;
}

// ---- Files ----

const vtrChar* VantorModelSettingJson::GetModelFileName() const
{
    // A missing file gives an empty string rather than null, so the caller can use the result as
    // text without a null test. The other single-file getters follow the same rule.
    return IsExistModelFile() ? TextOf(GetFrequentNode(FrequentNode_Moc)) : "";
}

vtrInt32 VantorModelSettingJson::GetTextureCount() const
{
    return IsExistTextureFiles() ? GetFrequentNode(FrequentNode_Textures).GetSize() : 0;
}

const vtrChar* VantorModelSettingJson::GetTextureDirectory() const
{
    // The text is built in a member, so the returned pointer lasts until the next call, which
    // clears and refills it.
    _textureDirectory.Clear();
    if (!IsExistTextureFiles())
    {
        return _textureDirectory.GetRawString();
    }

    // Joining the slash-separated directory segments again gives back the path up to its
    // last slash; the file name after it is dropped.
    const vtrChar* path = TextOf(GetFrequentNode(FrequentNode_Textures)[0]);
    // Only the first texture decides the directory: "tex/2048/a.png" gives "tex/2048", while
    // "a.png" has no slash and leaves the result empty.
    const vtrChar* lastSlash = std::strrchr(path, '/');
    if (lastSlash != nullptr)
    {
        _textureDirectory = vtrString(path, static_cast<vtrInt32>(lastSlash - path));
    }
    return _textureDirectory.GetRawString();
}

// Goes straight to the entry with no existence test, so the index should come from the range 0 to
// GetTextureCount() - 1.
const vtrChar* VantorModelSettingJson::GetTextureFileName(vtrInt32 index) const
{
    return TextOf(GetFrequentNode(FrequentNode_Textures)[index]);
}

const vtrChar* VantorModelSettingJson::GetPhysicsFileName() const
{
    return IsExistPhysicsFile() ? TextOf(GetFrequentNode(FrequentNode_Physics)) : "";
}

const vtrChar* VantorModelSettingJson::GetPoseFileName() const
{
    return IsExistPoseFile() ? TextOf(GetFrequentNode(FrequentNode_Pose)) : "";
}

const vtrChar* VantorModelSettingJson::GetDisplayInfoFileName() const
{
    return IsExistDisplayInfoFile() ? TextOf(GetFrequentNode(FrequentNode_DisplayInfo)) : "";
}

const vtrChar* VantorModelSettingJson::GetUserDataFile() const
{
    return IsExistUserDataFile() ? TextOf(GetRoot()[FileReferences][UserData]) : "";
}

// ---- Hit areas and expressions ----

vtrInt32 VantorModelSettingJson::GetHitAreasCount() const
{
    return IsExistHitAreas() ? GetFrequentNode(FrequentNode_HitAreas).GetSize() : 0;
}

VantorIdHandle VantorModelSettingJson::GetHitAreaId(vtrInt32 index) const
{
    // Neither the index nor the Id entry is tested first; callers are expected to stay below
    // GetHitAreasCount().
    return IdOf(GetFrequentNode(FrequentNode_HitAreas)[index][Id]);
}

const vtrChar* VantorModelSettingJson::GetHitAreaName(vtrInt32 index) const
{
    return TextOf(GetFrequentNode(FrequentNode_HitAreas)[index][Name]);
}

vtrInt32 VantorModelSettingJson::GetExpressionCount() const
{
    return IsExistExpressionFile() ? GetFrequentNode(FrequentNode_Expressions).GetSize() : 0;
}

const vtrChar* VantorModelSettingJson::GetExpressionName(vtrInt32 index) const
{
    return TextOf(GetFrequentNode(FrequentNode_Expressions)[index][Name]);
}

const vtrChar* VantorModelSettingJson::GetExpressionFileName(vtrInt32 index) const
{
    return TextOf(GetFrequentNode(FrequentNode_Expressions)[index][File]);
}

// ---- Motions ----

vtrInt32 VantorModelSettingJson::GetMotionGroupCount() const
{
    // Motions maps group names to lists of motions, so the groups are counted by keys. Two groups
    // with five motions each count as 2, not 10.
    return IsExistMotionGroups() ? GetFrequentNode(FrequentNode_Motions).GetKeys().GetSize() : 0;
}

// Unlike the file getters, this one answers null when there is no such group. The index follows
// the order of the key list.
const vtrChar* VantorModelSettingJson::GetMotionGroupName(vtrInt32 index) const
{
    if (!IsExistMotionGroups())
    {
        return nullptr;
    }
    // Motions that are not an object have no keys; an index past the keys reads nothing
    // rather than memory behind the key list.
    vtrVector<vtrString>& keys = GetFrequentNode(FrequentNode_Motions).GetKeys();
    if (index < 0 || index >= keys.GetSize())
    {
        return nullptr;
    }
    return keys[index].GetRawString();
}

vtrInt32 VantorModelSettingJson::GetMotionCount(const vtrChar* groupName) const
{
    Utils::Value& group = GetMotionGroup(groupName);
    // The group is a list, so its size is the number of its motions; a null or absent group name
    // gives 0.
    return IsExistNode(group) ? group.GetSize() : 0;
}

const vtrChar* VantorModelSettingJson::GetMotionFileName(const vtrChar* groupName, vtrInt32 index) const
{
    Utils::Value& group = GetMotionGroup(groupName);
    // Tests the group alone, not the entry, so the empty string stands for a missing group and not
    // for an index outside it.
    return IsExistNode(group) ? TextOf(group[index][File]) : "";
}

const vtrChar* VantorModelSettingJson::GetMotionSoundFileName(const vtrChar* groupName, vtrInt32 index) const
{
    // Tests the Sound entry itself and not just the group, because a motion in an existing group
    // may come without a sound.
    return IsExistMotionSoundFile(groupName, index) ? TextOf(GetMotionGroup(groupName)[index][Sound]) : "";
}

vtrFloat32 VantorModelSettingJson::GetMotionFadeInTimeValue(const vtrChar* groupName, vtrInt32 index) const
{
    // A missing time gives -1, which keeps it apart from a time of 0 written in the file. The
    // caller has to test for the negative value before using it as a duration.
    return IsExistMotionFadeIn(groupName, index) ? GetMotionGroup(groupName)[index][FadeInTime].ToFloat(0.0f)
                                                 : -1.0f;
}

vtrFloat32 VantorModelSettingJson::GetMotionFadeOutTimeValue(const vtrChar* groupName, vtrInt32 index) const
{
    return IsExistMotionFadeOut(groupName, index)
               ? GetMotionGroup(groupName)[index][FadeOutTime].ToFloat(0.0f)
               : -1.0f;
}

// ---- Layout ----

vtrBool VantorModelSettingJson::GetLayoutMap(vtrMap<vtrString, vtrFloat32>& layout) const
{
    // A Layout that holds no map gives null here, and the caller's map is then left untouched.
    vtrMap<vtrString, Utils::Value*>* entries = GetRoot()[Layout].GetMap(nullptr);
    if (entries == nullptr)
    {
        return false;
    }

    // Stays false for an empty Layout, so true means that at least one entry was written.
    vtrBool copied = false;
    for (vtrMap<vtrString, Utils::Value*>::const_iterator it = entries->Begin(); it != entries->End(); ++it)
    {
        // An entry written as a bare closing bracket is held as no value at all.
        Utils::Value* value = it->Second;
        // Adds to the caller's map without clearing it: an entry of the same name is overwritten,
        // others stay.
        layout[it->First] = value != nullptr ? value->ToFloat(0.0f) : 0.0f;
        copied = true;
    }
    return copied;
}

// ---- Parameter groups ----

Utils::Value* VantorModelSettingJson::FindParameterGroup(const vtrChar* groupName) const
{
    // Searches the Groups list from the front and returns the node inside the document, or null.
    // The caller must not delete it.
    Utils::Value& groups = GetFrequentNode(FrequentNode_Groups);
    if (!IsExistNode(groups))
    {
        return nullptr;
    }
    const vtrInt32 count = groups.GetSize();
    for (vtrInt32 i = 0; i < count; ++i)
    {
        Utils::Value& group = groups[i];
        if (!IsExistNode(group))
        {
            // An unusable entry is passed over instead of ending the search, so the groups behind
            // it are still found.
            continue;
        }
        // The first match wins: if two groups are both named "EyeBlink", the ids of the second are
        // never reached.
        if (group[Name].GetString() == groupName)
        {
            return &group;
        }
    }
    return nullptr;
}

vtrInt32 VantorModelSettingJson::GetParameterGroupCount(const vtrChar* groupName) const
{
    Utils::Value* group = FindParameterGroup(groupName);
    // The group is looked up anew on each call, and a missing group simply counts as 0 ids.
    return group != nullptr ? (*group)[Ids].GetVector()->GetSize() : 0;
}

VantorIdHandle VantorModelSettingJson::GetParameterGroupId(const vtrChar* groupName, vtrInt32 index) const
{
    Utils::Value* group = FindParameterGroup(groupName);
    // Null means that the group is missing. Looping up to GetParameterGroupCount() avoids that
    // case, as the count is then 0.
    return group != nullptr ? IdOf((*group)[Ids][index]) : nullptr;
}

vtrInt32 VantorModelSettingJson::GetEyeBlinkParameterCount() const
{
    return GetParameterGroupCount(EyeBlink);
}

VantorIdHandle VantorModelSettingJson::GetEyeBlinkParameterId(vtrInt32 index) const
{
    return GetParameterGroupId(EyeBlink, index);
}

vtrInt32 VantorModelSettingJson::GetLipSyncParameterCount() const
{
    return GetParameterGroupCount(LipSync);
}

VantorIdHandle VantorModelSettingJson::GetLipSyncParameterId(vtrInt32 index) const
{
    // Valid indexes run from 0 to GetLipSyncParameterCount() - 1.
    return GetParameterGroupId(LipSync, index);
}

} // namespace Framework
} // namespace Vantor
