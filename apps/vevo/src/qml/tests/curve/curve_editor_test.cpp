// The curve editor over a live row of the sample character: picking, adding and dragging in item
// pixels, snapping, the interpolation modes, the bounded history, reset, the X clipboard, and the
// failures that the document raises.

#include "curve_fixture.hpp"

#include "qml/curve/curve_editor.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/modal_answer.hpp>

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

namespace curvetest
{
namespace
{

using Vevo::Qml::CurveEditor;
using vevo::testsupport::LogCapture;

// Clicks the way the curve area does: select, else add and select.
bool click(CurveEditor& editor, QPointF at)
{
    // Selection comes first, so a click within the pick radius of an existing point never adds a
    // second one beside it.
    if (editor.trySelect(float(at.x()), float(at.y())))
        return true;
    // A true result from add() does not prove that a point was added: it also returns true for a
    // position outside the plot. The second trySelect() therefore decides whether the click took
    // hold.
    return editor.add(float(at.x()), float(at.y())) && editor.trySelect(float(at.x()), float(at.y()));
}

// Moves whatever is selected at the time of the call. The index is read afresh for each drag,
// because a move past a neighbour changes it.
bool drag(CurveEditor& editor, QPointF to)
{
    return editor.move(float(to.x()), float(to.y()), editor.selectedIndex());
}

// Compares in curve space. The tolerance of 1e-4 is about 0.03 pixels on the 256 pixel plot,
// enough for the rounding of the trip through float pixels.
void expectPoints(const QList<QVector2D>& actual, const QList<QPointF>& expected)
{
    // Guards the indexing below. A failed ASSERT leaves only this helper, so the calling test runs
    // on after it.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-4) << "point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-4) << "point " << i;
    }
}

class CurveEditorTest : public CurveTest
{
};

TEST_F(CurveEditorTest, AClickSelectsANearPointOrAddsOneAndTheDragMovesIt)
{
    // On a 0 to 1 range with default 0, values and curve heights are the same numbers. The fresh
    // connection starts with the straight line from (0, 0) to (1, 1), as the first expectation
    // shows.
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    CurveEditor editor(r, &painter, nullptr);
    EXPECT_EQ(editor.selectedIndex(), -1);

    QSignalSpy selected(&editor, &CurveEditor::selectedIndexChanged);
    // Pixel (181, 198.2) is far from both end points, so this click takes the adding branch.
    ASSERT_TRUE(click(editor, pixel(0.5, 0.3)));
    expectPoints(points(r), {{0, 0}, {0.5, 0.3}, {1, 1}});
    EXPECT_EQ(editor.selectedIndex(), 1);
    EXPECT_TRUE(editor.pointSelected());
    EXPECT_TRUE(editor.movable());
    EXPECT_TRUE(editor.linearMode());
    EXPECT_FALSE(selected.isEmpty());
    // The X field counts from 0 to 100 whatever the row's range is, so the normalized 0.5 reads
    // 50.
    EXPECT_NEAR(editor.selectedX(), 50.0f, 1e-3);

    // 10 pixels off is within the 12.8 of the pick radius: the point is picked, none added.
    ASSERT_TRUE(click(editor, pixel(0.5, 0.3) + QPointF(10, 0)));
    EXPECT_EQ(points(r).size(), 3);

    // The point was picked 10 pixels off its middle, yet it lands exactly on the target: a move
    // sets the absolute position and keeps no grab offset.
    ASSERT_TRUE(drag(editor, pixel(0.7, 0.6)));
    expectPoints(points(r), {{0, 0}, {0.7, 0.6}, {1, 1}});

    // Outside the plot and far from every point: nothing is added, nothing selected.
    const QPointF outside = pixel(-0.3, 0.5);
    // The x of -0.3 is pixel 53 - 76.8 = -23.8, left of the plot. add() reports true and leaves
    // the curve alone, so the point count has to be checked as well.
    EXPECT_TRUE(editor.add(float(outside.x()), float(outside.y())));
    EXPECT_FALSE(editor.trySelect(float(outside.x()), float(outside.y())));
    EXPECT_EQ(points(r).size(), 3);
}

TEST_F(CurveEditorTest, EndPointsMoveOnlyVerticallyAndCannotBeRemovedAndInnerPointsReorder)
{
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}})));
    CurveEditor editor(r, &painter, nullptr);

    ASSERT_TRUE(click(editor, pixel(0, 0)));
    EXPECT_FALSE(editor.movable());
    // The move succeeds although x may not change: the horizontal part is dropped and only the
    // height 0.2 is stored.
    ASSERT_TRUE(drag(editor, pixel(0.4, 0.2)));
    // Created after the click, so it would show only a selection change made by the refused
    // removal.
    QSignalSpy selected(&editor, &CurveEditor::selectedIndexChanged);
    EXPECT_FALSE(editor.remove());
    EXPECT_TRUE(selected.isEmpty());
    ASSERT_TRUE(click(editor, pixel(1, 1)));
    EXPECT_FALSE(editor.movable());
    EXPECT_FALSE(editor.remove());
    expectPoints(points(r), {{0, 0.2}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}});

    // Past its right neighbour the dragged point keeps the selection at its new index.
    ASSERT_TRUE(click(editor, pixel(0.3, 0.3)));
    // Moving from 0.3 to 0.8 passes the point at 0.6. The points stay sorted by x, so the dragged
    // one goes from index 1 to index 2.
    ASSERT_TRUE(drag(editor, pixel(0.8, 0.4)));
    EXPECT_EQ(editor.selectedIndex(), 2);
    EXPECT_NEAR(editor.normalizedSelectedX(), 0.8f, 1e-4);
    expectPoints(points(r), {{0, 0.2}, {0.6, 0.6}, {0.8, 0.4}, {1, 1}});

    // Removal acts on the index after the reordering: (0.8, 0.4) goes, not the point that now sits
    // at index 1.
    EXPECT_TRUE(editor.remove());
    EXPECT_EQ(editor.selectedIndex(), -1);
    expectPoints(points(r), {{0, 0.2}, {0.6, 0.6}, {1, 1}});
}

