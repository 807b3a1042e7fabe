/*
 * Checks Curve from evaluation through editing to its compact text form. Most tests build a curve,
 * either by assigning keyframes directly, which allows broken states, or through the editing
 * methods, and then compare heights, indices or stored controls. Throughout, a keyframe's type
 * governs the section to its right, and a control point holds its x as a fraction of its section
 * but its y as an absolute height. Evaluation has to stay finite even on malformed keyframes,
 * whereas edits and text input are refused or clamped.
 */
#include "framework/pipeline/curve.hpp"

#include <vantor_math.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "thrown_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using namespace Tavrin::Selvo::Framework;
using Type = Curve::InterpolationType;
using Keyframe = Curve::Keyframe;

namespace
{

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// The default controls sit at height 0 whatever y is, which matters only to Bezier sections and
// control checks. Passing {} for a control gives an empty optional, not the default argument.
Keyframe key(float x, float y, Type type, std::optional<QVector2D> previous = QVector2D(0.7f, 0),
             std::optional<QVector2D> next = QVector2D(0.3f, 0))
{
    return {QVector2D(x, y), previous, next, type};
}

// (0, a) type to (0.5, b) Linear to (1, c).
Curve threePoints(Type first, float a, float b, float c)
{
    Curve curve;
    // The middle type is fixed to Linear, so a test that varies the first type changes the left
    // section alone. The last keyframe starts no section and therefore carries None.
    curve.keyframes = {key(0, a, first, std::nullopt), key(0.5f, b, Type::Linear),
                       key(1, c, Type::None, {}, std::nullopt)};
    return curve;
}

} // namespace

TEST(CurveTest, DefaultCurveIsTheIdentity)
{
    const Curve curve;
    ASSERT_EQ(curve.keyframes.size(), 2);
    EXPECT_EQ(curve.keyframes[0].type, Type::Linear);
    EXPECT_EQ(curve.keyframes[1].type, Type::None);
    EXPECT_FALSE(curve.keyframes[0].previousControl);
    EXPECT_EQ(curve.keyframes[0].nextControl, QVector2D(0.3f, 0));
    EXPECT_EQ(curve.keyframes[1].previousControl, QVector2D(0.7f, 1));
    EXPECT_FALSE(curve.keyframes[1].nextControl);
    EXPECT_TRUE(curve.isValid());
    // Samples 0 to 1 in steps of 0.05, both ends included.
    for (int i = 0; i <= 20; ++i)
    {
        const float x = static_cast<float>(i) / 20.0f;
        EXPECT_FLOAT_EQ(curve.interpolate(x), x);
    }
    // reset() has to bring back the default keyframes and controls, not merely drop the added one.
    Curve edited = curve;
    edited.addKeyframe({0.5f, 0.1f});
    edited.reset();
    EXPECT_EQ(edited, curve);
}

TEST(CurveTest, EvaluationBySectionType)
{
    struct Case
    {
        Type type;
        float x;
        float expected;
    };
    // Sections from (0, 0.2) to (0.5, 0.8), then Linear to (1, 0.4).
    const Case cases[] = {
        {Type::Linear, 0.25f, 0.5f},    {Type::Step, 0.0f, 0.2f},       {Type::Step, 0.49f, 0.2f},
        {Type::Step, 0.5f, 0.8f},       {Type::InvertStep, 0.0f, 0.2f}, {Type::InvertStep, 0.01f, 0.8f},
        {Type::InvertStep, 0.5f, 0.8f}, {Type::None, 0.25f, 0.0f},      {static_cast<Type>(7), 0.25f, 0.0f},
        {Type::Linear, 0.75f, 0.6f},    {Type::Linear, -0.5f, -0.5f}, // before the first anchor: the input
        {Type::Linear, 1.5f, 0.4f},                                   // past the last: its y
    };
    // Halfway through the first section Linear gives 0.2 + 0.6 * 0.5 = 0.5, and halfway through
    // the second 0.8 - 0.4 * 0.5 = 0.6. Step holds the left height until the next anchor,
    // InvertStep takes the right height just after its own, and None or an unknown type gives 0
    // inside the section.
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(threePoints(c.type, 0.2f, 0.8f, 0.4f).interpolate(c.x), c.expected)
            << static_cast<int>(c.type) << " at " << c.x;
    }
}

