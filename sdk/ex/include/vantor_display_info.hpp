#pragma once

// A model's display information (vdi3.json) as plain records: the names the
// user sees for parameters, parameter groups and parts, and the pairs of
// parameters that one control moves together.

#include <string>
#include <string_view>
#include <vector>

#include "DisplayInfo/VantorVdiJson.hpp"

namespace Vantor::Framework::Ex
{

// The SDK reader with the two halves of a combined-parameter pair.
class VantorVdiJsonEx : public VantorVdiJson
{
public:
    VantorVdiJsonEx(const vtrByte* buffer, vtrUint32 size);
    ~VantorVdiJsonEx() override;

    // Element 0 (Id1) or element 1 (Id2) of the pair at index. An element that is not
    // there reads as the JSON parser's error text, as every member does.
    const vtrChar* GetCombinedParametersId1(vtrInt32 index) const;
    const vtrChar* GetCombinedParametersId2(vtrInt32 index) const;

private:
    const vtrChar* GetCombinedParametersElement(vtrInt32 index, vtrInt32 element) const;
};

struct DisplayInfo
{
    struct ParameterInfo
    {
        std::string id;
        std::string name; // UTF-8
        std::string groupId;
    };

    struct ParameterGroupInfo
    {
        std::string id;
        std::string name; // UTF-8
        std::string groupId;
    };

    struct PartInfo
    {
        std::string id;
        std::string name; // UTF-8
    };

    struct CombinedParameterInfo
    {
        std::string parameterId1;
        std::string parameterId2;
    };

    // Copies everything out of the file; the record keeps nothing of the bytes.
    // Throws std::runtime_error when they are not a JSON document.
    explicit DisplayInfo(std::string_view json);

    // Exact byte comparison, first match wins. The pointers stay valid while the
    // record lives unchanged; null when nothing matches.
    const ParameterInfo* findParameterInfo(std::string_view id) const;
    // The pair that names the id on either side.
    const CombinedParameterInfo* findCombinedParameterInfo(std::string_view id) const;
    const PartInfo* findPartInfo(std::string_view id) const;

    // Each appends one record per element of its list, in file order.
    void readParameters(VantorVdiJson& json);
    void readParameterGroups(VantorVdiJson& json);
    void readParts(VantorVdiJson& json);
    void readCombinedParameters(VantorVdiJsonEx& json);

    std::vector<ParameterInfo> parameters;
    // Kept for the editors; no look-up reads it.
    std::vector<ParameterGroupInfo> parameterGroups;
    std::vector<PartInfo> parts;
    std::vector<CombinedParameterInfo> combinedParameters;
};

} // namespace Vantor::Framework::Ex
