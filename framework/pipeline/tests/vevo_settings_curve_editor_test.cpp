/*
 * Drives the curve editing calls of VevoSettings, which name a curve by its control ID. Each test
 * installs settings with one connection, then hovers, picks, drags, adds, removes or pastes, and
 * checks three things together: the curve, the selection and the edited flag, with signal spies
 * counting the notifications. The selection is an index and a point type kept apart from the
 * curve, so it can outlive the curve it was made on. The last test paints into an image and reads
 * single pixels.
 */
#include "framework/pipeline/vevo_settings.hpp"
#include "thrown_text.hpp"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;
using Type = Curve::InterpolationType;

namespace
{

// Settings with one "Yaw" connection on control "C" holding the given curve.
void install(VevoSettings& settings, const Curve& curve = Curve())
{
    settings.setupDefault();
    ParameterSettings parameters;
    ParameterSettings::TrackingConnection c;
    c.sourceId = "Yaw";
    c.controlId = "C";
    c.curve = curve;
    parameters.trackingConnections.append(c);
    settings.setParameterSettings(parameters);
    // Comes last, so that the tests start with the edited flag off and a later true can only come
    // from the call under test. The selection is not reset here.
    settings.clearEdited();
}

// Keeps the anchors in the order given and does not sort them. At least one is needed, since
// last() must not be called on an empty list.
Curve curveThrough(std::initializer_list<QVector2D> anchors)
{
    // A new curve already has two keyframes; they have to go before the given ones are added.
    Curve curve;
    curve.keyframes.clear();
    for (const QVector2D& a : anchors)
    {
        curve.keyframes.append({a, QVector2D(0.7f, a.y()), QVector2D(0.3f, a.y()), Type::Linear});
    }
    curve.keyframes.last().type = Type::None;
    return curve;
}

using Point = VevoSettings::CurvePointType;

} // namespace

TEST(VevoSettingsCurveEditor, HoverAndPick)
{
    VevoSettings s(nullptr);
    install(s);
    QSignalSpy pre(&s, &VevoSettings::curvePreSelectionChanged);
    QSignalSpy sel(&s, &VevoSettings::curveSelectionChanged);

    EXPECT_TRUE(s.tryPreSelectCurve("C", {0.02f, 0.01f}));
    EXPECT_EQ(s.candidateCurvePointIndex("C"), 0);
    ASSERT_EQ(pre.count(), 1);
    EXPECT_EQ(pre.at(0).at(2).value<Point>(), VevoSettings::AnchorPoint);
    // A miss drops the candidate but sends no signal, so the count stays at one.
    EXPECT_FALSE(s.tryPreSelectCurve("C", {0.5f, 0.5f}));
    EXPECT_EQ(s.candidateCurvePointIndex("C"), -1);
    EXPECT_EQ(pre.count(), 1);

    // A handle counts only on a Bézier section.
    EXPECT_FALSE(s.trySelectCurve("C", {0.3f, 0.0f}));
    // Point (0.3, 0) is the first keyframe's next handle. It was there before, but on a linear
    // section it could not be picked; only the type changes between the two attempts.
    s.setInterpolationType("C", 0, Type::Bezier);
    EXPECT_TRUE(s.isEdited());
    EXPECT_TRUE(s.trySelectCurve("C", {0.3f, 0.0f}));
    EXPECT_EQ(s.selectionType("C"), VevoSettings::NextControlPoint);
    EXPECT_EQ(s.selectedNextControlPoint("C"), QVector2D(0.3f, 0.0f));
    EXPECT_FALSE(s.selectedPreviousControlPoint("C"));
    EXPECT_FALSE(s.selectedAnchorPoint("C"));
    EXPECT_EQ(s.currentAnchorPoint("C"), QVector2D(0, 0)); // whatever the type
    EXPECT_EQ(s.candidateCurvePointIndex("C"), -1);        // a pick takes the candidate
    // A miss keeps the selection; a repeated hit signals again; selectCurve of the same does not.
    EXPECT_FALSE(s.trySelectCurve("C", {0.5f, 0.9f}));
    EXPECT_TRUE(s.trySelectCurve("C", {0.3f, 0.0f}));
    // The two successful picks; the misses sent nothing.
    EXPECT_EQ(sel.count(), 2);
    s.selectCurve("C", 0, VevoSettings::NextControlPoint);
    EXPECT_EQ(sel.count(), 2);
    // Moves the selection without a signal, unlike selectCurve() with a new point.
    s.setSelectedIndex("C", 1);
    EXPECT_EQ(s.currentCurvePointIndex("C"), 1);
    EXPECT_EQ(sel.count(), 2);
    s.clearSelectCurve("C");
    EXPECT_FALSE(s.currentCurvePointIndex("C"));
    ASSERT_EQ(sel.count(), 3);
    // Clearing is announced with index -1, while currentCurvePointIndex() answers with no value.
    EXPECT_EQ(sel.at(2).at(1).toInt(), -1);

    // The strictly closer point wins; on a tie the earlier one stays.
    install(s, curveThrough({{0, 0}, {0.06f, 0}, {1, 1}}));
    EXPECT_TRUE(s.tryPreSelectCurve("C", {0.03f, 0}));
    EXPECT_EQ(s.candidateCurvePointIndex("C"), 0);
    // Now 0.031 from the first anchor and 0.029 from the second, so the second wins.
    EXPECT_TRUE(s.tryPreSelectCurve("C", {0.031f, 0}));
    EXPECT_EQ(s.candidateCurvePointIndex("C"), 1);
}

