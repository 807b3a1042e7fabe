#include "Id/VantorIdManager.hpp"

#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

VantorIdManager::~VantorIdManager()
{
    for (vtrInt32 i = 0; i < _ids.GetSize(); ++i)
    {
        VtrDelete(_ids[i]);
    }
    _ids.Clear();
}

const VantorId* VantorIdManager::GetId(const vtrChar* id)
{
    return RegisterId(id);
}

const VantorId* VantorIdManager::GetId(const vtrString& id)
{
    return RegisterId(id.GetRawString());
}

const VantorId* VantorIdManager::RegisterId(const vtrChar* id)
{
    const VantorId* found = FindId(id);
    if (found != nullptr)
    {
        return found;
    }
    VantorId* created = VTR_NEW VantorId(id);
    if (created == nullptr)
    {
        Internal::OutOfMemory(sizeof(VantorId));
    }
    _ids.PushBack(created);
    return created;
}

const VantorId* VantorIdManager::RegisterId(const vtrString& id)
{
    return RegisterId(id.GetRawString());
}

void VantorIdManager::RegisterIds(const vtrChar** ids, vtrInt32 count)
{
    for (vtrInt32 i = 0; i < count; ++i)
    {
        RegisterId(ids[i]);
    }
}

void VantorIdManager::RegisterIds(const vtrVector<vtrString>& ids)
{
    for (vtrInt32 i = 0; i < ids.GetSize(); ++i)
    {
        RegisterId(ids[i].GetRawString());
    }
}

vtrBool VantorIdManager::IsExist(const vtrChar* id) const
{
    return FindId(id) != nullptr;
}

vtrBool VantorIdManager::IsExist(const vtrString& id) const
{
    return FindId(id.GetRawString()) != nullptr;
}

const VantorId* VantorIdManager::FindId(const vtrChar* id) const
{
    for (vtrInt32 i = 0; i < _ids.GetSize(); ++i)
    {
        if (_ids[i]->GetString() == id)
        {
            return _ids[i];
        }
    }
    return nullptr;
}

} // namespace Framework
} // namespace Vantor
