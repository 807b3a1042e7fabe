/*
 * Checks the triangle hit test, the conversion of index triangles to outlines, and the union of
 * polygons. The outline functions are compared with slow reference versions in the namespace
 * plain, first on small meshes with known answers and then on seeded random ones. Both sides must
 * agree on the starting vertex and the order of outlines, not just on the shape. A change to the
 * matching order in either version therefore breaks the comparison even if the outlines remain
 * valid.
 */
#include "framework/geometry/polygon.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace Tavrin::Selvo::Framework;

namespace
{

using Indices = QList<unsigned short>;
using Outlines = QList<Indices>;

// The outline algorithms as plainly written as they can be: a list, a rescan of every remaining
// triangle for every edge, removals in place. The real ones must give exactly the same.
namespace plain
{

// Removes repeated neighbours and spikes (a, b, a) from a closed outline. After a removal it steps
// back one place, because the new neighbours may form another spike. Lists shorter than three are
// left alone on entry, but one that shrinks to two on the way unwinds to nothing, since i + 2 then
// wraps onto i.
void mergeEdges(Indices& list)
{
    if (list.size() < 3)
        return;
    qsizetype i = 0;
    while (i < list.size())
    {
        const qsizetype size = list.size();
        // Stepping back from 0 makes i equal to -1, which this maps to the last entry; the index
        // type has to stay signed for that.
        const auto w = [size](qsizetype k) { return (size + k % size) % size; };
        if (list[w(i)] == list[w(i + 1)] || list[w(i)] == list[w(i + 2)])
        {
            list.removeAt(w(i + 1));
            --i;
            // Without this return the loop would go on with a negative i and take a remainder by
            // zero.
            if (list.isEmpty())
                return;
        }
        else
        {
            ++i;
        }
    }
}

// Grows one outline at a time from the first remaining triangle. An edge u, v that another
// triangle shares is replaced by u, w, v, where w is that triangle's third corner. From 0, 1, 2
// and the triangle 2, 1, 3 the edge 1, 2 becomes 1, 3, 2, giving 0, 1, 3, 2.
Outlines trianglesToPolygons(const Indices& indices)
{
    QList<std::array<unsigned short, 3>> triangles;
    // The bound drops one or two left-over indices at the end.
    for (qsizetype i = 0; i + 2 < indices.size(); i += 3)
        triangles.append({indices[i], indices[i + 1], indices[i + 2]});
    // All six orders are tried, so an edge matches whichever way the other triangle is wound; the
    // third number of a row names the corner to insert.
    const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    Outlines result;
    Indices current;
    int position = 0;
    const auto finish = [&]
    {
        // Cleaning up comes last, because spikes left by a closed mesh only appear once its
        // triangles are absorbed. An outline that vanishes is not reported.
        mergeEdges(current);
        if (!current.isEmpty())
            result.append(current);
        current.clear();
    };
    while (!triangles.isEmpty())
    {
        if (current.isEmpty())
        {
            position = 0;
            const auto t = triangles.takeFirst();
            current = {t[0], t[1], t[2]};
            continue;
        }
        if (position >= current.size())
        {
            finish();
            continue;
        }
        const unsigned short u = current[position];
        const unsigned short v = current[(position + 1) % current.size()];
        bool absorbed = false;
        // The scan restarts at the first triangle for each edge, so among several candidates the
        // earliest in the input wins.
        for (qsizetype k = 0; k < triangles.size() && !absorbed; ++k)
        {
            for (const auto& o : orders)
            {
                if (triangles[k][o[0]] == u && triangles[k][o[1]] == v)
                {
                    current.insert(position + 1, triangles[k][o[2]]);
                    triangles.removeAt(k);
                    absorbed = true;
                    break;
                }
            }
        }
        // The position moves on only when nothing matched; after an insertion the new edge from u
        // must be tried at once.
        if (!absorbed)
            ++position;
    }
    // The loop stops when the triangles run out, which leaves the last outline still open.
    if (!current.isEmpty())
        finish();
    return result;
}

} // namespace plain

// Compared as standard containers: Qt 6.4 compares an empty list that owns storage with one that
// does not through memcmp with a null pointer, which the undefined-behaviour sanitizer rejects.
std::vector<unsigned short> plainList(const Indices& list)
{
    return {list.begin(), list.end()};
}

std::vector<std::vector<unsigned short>> plainList(const Outlines& outlines)
{
    std::vector<std::vector<unsigned short>> result;
    for (const Indices& outline : outlines)
        result.push_back(plainList(outline));
    return result;
}

// A w x h grid of quads, each cut into two triangles, in row order.
Indices grid(int w, int h)
{
    Indices indices;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            // Vertices are numbered along rows of w + 1. In grid(2, 1) the first quad gives the
            // triangles 0, 1, 3 and 1, 4, 3.
            const auto v = [w](int cx, int cy) { return static_cast<unsigned short>(cy * (w + 1) + cx); };
            indices << v(x, y) << v(x + 1, y) << v(x, y + 1) << v(x + 1, y) << v(x + 1, y + 1) << v(x, y + 1);
        }
    }
    return indices;
}