TEST_F(CurveEditorTest, SnappingCatchesTheEighthsAndTheDefaultLevelStrictlyAndTheDefaultWinsTies)
{
    // The pointer's target and the position expected after the drag, both in curve space.
    struct Case
    {
        const char* name;
        bool snap;
        QPointF to;
        QPointF stored;
    };
    // Grid lines lie at every eighth. In the third case y = 0.495 is 0.005 from 0.5 and 0.015 from
    // the default 0.51, so the half wins. In the fourth, 0.525 is 0.025 from the half, out of
    // reach, and 0.015 from the default. An x of 0.4 is 0.025 from 0.375 and stays.
    const QList<Case> cases = {
        {"x within 0.02 of a quarter", true, {0.26, 0.7}, {0.25, 0.7}},
        {"x 0.03 from an eighth", true, {0.28, 0.7}, {0.28, 0.7}},
        {"y nearer the half than the default", true, {0.4, 0.495}, {0.4, 0.5}},
        {"y near the default only", true, {0.4, 0.525}, {0.4, 0.51}},
        {"both near a line", true, {0.373, 0.622}, {0.375, 0.625}},
        {"snapping off", false, {0.26, 0.495}, {0.26, 0.495}},
    };
    // The default 0.51 on a 0 to 1 range lies at y = 0.51.
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.51f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one row, so each starts by restoring the curve that the case before it
        // changed. The editor is new as well and carries no selection over.
        ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.6, 0.2}, {1, 1}})));
        CurveEditor editor(r, &painter, nullptr);
        editor.setSnapEnabled(c.snap);
        ASSERT_TRUE(click(editor, pixel(0.6, 0.2)));
        ASSERT_TRUE(drag(editor, pixel(c.to.x(), c.to.y())));
        EXPECT_NEAR(editor.normalizedSelectedX(), c.stored.x(), 1e-5);
        EXPECT_NEAR(editor.normalizedSelectedY(), c.stored.y(), 1e-5);
    }

    // The default level wins a tie with a grid line: the pointer halfway between the line at 0.5
    // and the default level at 0.515625.
    RangedRow* tie = new RangedRow(freeId, model, 0.0f, 4.0f, 2.0625f);
    // This row has the same id as r and relies on the connection that trackedRow() made for it
    // above. Only its range and default differ: 2.0625 / 4 = 0.515625.
    ASSERT_TRUE(tie->deserializeCurve(curveText({{0, 0}, {0.6, 0.2}, {1, 1}})));
    CurveEditor tieEditor(tie, &painter, nullptr);
    tieEditor.setSnapEnabled(true);
    ASSERT_TRUE(click(tieEditor, pixel(0.6, 0.2)));
    // These heights are exact in binary: the pixel is 275 - 256 * 0.5078125 = 145, and both lines
    // are exactly 0.0078125 away. Decimal heights could round to one side and hide the tie.
    ASSERT_TRUE(drag(tieEditor, pixel(0.6, 0.5078125)));
    EXPECT_FLOAT_EQ(tieEditor.normalizedSelectedY(), 0.515625f);

    // An arrow-key step of 0.01 off a grid line is snapped back onto it.
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.6, 0.2}, {1, 1}})));
    CurveEditor editor(r, &painter, nullptr);
    editor.setSnapEnabled(true);
    ASSERT_TRUE(click(editor, pixel(0.6, 0.2)));
    ASSERT_TRUE(drag(editor, pixel(0.25, 0.25)));
    // The setters pass through the same snapping as a drag: 0.26 and 0.24 are both 0.01 from the
    // line at 0.25.
    editor.setNormalizedSelectedX(editor.normalizedSelectedX() + 0.01f);
    editor.setNormalizedSelectedY(editor.normalizedSelectedY() - 0.01f);
    EXPECT_FLOAT_EQ(editor.normalizedSelectedX(), 0.25f);
    EXPECT_FLOAT_EQ(editor.normalizedSelectedY(), 0.25f);
}

