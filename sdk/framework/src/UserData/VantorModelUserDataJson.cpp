/*
 * Gives typed access to the fields of a user data JSON document, which is built in the constructor
 * and released in the destructor. Each accessor walks down from GetRoot again, and nothing is
 * cached between calls.
 */
#include "UserData/VantorModelUserDataJson.hpp"

#include "Id/VantorIdManager.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrChar* const Meta = "Meta";
const vtrChar* const UserDataCount = "UserDataCount";
const vtrChar* const TotalUserDataSize = "TotalUserDataSize";
const vtrChar* const UserData = "UserData";
const vtrChar* const Target = "Target";
const vtrChar* const Id = "Id";
const vtrChar* const Value = "Value";

} // namespace

VantorModelUserDataJson::VantorModelUserDataJson(const vtrByte* buffer, vtrUint32 size)
{
    CreateVantorJson(buffer, size);
}

VantorModelUserDataJson::~VantorModelUserDataJson()
{
    DeleteVantorJson();
}

// Without a document the shared null value stands in, so accessors have a reference to index
// instead of a null pointer.
Utils::Value& VantorModelUserDataJson::GetRoot() const
{
    return _json != nullptr ? _json->GetRoot() : *Utils::Value::NullValue;
}

// This is the number the file states about itself; GetUserDataListSize gives the records really
// present.
vtrInt32 VantorModelUserDataJson::GetUserDataCount() const
{
    return GetRoot()[Meta][UserDataCount].ToInt(0);
}

vtrInt32 VantorModelUserDataJson::GetTotalUserDataSize() const
{
    return GetRoot()[Meta][TotalUserDataSize].ToInt(0);
}

vtrInt32 VantorModelUserDataJson::GetUserDataListSize() const
{
    Utils::Value& list = GetRoot()[UserData];
    // Anything but an array counts as no records.
    return list.IsArray() ? list.GetSize() : 0;
}

vtrString VantorModelUserDataJson::GetUserDataTargetType(vtrInt32 index) const
{
    return vtrString(GetRoot()[UserData][index][Target].GetRawString());
}

VantorIdHandle VantorModelUserDataJson::GetUserDataId(vtrInt32 index) const
{
    return VantorFramework::GetIdManager()->GetId(GetRoot()[UserData][index][Id]);
}

// Hands out the value's own pointer, so use it while this reader still exists.
const vtrChar* VantorModelUserDataJson::GetUserDataValue(vtrInt32 index) const
{
    return GetRoot()[UserData][index][Value].GetRawString();
}

} // namespace Framework
} // namespace Vantor