QPolygonF square(double x, double y, double size)
{
    // The closing corner is not repeated here, while the united outlines do repeat it.
    return QPolygonF(
        {QPointF(x, y), QPointF(x + size, y), QPointF(x + size, y + size), QPointF(x, y + size)});
}

} // namespace

TEST(IsInsideTriangle, BordersCornersWindingsAndDegenerateCorners)
{
    const QVector2D a(0, 0), b(4, 0), c(0, 4);
    struct Row
    {
        QVector2D p;
        bool inside;
    };
    // Borders and corners count as inside: (2, 2) lies on the slanted side x + y = 4, and (3, 3)
    // beyond it.
    const Row rows[] = {{{1, 1}, true}, {{2, 0}, true},  {{2, 2}, true},       {{0, 0}, true},
                        {{4, 0}, true}, {{3, 3}, false}, {{-0.01f, 1}, false}, {{1, -1}, false}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(isInsideTriangle(row.p, a, b, c), row.inside) << row.p.x() << "," << row.p.y();
        EXPECT_EQ(isInsideTriangle(row.p, a, c, b), row.inside)
            << "reversed " << row.p.x() << "," << row.p.y();
    }
    // Collinear corners: the whole line is inside, nothing else.
    EXPECT_TRUE(isInsideTriangle({7, 7}, {0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(isInsideTriangle({1, 2}, {0, 0}, {1, 1}, {2, 2}));
    // With three equal corners even a point far away is inside, so callers must not take a hit as
    // proof of a real triangle.
    EXPECT_TRUE(isInsideTriangle({5, -3}, {1, 1}, {1, 1}, {1, 1}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN in the point or in a corner always answers outside here.
    EXPECT_FALSE(isInsideTriangle({nan, 0}, a, b, c));
    EXPECT_FALSE(isInsideTriangle({1, 1}, a, {nan, nan}, c));
}

TEST(TrianglesToPolygons, OutlinesOfSmallMeshes)
{
    struct Row
    {
        const char* name;
        Indices indices;
        Outlines expected;
    };
    // In the closed fan the hub 0 must disappear. Absorbing gives 0, 2, 3, 4, 5, 6, 1, 2; the last
    // 2 sees another 2 beyond the hub, so 0 is removed, then the doubled 2, leaving 3, 4, 5, 6, 1,
    // 2. The ring stays one outline that crosses from 0 to 5 and back to go round the hole, so
    // both vertices appear twice.
    const Row rows[] = {
        {"empty", {}, {}},
        {"one", {0, 1, 2}, {{0, 1, 2}}},
        {"shared edge", {0, 1, 2, 2, 1, 3}, {{0, 1, 3, 2}}},
        {"shared edge 2", {0, 1, 2, 0, 2, 3}, {{0, 1, 2, 3}}},
        {"opposite winding", {0, 1, 2, 1, 2, 3}, {{0, 1, 3, 2}}},
        {"apart", {0, 1, 2, 3, 4, 5}, {{0, 1, 2}, {3, 4, 5}}},
        {"touching at a vertex", {0, 1, 2, 2, 3, 4}, {{0, 1, 2}, {2, 3, 4}}},
        {"seed order", {3, 4, 5, 0, 1, 2, 2, 1, 3}, {{3, 4, 5}, {0, 1, 3, 2}}},
        {"closed fan", {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1}, {{3, 4, 5, 6, 1, 2}}},
        {"strip", {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}, {{0, 1, 3, 5, 4, 2}}},
        {"ring",
         {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7},
         {{0, 1, 2, 3, 0, 5, 4, 7, 6, 5}}},
        {"trailing partial triple", {0, 1, 2, 2, 1}, {{0, 1, 2}}},
        {"only a partial triple", {4, 5}, {}},
        // Outlines that fold onto themselves completely leave nothing.
        {"repeated index", {0, 0, 1}, {}},
        {"same triangle twice", {0, 1, 2, 0, 1, 2, 3, 4, 5}, {{3, 4, 5}}},
        {"one index", {7, 7, 7}, {}},
    };
    for (const Row& row : rows)
    {
        // The reference is held to the same table, so agreement in the random test cannot come
        // from a shared mistake in these cases.
        EXPECT_EQ(plainList(trianglesToPolygons(row.indices)), plainList(row.expected)) << row.name;
        EXPECT_EQ(plainList(plain::trianglesToPolygons(row.indices)), plainList(row.expected)) << row.name;
    }
}

TEST(MergeEdges, RemovesRepeatsAndSpikesAcrossTheWrap)
{
    struct Row
    {
        Indices in, out;
    };
    // Two-entry lists stay as they are, even 0, 0. In 1, 2, 3, 1 the repeat spans the wrap and the
    // first entry goes, not the last, so the outline now starts at 2.
    const Row rows[] = {
        {{0, 1}, {0, 1}},
        {{0, 0}, {0, 0}},
        {{}, {}},
        {{0, 1, 1, 2}, {0, 1, 2}},
        {{0, 1, 2, 1, 3}, {0, 1, 3}},
        {{1, 2, 3, 1}, {2, 3, 1}},
        {{2, 0, 1, 0}, {}},
        {{5, 5, 5}, {}},
        {{0, 1, 0}, {}},
        {{0, 1, 2}, {0, 1, 2}},
    };
    for (const Row& row : rows)
    {
        Indices list = row.in;
        mergeEdges(list);
        Indices reference = row.in;
        plain::mergeEdges(reference);
        EXPECT_EQ(plainList(list), plainList(reference));
        EXPECT_EQ(plainList(list), plainList(row.out));
    }
}

// The edge index must change nothing but the speed: random meshes with shared vertices, repeated
// and degenerate triangles, on a small vertex set so that many edges meet, give exactly the
// outlines of the plain rescan.
TEST(TrianglesToPolygons, EqualsThePlainRescanOnRandomMeshes)
{
    // The fixed seed makes a failing round repeatable; the round number in the message identifies
    // it.
    std::mt19937 random(2024);
    for (int round = 0; round < 400; ++round)
    {
        const int vertices = 3 + static_cast<int>(random() % 40);
        const int triangles = 1 + static_cast<int>(random() % 60);
        std::uniform_int_distribution<int> vertex(0, vertices - 1);
        Indices indices;
        for (int t = 0; t < triangles; ++t)
        {
            for (int k = 0; k < 3; ++k)
            {
                indices << static_cast<unsigned short>(vertex(random));
            }
        }
        // Every seventh round adds a stray index, so the count is not a multiple of three.
        if (round % 7 == 0)
        {
            indices << static_cast<unsigned short>(vertex(random));
        }
        ASSERT_EQ(plainList(trianglesToPolygons(indices)), plainList(plain::trianglesToPolygons(indices)))
            << "round " << round;

        Indices list;
        const int length = static_cast<int>(random() % 30);
        for (int k = 0; k < length; ++k)
        {
            // Only five different values in up to 29 places make repeats and spikes frequent,
            // including ones that collapse the whole list.
            list << static_cast<unsigned short>(random() % 5);
        }
        Indices reference = list;
        mergeEdges(list);
        plain::mergeEdges(reference);
        ASSERT_EQ(plainList(list), plainList(reference)) << "round " << round;
    }
    // Meshes of the shape drawables have: grids with their triangles shuffled.
    for (int round = 0; round < 20; ++round)
    {
        Indices indices = grid(3 + round % 5, 2 + round % 4);
        QList<int> order;
        for (int t = 0; t < indices.size() / 3; ++t)
            order << t;
        std::shuffle(order.begin(), order.end(), random);
        Indices shuffled;
        // Whole triangles change places while the corners inside each keep their order, so the
        // winding is preserved.
        for (const int t : order)
            shuffled << indices[3 * t] << indices[3 * t + 1] << indices[3 * t + 2];
        ASSERT_EQ(plainList(trianglesToPolygons(shuffled)), plainList(plain::trianglesToPolygons(shuffled)))
            << "grid " << round;
    }
    // Starting from 0, 1, 3 the outline absorbs 1, 4, 3, then 1, 2, 4, then 2, 5, 4 and ends as 0,
    // 1, 2, 5, 4, 3.
    EXPECT_EQ(plainList(trianglesToPolygons(grid(2, 1))), plainList(Outlines{{0, 1, 2, 5, 4, 3}}));
}

TEST(UnitedEdges, SeparatesIslandsAndKeepsOutlinesClosed)
{
    const QList<QPolygonF> none = unitedEdges({});
    // No input gives one empty outline, not an empty list, so callers may find an outline without
    // points.
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(none[0].isEmpty());

    const QList<QPolygonF> apart = unitedEdges({square(0, 0, 1), square(5, 5, 1)});
    ASSERT_EQ(apart.size(), 2);
    for (const QPolygonF& outline : apart)
    {
        ASSERT_FALSE(outline.isEmpty());
        EXPECT_EQ(outline.first(), outline.last());
        // Four corners plus the repeated first one.
        EXPECT_EQ(outline.size(), 5);
    }
    // The islands must differ, but which of them comes first is left open.
    EXPECT_NE(apart[0].boundingRect(), apart[1].boundingRect());

    const QList<QPolygonF> overlapping = unitedEdges({square(0, 0, 2), square(1, 1, 2)});
    ASSERT_EQ(overlapping.size(), 1);
    EXPECT_EQ(overlapping[0].first(), overlapping[0].last());
    EXPECT_EQ(overlapping[0].boundingRect(), QRectF(0, 0, 3, 3));
    // The two squares overlap in one corner, which leaves eight corners on the joint outline and
    // one closing point.
    EXPECT_EQ(overlapping[0].size(), 9);

    const QList<QPolygonF> touching = unitedEdges({square(0, 0, 1), square(1, 0, 1)});
    // Sharing a whole side is enough to merge; the number of points is not fixed, only the area
    // covered.
    ASSERT_EQ(touching.size(), 1);
    EXPECT_EQ(touching[0].boundingRect(), QRectF(0, 0, 2, 1));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QList<QPolygonF> finitePart = unitedEdges(
        {QPolygonF({QPointF(nan, 0), QPointF(1, nan), QPointF(2, 2)}), square(0, 0, 1), square(0, inf, 1)});
    // Points with a NaN or infinite coordinate must not spoil the union. The first polygon has
    // only (2, 2) left as a finite point, which encloses nothing, so just the unit square remains.
    ASSERT_EQ(finitePart.size(), 1);
    EXPECT_EQ(finitePart[0].boundingRect(), QRectF(0, 0, 1, 1));
}
