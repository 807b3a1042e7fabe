/*
 * Turns display JSON into searchable lists of parameters, groups, parts and parameter pairs. The
 * DisplayInfo constructor drives the work: it wraps the bytes in a local VantorVdiJsonEx reader,
 * throws if they do not parse, then fills four lists through the read methods. The find methods
 * search those lists and never go back to the JSON.
 */
#include "vantor_display_info.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Vantor::Framework::Ex
{

namespace
{

// Empty default and indent: the element's own text.
const vtrChar* rawText(Utils::Value& value)
{
    return value.GetRawString("", "");
}

// Scans in list order, so among duplicate ids the earliest record wins, and null means no match.
// The result points into the vector itself and is usable only until that vector is changed or
// destroyed.
template <class Record, class Matches>
const Record* findFirst(const std::vector<Record>& records, Matches matches)
{
    for (const Record& record : records)
    {
        if (matches(record))
            return &record;
    }
    return nullptr;
}

} // namespace

VantorVdiJsonEx::VantorVdiJsonEx(const vtrByte* buffer, vtrUint32 size) : VantorVdiJson(buffer, size) {}

VantorVdiJsonEx::~VantorVdiJsonEx() = default;

// An entry of CombinedParameters is itself an array holding the two ids at positions 0 and 1.
// Neither argument is range-checked here; readCombinedParameters keeps index below the reported
// count.
const vtrChar* VantorVdiJsonEx::GetCombinedParametersElement(vtrInt32 index, vtrInt32 element) const
{
    return rawText(GetRoot()["CombinedParameters"][index][element]);
}

const vtrChar* VantorVdiJsonEx::GetCombinedParametersId1(vtrInt32 index) const
{
    return GetCombinedParametersElement(index, 0);
}

const vtrChar* VantorVdiJsonEx::GetCombinedParametersId2(vtrInt32 index) const
{
    return GetCombinedParametersElement(index, 1);
}

DisplayInfo::DisplayInfo(std::string_view json)
{
    // The reader takes a 32-bit size; a longer view would be read cut short.
    const bool fits = json.size() <= std::numeric_limits<vtrUint32>::max();
    VantorVdiJsonEx reader(reinterpret_cast<const vtrByte*>(json.data()),
                           fits ? static_cast<vtrUint32>(json.size()) : 0u);
    // Tested before anything is read, so a failed parse leaves by exception and no half-filled
    // object comes to exist.
    if (!fits || !reader.IsValid())
        throw std::runtime_error("Failed to parse json! (VantorVdiJson)");

    readParameters(reader);
    readParameterGroups(reader);
    readParts(reader);
    readCombinedParameters(reader);
}

const DisplayInfo::ParameterInfo* DisplayInfo::findParameterInfo(std::string_view id) const
{
    return findFirst(parameters, [id](const ParameterInfo& info) { return info.id == id; });
}

// An id matches on either side of a pair. With pairs (A, B) and (B, C), looking up B returns the
// first and C the second.
const DisplayInfo::CombinedParameterInfo* DisplayInfo::findCombinedParameterInfo(std::string_view id) const
{
    return findFirst(combinedParameters, [id](const CombinedParameterInfo& info)
                     { return info.parameterId1 == id || info.parameterId2 == id; });
}

const DisplayInfo::PartInfo* DisplayInfo::findPartInfo(std::string_view id) const
{
    return findFirst(parts, [id](const PartInfo& info) { return info.id == id; });
}

void DisplayInfo::readParameters(VantorVdiJson& json)
{
    const vtrInt32 count = json.GetParametersCount();
    for (vtrInt32 i = 0; i < count; ++i)
        parameters.push_back(
            {json.GetParametersId(i), json.GetParametersName(i), json.GetParametersGroupId(i)});
}

void DisplayInfo::readParameterGroups(VantorVdiJson& json)
{
    const vtrInt32 count = json.GetParameterGroupsCount();
    for (vtrInt32 i = 0; i < count; ++i)
    {
        parameterGroups.push_back({json.GetParameterGroupsId(i), json.GetParameterGroupsName(i),
                                   json.GetParameterGroupsGroupId(i)});
    }
}

void DisplayInfo::readParts(VantorVdiJson& json)
{
    const vtrInt32 count = json.GetPartsCount();
    for (vtrInt32 i = 0; i < count; ++i)
        parts.push_back({json.GetPartsId(i), json.GetPartsName(i)});
}

// Takes the Ex reader because the pair accessors are defined there; the other read methods need
// only the base type.
void DisplayInfo::readCombinedParameters(VantorVdiJsonEx& json)
{
    const vtrInt32 count = json.GetCombinedParametersCount();
    for (vtrInt32 i = 0; i < count; ++i)
        combinedParameters.push_back({json.GetCombinedParametersId1(i), json.GetCombinedParametersId2(i)});
}

} // namespace Vantor::Framework::Ex
