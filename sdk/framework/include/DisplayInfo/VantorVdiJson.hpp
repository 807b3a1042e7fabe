#pragma once

#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "../Utils/VantorJson.hpp"
#include "../Utils/VantorJsonHolder.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Reader of a model's display-information file (`vdi3.json`): the display names of its
 * parameters, parameter groups and parts, the group of each parameter and the combined
 * parameter pairs. Every accessor walks the document again; nothing is cached.
 *
 * Texts are returned as written (UTF-8) and live as long as the reader. A member missing
 * from an element reads as the JSON null value's text, a member that is no string as its
 * rendering ("3.000000", "true"). Element accessors do not check the index: callers loop
 * from 0 to the count - 1. Bytes that do not parse leave IsValid false; the accessors then
 * read as a file without any list.
 */
class VantorVdiJson : public VantorJsonHolder
{
public:
    VantorVdiJson(const vtrByte* buffer, vtrUint32 size);
    ~VantorVdiJson() override;

    /** Whether the file has the list at all (an empty list counts). */
    vtrBool IsExistParameters() const;
    vtrBool IsExistParameterGroups() const;
    vtrBool IsExistParts() const;
    vtrBool IsExistCombinedParameters() const;

    /** Length of the list; 0 when the file has none. */
    vtrInt32 GetParametersCount() const;
    vtrInt32 GetParameterGroupsCount() const;
    vtrInt32 GetPartsCount() const;
    vtrInt32 GetCombinedParametersCount() const;

    const vtrChar* GetParametersId(vtrInt32 index) const;
    const vtrChar* GetParametersGroupId(vtrInt32 index) const;
    const vtrChar* GetParametersName(vtrInt32 index) const;

    const vtrChar* GetParameterGroupsId(vtrInt32 index) const;
    const vtrChar* GetParameterGroupsGroupId(vtrInt32 index) const;
    const vtrChar* GetParameterGroupsName(vtrInt32 index) const;

    const vtrChar* GetPartsId(vtrInt32 index) const;
    const vtrChar* GetPartsName(vtrInt32 index) const;

    /**
     * The values of one combined pair (an array of two parameter ids), owned by the
     * document; an empty list when the element is no array.
     */
    vtrVector<Utils::Value*>* GetCombinedParameters(vtrInt32 index) const;

protected:
    /** The root of the document; the shared null value when the bytes did not parse. */
    Utils::Value& GetRoot() const;

private:
    vtrBool IsExistList(const vtrChar* key) const;
    vtrInt32 GetListCount(const vtrChar* key) const;
    const vtrChar* GetMemberText(const vtrChar* key, vtrInt32 index, const vtrChar* member) const;
};

} // namespace Framework
} // namespace Vantor