TEST_F(CurveEditorTest, OnAFlatRangeSnappingMovesNothingAndTheValueFieldChangesNothing)
{
    RangedRow* r = trackedRow(0.5f, 0.5f, 0.5f);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.6, 0.2}, {1, 1}})));
    CurveEditor editor(r, &painter, nullptr);
    ASSERT_TRUE(click(editor, pixel(0.6, 0.2)));
    // With min equal to max, a value cannot be turned into a height, so the field leaves the point
    // at 0.2.
    editor.setSelectedY(0.9f);
    editor.setSnapEnabled(true);
    // The default's height would be (0.5 - 0.5) / (0.5 - 0.5), which has no value. The snapped
    // drag is refused as a whole, x included.
    EXPECT_FALSE(drag(editor, pixel(0.4, 0.4)));
    expectPoints(points(r), {{0, 0}, {0.6, 0.2}, {1, 1}});
    editor.setSnapEnabled(false);
    // Without snapping the drag needs only normalized coordinates, so the flat range does not
    // matter.
    EXPECT_TRUE(drag(editor, pixel(0.4, 0.4)));
    EXPECT_NEAR(editor.normalizedSelectedX(), 0.4f, 1e-4);
}

TEST_F(CurveEditorTest, TheFieldsWriteThroughTheSameMoveInDisplayUnits)
{
    RangedRow* r = trackedRow(-30.0f, 30.0f, 0.0f);
    CurveEditor editor(r, &painter, nullptr);
    ASSERT_TRUE(click(editor, pixel(0.5, 0.5)));
    // The middle of -30 to 30 is 0, so height 0.5 reads as 0 in the value field.
    EXPECT_NEAR(editor.selectedY(), 0.0f, 1e-3);
    QSignalSpy ySignal(&editor, &CurveEditor::selectedYChanged);
    // X is given in hundredths, 25 / 100 = 0.25, and Y in the row's range, (15 + 30) / 60 = 0.75.
    editor.setSelectedX(25.0f);
    editor.setSelectedY(15.0f);
    EXPECT_NEAR(editor.normalizedSelectedX(), 0.25f, 1e-5);
    EXPECT_NEAR(editor.normalizedSelectedY(), 0.75f, 1e-5);
    ASSERT_FALSE(ySignal.isEmpty());
    // The signal carries the display value 15, not the height 0.75.
    EXPECT_NEAR(ySignal.last().at(0).toFloat(), 15.0f, 1e-3);
}

