#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorId.hpp"

namespace Vantor
{
namespace Framework
{

namespace Utils
{
class Value;
}

/**
 * The process-wide id registry, reached through VantorFramework::GetIdManager. It owns
 * every id it registered; all of them are deleted with the registry by
 * VantorFramework::Dispose. Look-up is a linear scan: callers fetch an id once and keep
 * the handle. The vtrString forms take the whole text: texts from files may hold NUL
 * bytes, and "A\0x" and "A\0y" are two ids (the NUL-terminated forms end at the NUL).
 */
class VantorIdManager
{
public:
    VantorIdManager() {}
    ~VantorIdManager();
    VantorIdManager(const VantorIdManager&) = delete;
    VantorIdManager& operator=(const VantorIdManager&) = delete;

    /** The id of the text, registered first when new. */
    const VantorId* GetId(const vtrChar* id);
    const VantorId* GetId(const vtrString& id);

    /**
     * The id that a file names with a JSON value: a text gives the id of its whole bytes (a NUL
     * inside does not cut it short); any other value gives the id of its raw text, as readers
     * have always taken it.
     */
    const VantorId* GetId(Utils::Value& value);

    /** The id of the text, registered first when new (same as GetId). */
    const VantorId* RegisterId(const vtrChar* id);
    const VantorId* RegisterId(const vtrString& id);

    /** Registers each text in order. */
    void RegisterIds(const vtrChar** ids, vtrInt32 count);
    void RegisterIds(const vtrVector<vtrString>& ids);

    /** Whether the text is registered; registers nothing. */
    vtrBool IsExist(const vtrChar* id) const;
    vtrBool IsExist(const vtrString& id) const;

    /** The registered id of the text, or null; registers nothing. */
    const VantorId* FindId(const vtrChar* id) const;
    const VantorId* FindId(const vtrString& id) const;

    /** Number of registered ids. */
    vtrInt32 GetIdCount() const { return _ids.GetSize(); }

private:
    const VantorId* FindId(const vtrChar* text, vtrInt32 length) const;

    vtrVector<VantorId*> _ids;
};

} // namespace Framework
} // namespace Vantor
