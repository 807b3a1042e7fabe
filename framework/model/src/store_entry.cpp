/*
 * Counts, per store and key, how many leases are alive. Constructing a lease adds one, release()
 * takes one away, and moving hands the count over unchanged.
 */
#include "store_entry.hpp"

namespace Tavrin::Selvo::Framework
{

namespace
{

using Holders = std::map<std::pair<const void*, std::string>, int>;

Holders& holders()
{
    static Holders table;
    return table;
}

} // namespace

StoreEntryLease::StoreEntryLease(const void* store, std::string key) : m_store(store), m_key(std::move(key))
{
    // Uses the members, as the key argument has already been moved from.
    ++holders()[{m_store, m_key}];
}

StoreEntryLease::StoreEntryLease(StoreEntryLease&& other) noexcept
    : m_store(std::exchange(other.m_store, nullptr)), m_key(std::move(other.m_key))
{
}

StoreEntryLease& StoreEntryLease::operator=(StoreEntryLease&& other) noexcept
{
    if (this != &other)
    {
        // Gives up the old key before taking over the other's.
        release();
        m_store = std::exchange(other.m_store, nullptr);
        m_key = std::move(other.m_key);
    }
    return *this;
}

StoreEntryLease::~StoreEntryLease()
{
    release();
}

void StoreEntryLease::release()
{
    if (m_store == nullptr)
        return;
    const auto found = holders().find({m_store, m_key});
    // The entry goes at zero, because isHeld() tests for presence, not for the number.
    if (found != holders().end() && --found->second <= 0)
        holders().erase(found);
    m_store = nullptr;
    m_key.clear();
}

bool StoreEntryLease::isHeld(const void* store, const std::string& key)
{
    return holders().count({store, key}) != 0;
}

} // namespace Tavrin::Selvo::Framework
