#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * The user data of a model: the author's texts attached to its objects, read once from
 * the user-data file and kept for the model's lifetime. The records hold copies and
 * interned ids, nothing of the file.
 */
class VantorModelUserData
{
public:
    /** One text and the object it belongs to. */
    struct VantorModelUserDataNode
    {
        VantorIdHandle targetType; ///< the kind of object, e.g. the id of "ArtMesh"
        VantorIdHandle targetId;   ///< the object's id
        vtrString value;           ///< the text
    };

    /**
     * Reads the file's bytes into a new object. Never fails: bytes that do not parse give
     * an object without records.
     */
    static VantorModelUserData* Create(const vtrByte* buffer, vtrUint32 size);

    /** Destroys and frees an object from Create; null is ignored. */
    static void Delete(VantorModelUserData* modelUserData);

    VantorModelUserData() {}
    virtual ~VantorModelUserData();
    VantorModelUserData(const VantorModelUserData&) = delete;
    VantorModelUserData& operator=(const VantorModelUserData&) = delete;

    /**
     * Appends the file's records in file order. At most as many records are read as the
     * file's list holds, whatever count its Meta claims.
     */
    void ParseUserData(const vtrByte* buffer, vtrUint32 size);

    /** Every record, in file order. */
    const vtrVector<VantorModelUserDataNode*>& GetUserDatas() const { return _userDataNodes; }

    /** The records that belong to art meshes (drawables), in file order. */
    const vtrVector<const VantorModelUserDataNode*>& GetArtMeshUserDatas() const
    {
        return _artMeshUserDataNodes;
    }

private:
    vtrVector<VantorModelUserDataNode*> _userDataNodes;              // every record, owned
    vtrVector<const VantorModelUserDataNode*> _artMeshUserDataNodes; // borrowed from _userDataNodes
};

} // namespace Framework
} // namespace Vantor