TEST(VevoSettingsCurveEditor, DragsAddsAndRemoves)
{
    VevoSettings s(nullptr);
    install(s, curveThrough({{0, 0}, {0.4f, 0.5f}, {0.6f, 0.5f}, {1, 1}}));
    QSignalSpy sel(&s, &VevoSettings::curveSelectionChanged);

    s.selectCurve("C", 0, VevoSettings::AnchorPoint);
    // The selected end anchor keeps its x and takes just the new height: (0.3, 0.6) becomes (0,
    // 0.6). The last anchor is held at x = 1 in the same way.
    EXPECT_TRUE(s.setCurvePoint("C", 0, {0.3f, 0.6f}));
    EXPECT_EQ(s.curve("C").keyframes[0].anchor, QVector2D(0, 0.6f));
    EXPECT_TRUE(s.isEdited());
    s.selectCurve("C", 3, VevoSettings::AnchorPoint);
    s.setCurvePoint("C", 3, {0.8f, 0.2f});
    EXPECT_EQ(s.curve("C").keyframes[3].anchor, QVector2D(1, 0.2f));
    // Dragged past its right neighbour, the inner anchor keeps the selection.
    s.selectCurve("C", 1, VevoSettings::AnchorPoint);
    // The move from 0.4 to 0.7 passes the keyframe at 0.6, so the keyframes change places and the
    // dragged one goes from index 1 to 2. The selection has to follow, or the next step of the
    // drag would move the neighbour.
    s.setCurvePoint("C", 1, {0.7f, 0.3f});
    EXPECT_EQ(s.curve("C").keyframes[2].anchor, QVector2D(0.7f, 0.3f));
    EXPECT_EQ(s.currentCurvePointIndex("C"), 2);
    EXPECT_EQ(s.selectedAnchorPoint("C"), QVector2D(0.7f, 0.3f));
    // An anchor other than the selected one moves as given, unpinned.
    s.setCurvePoint("C", 0, {0.2f, 0.1f});
    EXPECT_EQ(s.curve("C").keyframes[0].anchor.x(), 0.2f);

    install(s, curveThrough({{0, 0}, {0.5f, 0.5f}, {1, 1}}));
    // The selected point type decides which part of the keyframe setCurvePoint() moves. The first
    // keyframe has no previous handle to move, so the call returns false and the document stays
    // unedited; the same goes for NoPoint below.
    s.selectCurve("C", 0, VevoSettings::PreviousControlPoint);
    EXPECT_FALSE(s.setCurvePoint("C", 0, {0.1f, 0.1f}));
    EXPECT_FALSE(s.isEdited());
    s.selectCurve("C", 1, VevoSettings::NoPoint);
    EXPECT_FALSE(s.setCurvePoint("C", 1, {0.1f, 0.1f}));

    QSignalSpy added(&s, &VevoSettings::curvePointAdded);
    QSignalSpy changed(&s, &VevoSettings::curveChanged);
    s.addCurvePoint("C", {0.5f, 0.9f}); // refused by the curve: an existing x
    EXPECT_EQ(s.curve("C").keyframes.size(), 3);
    // The edited flag and both signals come with the call itself, even though the curve has not
    // gained a point.
    EXPECT_TRUE(s.isEdited());
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    s.addCurvePoint("C", {0.25f, 0.9f});
    EXPECT_EQ(s.curve("C").keyframes.size(), 4);

    s.clearEdited();
    s.selectCurve("C", 2, VevoSettings::AnchorPoint);
    // Earlier selections were counted too, so the removal is measured as a difference.
    const int before = static_cast<int>(sel.count());
    EXPECT_EQ(thrownText([&] { s.removeCurvePoint("C", 0); }), "Failed to remove first point");
    // The failed removal must leave the selection and the flag as they were; the successful one
    // below clears the selection with a single signal.
    EXPECT_EQ(s.currentCurvePointIndex("C"), 2);
    EXPECT_FALSE(s.isEdited());
    s.removeCurvePoint("C", 2);
    EXPECT_EQ(s.curve("C").keyframes.size(), 3);
    EXPECT_FALSE(s.currentCurvePointIndex("C"));
    EXPECT_EQ(sel.count(), before + 1);
    EXPECT_TRUE(s.isEdited());
}