TEST_F(CurveEditorTest, ModesChangeTheSelectedPointsTypeOnceAndHandlesTakeNoMode)
{
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    // Type 4 makes both segments Bezier, as the bezierMode() check below confirms.
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, 0.5}, {1, 1}}, 4)));
    CurveEditor editor(r, &painter, nullptr);
    ASSERT_TRUE(click(editor, pixel(0.5, 0.5)));
    ASSERT_TRUE(editor.bezierMode());

    QSignalSpy linear(&editor, &CurveEditor::linearModeChanged);
    QSignalSpy bezier(&editor, &CurveEditor::bezierModeChanged);
    editor.setLinearMode(true);
    EXPECT_EQ(r->curveInterpolationType(1), ControlParameter::CurveInterpolationType::Linear);
    // One change of type notifies both modes, the one that begins and the one that ends.
    EXPECT_EQ(linear.size(), 1);
    EXPECT_EQ(bezier.size(), 1);
    // One state was recorded: one undo brings the Bezier point back.
    editor.setBezierMode(false);
    // Switching off a mode that the point does not have changes nothing and records nothing.
    EXPECT_EQ(r->curveInterpolationType(1), ControlParameter::CurveInterpolationType::Linear);
    EXPECT_EQ(linear.size(), 1);
    editor.undo();
    EXPECT_EQ(r->curveInterpolationType(1), ControlParameter::CurveInterpolationType::Bezier);
    // The state recorded by the constructor is the oldest one, so a further undo stays there.
    editor.undo();
    EXPECT_EQ(r->curveInterpolationType(1), ControlParameter::CurveInterpolationType::Bezier);

    // A Bezier handle of the first point: movable is about the index, no point is selected.
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, 0.5}, {1, 1}}, 4)));
    // The curve text gives no handle positions, so the document is asked where the handle lies.
    // The argument is the curve's first point, (0, 0).
    const QVector2D handle =
        r->model()->vevoSettings()->curve(freeId).keyframes.at(1).getPreviousControlDisplay(QVector2D(0, 0));
    // Selects directly instead of through click(), which would add a point on a miss.
    ASSERT_TRUE(
        editor.trySelect(float(pixel(handle.x(), handle.y()).x()), float(pixel(handle.x(), handle.y()).y())));
    EXPECT_EQ(editor.selectedIndex(), 1);
    EXPECT_TRUE(editor.movable());
    EXPECT_FALSE(editor.pointSelected());
    EXPECT_FALSE(editor.bezierMode());
    // The handle reports index 1, the same as its point, so a mode that looked at the index alone
    // would change that point.
    editor.setStepMode(true);
    EXPECT_EQ(r->curveInterpolationType(1), ControlParameter::CurveInterpolationType::Bezier);
}

