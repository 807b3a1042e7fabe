#pragma once

// The user model's motion and expression stores are keyed by file path and keep their
// entries for the model's lifetime. Framework objects loaded under one path while another
// is alive share its entry (a model3.json may list one file in two groups). A path that no
// living object holds any more is parsed again when it is loaded, because the file may
// have been rewritten in between (the motion recorder saves over its files); playing the
// first parse would play stale data.
//
// GUI thread only: the table of holders is process-wide and unlocked.

#include <map>
#include <string>
#include <utility>

namespace Tavrin::Selvo::Framework
{

// Marks one store key as held by one framework object while it lives. Move-only.
class StoreEntryLease
{
public:
    StoreEntryLease() = default;
    StoreEntryLease(const void* store, std::string key);
    StoreEntryLease(StoreEntryLease&& other) noexcept;
    StoreEntryLease& operator=(StoreEntryLease&& other) noexcept;
    StoreEntryLease(const StoreEntryLease&) = delete;
    StoreEntryLease& operator=(const StoreEntryLease&) = delete;
    // Touches only the table of holders, never the store: framework objects may outlive
    // the user model by the few steps of their parent's destruction.
    ~StoreEntryLease();

    void release();

    // Whether a living lease holds key of store.
    static bool isHeld(const void* store, const std::string& key);

private:
    const void* m_store = nullptr;
    std::string m_key;
};

// The entry of key in store, held through lease from then on. The entry is (re)made by
// make(store, key) when the key is new or nobody else holds it; make must leave an entry
// under key. The lease's earlier key is released first, so an object that reloads the only
// use of its key parses the new bytes.
template <class Store, class Make>
typename Store::mapped_type& bindStoreEntry(Store& store, const std::string& key, StoreEntryLease& lease,
                                            Make make)
{
    lease.release();
    if (store.find(key) == store.end() || !StoreEntryLease::isHeld(&store, key))
    {
        store.erase(key);
        make(store, key);
    }
    lease = StoreEntryLease(&store, key);
    return store.at(key);
}

} // namespace Tavrin::Selvo::Framework