TEST(VevoSettingsCurveEditor, StaleIndicesMissingCurvesAndPastedText)
{
    VevoSettings s(nullptr);
    install(s, curveThrough({{0, 0}, {0.3f, 0.5f}, {0.6f, 0.5f}, {1, 1}}));
    // Index 3 exists in this curve of four keyframes but not in the curve of two installed next,
    // which makes the selection stale.
    s.selectCurve("C", 3, VevoSettings::PreviousControlPoint);
    install(s); // a new document with two keyframes; the selection stays
    EXPECT_FALSE(s.currentAnchorPoint("C"));
    // A stale index is met in two ways: currentAnchorPoint() answers with no value, while this
    // call and the edits below throw.
    EXPECT_THROW(s.selectedPreviousControlPoint("C"), std::out_of_range);
    EXPECT_THROW(s.setCurvePoint("C", 3, {0.5f, 0.5f}), std::out_of_range);
    EXPECT_THROW(s.setCurvePoint("C", -1, {0.5f, 0.5f}), std::out_of_range);
    EXPECT_THROW(s.removeCurvePoint("C", 5), std::out_of_range);
    EXPECT_THROW(s.setInterpolationType("C", 2, Type::Step), std::out_of_range);
    EXPECT_THROW(s.setInterpolationType("C", -1, Type::Step), std::out_of_range);
    // The index must be checked before anything is changed, so after all these exceptions the
    // curve is still the default one and the flag is off.
    EXPECT_EQ(s.curve("C"), Curve());
    EXPECT_FALSE(s.isEdited());

    // For an unknown control the text tells the kind of call: reading, picking and painting say
    // "Null curve!!", edits say "Failed to get curve".
    const std::vector<std::pair<std::function<void()>, std::string>> noCurve = {
        {[&] { s.curve("X"); }, "Null curve!!"},
        {[&] {
             s.trySelectCurve("X", {0, 0});
         },
         "Null curve!!"},
        {[&] {
             s.tryPreSelectCurve("X", {0, 0});
         },
         "Null curve!!"},
        {[&] { s.internalSerializeCurve("X"); }, "Null curve!!"},
        {[&]
         {
             QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
             QPainter painter(&image);
             s.paintCurve("X", &painter, {});
         },
         "Null curve!!"},
        {[&]
         {
             // A handle is returned only while that type of point is selected, so the selection
             // has to be made first for the missing curve to matter.
             s.selectCurve("X", 0, VevoSettings::NextControlPoint);
             s.selectedNextControlPoint("X");
         },
         "Null curve!!"},
        {[&] { s.currentAnchorPoint("X"); }, "Null curve!!"},
        {[&] {
             s.setCurvePoint("X", 0, {0, 0});
         },
         "Failed to get curve"},
        {[&] {
             s.addCurvePoint("X", {0.5f, 0.5f});
         },
         "Failed to get curve"},
        {[&] { s.removeCurvePoint("X", 1); }, "Failed to get curve"},
        {[&] { s.setInterpolationType("X", 0, Type::Step); }, "Failed to get curve"},
    };
    for (const auto& [operation, text] : noCurve)
    {
        EXPECT_EQ(thrownText(operation), text);
    }
    EXPECT_FALSE(s.isEdited());

    // Paste: a curve's text replaces the curve and clears the selection, without the flag.
    Curve bent;
    bent.addKeyframe({0.5f, 0.2f});
    VevoSettings source(nullptr);
    install(source, bent);
    const QString text = source.internalSerializeCurve("C");
    QSignalSpy changed(&s, &VevoSettings::curveChanged);
    s.selectCurve("C", 1, VevoSettings::AnchorPoint);
    // Pasting reports failure by returning false, for bad text and for an unknown control alike,
    // where the edits above throw. Curve, selection and signal count must stay untouched.
    EXPECT_FALSE(s.internalDeserializeCurve("C", "not a curve"));
    EXPECT_FALSE(s.internalDeserializeCurve("X", text));
    EXPECT_EQ(s.curve("C"), Curve());
    EXPECT_EQ(s.currentCurvePointIndex("C"), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(s.internalDeserializeCurve("C", text));
    EXPECT_EQ(s.curve("C"), bent);
    EXPECT_FALSE(s.currentCurvePointIndex("C"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(s.isEdited());
}

namespace
{

// The unit square onto pixels 10.5 .. 90.5, y up, so that the diagonal runs through pixel centres.
const QTransform toPixels(80, 0, 0, -80, 10.5, 90.5);

// The black ground makes each lit pixel the work of paintCurve(). At 101 pixels a side, the square
// leaves a margin for markers that reach over its edges.
QImage paint(VevoSettings& s)
{
    QImage image(101, 101, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    s.paintCurve("C", &painter, toPixels);
    return image;
}

// Turns a curve point into the pixel that holds it: (0.25, 0.25) maps to (30.5, 70.5) and so to
// pixel (30, 70). The offset is in pixels with y pointing down, so {-2, 2} means left and below.
QColor at(const QImage& image, const QVector2D& curvePoint, QPointF offset = {})
{
    const QPointF p = toPixels.map(QPointF(curvePoint.x(), curvePoint.y())) + offset;
    return image.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

} // namespace

TEST(VevoSettingsCurveEditor, PaintsSectionsHandlesAnchorsAndTheCurrentValue)
{
    VevoSettings s(nullptr);
    install(s);
    // 15 on the range -30..30 is (15 + 30) / 60 = 0.75, and the straight default curve gives the
    // same height.
    s.update(std::chrono::milliseconds(16), {{"Yaw", 15}}); // the current point (0.75, 0.75)
    QImage image = paint(s);
    // Smoothing at the edges of the line makes the exact brightness uncertain, hence a lower
    // limit; equal red and blue show that the line has no tint.
    EXPECT_GT(at(image, {0.25f, 0.25f}).red(), 100); // the white section, antialiased
    EXPECT_EQ(at(image, {0.25f, 0.25f}).blue(), at(image, {0.25f, 0.25f}).red());
    EXPECT_EQ(at(image, {0.25f, 0.75f}), QColor(Qt::black));
    EXPECT_EQ(at(image, {0, 0}), QColor(196, 196, 196)); // the grey 7 × 7 end squares
    EXPECT_EQ(at(image, {1, 1}), QColor(196, 196, 196));
    // A square 7 pixels wide reaches 3 from its centre, so an offset of 2 lies inside and one of 5
    // lies outside.
    EXPECT_EQ(at(image, {0, 0}, {-2, 2}), QColor(196, 196, 196));
    EXPECT_EQ(at(image, {0, 0}, {-5, 5}), QColor(Qt::black));
    EXPECT_EQ(at(image, {0.75f, 0.75f}), QColor(0, 255, 0)); // the current value
    EXPECT_EQ(at(image, {0.75f, 0.75f}, {5, -2}), QColor(0, 255, 0));

    s.selectCurve("C", 0, VevoSettings::AnchorPoint);
    image = paint(s);
    EXPECT_EQ(at(image, {0, 0}), QColor(145, 94, 255)); // purple 10 × 10 with a white outline
    EXPECT_EQ(at(image, {0, 0}, {-4, 4}), QColor(145, 94, 255));
    const QColor outline = at(image, {0, 0}, {-5, 0});
    // The purple fill has green 94 and the ground has 0, so a value above 150 can only come from
    // the white outline.
    EXPECT_GT(outline.green(), 150);

    // A Bézier section with its two magenta handles; an inner anchor as a grey dot.
    Curve bezier;
    // The added keyframe makes (0.5, 0.5) an inner anchor and limits the Bézier section to the
    // left half.
    bezier.addKeyframe({0.5f, 0.5f});
    bezier.keyframes[0].type = Type::Bezier;
    install(s, bezier);
    image = paint(s);
    const Curve::Keyframe& k0 = bezier.keyframes[0];
    const Curve::Keyframe& k1 = bezier.keyframes[1];
    // Where a handle is drawn depends on the neighbouring anchor as well, so the place is taken
    // from the keyframe's display method and not from the stored handle.
    EXPECT_EQ(at(image, k0.getNextControlDisplay(k1.anchor)), QColor(Qt::magenta));
    EXPECT_EQ(at(image, k1.getPreviousControlDisplay(k0.anchor)), QColor(Qt::magenta));
    EXPECT_EQ(at(image, {0.5f, 0.5f}), QColor(196, 196, 196));
    EXPECT_GT(at(image, {0.25f, bezier.interpolate(0.25f)}).red(), 100);
}
