#pragma once
// One random mutation of a datagram for the tests that feed hostile input to a wire parser: a few
// bits flipped, cut short, a run replaced by random bytes, a part repeated inside, or a 32-bit word
// set to an extreme.

#include <QByteArray>

#include <algorithm>
#include <random>

namespace DatagramMutation
{

inline QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    const auto pick = [&](qsizetype n)
    { return static_cast<qsizetype>(random() % std::max<qsizetype>(n, 1)); };
    switch (random() % 5)
    {
    case 0: // a few bytes flipped
        for (int i = 0, n = 1 + pick(4); i < n && !bytes.isEmpty(); ++i)
        {
            bytes[pick(bytes.size())] ^= static_cast<char>(1 << pick(8));
        }
        break;
    case 1: // cut short
        bytes.truncate(pick(bytes.size()));
        break;
    case 2: // a run replaced by random bytes
    {
        const qsizetype at = pick(bytes.size());
        for (qsizetype i = at, end = std::min(bytes.size(), at + 1 + pick(8)); i < end; ++i)
        {
            bytes[i] = static_cast<char>(random());
        }
        break;
    }
    case 3: // a part repeated inside
    {
        const qsizetype at = pick(bytes.size());
        bytes.insert(at, bytes.mid(pick(bytes.size()), 1 + pick(16)));
        break;
    }
    default: // a length or count word set to an extreme
    {
        const qsizetype at = pick(bytes.size() / 4) * 4;
        const char extreme = random() % 2 ? '\x7f' : '\xff';
        for (qsizetype i = at; i < std::min(bytes.size(), at + 4); ++i)
        {
            bytes[i] = i == at ? extreme : '\xff';
        }
        break;
    }
    }
    return bytes;
}

} // namespace DatagramMutation
