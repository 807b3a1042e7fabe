// The rows of a live sample character read and write its live settings document: connection
// settings, the automation wave modes, the curve, the position rows, the physics outputs and
// the source rows, with the document's defaults and without a connection.

#include "scene_fixture.hpp"

#include "scene/parameter_rows.hpp"

#include <framework/model/parameter.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::ControlParameter;
using Vevo::Model;
using Connection = Framework::VevoSettings::TrackingConnection;
using Automation = Framework::VevoSettings::AutomationConnection;

// A connection without the defaults that standard face controls get.
bool isPlain(const Connection& c)
{
    // The first test counts on these numbers: a row shows the stored scale, 1.0, as its weight and
    // 1 - 0.9 = 0.1 as its delay.
    return c.scale == 1.0f && c.weight == 0.9f && !c.invert;
}

// Picks one parameter of each kind from the sample character, so that no test has to name an id of
// its own. The ids are chosen anew for each test, since each test loads its own model.
class ParameterRowsTest : public SampleModelTest
{
protected:
    void SetUp() override
    {
        SampleModelTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the next line could go through a null model.
        if (HasFatalFailure())
            return;
        document = model->vevoSettings();
        const QList<QString> outputs = model->physics()->outputIds();
        // The order of the branches decides: a physics output counts as such even if it also has a
        // connection. A free parameter has no connection of any kind and would get a plain one. If
        // several match, the last one is kept.
        for (const Framework::Parameter* parameter : model->parameters())
        {
            const QString id = parameter->id();
            if (outputs.contains(id))
                physicsId = id;
            else if (document->trackingConnection(id))
                connectedId = id;
            else if (!document->connection(id) &&
                     isPlain(Connection::create(QStringLiteral("CustomSource"), id)))
                freeId = id;
        }
        // An empty id would make the tests look up a row that does not exist. A failure here keeps
        // the test body from running.
        ASSERT_FALSE(physicsId.isEmpty());
        ASSERT_FALSE(connectedId.isEmpty());
        ASSERT_FALSE(freeId.isEmpty());
    }

    ControlParameter* row(const QString& id) { return model->controlParameter(id, ControlParameter::Any); }

    // Borrowed from the model, like the rows; nothing in this class deletes it.
    Framework::VevoSettings* document = nullptr;
    QString physicsId;
    QString connectedId;
    QString freeId;
};

TEST_F(ParameterRowsTest, AFreshConnectionReadsItsDefaultsAndSettersStoreTheWholeConnection)
{
    // The row is fetched once, before the connection exists, and must see the later changes to the
    // document without being fetched again.
    ControlParameter* r = row(freeId);
    ASSERT_NE(r, nullptr);
    // This checks that the optional is empty. A weight of 0.0 would still count as a value and
    // fail here.
    EXPECT_FALSE(r->weight());
    EXPECT_TRUE(r->canConnect());
    EXPECT_EQ(r->serializeCurve(), QString());
    EXPECT_FALSE(r->hasCurve());

    document->addTrackingConnection(Connection::create(QStringLiteral("CustomSource"), freeId));
    // The row's names differ from the stored fields: its weight is the connection's scale, and its
    // delay is 1 minus the connection's weight.
    EXPECT_FLOAT_EQ(r->weight().value(), 1.0f);
    EXPECT_NEAR(r->delay().value(), 0.1f, 1e-6f);
    EXPECT_FALSE(r->invert().value());
    EXPECT_TRUE(r->hasConnection());
    EXPECT_FALSE(r->canConnect());
    EXPECT_TRUE(r->hasCurve());
    EXPECT_EQ(r->waveType(), ControlParameter::WaveType::None);

    QSignalSpy edited(document, &Framework::VevoSettings::edited);
    r->setDelay(0.25f);
    // 1 - 0.25 = 0.75 is what the document holds for a delay of 0.25.
    EXPECT_FLOAT_EQ(document->trackingConnection(freeId)->weight, 0.75f);
    r->setWeight(2.0f);
    r->setInvert(true);
    // Read after all three setters: the 0.75 from setDelay must still be there, so setting scale
    // or invert may not reset the other fields.
    const auto stored = document->trackingConnection(freeId).value();
    EXPECT_FLOAT_EQ(stored.scale, 2.0f);
    EXPECT_TRUE(stored.invert);
    EXPECT_FLOAT_EQ(stored.weight, 0.75f);
    EXPECT_TRUE(document->isEdited());

    // The curve belongs to the tracking connection, so it goes together with it.
    EXPECT_TRUE(r->removeGraph());
    EXPECT_FALSE(r->hasConnection());
    EXPECT_FALSE(r->hasCurve());
}