TEST(CurveTest, AnchorsAnswerTheirYWhateverTheSection)
{
    // None is the telling case: inside its section it evaluates to 0, yet at x = 0 the anchor's
    // 0.1 is expected. The comparisons are exact, so the anchor's height must come back without
    // rounding.
    for (const Type type : {Type::Linear, Type::Step, Type::InvertStep, Type::Bezier, Type::None})
    {
        const Curve curve = threePoints(type, 0.1f, 0.9f, 0.3f);
        EXPECT_EQ(curve.interpolate(0.0f), 0.1f);
        EXPECT_EQ(curve.interpolate(0.5f), 0.9f);
        EXPECT_EQ(curve.interpolate(1.0f), 0.3f);
    }
}

TEST(CurveTest, BezierStaysInsideTheUnitRangeAndFollowsNearStraightControls)
{
    Curve overshoot;
    overshoot.keyframes = {key(0, 0, Type::Bezier, std::nullopt, QVector2D(0.3f, 1.05f)),
                           key(0.5f, 1, Type::Bezier, QVector2D(0.7f, 1.05f), QVector2D(0.3f, -0.05f)),
                           key(1, 0, Type::None, QVector2D(0.7f, -0.05f), std::nullopt)};
    // The bounds are a real constraint: a plain cubic with heights 0, 1.05, 1.05 and 1 reaches
    // 1.0125 at t = 0.9, and the mirrored second section dips to -0.0125.
    for (int i = 0; i <= 100; ++i)
    {
        const float y = overshoot.interpolate(static_cast<float>(i) / 100.0f);
        EXPECT_GE(y, 0.0f);
        EXPECT_LE(y, 1.0f);
    }

    // Controls on the straight line at a third of their section: the curve is the line itself.
    for (const auto& [a, b] : {std::pair{0.0f, 1.0f}, std::pair{0.1f, 0.9f}, std::pair{0.2f, 0.35f}})
    {
        // For 0.2..0.35 the first control lies a third along, at x = 0.2 + 0.05 = 0.25 with height
        // 0.25, so it is on the diagonal. For 0..1 the first two anchors coincide at x = 0, and
        // the Bezier section must still be the one evaluated.
        Curve line;
        line.keyframes = {
            key(0, 0, Type::Linear, std::nullopt),
            key(a, a, Type::Bezier, {}, QVector2D(1.0f / 3, a + (b - a) / 3)),
            key(b, b, b < 1 ? Type::Linear : Type::None, QVector2D(2.0f / 3, a + 2 * (b - a) / 3))};
        // When b is 1 the Bezier's end is already the last keyframe; otherwise a Linear section
        // leads on to (1, 1).
        if (b < 1)
        {
            line.keyframes.append(key(1, 1, Type::None, QVector2D(0.7f, 1), std::nullopt));
        }
        for (int i = 0; i <= 100; ++i)
        {
            const float x = a + (b - a) * static_cast<float>(i) / 100.0f;
            EXPECT_NEAR(line.interpolate(x), x, 1e-4f) << a << ".." << b << " at " << x;
        }
    }
}

TEST(CurveTest, EvaluationIsFiniteOnBrokenCurves)
{
    Curve empty;
    empty.keyframes.clear();
    // Without keyframes the curve passes its input through, reports no steps and finds no section.
    EXPECT_EQ(empty.interpolate(0.25f), 0.25f);
    EXPECT_FALSE(empty.containsStep(0.9f, 0.1f, true));
    EXPECT_FALSE(empty.containsStep(0.1f, 0.9f, false));
    EXPECT_EQ(empty.findSectionIndex(0.5f), -1);
    EXPECT_FALSE(empty.isValid());

    // Out of order with two anchors at one x, as a hand-edited document may hold.
    for (const Type type : {Type::Linear, Type::Bezier, Type::Step, Type::InvertStep})
    {
        Curve broken;
        broken.keyframes = {key(0, 0, type, std::nullopt), key(0.6f, 0.5f, type), key(0.6f, 0.7f, type),
                            key(0.2f, 0.9f, type),
                            key(0.6f, 0.1f, Type::None, QVector2D(-4, 9), std::nullopt)};
        for (const float x :
             {-1.0f, 0.0f, 0.1f, 0.3f, 0.6f, 0.61f, 0.9f, 1.0f, 2.0f, NaN, infinity, -infinity})
        {
            // Only finiteness is required; which of the clashing anchors decides the height is
            // left open.
            EXPECT_TRUE(std::isfinite(broken.interpolate(x))) << static_cast<int>(type) << " at " << x;
        }
    }

    // No usable number is left in any anchor, so a finite answer can't come from the keyframes'
    // own coordinates.
    Curve notANumber;
    notANumber.keyframes = {key(NaN, NaN, Type::Bezier, std::nullopt, QVector2D(NaN, infinity)),
                            key(infinity, -infinity, Type::None, QVector2D(infinity, NaN), std::nullopt)};
    for (const float x : {0.0f, 0.5f, 1.0f, NaN})
    {
        EXPECT_TRUE(std::isfinite(notANumber.interpolate(x)));
    }
    EXPECT_FALSE(notANumber.isValid());
}

