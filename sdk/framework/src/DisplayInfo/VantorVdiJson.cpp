/*
 * Answers questions about the names and grouping of parameters and parts from a parsed JSON
 * document. The constructor parses the buffer once; each lookup then walks from the root to a
 * named top-level list, on to an entry by index and usually to a text member by key. The public
 * getters only choose the keys, while a few shared helpers do the walking. Query results are not
 * cached here, so every call searches the document again, and the destructor releases that
 * document with the object.
 */
#include "DisplayInfo/VantorVdiJson.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrChar* const Parameters = "Parameters";
const vtrChar* const ParameterGroups = "ParameterGroups";
const vtrChar* const Parts = "Parts";
const vtrChar* const CombinedParameters = "CombinedParameters";
const vtrChar* const Id = "Id";
const vtrChar* const GroupId = "GroupId";
const vtrChar* const Name = "Name";

} // namespace

VantorVdiJson::VantorVdiJson(const vtrByte* buffer, vtrUint32 size)
{
    CreateVantorJson(buffer, size);
}

VantorVdiJson::~VantorVdiJson()
{
    DeleteVantorJson();
}

Utils::Value& VantorVdiJson::GetRoot() const
{
    // Its one user checks IsValid first; the null value keeps a careless caller from
    // reading through a missing document.
    return _json != nullptr ? _json->GetRoot() : *Utils::Value::NullValue;
}

// Only a null or an error value counts as absent. Type and length are not looked at, so an empty
// list still exists although its count is 0.
vtrBool VantorVdiJson::IsExistList(const vtrChar* key) const
{
    Utils::Value& list = GetRoot()[key];
    return !list.IsNull() && !list.IsError();
}

vtrInt32 VantorVdiJson::GetListCount(const vtrChar* key) const
{
    return IsExistList(key) ? GetRoot()[key].GetSize() : 0;
}

// A valid index runs from 0 to the matching list's count minus 1; the index is passed on without
// being compared with that count.
const vtrChar* VantorVdiJson::GetMemberText(const vtrChar* key, vtrInt32 index, const vtrChar* member) const
{
    return GetRoot()[key][index][member].GetRawString();
}

vtrBool VantorVdiJson::IsExistParameters() const
{
    return IsExistList(Parameters);
}
vtrBool VantorVdiJson::IsExistParameterGroups() const
{
    return IsExistList(ParameterGroups);
}
vtrBool VantorVdiJson::IsExistParts() const
{
    return IsExistList(Parts);
}
vtrBool VantorVdiJson::IsExistCombinedParameters() const
{
    return IsExistList(CombinedParameters);
}

vtrInt32 VantorVdiJson::GetParametersCount() const
{
    return GetListCount(Parameters);
}
vtrInt32 VantorVdiJson::GetParameterGroupsCount() const
{
    return GetListCount(ParameterGroups);
}
vtrInt32 VantorVdiJson::GetPartsCount() const
{
    return GetListCount(Parts);
}
vtrInt32 VantorVdiJson::GetCombinedParametersCount() const
{
    return GetListCount(CombinedParameters);
}

const vtrChar* VantorVdiJson::GetParametersId(vtrInt32 index) const
{
    return GetMemberText(Parameters, index, Id);
}

const vtrChar* VantorVdiJson::GetParametersGroupId(vtrInt32 index) const
{
    return GetMemberText(Parameters, index, GroupId);
}

const vtrChar* VantorVdiJson::GetParametersName(vtrInt32 index) const
{
    return GetMemberText(Parameters, index, Name);
}

const vtrChar* VantorVdiJson::GetParameterGroupsId(vtrInt32 index) const
{
    return GetMemberText(ParameterGroups, index, Id);
}

const vtrChar* VantorVdiJson::GetParameterGroupsGroupId(vtrInt32 index) const
{
    return GetMemberText(ParameterGroups, index, GroupId);
}

const vtrChar* VantorVdiJson::GetParameterGroupsName(vtrInt32 index) const
{
    return GetMemberText(ParameterGroups, index, Name);
}

const vtrChar* VantorVdiJson::GetPartsId(vtrInt32 index) const
{
    return GetMemberText(Parts, index, Id);
}

const vtrChar* VantorVdiJson::GetPartsName(vtrInt32 index) const
{
    return GetMemberText(Parts, index, Name);
}

// A combined entry is itself a list, not an object with Id or Name members, so this returns a
// vector of JSON values instead of text.
vtrVector<Utils::Value*>* VantorVdiJson::GetCombinedParameters(vtrInt32 index) const
{
    return GetRoot()[CombinedParameters][index].GetVector(nullptr);
}

} // namespace Framework
} // namespace Vantor
