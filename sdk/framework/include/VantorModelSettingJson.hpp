#pragma once

#include "IVantorModelSetting.hpp"
#include "Type/vtrString.hpp"
#include "Type/vtrType.hpp"
#include "Type/vtrVector.hpp"
#include "Utils/VantorJson.hpp"
#include "Utils/VantorJsonHolder.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Reader of a model's `model3.json`. It parses the bytes once and answers from the
 * document; it opens no files and resolves no paths. Text that does not parse reads as a
 * file that names nothing: tests false, counts 0, names empty, fade times -1.
 *
 * Index accessors without an existence test answer an index outside the list with the
 * text of the JSON parser's sentinel ("Error:type mismatch", "Error:index out of
 * bounds"); callers keep indices below the matching count.
 */
class VantorModelSettingJson : public IVantorModelSetting, public VantorJsonHolder
{
public:
    VantorModelSettingJson(const vtrByte* buffer, vtrUint32 size);
    ~VantorModelSettingJson() override;

    /** The parsed document; null when the text did not parse. */
    Utils::VantorJson* GetJsonPointer() const { return _json; }

    vtrBool IsExistModelFile() const;
    vtrBool IsExistTextureFiles() const;
    vtrBool IsExistHitAreas() const;
    vtrBool IsExistPhysicsFile() const;
    vtrBool IsExistPoseFile() const;
    vtrBool IsExistDisplayInfoFile() const;
    vtrBool IsExistExpressionFile() const;
    vtrBool IsExistMotionGroups() const;
    vtrBool IsExistMotionGroupName(const vtrChar* groupName) const;
    vtrBool IsExistMotionSoundFile(const vtrChar* groupName, vtrInt32 index) const;
    vtrBool IsExistMotionFadeIn(const vtrChar* groupName, vtrInt32 index) const;
    vtrBool IsExistMotionFadeOut(const vtrChar* groupName, vtrInt32 index) const;
    vtrBool IsExistUserDataFile() const;
    vtrBool IsExistEyeBlinkParameters() const;
    vtrBool IsExistLipSyncParameters() const;

    const vtrChar* GetModelFileName() const override;
    vtrInt32 GetTextureCount() const override;
    const vtrChar* GetTextureDirectory() const override;
    const vtrChar* GetTextureFileName(vtrInt32 index) const override;
    vtrInt32 GetHitAreasCount() const override;
    VantorIdHandle GetHitAreaId(vtrInt32 index) const override;
    const vtrChar* GetHitAreaName(vtrInt32 index) const override;
    const vtrChar* GetPhysicsFileName() const override;
    const vtrChar* GetPoseFileName() const override;
    const vtrChar* GetDisplayInfoFileName() const override;
    vtrInt32 GetExpressionCount() const override;
    const vtrChar* GetExpressionName(vtrInt32 index) const override;
    const vtrChar* GetExpressionFileName(vtrInt32 index) const override;
    vtrInt32 GetMotionGroupCount() const override;
    const vtrChar* GetMotionGroupName(vtrInt32 index) const override;
    vtrInt32 GetMotionCount(const vtrChar* groupName) const override;
    const vtrChar* GetMotionFileName(const vtrChar* groupName, vtrInt32 index) const override;
    const vtrChar* GetMotionSoundFileName(const vtrChar* groupName, vtrInt32 index) const override;
    vtrFloat32 GetMotionFadeInTimeValue(const vtrChar* groupName, vtrInt32 index) const override;
    vtrFloat32 GetMotionFadeOutTimeValue(const vtrChar* groupName, vtrInt32 index) const override;
    const vtrChar* GetUserDataFile() const override;
    vtrBool GetLayoutMap(vtrMap<vtrString, vtrFloat32>& layout) const override;
    vtrInt32 GetEyeBlinkParameterCount() const override;
    VantorIdHandle GetEyeBlinkParameterId(vtrInt32 index) const override;
    vtrInt32 GetLipSyncParameterCount() const override;
    VantorIdHandle GetLipSyncParameterId(vtrInt32 index) const override;

protected:
    /** The nodes looked up once by the constructor, by their index in the cache. */
    enum FrequentNode
    {
        FrequentNode_Groups,      ///< root Groups
        FrequentNode_Moc,         ///< FileReferences.Moc
        FrequentNode_Motions,     ///< FileReferences.Motions
        FrequentNode_DisplayInfo, ///< FileReferences.DisplayInfo
        FrequentNode_Expressions, ///< FileReferences.Expressions
        FrequentNode_Textures,    ///< FileReferences.Textures
        FrequentNode_Physics,     ///< FileReferences.Physics
        FrequentNode_Pose,        ///< FileReferences.Pose
        FrequentNode_HitAreas,    ///< root HitAreas
    };

    /** The root of the document; the shared null value when the text did not parse. */
    Utils::Value& GetRoot() const;

    /** A cached node; the shared null value when the text did not parse. */
    Utils::Value& GetFrequentNode(FrequentNode node) const;

    /** A node exists when it is neither the null nor an error value. */
    static vtrBool IsExistNode(Utils::Value& node);

private:
    // The motion group's list; the null value for an unknown group or a null name.
    Utils::Value& GetMotionGroup(const vtrChar* groupName) const;

    // The first element of Groups named groupName, or null.
    Utils::Value* FindParameterGroup(const vtrChar* groupName) const;

    vtrInt32 GetParameterGroupCount(const vtrChar* groupName) const;
    VantorIdHandle GetParameterGroupId(const vtrChar* groupName, vtrInt32 index) const;

    vtrVector<Utils::Value*> _frequentNodes; // borrowed from the document
    mutable vtrString _textureDirectory;     // the latest GetTextureDirectory result
};

} // namespace Framework
} // namespace Vantor