// With nothing selected a mode is the whole curve's: every segment takes it in one recorded step,
// and the last point, which starts none, keeps its type.
TEST_F(CurveEditorTest, WithNothingSelectedAModeChangesEverySegmentInOneStep)
{
    using Type = ControlParameter::CurveInterpolationType;
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, 0.5}, {1, 1}}, 1)));
    CurveEditor editor(r, &painter, nullptr);
    ASSERT_EQ(editor.selectedIndex(), -1);
    // The last point has type None and does not count here: two Linear segments make the whole
    // curve linear.
    EXPECT_TRUE(editor.linearMode());
    EXPECT_FALSE(editor.stepMode());

    QSignalSpy step(&editor, &CurveEditor::stepModeChanged);
    editor.setStepMode(true);
    EXPECT_EQ(r->curveInterpolationType(0), Type::Step);
    EXPECT_EQ(r->curveInterpolationType(1), Type::Step);
    EXPECT_EQ(r->curveInterpolationType(2), Type::None);
    EXPECT_TRUE(editor.stepMode());
    EXPECT_FALSE(editor.linearMode());
    // Two segments changed, but the mode of the whole curve changed once.
    EXPECT_EQ(step.size(), 1);
    editor.setStepMode(true);
    EXPECT_EQ(step.size(), 1) << "a mode the curve has changes nothing";

    // One segment apart: no mode is the whole curve's until one is chosen again.
    r->setCurveInterpolationType(1, Type::Bezier);
    EXPECT_FALSE(editor.stepMode());
    EXPECT_FALSE(editor.bezierMode());
    // The Bezier type was set on the row, past the editor, and is in no recorded state. The undo
    // goes back to the state before the step mode and drops it too.
    editor.undo();
    EXPECT_EQ(r->curveInterpolationType(0), Type::Linear);
    EXPECT_EQ(r->curveInterpolationType(1), Type::Linear);
}

TEST_F(CurveEditorTest, TheHistoryKeepsAHundredStatesAndAnActionAfterUndoDropsTheRedoSteps)
{
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, 0}, {1, 1}})));
    CurveEditor editor(r, &painter, nullptr);
    const auto height = [&] { return r->curveAnchorPoints().at(1).y(); };
    // The constructor recorded height 0; 100 more states reach 0.001 ... 0.1.
    for (int i = 1; i <= 100; ++i)
    {
        // Loading a curve on the row records nothing, so each state needs its own pushState().
        ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, i / 1000.0}, {1, 1}})));
        editor.pushState();
    }
    int undos = 0;
    // Every recorded height is different, so an undo that leaves the height unchanged marks the
    // oldest state.
    for (float before = height();; before = height())
    {
        editor.undo();
        if (height() == before)
            break;
        ++undos;
    }
    // 101 states were recorded and 100 are kept: height 0 fell out, and 99 steps lead from 0.1
    // back to 0.001.
    EXPECT_EQ(undos, 99);
    EXPECT_NEAR(height(), 0.001f, 1e-6);

    editor.redo();
    EXPECT_NEAR(height(), 0.002f, 1e-6);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, 0.9}, {1, 1}})));
    editor.pushState();
    // The new state replaced the steps from 0.003 to 0.1, so there is nothing to redo and 0.9
    // stays.
    editor.redo();
    EXPECT_NEAR(height(), 0.9f, 1e-6);
    editor.undo();
    EXPECT_NEAR(height(), 0.002f, 1e-6);
}

TEST_F(CurveEditorTest, CopyAndPasteGoThroughTheSystemClipboardAndABadPasteStillRecords)
{
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, 0.2}, {1, 1}})));
    CurveEditor editor(r, &painter, nullptr);
    ASSERT_TRUE(editor.copyCurveJson());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), r->serializeCurve());

    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {1, 1}})));
    // Records the straight line, so that the undo steps at the end have a state from before the
    // paste to reach.
    editor.pushState();
    ASSERT_TRUE(editor.pasteCurveJson());
    expectPoints(points(r), {{0, 0}, {0.5, 0.2}, {1, 1}});

    LogCapture log;
    QGuiApplication::clipboard()->setText(QStringLiteral("not a curve"));
    // The result is true even for text that is no curve, so only the log and the unchanged points
    // tell the refusal.
    EXPECT_TRUE(editor.pasteCurveJson());
    expectPoints(points(r), {{0, 0}, {0.5, 0.2}, {1, 1}});
    EXPECT_FALSE(log.warnings().isEmpty());
    // The refused paste is a state of its own: the first undo shows no change.
    editor.undo();
    expectPoints(points(r), {{0, 0}, {0.5, 0.2}, {1, 1}});
    editor.undo();
    expectPoints(points(r), {{0, 0}, {1, 1}});
}

