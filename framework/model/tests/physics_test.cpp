/*
 * Loads generated physics files into a Physics wrapper and checks its weights, forces, enabled
 * state and paths. A test builds JSON with physicsFile, then make constructs the wrapper over the
 * fixture's user model and loads it, which fills userModel->physics. Most checks go through the
 * wrapper, while a few read that optional directly for output indices or the frame rate. Weight
 * lists hold one float per output in file order, across all sub-rigs and with repeated ids kept.
 */
#include "framework/model/physics.hpp"

#include "model_fixture.hpp"

#include <QJsonArray>
#include <QSignalSpy>

#include <vector>

using namespace Tavrin::Selvo::Framework;

namespace
{

// One sub-rig per list: a chain swung by ParamA whose every output (one per id) writes the
// chain's angle. fps 0 leaves the file without a rate of its own.
QByteArray physicsFile(const QList<QStringList>& rigs, double fps = 0.0)
{
    const QJsonObject vec0{{"X", 0}, {"Y", 0}};
    const QJsonObject range{{"Minimum", -10}, {"Default", 0}, {"Maximum", 10}};
    QJsonArray settings;
    qsizetype outputCount = 0;
    for (const QStringList& outputs : rigs)
    {
        QJsonArray out;
        for (const QString& id : outputs)
        {
            // Index 1 is the chain's second vertex, which starts 10 units from the first one at
            // the origin.
            out.append(QJsonObject{{"Destination", QJsonObject{{"Target", "Parameter"}, {"Id", id}}},
                                   {"VertexIndex", 1},
                                   {"Scale", 1},
                                   {"Weight", 100},
                                   {"Type", "Angle"},
                                   {"Reflect", false}});
        }
        outputCount += outputs.size();
        // The size is read before the append, so ids count up from S0.
        settings.append(QJsonObject{
            {"Id", QString("S%1").arg(settings.size())},
            {"Input",
             QJsonArray{QJsonObject{{"Source", QJsonObject{{"Target", "Parameter"}, {"Id", "ParamA"}}},
                                    {"Weight", 100},
                                    {"Type", "X"},
                                    {"Reflect", false}}}},
            {"Output", out},
            {"Vertices",
             QJsonArray{
                 QJsonObject{
                     {"Position", vec0}, {"Mobility", 1}, {"Delay", 1}, {"Acceleration", 1}, {"Radius", 0}},
                 QJsonObject{{"Position", QJsonObject{{"X", 0}, {"Y", 10}}},
                             {"Mobility", 0.9},
                             {"Delay", 0.8},
                             {"Acceleration", 1.5},
                             {"Radius", 10}}}},
            {"Normalization", QJsonObject{{"Position", range}, {"Angle", range}}}});
    }
    // The counts are derived from the lists so that they agree with the arrays. Two rigs with
    // outputs {ParamHair, ParamB} and {ParamHair} give 2 settings, 2 inputs, 3 outputs and 4
    // vertices.
    QJsonObject meta{
        {"PhysicsSettingCount", settings.size()},
        {"TotalInputCount", settings.size()},
        {"TotalOutputCount", outputCount},
        {"VertexCount", 2 * settings.size()},
        {"EffectiveForces", QJsonObject{{"Gravity", QJsonObject{{"X", 0}, {"Y", -1}}}, {"Wind", vec0}}}};
    if (fps != 0.0)
        meta.insert("Fps", fps);
    return fwtest::jsonText(QJsonObject{{"Version", 3}, {"Meta", meta}, {"PhysicsSettings", settings}});
}

class PhysicsTest : public fwtest::UserModelTest
{
protected:
    Physics* make(const QByteArray& data)
    {
        // Tests keep only the raw pointer and do not delete it; its lifetime is left to the parent
        // passed here.
        auto* physics = new Physics(userModel.get(), parent.get());
        physics->load(data);
        return physics;
    }
};

TEST_F(PhysicsTest, AnIdTwoSubRigsWriteIsListedAndWeightedTwice)
{
    Physics* physics = make(physicsFile({{"ParamHair", "ParamB"}, {"ParamHair"}}));
    EXPECT_TRUE(physics->isEnabled());
    EXPECT_EQ(physics->outputIds(), (QList<QString>{"ParamHair", "ParamB", "ParamHair"}));
    EXPECT_EQ(physics->exportWeightValues(), (std::vector<float>{1.0f, 1.0f, 1.0f}));

    const int hair = parameterIndex("ParamHair");
    // The weight is addressed by parameter index, not by output position, so this one call changes
    // entries 0 and 2 of the export.
    physics->setWeight(hair, 0.25f);
    EXPECT_EQ(physics->exportWeightValues(), (std::vector<float>{0.25f, 1.0f, 0.25f}));
    EXPECT_FLOAT_EQ(physics->weight(hair), 0.25f);
    // Without an index the answer is 0.25, the first output's weight, and not the mean of the
    // three, which would be 0.5.
    EXPECT_FLOAT_EQ(physics->weight(), 0.25f);
    EXPECT_FLOAT_EQ(physics->weight(parameterIndex("ParamB")), 1.0f);
    // An index without an output reads as 0, distinct from the 1.0 an output has after loading.
    EXPECT_FLOAT_EQ(physics->weight(12345), 0.0f);
    physics->setWeight(12345, 0.5f); // no output of that index
    physics->setWeightToAll(0.5f);
    EXPECT_EQ(physics->exportWeightValues(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

TEST_F(PhysicsTest, OutputsAreResolvedAgainstTheModelAlsoForIdsItLacks)
{
    make(physicsFile({{"ParamHair", "ParamMissing"}}));
    // Fatal on purpose: the next line dereferences the optional.
    ASSERT_TRUE(userModel->physics.has_value());
    const auto& adjusters = userModel->physics->adjusters();
    ASSERT_EQ(adjusters.size(), 2u);
    EXPECT_EQ(adjusters[0].index, parameterIndex("ParamHair"));
    // An id the model lacks still gets an adjuster, with an index at or past the core's parameter
    // count, so it cannot be mistaken for a real parameter.
    EXPECT_GE(adjusters[1].index, static_cast<int>(userModel->core->parameters.count));
}

TEST_F(PhysicsTest, WeightsImportOnlyWithOneValuePerOutput)
{
    Physics* physics = make(physicsFile({{"ParamHair", "ParamB"}}));
    EXPECT_FALSE(physics->importWeightValues({0.5f}));
    EXPECT_FALSE(physics->importWeightValues({0.5f, 0.5f, 0.5f}));
    // A refused import is all or nothing: neither the list that is too short nor the one that is
    // too long has changed a weight.
    EXPECT_EQ(physics->exportWeightValues(), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_TRUE(physics->importWeightValues({0.2f, 0.8f}));
    EXPECT_EQ(physics->exportWeightValues(), (std::vector<float>{0.2f, 0.8f}));

    physics->setFixedTime(0.5f);
    EXPECT_FLOAT_EQ(physics->fixedTime(), 0.5f);
    physics->setEnabled(false);
    EXPECT_FALSE(physics->isEnabled());
}

TEST_F(PhysicsTest, GravityAndWindAreHalvesOfOneRecord)
{
    Physics* physics = make(physicsFile({{"ParamHair"}}));
    // The spies are attached after the load, so they count just the emissions of the calls below.
    QSignalSpy gravity(physics, &Physics::gravityEdited);
    QSignalSpy wind(physics, &Physics::windEdited);
    EXPECT_EQ(physics->gravity(), QVector2D(0, -1));
    physics->setGravity(QVector2D(0, -1)); // unchanged, still told
    physics->setGravity(QVector2D(0.5f, -0.5f));
    physics->setWind(QVector2D(1, 0));
    // Adds to the current wind: (1, 0) + (0.5, 2) gives (1.5, 2).
    physics->addWind(QVector2D(0.5f, 2));
    EXPECT_EQ(physics->gravity(), QVector2D(0.5f, -0.5f));
    EXPECT_EQ(physics->wind(), QVector2D(1.5f, 2));
    EXPECT_EQ(gravity.count(), 2);
    ASSERT_EQ(wind.count(), 2);
    // The second emission carries the resulting total, not the amount that was added.
    EXPECT_EQ(wind.at(1).at(0).value<QVector2D>(), QVector2D(1.5f, 2));

    // Brings back the forces given in the file without emitting either signal, so the total stays
    // at 2 + 2 = 4.
    physics->reset();
    EXPECT_EQ(physics->gravity(), QVector2D(0, -1));
    EXPECT_EQ(physics->wind(), QVector2D(0, 0));
    EXPECT_EQ(gravity.count() + wind.count(), 4);
}

TEST_F(PhysicsTest, ALoadStartsAfreshWeightsIncluded)
{
    Physics* physics = make(physicsFile({{"ParamHair"}}));
    physics->setWeightToAll(0.1f);
    physics->setEnabled(false);
    // The second file has two outputs where the first had one, so neither the old weight of 0.1
    // nor the disabled state may carry over.
    physics->load(physicsFile({{"ParamHair", "ParamB"}}, 60.0));
    EXPECT_TRUE(physics->isEnabled());
    EXPECT_EQ(physics->exportWeightValues(), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(userModel->physics->fps(), 60.0f);
}

TEST_F(PhysicsTest, DataTheSdkCannotReadLeavesItDisabledAndInert)
{
    // Covers empty data, JSON cut off in the middle, plain text, and well-formed JSON whose root
    // is an array instead of an object.
    for (const QByteArray& data :
         {QByteArray(), QByteArray("{\"Meta\": "), QByteArray("not json"), QByteArray("[]")})
    {
        SCOPED_TRACE(data.toStdString());
        // Each pass starts from a good load, so the empty state checked below is the work of the
        // failed load and not just that of a new object.
        Physics* physics = make(physicsFile({{"ParamHair"}}));
        physics->load(data);
        EXPECT_FALSE(physics->isEnabled());
        EXPECT_TRUE(physics->outputIds().isEmpty());
        EXPECT_TRUE(physics->exportWeightValues().empty());
        EXPECT_FLOAT_EQ(physics->weight(), 0.0f);
        EXPECT_FALSE(physics->importWeightValues({1.0f}));
        // The rule of one value per output still holds: with no outputs, an empty list has the
        // right length and is accepted.
        EXPECT_TRUE(physics->importWeightValues({}));
        QSignalSpy gravity(physics, &Physics::gravityEdited);
        QSignalSpy wind(physics, &Physics::windEdited);
        // With no physics loaded these calls must return without effect: the forces keep reading
        // (0, 0) and neither spy records a signal.
        physics->setGravity(QVector2D(1, 1));
        physics->addWind(QVector2D(1, 1));
        physics->reset();
        physics->setEnabled(true);
        physics->setWeightToAll(0.5f);
        EXPECT_EQ(physics->gravity(), QVector2D(0, 0));
        EXPECT_EQ(physics->wind(), QVector2D(0, 0));
        EXPECT_EQ(gravity.count() + wind.count(), 0);
    }
}

TEST_F(PhysicsTest, PathsFollowTheSettingAndTheHomeFolder)
{
    Physics* physics = make(physicsFile({{"ParamHair"}}));
    EXPECT_EQ(physics->relativePath(), "");
    EXPECT_EQ(physics->path(), "");
    // The setting changes after construction and loading, yet both paths follow it, so they are
    // worked out when asked for.
    userModel->modelSetting.physics = "test.physics3.json";
    EXPECT_EQ(physics->relativePath(), "test.physics3.json");
    EXPECT_EQ(physics->path(), "/models/test/test.physics3.json");
}

} // namespace
