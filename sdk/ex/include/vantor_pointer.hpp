#pragma once

// Ownership of SDK objects, which must go back through their own static
// Delete so that their memory returns to the framework allocator.

#include <string>
#include <utility>

#include "Id/VantorId.hpp"

namespace Vantor::Framework::Ex
{

// Holds at most one T and destroys it with Base::Delete. Move-only; a moved-from
// pointer is empty.
template <class T, class Base = T> class VantorPointer
{
public:
    struct Deleter
    {
        void operator()(Base* object) const { Base::Delete(object); }
    };

    VantorPointer() = default;
    explicit VantorPointer(T* object) : m_object(object) {}

    VantorPointer(VantorPointer&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}

    // The object held so far is deleted first, then ownership moves over.
    VantorPointer& operator=(VantorPointer&& other) noexcept
    {
        if (this != &other)
        {
            destroy();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }

    VantorPointer(const VantorPointer&) = delete;
    VantorPointer& operator=(const VantorPointer&) = delete;

    ~VantorPointer() { destroy(); }

    // Null when empty.
    T* operator->() const { return m_object; }
    T* data() const { return m_object; }

private:
    void destroy()
    {
        if (m_object != nullptr)
            Deleter()(std::exchange(m_object, nullptr));
    }

    T* m_object = nullptr;
};

// Exactly the id's characters.
inline std::string toStdString(const VantorId& id)
{
    const vtrString& text = id.GetString();
    return std::string(text.GetRawString(), static_cast<std::size_t>(text.GetLength()));
}

} // namespace Vantor::Framework::Ex
