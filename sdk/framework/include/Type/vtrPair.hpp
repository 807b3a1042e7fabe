#pragma once

#include <utility>

namespace Vantor
{
namespace Framework
{

/** One entry of a vtrMap: the key First and the value Second. */
template <class K, class V> class vtrPair
{
public:
    vtrPair() : First(), Second() {}
    explicit vtrPair(const K& key) : First(key), Second() {}
    vtrPair(const K& key, const V& value) : First(key), Second(value) {}
    vtrPair(K&& key, V&& value) : First(std::move(key)), Second(std::move(value)) {}
    vtrPair(const vtrPair&) = default;
    vtrPair(vtrPair&&) = default;
    vtrPair& operator=(const vtrPair&) = default;
    vtrPair& operator=(vtrPair&&) = default;
    virtual ~vtrPair() {}

    K First;
    V Second;
};

} // namespace Framework
} // namespace Vantor
