#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Utils/VantorJson.hpp"
#include "../Utils/VantorJsonHolder.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Reader of a model's user-data file: free texts that the model's author attached to
 * objects of the model, listed under "UserData" as records with "Target", "Id" and
 * "Value", and counted under "Meta". Used only while VantorModelUserData is built.
 *
 * Record accessors do not check the index; a record or member that is not there reads as
 * the text of the JSON parser's null or error value.
 */
class VantorModelUserDataJson : public VantorJsonHolder
{
public:
    VantorModelUserDataJson(const vtrByte* buffer, vtrUint32 size);
    ~VantorModelUserDataJson() override;

    /** Meta.UserDataCount: the number of records the file claims; 0 when not a number. */
    vtrInt32 GetUserDataCount() const;

    /** Meta.TotalUserDataSize; offered, used by nothing. */
    vtrInt32 GetTotalUserDataSize() const;

    /**
     * The number of records the "UserData" list really holds; 0 when it is no list. The
     * claimed count must not be trusted beyond this.
     */
    vtrInt32 GetUserDataListSize() const;

    /** The "Target" of a record: the kind of object the text belongs to (e.g. ArtMesh). */
    vtrString GetUserDataTargetType(vtrInt32 index) const;

    /** The interned "Id" of a record: the object the text belongs to. */
    VantorIdHandle GetUserDataId(vtrInt32 index) const;

    /** The "Value" of a record, owned by the document. */
    const vtrChar* GetUserDataValue(vtrInt32 index) const;

private:
    // The root of the document; the shared null value when the bytes did not parse.
    Utils::Value& GetRoot() const;
};

} // namespace Framework
} // namespace Vantor
