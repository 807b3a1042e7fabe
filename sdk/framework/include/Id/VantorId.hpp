#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * An interned name of a parameter, part, drawable or hit area. The registry
 * (VantorIdManager) hands out one VantorId per distinct text, so ids are compared and
 * stored as pointers (VantorIdHandle); the text never changes after registration.
 */
class VantorId
{
public:
    VantorId() {}
    explicit VantorId(const vtrChar* id) : _id(id) {}
    /** Holds the whole text, NUL bytes included. */
    explicit VantorId(const vtrString& id) : _id(id) {}
    VantorId(const VantorId& other) : _id(other._id) {}
    VantorId& operator=(const VantorId& other)
    {
        if (this != &other)
        {
            _id = other._id;
        }
        return *this;
    }

    /** Text equality (length, hash, bytes). */
    bool operator==(const VantorId& other) const { return _id == other._id; }
    bool operator!=(const VantorId& other) const { return !(_id == other._id); }

    const vtrString& GetString() const { return _id; }

private:
    vtrString _id;
};

/** How the SDK holds an id: equal handles of one registry mean equal texts. */
typedef const VantorId* VantorIdHandle;

} // namespace Framework
} // namespace Vantor