TEST(CurveTest, Validity)
{
    const auto valid = [](QList<Keyframe> keyframes)
    {
        Curve curve;
        curve.keyframes = std::move(keyframes);
        return curve.isValid();
    };
    // Equal heights are fine as long as the anchors themselves differ.
    EXPECT_TRUE(valid({key(0, 0, Type::Step), key(1, 0, Type::None)}));
    // Need not end at x = 1, nor be sorted.
    EXPECT_TRUE(valid({key(0, 0, Type::Linear), key(0.8f, 1, Type::None)}));
    EXPECT_TRUE(valid({key(0.5f, 0, Type::Linear), key(0.2f, 1, Type::None)}));
    EXPECT_TRUE(valid({key(0, 0, static_cast<Type>(9)), key(1, 1, Type::None)}));
    // The type rules: a single keyframe isn't enough, None may not stand before the last keyframe,
    // and the last must be None. An unknown type such as 9 passes in front.
    EXPECT_FALSE(valid({key(0, 0, Type::None)}));
    EXPECT_FALSE(valid({key(0, 0, Type::None), key(1, 1, Type::None)}));
    EXPECT_FALSE(valid({key(0, 0, Type::Linear), key(1, 1, Type::Linear)}));
    // Two anchors at the same point are refused, as is a number that isn't finite, be it in an
    // anchor or in a control.
    EXPECT_FALSE(valid({key(0.5f, 0.5f, Type::Linear), key(0.5f, 0.5f, Type::None)}));
    EXPECT_FALSE(valid({key(0, 0, Type::Linear), key(NaN, 1, Type::None)}));
    EXPECT_FALSE(
        valid({key(0, 0, Type::Linear, std::nullopt, QVector2D(infinity, 0)), key(1, 1, Type::None)}));
}

TEST(CurveTest, FindSectionIndex)
{
    const Curve curve = threePoints(Type::Linear, 0, 0.5f, 1);
    // Section i covers its own anchor up to, but not including, the next: 0.49 is in 0 and 0.5 in
    // 1. Before the first anchor the index is -1; from the last anchor on it is that keyframe's
    // index, which has no section to its right.
    const std::pair<float, int> cases[] = {{-0.1f, -1}, {0.0f, 0}, {0.49f, 0}, {0.5f, 1},
                                           {0.99f, 1},  {1.0f, 2}, {3.0f, 2}};
    for (const auto& [x, index] : cases)
    {
        EXPECT_EQ(curve.findSectionIndex(x), index) << x;
    }
    // Asks for an anchor at exactly this x, not whether x lies within the curve.
    EXPECT_TRUE(curve.containsX(0.5f));
    EXPECT_FALSE(curve.containsX(0.25f));
}