TEST_F(ParameterRowsTest, SettersWithoutAConnectionWarnAndChangeNothing)
{
    ControlParameter* r = row(freeId);
    // Comparing the whole document as JSON also catches a setter that creates a connection or
    // touches an unrelated field.
    const QByteArray before = document->toJson();
    r->setWeight(3.0f);
    r->setDelay(0.5f);
    r->setInvert(true);
    r->setCycle(std::chrono::milliseconds(100));
    r->setBreathMode();
    r->setRepeatMode();
    EXPECT_EQ(document->toJson(), before);
    EXPECT_FALSE(r->delay());
    EXPECT_FALSE(r->cycle());
    EXPECT_FALSE(r->offset());
    EXPECT_FALSE(r->curveInterpolate(0.5f));
    EXPECT_TRUE(r->curveAnchorPoints().isEmpty());
    EXPECT_FALSE(r->curveCurrentPoint());
    // The curve editor works only on rows with a tracking connection.
    EXPECT_ANY_THROW(r->endCurvePointIndex());
    EXPECT_FALSE(r->deserializeCurve(QStringLiteral("{}")));
}

TEST_F(ParameterRowsTest, BreathAndRepeatModesSetTheWaveOffsetAndPeak)
{
    // An automation connection stands in for the tracking one here, which is why the row has no
    // curve below.
    document->addAutomationConnection(Automation::create(freeId, 0.0f, 1.0f));
    ControlParameter* r = row(freeId);
    EXPECT_TRUE(r->isAutoType());
    EXPECT_FALSE(r->hasCurve());

    r->setRepeatMode();
    // This is a copy of the connection, not a view of it, so it has to be read again after the
    // next mode change.
    auto stored = document->automationConnection(freeId).value();
    EXPECT_FALSE(stored.wave);
    EXPECT_FLOAT_EQ(stored.offset, 0.0f);
    EXPECT_FLOAT_EQ(stored.peak, 1.0f);
    EXPECT_TRUE(r->isRepeatMode());

    r->setBreathMode();
    stored = document->automationConnection(freeId).value();
    EXPECT_TRUE(stored.wave);
    // Offset and peak add up to 1 in both modes: 0 + 1 when repeating, 0.5 + 0.5 when breathing.
    EXPECT_FLOAT_EQ(stored.offset, 0.5f);
    EXPECT_FLOAT_EQ(stored.peak, 0.5f);
    EXPECT_TRUE(r->isBreathMode());

    r->setCycle(std::chrono::milliseconds(1200));
    EXPECT_EQ(r->cycle().value(), std::chrono::milliseconds(1200));
}

TEST_F(ParameterRowsTest, CurveEndsStayAndABrokenCurveTextChangesNothing)
{
    ControlParameter* r = row(connectedId);
    ASSERT_TRUE(r->hasCurve());
    ASSERT_TRUE(r->addCurvePoint(QVector2D(0.37f, 0.2f)));
    const QList<QVector2D> points = r->curveAnchorPoints();
    // The two ends and the added point make at least three, so there is an inner point to work on.
    ASSERT_GE(points.size(), 3);
    EXPECT_EQ(r->endCurvePointIndex(), points.size() - 1);
    // The first and last points cannot be removed. The call reports this with false and leaves the
    // list as it was.
    EXPECT_FALSE(r->removeCurvePoint(0));
    EXPECT_FALSE(r->removeCurvePoint(r->endCurvePointIndex()));
    EXPECT_EQ(r->curveAnchorPoints(), points);

    // Kept for the end of the test: it holds the curve with the added point, before the changes
    // below.
    const QString text = r->serializeCurve();
    EXPECT_FALSE(text.isEmpty());
    // Text that cannot be parsed must be turned down before the present curve is touched.
    EXPECT_FALSE(r->deserializeCurve(QStringLiteral("{not a curve")));
    EXPECT_EQ(r->curveAnchorPoints(), points);

    // indexOf gives -1 for a missing point and 0 would be the first end, so the check for more
    // than 0 rules out both.
    const int inner = points.indexOf(QVector2D(0.37f, 0.2f));
    ASSERT_GT(inner, 0);
    r->setCurveInterpolationType(inner, ControlParameter::CurveInterpolationType::Step);
    EXPECT_EQ(r->curveInterpolationType(inner), ControlParameter::CurveInterpolationType::Step);
    // A cast can put a number without an enumerator into the enum, so the setter has to check its
    // argument and throw.
    EXPECT_THROW(r->setCurveInterpolationType(inner, ControlParameter::CurveInterpolationType(9)),
                 std::runtime_error);
    EXPECT_TRUE(r->removeCurvePoint(inner));
    // The list was copied before the removal, so its size still counts the removed point.
    EXPECT_EQ(r->curveAnchorPoints().size(), points.size() - 1);

    // The text written before comes back whole.
    EXPECT_TRUE(r->deserializeCurve(text));
    EXPECT_EQ(r->curveAnchorPoints(), points);
}

