/*
 * Turns a user data JSON buffer into a list of nodes, each with a target id, a target type and a
 * value. Nodes aimed at art meshes are also entered in a second list that shares the same
 * pointers. The JSON reader lives only for the duration of the parse.
 */
#include "UserData/VantorModelUserData.hpp"

#include "Id/VantorIdManager.hpp"
#include "UserData/VantorModelUserDataJson.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

VantorModelUserData* VantorModelUserData::Create(const vtrByte* buffer, vtrUint32 size)
{
    VantorModelUserData* modelUserData = VTR_NEW VantorModelUserData();
    if (modelUserData != nullptr)
    {
        // The parse result is not reported: an invalid buffer still yields an object, just one
        // without nodes.
        modelUserData->ParseUserData(buffer, size);
    }
    return modelUserData;
}

void VantorModelUserData::Delete(VantorModelUserData* modelUserData)
{
    VtrDelete(modelUserData);
}

VantorModelUserData::~VantorModelUserData()
{
    // Only this list owns the nodes; deleting through the art mesh list as well would free them
    // twice.
    for (vtrInt32 i = 0; i < _userDataNodes.GetSize(); ++i)
    {
        VtrDelete(_userDataNodes[i]);
    }
}

void VantorModelUserData::ParseUserData(const vtrByte* buffer, vtrUint32 size)
{
    VantorModelUserDataJson* json = VTR_NEW VantorModelUserDataJson(buffer, size);
    if (json == nullptr)
    {
        return;
    }
    if (!json->IsValid())
    {
        VtrDelete(json);
        return;
    }

    const VantorIdHandle artMesh = VantorFramework::GetIdManager()->GetId("ArtMesh");

    // The count comes from Meta, but a file may claim more records than it holds: read
    // no further than its list, so that a claimed count never sizes the work or memory.
    vtrInt32 count = json->GetUserDataCount();
    const vtrInt32 available = json->GetUserDataListSize();
    // With 1000 claimed and 3 present, 3 are read; with 2 claimed and 3 present, 2 are read.
    if (count > available)
    {
        VTR_LOG_WARNING(
            "VantorModelUserData: UserDataCount %d exceeds the %d records of the file; reading %d.", count,
            available, available);
        count = available;
    }

    for (vtrInt32 i = 0; i < count; ++i)
    {
        VantorModelUserDataNode* node = VTR_NEW VantorModelUserDataNode();
        if (node == nullptr)
        {
            // Nodes added so far are kept when memory runs out.
            break;
        }
        node->targetId = json->GetUserDataId(i);
        node->targetType = VantorFramework::GetIdManager()->GetId(json->GetUserDataTargetType(i));
        node->value = json->GetUserDataValue(i);
        _userDataNodes.PushBack(node);
        if (node->targetType == artMesh)
        {
            _artMeshUserDataNodes.PushBack(node);
        }
    }

    VtrDelete(json);
}

} // namespace Framework
} // namespace Vantor
