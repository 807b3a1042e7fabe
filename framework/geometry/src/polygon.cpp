#include "framework/geometry/polygon.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Tavrin::Selvo::Framework
{

namespace
{

float cross(QVector2D u, QVector2D w)
{
    return u.x() * w.y() - u.y() * w.x();
}

// A cyclic outline in a node pool, so that the many insertions while an outline grows and the
// many removals while it is cleaned up cost nothing per entry. Node ids are pool slots; logical
// positions count from head.
class Outline
{
public:
    void clear()
    {
        value_.clear();
        next_.clear();
        prev_.clear();
        head_ = -1;
        size_ = 0;
    }
    int size() const { return size_; }
    int head() const { return head_; }
    int next(int node) const { return next_[node]; }
    unsigned short value(int node) const { return value_[node]; }

    void append(unsigned short v)
    {
        if (head_ < 0)
        {
            head_ = add(v);
            next_[head_] = prev_[head_] = head_;
        }
        else
        {
            insertAfter(prev_[head_], v);
        }
    }

    // Between node and its successor (after the last node: at the end).
    void insertAfter(int node, unsigned short v)
    {
        const int n = add(v);
        const int after = next_[node];
        next_[node] = n;
        prev_[n] = node;
        next_[n] = after;
        prev_[after] = n;
    }

    // The clean-up pass, position for position as a list would run it: i may turn negative and
    // every position is taken modulo the current size. The cursor walks to the position it is
    // asked for, which after a removal is at most a few steps away.
    void mergeEdges()
    {
        if (size_ < 3)
        {
            return;
        }
        int cursor = head_;
        int cursorIndex = 0;
        int i = 0;
        while (i < size_ && size_ > 0)
        {
            const int target = ((i % size_) + size_) % size_;
            const int forward = (target - cursorIndex + size_) % size_;
            if (forward <= size_ - forward)
            {
                for (int k = 0; k < forward; ++k)
                    cursor = next_[cursor];
            }
            else
            {
                for (int k = 0; k < size_ - forward; ++k)
                    cursor = prev_[cursor];
            }
            cursorIndex = target;
            const int n1 = next_[cursor];
            const int n2 = next_[n1];
            if (value_[cursor] == value_[n1] || value_[cursor] == value_[n2])
            {
                const int removedIndex = (cursorIndex + 1) % size_;
                remove(n1);
                if (removedIndex < cursorIndex)
                {
                    --cursorIndex; // the head went, every later position moved down
                }
                --i;
            }
            else
            {
                ++i;
            }
        }
    }

    QList<unsigned short> toList() const
    {
        QList<unsigned short> list;
        if (size_ == 0)
        {
            return list;
        }
        list.reserve(size_);
        for (int node = head_, k = 0; k < size_; ++k, node = next_[node])
        {
            list.append(value_[node]);
        }
        return list;
    }

private:
    int add(unsigned short v)
    {
        value_.push_back(v);
        next_.push_back(-1);
        prev_.push_back(-1);
        ++size_;
        return static_cast<int>(value_.size()) - 1;
    }

    void remove(int node)
    {
        if (--size_ == 0)
        {
            head_ = -1;
            return;
        }
        if (node == head_)
        {
            head_ = next_[node];
        }
        next_[prev_[node]] = next_[node];
        prev_[next_[node]] = prev_[node];
    }

    std::vector<unsigned short> value_;
    std::vector<int> next_;
    std::vector<int> prev_;
    int head_ = -1;
    int size_ = 0;
};

using Triangle = std::array<unsigned short, 3>;

// The corner orderings (x, y, z) in the order in which a triangle is tried against an edge.
constexpr int orderings[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

// For every unordered pair of corner values, the triangles holding both at two different corners,
// in list order; a cursor per pair skips the triangles already taken, which never come back.
class EdgeIndex
{
public:
    explicit EdgeIndex(const std::vector<Triangle>& triangles)
    {
        std::vector<std::uint64_t> entries;
        entries.reserve(triangles.size() * 3);
        for (std::size_t t = 0; t < triangles.size(); ++t)
        {
            const Triangle& tri = triangles[t];
            for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
            {
                entries.push_back(std::uint64_t{key(tri[i], tri[j])} << 32 | t);
            }
        }
        std::sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        triangles_.reserve(entries.size());
        for (const std::uint64_t entry : entries)
        {
            const auto k = static_cast<std::uint32_t>(entry >> 32);
            if (keys_.empty() || keys_.back() != k)
            {
                keys_.push_back(k);
                cursor_.push_back(static_cast<int>(triangles_.size()));
            }
            triangles_.push_back(static_cast<int>(entry & 0xffffffffu));
        }
        cursor_.push_back(static_cast<int>(triangles_.size()));
        end_.assign(cursor_.begin() + 1, cursor_.end());
        cursor_.pop_back();
    }

    // The first triangle not yet taken that holds u and v at two different corners, or -1.
    int first(unsigned short u, unsigned short v, const std::vector<char>& taken)
    {
        const auto found = std::lower_bound(keys_.begin(), keys_.end(), key(u, v));
        if (found == keys_.end() || *found != key(u, v))
        {
            return -1;
        }
        const auto group = found - keys_.begin();
        int& c = cursor_[group];
        while (c < end_[group] && taken[triangles_[c]])
        {
            ++c;
        }
        return c < end_[group] ? triangles_[c] : -1;
    }

private:
    static std::uint32_t key(unsigned short a, unsigned short b)
    {
        return a < b ? std::uint32_t{a} << 16 | b : std::uint32_t{b} << 16 | a;
    }

    std::vector<std::uint32_t> keys_;
    std::vector<int> cursor_;
    std::vector<int> end_;
    std::vector<int> triangles_;
};

} // namespace

bool isInsideTriangle(QVector2D p, QVector2D a, QVector2D b, QVector2D c)
{
    const float z1 = cross(b - a, p - a);
    const float z2 = cross(c - b, p - b);
    const float z3 = cross(a - c, p - c);
    return (z1 >= 0 && z2 >= 0 && z3 >= 0) || (z1 <= 0 && z2 <= 0 && z3 <= 0);
}

// Each outline grows from its seed: for the edge under examination, (position, its successor),
// the first remaining triangle in list order that holds both of its ends is absorbed, its third
// corner going in between, and the same position is examined again; otherwise the position
// moves on. The outline is complete once the position has passed its end.
QList<QList<unsigned short>> trianglesToPolygons(const QList<unsigned short>& indices)
{
    std::vector<Triangle> triangles(static_cast<std::size_t>(indices.size() / 3));
    for (std::size_t t = 0; t < triangles.size(); ++t)
    {
        triangles[t] = {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
    }
    EdgeIndex index(triangles);
    std::vector<char> taken(triangles.size(), 0);
    std::size_t seed = 0;
    std::size_t remaining = triangles.size();

    QList<QList<unsigned short>> result;
    Outline current;
    const auto finish = [&]
    {
        current.mergeEdges();
        if (current.size() > 0)
        {
            result.append(current.toList());
        }
        current.clear();
    };
    int position = 0;
    int node = -1;
    while (remaining > 0)
    {
        if (current.size() == 0)
        {
            while (taken[seed])
            {
                ++seed;
            }
            taken[seed] = 1;
            --remaining;
            for (const unsigned short v : triangles[seed])
            {
                current.append(v);
            }
            position = 0;
            node = current.head();
            continue;
        }
        if (position >= current.size())
        {
            finish();
            continue;
        }
        const unsigned short u = current.value(node);
        const unsigned short v = current.value(current.next(node));
        const int t = index.first(u, v, taken);
        if (t < 0)
        {
            ++position;
            node = current.next(node);
            continue;
        }
        const Triangle& tri = triangles[static_cast<std::size_t>(t)];
        for (const auto& order : orderings)
        {
            if (tri[order[0]] == u && tri[order[1]] == v)
            {
                current.insertAfter(node, tri[order[2]]);
                break;
            }
        }
        taken[static_cast<std::size_t>(t)] = 1;
        --remaining;
    }
    if (current.size() > 0)
    {
        finish();
    }
    return result;
}

void mergeEdges(QList<unsigned short>& list)
{
    if (list.size() < 3)
    {
        return;
    }
    Outline outline;
    for (const unsigned short v : list)
    {
        outline.append(v);
    }
    outline.mergeEdges();
    list = outline.toList();
}

QList<QPolygonF> unitedEdges(const QList<QPolygonF>& polygons)
{
    QPolygonF united;
    for (const QPolygonF& polygon : polygons)
    {
        // The toolkit's path clipper crashes on non-finite points; such an outline has no area to
        // add anyway.
        const bool finite =
            std::all_of(polygon.begin(), polygon.end(),
                        [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
        if (finite)
        {
            united = united.united(polygon);
        }
    }
    QList<QPolygonF> result{united};
    // The union chains islands and holes through bridge edges walked once each way; cut every
    // loop that such a bridge leads into off as an outline of its own.
    for (qsizetype k = 0; k < result.size(); ++k)
    {
        QPolygonF poly = result[k];
        for (qsizetype i = 0; i + 2 < poly.size(); ++i)
        {
            const QPointF p0 = poly[i];
            const QPointF p1 = poly[i + 1];
            if (poly.count(p0) <= 1 || poly.count(p1) <= 1)
            {
                continue;
            }
            for (qsizetype j = i + 2; j < poly.size(); ++j)
            {
                if (poly[j] == p1 && poly[(j + 1) % poly.size()] == p0)
                {
                    result.append(poly.mid(i + 1, j - i));
                    result[k].remove(i, j - i + 1);
                    poly = result[k];
                    --i;
                    break;
                }
            }
        }
    }
    // Squares that only touch come back with the shared edge's ends walked twice; the cuts leave
    // those ends as loops of one or two points, which outline nothing.
    result.erase(std::remove_if(result.begin(), result.end(),
                                [](const QPolygonF& loop) { return !loop.isEmpty() && loop.size() < 3; }),
                 result.end());
    return result;
}

} // namespace Tavrin::Selvo::Framework