TEST_F(ParameterRowsTest, TransformRowsReadTheirNamesAndRanges)
{
    struct Case
    {
        const char* id;
        const char* name;
        float defaultValue;
    };
    // Scale rests at 1 and the positions at 0, while all three share the range from -1000 to 1000.
    for (const Case& c :
         {Case{"<X>", "position X", 0.0f}, Case{"<Y>", "position Y", 0.0f}, Case{"<Z>", "scale", 1.0f}})
    {
        ControlParameter* r = model->controlParameter(QLatin1String(c.id), ControlParameter::Transform);
        ASSERT_NE(r, nullptr) << c.id;
        EXPECT_EQ(r->name(), QLatin1String(c.name));
        EXPECT_FLOAT_EQ(r->defaultValue(), c.defaultValue);
        EXPECT_FLOAT_EQ(r->min(), -1000.0f);
        EXPECT_FLOAT_EQ(r->max(), 1000.0f);
        EXPECT_FALSE(r->hasCurve());
        EXPECT_FALSE(r->hasVantorId());
    }
    // An id other than the three gets a placeholder name and the value 0 instead of an error. The
    // object lives on the stack and is gone before TearDown deletes the model.
    Vevo::TransformControlParameter other(QStringLiteral("<W>"), model);
    EXPECT_EQ(other.name(), QStringLiteral("Invalid Name"));
    EXPECT_FLOAT_EQ(other.value(), 0.0f);
}

TEST_F(ParameterRowsTest, APhysicsOutputRowWeighsThePhysicsAndIsNeverConnected)
{
    // The cast gives null for a row of another class, so the next check covers both the row's
    // existence and its type.
    auto* r = qobject_cast<Vevo::TavrinControlParameter*>(row(physicsId));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->objectName(), physicsId);
    EXPECT_TRUE(r->isPhysicsOutput());
    EXPECT_FALSE(r->canConnect());
    EXPECT_FALSE(r->canDisconnect());
    EXPECT_FALSE(r->hasCurve());
    const Framework::Parameter* parameter = model->parameter(physicsId);
    // On this kind of row the weight is the parameter's physics weight, not the scale of a
    // connection.
    EXPECT_FLOAT_EQ(r->weight().value(), parameter->physicsWeight());

    r->setWeight(0.25f);
    EXPECT_FLOAT_EQ(parameter->physicsWeight(), 0.25f);
    // The document keeps its own list of physics weights, so a change to one parameter has to
    // reach that list too.
    EXPECT_EQ(document->data()->physicsWeight.values, model->physics()->exportWeightValues());

    model->setPhysicsWeight(0.6f);
    EXPECT_FLOAT_EQ(document->physicsWeightWhole(), 0.6f);
}

TEST_F(ParameterRowsTest, SourceRowsReadTheFrameAndTheRegistry)
{
    const QString pitch = QStringLiteral("Pitch");
    Vevo::SourceParameter* r = model->sourceParameter(pitch);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), pitch);
    EXPECT_EQ(r->objectName(), pitch);
    const auto attribute = Framework::SourceAttributes::attribute(pitch);
    EXPECT_FLOAT_EQ(r->min(), attribute.min);
    EXPECT_FLOAT_EQ(r->max(), attribute.max);
    EXPECT_FLOAT_EQ(r->base(), attribute.base);
    // An unknown name reads 0 for both ends, as shown below, so equal values alone would not prove
    // that the registry knows this one.
    EXPECT_LT(r->min(), r->max());

    const QString unknown = QStringLiteral("NoSuchSource");
    // Pitch was found without this step; a name the registry does not know is added by hand, and
    // its row then reads 0 throughout.
    model->createSourceParameter(unknown);
    Vevo::SourceParameter* none = model->sourceParameter(unknown);
    ASSERT_NE(none, nullptr);
    EXPECT_FLOAT_EQ(none->value(), 0.0f);
    EXPECT_FLOAT_EQ(none->base(), 0.0f);
    EXPECT_FLOAT_EQ(none->min(), 0.0f);
    EXPECT_FLOAT_EQ(none->max(), 0.0f);
}

} // namespace
} // namespace scenetest
