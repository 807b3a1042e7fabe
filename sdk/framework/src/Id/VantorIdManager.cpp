/*
 * Keeps one VantorId object for each distinct text, so equal texts yield the same pointer and
 * handles can be compared by address. Every request first searches the list and creates an entry
 * only when none matches. The manager owns the entries, and pointers it has handed out stay valid
 * until its destructor deletes them.
 */
#include "Id/VantorIdManager.hpp"

#include <cstring>

#include "Utils/VantorJsonValue.hpp"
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
    return RegisterId(id);
}

// A JSON value that is not a string is registered under its raw text.
const VantorId* VantorIdManager::GetId(Utils::Value& value)
{
    if (value.IsString())
    {
        return RegisterId(value.GetString());
    }
    return RegisterId(value.GetRawString());
}

const VantorId* VantorIdManager::RegisterId(const vtrChar* id)
{
    return RegisterId(vtrString(id));
}

const VantorId* VantorIdManager::RegisterId(const vtrString& id)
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
        RegisterId(ids[i]);
    }
}

vtrBool VantorIdManager::IsExist(const vtrChar* id) const
{
    return FindId(id) != nullptr;
}

vtrBool VantorIdManager::IsExist(const vtrString& id) const
{
    return FindId(id) != nullptr;
}

// A null pointer is searched as an empty text, and the length is capped to fit vtrInt32.
const VantorId* VantorIdManager::FindId(const vtrChar* id) const
{
    const size_t length = id != nullptr ? std::strlen(id) : 0;
    return FindId(id, length > 0x7fffffff ? 0x7fffffff : static_cast<vtrInt32>(length));
}

const VantorId* VantorIdManager::FindId(const vtrString& id) const
{
    return FindId(id.GetRawString(), id.GetLength());
}

const VantorId* VantorIdManager::FindId(const vtrChar* text, vtrInt32 length) const
{
    for (vtrInt32 i = 0; i < _ids.GetSize(); ++i)
    {
        const vtrString& registered = _ids[i]->GetString();
        // Comparing lengths first rules out prefixes: "Arm" never matches "ArmL". An empty text
        // matches on length alone, which keeps a null pointer away from memcmp.
        if (registered.GetLength() == length &&
            (length == 0 || std::memcmp(registered.GetRawString(), text, static_cast<size_t>(length)) == 0))
        {
            return _ids[i];
        }
    }
    return nullptr;
}

} // namespace Framework
} // namespace Vantor