TEST_F(CurveEditorTest, ResetReturnsToTheInitialCurveUnlessThereWasNone)
{
    // freeId has no connection yet: the editor captures no initial curve.
    ControlParameter* free = row(freeId);
    // Must be built before trackedRow() adds the connection, or it would capture an initial curve.
    // Both rows have the same id, so a wrong reset would show in r's points.
    CurveEditor without(free, &painter, nullptr);
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.5, 0.2}, {1, 1}})));
    without.resetCurve();
    expectPoints(points(r), {{0, 0}, {0.5, 0.2}, {1, 1}});

    // Built while the curve has its point at (0.5, 0.2), which becomes the curve that resetCurve()
    // returns to.
    CurveEditor editor(r, &painter, nullptr);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {1, 1}})));
    editor.resetCurve();
    expectPoints(points(r), {{0, 0}, {0.5, 0.2}, {1, 1}});
    // The context takes the curve as it is now as the new initial one.
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {0.25, 0.75}, {1, 1}})));
    editor.resetInitialCurve();
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0}, {1, 1}})));
    editor.resetCurve();
    expectPoints(points(r), {{0, 0}, {0.25, 0.75}, {1, 1}});
}

TEST_F(CurveEditorTest, DocumentFailuresBecomeFalseWithTheirMessagesAndNeverEscape)
{
    RangedRow* r = trackedRow(0.0f, 1.0f, 0.0f);
    CurveEditor editor(r, &painter, nullptr);
    LogCapture log;

    // Nothing selected: the removal fails with its box.
    QString box;
    // The answer is arranged before the call, because a modal box holds up remove() until it is
    // closed.
    vevo::testsupport::answerModal<QMessageBox>(
        [&](QMessageBox& b)
        {
            box = b.windowTitle() + QStringLiteral(": ") + b.text();
            b.done(QMessageBox::Ok);
        });
    EXPECT_FALSE(editor.remove());
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_EQ(box, QStringLiteral("Error: [E300] Failed to remove."));

    ASSERT_TRUE(click(editor, pixel(0.5, 0.5)));
    // The connection goes while the point is held.
    document->removeParameterSettingsItem(freeId);
    // The editor still holds the selected index, but the curve behind it is gone. The move ends in
    // a warning and false, without a box.
    EXPECT_FALSE(drag(editor, pixel(0.6, 0.6)));
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Invalid Curve Move!!")));
    EXPECT_FALSE(editor.trySelect(float(pixel(0.5, 0.5).x()), float(pixel(0.5, 0.5).y())));
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Invalid Curve Select!!")));
    EXPECT_FALSE(editor.tryPreSelect(float(pixel(0.5, 0.5).x()), float(pixel(0.5, 0.5).y())));
    EXPECT_FALSE(editor.movable());
    EXPECT_FALSE(editor.pointSelected());

    // Cleared so that the text of the first box cannot pass for the second.
    box.clear();
    vevo::testsupport::answerModal<QMessageBox>(
        [&](QMessageBox& b)
        {
            box = b.windowTitle() + QStringLiteral(": ") + b.text();
            b.done(QMessageBox::Ok);
        });
    // Here add() does return false, unlike for a click outside the plot, where the document did
    // not fail.
    EXPECT_FALSE(editor.add(float(pixel(0.5, 0.5).x()), float(pixel(0.5, 0.5).y())));
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_EQ(box, QStringLiteral("Error: [E300] Failed to add."));

    // The row gone: neutral answers, operations refused.
    delete r;
    // The editor outlives its row and has to notice that it is gone: the getters answer as if
    // nothing were selected.
    EXPECT_EQ(editor.selectedIndex(), -1);
    EXPECT_FALSE(editor.linearMode());
    EXPECT_EQ(editor.selectedY(), 0.0f);
    // Pixel (100, 100) is about (0.18, 0.68) in curve space, inside the plot, so the refusal comes
    // from the missing row and not from the position.
    EXPECT_FALSE(editor.add(100, 100));
    EXPECT_FALSE(editor.copyCurveJson());
    // These two return nothing; the check is that they run to the end without a row.
    editor.undo();
    editor.resetCurve();
}

} // namespace
} // namespace curvetest
