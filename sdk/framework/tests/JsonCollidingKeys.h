#pragma once

// Object keys built to defeat the unseeded key index the JSON reader once used: 32-bit
// FNV-1a with a final xor-shift, slot = hash & mask under linear probing. Every key gets
// the same full hash, so they share one slot at every table size. The keys are built in
// stages (a multicollision): each stage finds two short blocks that lead the hash from the
// same state to the same state, and key i picks one block of every stage by the bits of i.

#include <cstdint>
#include <string>
#include <vector>

namespace JsonCollidingKeys
{

inline uint32_t FnvStep(uint32_t h, const std::string& bytes)
{
    for (const char c : bytes)
    {
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return h;
}

/** The former index hash of a key. */
inline uint32_t FormerHash(const std::string& key)
{
    const uint32_t h = FnvStep(2166136261u, key);
    return h ^ (h >> 15);
}

constexpr int BlockLength = 4; // bytes per block; keys are BlockLength * stages bytes

/** BlockLength printable bytes numbered n. */
inline std::string Block(uint32_t n)
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Every byte varies with n: blocks that differ only in their first bytes never collide.
    uint32_t bits = n * 2654435761u + 0x9e3779b9u;
    std::string block(BlockLength, 'a');
    for (char& c : block)
    {
        bits ^= bits << 13;
        bits ^= bits >> 17;
        bits ^= bits << 5;
        c = digits[bits % 62];
    }
    return block;
}

/** 2^stages keys, all with the same FormerHash. */
inline std::vector<std::string> Build(int stages)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    uint32_t state = 2166136261u;
    // Open addressing over the 32-bit states seen in this stage (birthday search).
    const uint32_t slots = 1u << 19;
    std::vector<uint32_t> seenState(slots);
    std::vector<uint32_t> seenBlock(slots, 0xffffffffu);
    for (int stage = 0; stage < stages; ++stage)
    {
        std::fill(seenBlock.begin(), seenBlock.end(), 0xffffffffu);
        for (uint32_t n = 0;; ++n)
        {
            const uint32_t next = FnvStep(state, Block(n));
            uint32_t slot = (next * 2654435761u) >> 13;
            while (seenBlock[slot] != 0xffffffffu && seenState[slot] != next)
            {
                slot = (slot + 1) & (slots - 1);
            }
            if (seenBlock[slot] == 0xffffffffu)
            {
                seenBlock[slot] = n;
                seenState[slot] = next;
                continue;
            }
            if (Block(seenBlock[slot]) == Block(n))
            {
                continue; // the same bytes again, not a collision
            }
            pairs.emplace_back(Block(seenBlock[slot]), Block(n));
            state = next;
            break;
        }
    }
    std::vector<std::string> keys;
    keys.reserve(size_t{1} << stages);
    for (uint32_t i = 0; i < (1u << stages); ++i)
    {
        std::string key;
        for (int stage = 0; stage < stages; ++stage)
        {
            key += (i >> stage & 1u) != 0 ? pairs[stage].second : pairs[stage].first;
        }
        keys.push_back(key);
    }
    return keys;
}

/** An object of the keys, one per line, each with its number as value. */
inline std::string ObjectText(const std::vector<std::string>& keys)
{
    std::string text = "{\n";
    for (size_t i = 0; i < keys.size(); ++i)
    {
        text += "\"" + keys[i] + "\": " + std::to_string(i) + ",\n";
    }
    text += "}";
    return text;
}

} // namespace JsonCollidingKeys