TEST(CurveTest, StepCrossingsWithWrapAround)
{
    // Equal end heights; the only jump is a Step section ending at 0.3.
    Curve curve;
    curve.keyframes = {key(0, 0.5f, Type::Step, std::nullopt), key(0.3f, 0.9f, Type::Linear),
                       key(1, 0.5f, Type::None, {}, std::nullopt)};
    struct Case
    {
        float from, to;
        bool circular, expected;
    };
    // The jump at 0.3 counts when reached from the left, so 0.2 to 0.3 crosses it and 0.3 to 0.4
    // doesn't; direction is irrelevant. A circular move longer than half the range goes through
    // the ends: 0.9 to 0.35 spans 0.55, so it runs 0.9, 1, 0, 0.35 and crosses, while 0.9 to 0.1
    // turns back before 0.3. Not circular, 0.9 to 0.1 passes 0.3 directly.
    const Case cases[] = {
        {0.2f, 0.4f, false, true}, {0.4f, 0.2f, false, true},  {0.4f, 0.6f, false, false},
        {0.2f, 0.3f, false, true}, {0.3f, 0.4f, false, false}, {0.9f, 0.1f, true, false},
        {0.9f, 0.35f, true, true}, {0.2f, 0.4f, true, true},   {0.9f, 0.1f, false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(curve.containsStep(c.from, c.to, c.circular), c.expected)
            << c.from << " to " << c.to << " " << c.circular;
    }

    // The InvertStep jump sits just after its own anchor.
    Curve invert;
    invert.keyframes = {key(0, 0.5f, Type::Linear, std::nullopt), key(0.3f, 0.9f, Type::InvertStep),
                        key(1, 0.5f, Type::None, {}, std::nullopt)};
    // The mirror image of the Step case: leaving 0.3 to the right crosses the jump, arriving at it
    // from the left doesn't.
    EXPECT_TRUE(invert.containsStep(0.3f, 0.4f, false));
    EXPECT_FALSE(invert.containsStep(0.2f, 0.3f, false));
    EXPECT_FALSE(invert.containsStep(0.9f, 0.1f, true));

    // End heights that differ make the wrap point itself a jump.
    const Curve identity;
    // The identity ends at 1 and starts at 0, so passing the wrap point drops the height by 1 even
    // though no section is a step.
    EXPECT_TRUE(identity.containsStep(0.9f, 0.1f, true));
    EXPECT_FALSE(identity.containsStep(0.9f, 0.1f, false));
    EXPECT_FALSE(identity.containsStep(0.6f, 0.2f, true)); // not more than half the range
}

TEST(CurveTest, AddKeyframeRefusals)
{
    Curve curve;
    for (const QVector2D& p :
         {QVector2D(0, 0.5f), QVector2D(1, 0.5f), QVector2D(0.5f, 1.2f), QVector2D(0.5f, -0.1f),
          QVector2D(-0.2f, 0.5f), QVector2D(NaN, 0.5f), QVector2D(0.5f, NaN), QVector2D(infinity, 0.5f)})
    {
        EXPECT_FALSE(curve.addKeyframe(p)) << p.x() << ", " << p.y();
    }
    // A refused point must leave the curve untouched.
    EXPECT_EQ(curve, Curve());

    EXPECT_TRUE(curve.addKeyframe({0.5f, 0.5f}));
    // The x is already taken, so the point is refused even though its height differs.
    EXPECT_FALSE(curve.addKeyframe({0.5f, 0.2f}));
    EXPECT_TRUE(curve.addKeyframe({0.25f, 1.0f}));
    ASSERT_EQ(curve.keyframes.size(), 4);
    EXPECT_EQ(curve.anchorPoints(), (QList<QVector2D>{{0, 0}, {0.25f, 1}, {0.5f, 0.5f}, {1, 1}}));
    // Keyframes stay sorted by x: adding 0.25 after 0.5 pushed the latter from index 1 to 2.
    const Keyframe& added = curve.keyframes[2];
    EXPECT_EQ(added.type, Type::Linear);
    // Fresh controls lie level with their anchor, at the fractions 0.7 and 0.3 of the adjoining
    // sections.
    EXPECT_EQ(added.previousControl, QVector2D(0.7f, 0.5f));
    EXPECT_EQ(added.nextControl, QVector2D(0.3f, 0.5f));
}

TEST(CurveTest, RemoveKeyframe)
{
    Curve curve;
    curve.addKeyframe({0.25f, 0.5f});
    curve.addKeyframe({0.75f, 0.5f});
    EXPECT_EQ(thrownText([&] { curve.removeKeyframe(0); }), "Failed to remove first point");
    // With two points added there are four keyframes, so index 3 is the last. Both ends are
    // protected.
    EXPECT_EQ(thrownText([&] { curve.removeKeyframe(3); }), "Failed to remove last point");
    EXPECT_THROW(curve.removeKeyframe(0), std::logic_error);
    curve.removeKeyframe(1);
    EXPECT_EQ(curve.anchorPoints(), (QList<QVector2D>{{0, 0}, {0.75f, 0.5f}, {1, 1}}));
}

TEST(CurveTest, SetAnchorPoint)
{
    Curve curve;
    curve.addKeyframe({0.25f, 0.5f});
    curve.addKeyframe({0.5f, 0.5f});

    // Past its neighbour: the keyframe moves along with its controls.
    auto [index, stored] = curve.setAnchorPoint(1, {0.75f, 0.5f});
    // The returned index is the keyframe's new place; a caller that goes on using 1 would address
    // the anchor at 0.5 instead.
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(stored, QVector2D(0.75f, 0.5f));
    EXPECT_EQ(curve.anchorPoints(), (QList<QVector2D>{{0, 0}, {0.5f, 0.5f}, {0.75f, 0.5f}, {1, 1}}));

    // Onto another anchor's x: only the height changes.
    std::tie(index, stored) = curve.setAnchorPoint(2, {0.5f, 0.2f});
    EXPECT_EQ(index, 2u);
    // The old x of 0.75 is kept, so no two anchors come to share an x and the order stands.
    EXPECT_EQ(stored, QVector2D(0.75f, 0.2f));

    // Clamped into the square; raising by 0.2 raises the controls by 0.2, capped at 1.05.
    curve.setAnchorPoint(2, {0.75f, 0.8f});
    curve.setPrevControl(2, {0.6f, 0.9f});
    curve.setNextControl(2, {0.8f, 0.5f});
    std::tie(index, stored) = curve.setAnchorPoint(2, {0.75f, 1.7f});
    // The requested 1.7 is cut to 1, a raise of 0.2 from 0.8. The previous control would go from
    // 0.9 to 1.1 and stops at 1.05; the next one goes from 0.5 to 0.7.
    EXPECT_EQ(stored, QVector2D(0.75f, 1.0f));
    EXPECT_FLOAT_EQ(curve.keyframes[2].previousControl->y(), 1.05f);
    EXPECT_FLOAT_EQ(curve.keyframes[2].nextControl->y(), 0.7f);
    EXPECT_FLOAT_EQ(curve.keyframes[2].getPreviousControlDisplay(curve.keyframes[1].anchor).x(), 0.6f);
    EXPECT_FLOAT_EQ(curve.keyframes[2].getNextControlDisplay(curve.keyframes[3].anchor).x(), 0.8f);

    std::tie(index, stored) = curve.setAnchorPoint(1, {0.5f, 0.7f});
    EXPECT_FLOAT_EQ(curve.keyframes[1].previousControl->y(), 0.7f);
    EXPECT_FLOAT_EQ(curve.keyframes[1].nextControl->y(), 0.7f);

    // A coordinate that is no number stays as it was.
    std::tie(index, stored) = curve.setAnchorPoint(1, {NaN, 0.6f});
    EXPECT_EQ(stored, QVector2D(0.5f, 0.6f));
}

TEST(CurveTest, ControlsAreClampedToTheirSection)
{
    Curve curve;
    curve.addKeyframe({0.5f, 0.5f});
    // The first keyframe has no previous side and the last no next side, which answers false. An
    // index beyond the list is an error and throws.
    EXPECT_FALSE(curve.setPrevControl(0, {0.1f, 0.1f}));
    EXPECT_FALSE(curve.setNextControl(2, {0.1f, 0.1f}));
    EXPECT_THROW(curve.setPrevControl(3, {0.1f, 0.1f}), std::out_of_range);
    EXPECT_THROW(curve.setNextControl(3, {0.1f, 0.1f}), std::out_of_range);

    EXPECT_TRUE(curve.setPrevControl(1, {-2.0f, 3.0f}));
    // The x of -2 is held at the section's start, fraction 0, and the height 3 at 1.05. Controls
    // may leave the unit square by 0.05 in height, unlike anchors.
    EXPECT_EQ(curve.keyframes[1].previousControl, QVector2D(0.0f, 1.05f));
    EXPECT_TRUE(curve.setNextControl(1, {2.0f, -3.0f}));
    EXPECT_EQ(curve.keyframes[1].nextControl, QVector2D(1.0f, -0.05f));
    EXPECT_TRUE(curve.setNextControl(1, {0.625f, 0.4f}));
    // In the section from 0.5 to 1, x = 0.625 is (0.625 - 0.5) / 0.5 = 0.25 of the way. The
    // display position undoes this conversion.
    EXPECT_EQ(curve.keyframes[1].nextControl, QVector2D(0.25f, 0.4f));
    EXPECT_EQ(curve.keyframes[1].getNextControlDisplay(curve.keyframes[2].anchor), QVector2D(0.625f, 0.4f));

    // Without a previous control the keyframe keeps none.
    curve.keyframes[1].previousControl.reset();
    // True therefore doesn't prove that a control was stored.
    EXPECT_TRUE(curve.setPrevControl(1, {0.2f, 0.2f}));
    EXPECT_FALSE(curve.keyframes[1].previousControl);
}

TEST(CurveTest, HitTests)
{
    const Keyframe k = key(0.5f, 0.5f, Type::Linear, std::nullopt, QVector2D(0.5f, 0.2f));
    EXPECT_FLOAT_EQ(k.distance({0.5f, 0.8f}), 0.3f);
    EXPECT_TRUE(k.isHit({0.52f, 0.5f}, 0.05f));
    EXPECT_FALSE(k.isHit({0.55f, 0.5f}, 0.05f)); // strictly inside only
    EXPECT_EQ(k.getPreviousControlDisplay({0, 0}), QVector2D(0, 0));
    // Fraction 0.5 of the way from 0.5 to 1 is 0.75; the height is taken as it stands.
    EXPECT_EQ(k.getNextControlDisplay({1, 1}), QVector2D(0.75f, 0.2f));
    EXPECT_TRUE(k.isHitNextControl({0.75f, 0.21f}, {1, 1}, 0.05f));
    // With the next anchor at 0.6 the same control moves to x = 0.55, about 0.2 away from the
    // point.
    EXPECT_FALSE(k.isHitNextControl({0.75f, 0.21f}, {0.6f, 1}, 0.05f));
    EXPECT_EQ(k.distanceToPreviousControl({0, 0}, {0, 0}), std::numeric_limits<float>::max());
    // A missing control reports the largest float as its distance, which is still below infinity.
    // A hit test relying on the distance alone would succeed here, so absence has to be checked
    // separately.
    EXPECT_FALSE(k.isHitPreviousControl({0, 0}, {0, 0}, infinity));
    EXPECT_FALSE(k.isHitPreviousControl({0, 0}, {0, 0}, std::numeric_limits<float>::max()));
}

TEST(CurveTest, CompactTextRoundTrip)
{
    const Curve identity;
    const QByteArray text = identity.internalSerialize();
    EXPECT_FALSE(text.contains('\n'));
    const QJsonArray keyframes = QJsonDocument::fromJson(text).object().value("keyframes").toArray();
    ASSERT_EQ(keyframes.size(), 2);
    // A missing control is left out of the text instead of being written as a null or zero.
    EXPECT_FALSE(keyframes[0].toObject().contains("previousControl"));
    EXPECT_TRUE(keyframes[0].toObject().contains("nextControl"));
    EXPECT_FALSE(keyframes[1].toObject().contains("nextControl"));
    EXPECT_EQ(keyframes[1].toObject().value("point").toObject().value("x").toDouble(), 1.0);

    Curve curve;
    curve.addKeyframe({0.3f, 0.7f});
    // The stored fraction is 0.2 / 0.7, about 0.2857, so the equality below also requires the text
    // to keep enough digits to restore the float.
    curve.setNextControl(1, {0.5f, 1.01f});
    curve.keyframes[1].type = Type::Bezier;
    curve.keyframes[0].type = Type::InvertStep;
    Curve copy;
    copy.internalDeserialize(curve.internalSerialize());
    EXPECT_EQ(copy, curve);
    EXPECT_EQ(copy.internalSerialize(), curve.internalSerialize());
}

TEST(CurveTest, CompactTextRefusals)
{
    const auto point = [](double x, double y)
    { return QString(R"({"type":1,"point":{"x":%1,"y":%2}})").arg(x).arg(y); };
    const auto keyframes = [](const QStringList& elements)
    { return QString(R"({"keyframes":[%1]})").arg(elements.join(',')).toUtf8(); };
    // Text input is stricter than isValid(): anchors must run from x = 0 to x = 1 in strictly
    // rising order and stay in the unit square. The last entries lack a type or a coordinate, give
    // a string or an array where numbers or an object belong, or hold a number too large for a
    // double.
    const QByteArray refused[] = {
        "",
        "[]",
        "not json",
        R"({"keyframes":{}})",
        keyframes({point(0, 0)}),
        keyframes({point(0.01, 0), point(1, 1)}),
        keyframes({point(0, 0), point(0.99, 1)}),
        keyframes({point(0, 0), point(0.5, 0.5), point(0.5, 0.6), point(1, 1)}),
        keyframes({point(0, 0), point(0.6, 0.5), point(0.4, 0.6), point(1, 1)}),
        keyframes({point(0, 0), point(0.5, 1.2), point(1, 1)}),
        keyframes({point(0, 0), point(1.5, 1), point(1, 1)}),
        keyframes({point(0, 0), R"({"point":{"x":1,"y":1}})"}),
        keyframes({point(0, 0), R"({"type":0,"point":{"x":1}})"}),
        keyframes({point(0, 0), R"({"type":0,"point":{"x":"1","y":1}})"}),
        keyframes({point(0, 0), R"({"type":0,"point":[1,1]})"}),
        keyframes({point(0, 0), R"({"type":0,"point":{"x":1,"y":1e999}})"}),
    };
    for (const QByteArray& text : refused)
    {
        Curve curve;
        // The extra keyframe makes the curve differ from the default, so a failed read that had
        // reset or half-filled it would be noticed.
        curve.addKeyframe({0.4f, 0.4f});
        const Curve before = curve;
        EXPECT_EQ(thrownText([&] { curve.internalDeserialize(text); }), "Failed to deserialize!!")
            << text.toStdString();
        EXPECT_EQ(curve, before);
    }
}

TEST(CurveTest, CompactTextDefaults)
{
    // An inner keyframe without controls gets the fractions of a fresh keyframe; given controls
    // are clamped; the ends carry no outer control whatever the text says; any whole type is kept.
    Curve curve;
    curve.internalDeserialize(R"({"keyframes":[
        {"type":4,"point":{"x":0,"y":0},"previousControl":{"x":0.5,"y":0.5}},
        {"type":1.5,"point":{"x":0.5,"y":0.25}},
        {"type":2,"point":{"x":0.75,"y":0.5},"previousControl":{"x":3,"y":-2},"nextControl":{"y":0.9}},
        {"type":99,"point":{"x":1,"y":1},"nextControl":{"x":0.5,"y":0.5}}]})");
    ASSERT_EQ(curve.keyframes.size(), 4);
    // The text gives the first keyframe a previous control, which is dropped.
    EXPECT_FALSE(curve.keyframes[0].previousControl);
    EXPECT_EQ(curve.keyframes[0].nextControl, QVector2D(0.3f, 0));
    // A fractional type such as 1.5 reads as None instead of being rounded or refused.
    EXPECT_EQ(curve.keyframes[1].type, Type::None);
    // The default control takes the keyframe's own height, here 0.25.
    EXPECT_EQ(curve.keyframes[1].previousControl, QVector2D(0.7f, 0.25f));
    EXPECT_EQ(curve.keyframes[1].nextControl, QVector2D(0.3f, 0.25f));
    EXPECT_EQ(curve.keyframes[2].previousControl, QVector2D(1.0f, -0.05f));
    // Defaults apply per coordinate: the text gives only y = 0.9, so x falls back to 0.3.
    EXPECT_EQ(curve.keyframes[2].nextControl, QVector2D(0.3f, 0.9f));
    EXPECT_EQ(curve.keyframes[3].type, static_cast<Type>(99));
    EXPECT_EQ(curve.keyframes[3].previousControl, QVector2D(0.7f, 1));
    EXPECT_FALSE(curve.keyframes[3].nextControl);
}
