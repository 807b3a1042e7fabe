/*
 * Checks how an Expression loads, plays, is edited and is written back to JSON. Expression files
 * are built as JSON text in memory and handed to make(), which loads them into the fixture's user
 * model; step() then runs single frames, so fades can be followed in exact steps of time.
 * Expressions loaded from the same path share one underlying toolkit expression while any of them
 * lives. A test that needs a second, independent expression therefore gives it its own relative
 * path.
 */
#include "framework/model/expression.hpp"

#include "model_fixture.hpp"

#include <Motion/VantorMotionManager.hpp>
#include <vantor_expression.hpp>

#include <QJsonArray>
#include <QSignalSpy>

#include <chrono>
#include <limits>
#include <stdexcept>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;
using Blend = Expression::BlendType;

namespace
{

// The extra keys go in last, so an extra "Type" or "Parameters" replaces the one set here.
QByteArray expressionFile(const QJsonArray& parameters, const QJsonObject& extra = {})
{
    QJsonObject file{{"Type", "Tavrin Expression"}, {"Parameters", parameters}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        file.insert(it.key(), it.value());
    return fwtest::jsonText(file);
}

QJsonObject entry(const char* id, double value, const char* blend)
{
    return QJsonObject{{"Id", id}, {"Value", value}, {"Blend", blend}};
}

// One entry for each blend type. The tests rely on both the order (ParamB is index 1) and the
// values: over saved values of 0, 5 and 0 they give 0.5, 10 and 10.
const QJsonArray threeParameters{entry("ParamA", 0.5, "Add"), entry("ParamB", 2, "Multiply"),
                                 entry("ParamHair", 10, "Overwrite")};

class ExpressionTest : public fwtest::UserModelTest
{
protected:
    // The path is joined without adding a separator, so homeDirectory has to end with one. The new
    // expression is handed to the fixture's parent, and the tests delete it themselves just where
    // they need it gone early.
    Expression* make(const QByteArray& data, const QString& relative = "expressions/smile.exp3.json",
                     int origin = -1)
    {
        const QString path = QString::fromStdString(userModel->homeDirectory) + relative;
        auto* expression = new Expression(path, userModel.get(), origin, relative, parent.get());
        expression->load(data, path);
        return expression;
    }

    // One frame of the expression's queue over the model's saved values.
    void step(Expression* expression, float seconds)
    {
        // Going back to the saved values first keeps the blends from piling up over the frames: a
        // saved 5 under Multiply 2 gives 10 in every frame, not 10, 20, 40.
        userModel->model->LoadParameters();
        expression->vantorExpression()->motionManager().data()->UpdateMotion(userModel->model, seconds);
    }
};

TEST_F(ExpressionTest, StartAndResetChangeTheStateOnceEach)
{
    Expression* expression = make(expressionFile(threeParameters));
    QSignalSpy playing(expression, &Expression::playingChanged);
    EXPECT_FALSE(expression->reset());
    EXPECT_TRUE(expression->start());
    EXPECT_FALSE(expression->start());
    EXPECT_TRUE(expression->playing());
    EXPECT_TRUE(expression->reset());
    EXPECT_FALSE(expression->reset());
    EXPECT_TRUE(expression->start());
    // Three signals for six calls: start, reset and start again. The refused calls return false
    // and emit nothing.
    ASSERT_EQ(playing.count(), 3);
    EXPECT_TRUE(playing.at(0).at(0).toBool());
    EXPECT_FALSE(playing.at(1).at(0).toBool());
    EXPECT_TRUE(playing.at(2).at(0).toBool());
}

TEST_F(ExpressionTest, StartingFadesInAndResetFadesBackThroughTheDefaultExpression)
{
    // step() restores these saved values in each frame, so they are the base of every sum below.
    userModel->model->SaveParameters();
    Expression* expression =
        make(expressionFile(threeParameters, {{"FadeInTime", 0.5}, {"FadeOutTime", 0.5}}));
    ASSERT_TRUE(expression->start());
    // A frame of no length, then a full second, twice the 0.5 s fade in, so the values below are
    // taken at full weight.
    step(expression, 0.0f);
    step(expression, 1.0f);
    EXPECT_NEAR(parameterValue("ParamA"), 0.5f, 1e-5f);     // 0 + 0.5
    EXPECT_NEAR(parameterValue("ParamB"), 10.0f, 1e-5f);    // 5 × 2
    EXPECT_NEAR(parameterValue("ParamHair"), 10.0f, 1e-5f); // overwritten

    ASSERT_TRUE(expression->reset());
    // Four frames of 0.5 s make 2 s, well past the 0.5 s fade out, so the saved 0, 5 and 0 are
    // back.
    for (int frame = 0; frame < 4; ++frame)
        step(expression, 0.5f);
    EXPECT_NEAR(parameterValue("ParamA"), 0.0f, 1e-5f);
    EXPECT_NEAR(parameterValue("ParamB"), 5.0f, 1e-5f);
    EXPECT_NEAR(parameterValue("ParamHair"), 0.0f, 1e-5f);
}

TEST_F(ExpressionTest, FadesReadAndSetInMilliseconds)
{
    Expression* expression = make(expressionFile({}, {{"FadeInTime", 0.25}}));
    EXPECT_EQ(expression->fadeIn(), 250ms);
    // A readable file without a fade out reads as one second, unlike the -1000 ms of a text that
    // cannot be parsed.
    EXPECT_EQ(expression->fadeOut(), 1000ms);
    QSignalSpy fadeIns(expression, &Expression::fadeInChanged);
    expression->setFadeIn(250ms);
    EXPECT_EQ(fadeIns.count(), 0);
    expression->setFadeIn(40ms);
    // NaN is unequal even to itself, so a plain "has it changed" comparison would let it through.
    // It must leave the 40 ms in place and emit nothing.
    expression->setFadeInSecond(std::nanf(""));
    ASSERT_EQ(fadeIns.count(), 1);
    EXPECT_EQ(fadeIns.at(0).at(0).value<std::chrono::milliseconds>(), 40ms);
    EXPECT_FLOAT_EQ(expression->fadeInSecond(), 0.04f);

    // 1e30 seconds do not fit the millisecond range and are held at the largest 32-bit value,
    // 2147483647 ms.
    Expression* hostile = make(expressionFile({}, {{"FadeInTime", 1e30}}), "expressions/hostile.exp3.json");
    EXPECT_EQ(hostile->fadeIn(), std::chrono::milliseconds(std::numeric_limits<std::int32_t>::max()));
}

TEST_F(ExpressionTest, BytesThatAreNoJsonGiveAnEmptyExpressionWithUnsetFades)
{
    for (const QByteArray& data : {QByteArray("{ \"Parameters\": [ "), QByteArray(), QByteArray("not json")})
    {
        // The texts are 18, 0 and 8 bytes long, so the size gives each its own path. With one
        // common path the later rounds would share the first expression and their bytes would go
        // untested.
        Expression* expression =
            make(data, "expressions/broken" + QString::number(data.size()) + ".exp3.json");
        ASSERT_NE(expression->vantorExpression(), nullptr);
        EXPECT_EQ(expression->parameterCount(), 0);
        EXPECT_EQ(expression->fadeIn(), -1000ms);
        EXPECT_TRUE(expression->start());
        step(expression, 0.5f);
    }
}

TEST_F(ExpressionTest, EntriesAreEditedByIdInListOrder)
{
    Expression* expression = make(expressionFile(threeParameters));
    ASSERT_EQ(expression->parameterCount(), 3);
    EXPECT_EQ(expression->parameterId(1), "ParamB");
    EXPECT_TRUE(expression->contains("ParamHair"));
    // Ids are matched with regard to case.
    EXPECT_FALSE(expression->contains("paramhair"));
    EXPECT_FLOAT_EQ(expression->value("ParamB"), 2.0f);
    EXPECT_EQ(expression->blendType("ParamHair"), Blend::Overwrite);

    expression->setValue("ParamA", -0.25f);
    expression->setBlendType("ParamA", Blend::Multiply);
    EXPECT_FLOAT_EQ(expression->value("ParamA"), -0.25f);
    EXPECT_EQ(expression->blendType("ParamA"), Blend::Multiply);

    // Caught by hand because EXPECT_THROW checks the type alone and the message matters here too.
    try
    {
        expression->appendParameter("ParamB", 1.0f, Blend::Add);
        ADD_FAILURE() << "appended a present id";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Failed to add expression parameter!!");
    }
    EXPECT_EQ(expression->parameterCount(), 3);

    // Removal closes the gap: ParamHair moves from index 2 to 1, and ParamB, appended again later,
    // lands at the end instead of its old place.
    expression->removeParameter("ParamB");
    ASSERT_EQ(expression->parameterCount(), 2);
    EXPECT_EQ(expression->parameterId(0), "ParamA");
    EXPECT_EQ(expression->parameterId(1), "ParamHair");
    try
    {
        expression->removeParameter("ParamB");
        ADD_FAILURE() << "removed an absent id";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Failed to remove expression parameter!!");
    }

    expression->appendParameter("ParamB", 3.0f, Blend::Overwrite);
    EXPECT_EQ(expression->parameterId(2), "ParamB");
    EXPECT_EQ(expression->blendType("ParamB"), Blend::Overwrite);
}

TEST_F(ExpressionTest, AnAbsentIdOrIndexIsAnInvalidArgument)
{
    Expression* expression = make(expressionFile(threeParameters));
    EXPECT_THROW(expression->value("Nope"), std::invalid_argument);
    EXPECT_THROW(expression->setValue("Nope", 1.0f), std::invalid_argument);
    EXPECT_THROW(expression->blendType("Nope"), std::invalid_argument);
    EXPECT_THROW(expression->setBlendType("Nope", Blend::Add), std::invalid_argument);
    // Just below the range, one past the last of three entries, and far beyond it.
    for (int index : {-1, 3, 1 << 30})
        EXPECT_THROW(expression->parameterId(index), std::invalid_argument) << index;
    EXPECT_EQ(expression->parameterCount(), 3);

    // Constructed but not loaded. Lookups fail as they do for an absent id, appending and writing
    // throw a logic_error, while start() merely returns false and the fade reads as unset.
    Expression unloaded("/e", userModel.get(), -1, "e", nullptr);
    EXPECT_THROW(unloaded.value("ParamA"), std::invalid_argument);
    EXPECT_THROW(unloaded.parameterId(0), std::invalid_argument);
    EXPECT_THROW(unloaded.appendParameter("ParamA", 1.0f, Blend::Add), std::logic_error);
    EXPECT_THROW(unloaded.toJson({}), std::logic_error);
    EXPECT_FALSE(unloaded.start());
    EXPECT_EQ(unloaded.fadeIn(), -1000ms);
}

TEST_F(ExpressionTest, AnUnknownBlendIsWarnedAboutAndTakenAsAdd)
{
    Expression* expression = make(expressionFile(threeParameters));
    fwtest::LogCapture log;
    // ParamB starts as Multiply, so reading Add afterwards shows that the unknown value was
    // replaced and not just ignored.
    expression->setBlendType("ParamB", static_cast<Blend>(7));
    EXPECT_EQ(log.warnings(), QStringList{"Unknown expression blend type!!"});
    EXPECT_EQ(expression->blendType("ParamB"), Blend::Add);
    expression->appendParameter("ParamMouthOpenY", 1.0f, static_cast<Blend>(-1));
    EXPECT_EQ(expression->blendType("ParamMouthOpenY"), Blend::Add);
}

TEST_F(ExpressionTest, TheFileTextIsTheToolkitsIndentedFormInNameOrder)
{
    // 0.3 is held as a float, so its text shows the widened value 0.30000001192092896. The fade in
    // of 0 is written because the file gives it; the fade out is not given and stays out.
    Expression* expression = make(expressionFile(
        {entry("ParamA", 0.3, "Add"), entry("ParamB", 0.5, "Multiply"), entry("ParamHair", 1, "Overwrite")},
        {{"FadeInTime", 0}}));
    expression->setBlendType("ParamA", Blend::Multiply);
    EXPECT_EQ(expression->toJson("smile"), QByteArray(R"({
    "Description": "smile",
    "FadeInTime": 0,
    "Parameters": [
        {
            "Blend": "Multiply",
            "Id": "ParamA",
            "Value": 0.30000001192092896
        },
        {
            "Blend": "Multiply",
            "Id": "ParamB",
            "Value": 0.5
        },
        {
            "Blend": "Overwrite",
            "Id": "ParamHair",
            "Value": 1
        }
    ],
    "Type": "Tavrin Expression"
}
)"));

    Expression* empty = make(expressionFile({}), "expressions/empty.exp3.json");
    EXPECT_EQ(empty->toJson({}),
              QByteArray("{\n    \"Parameters\": [\n    ],\n    \"Type\": \"Tavrin Expression\"\n}\n"));
    const QJsonObject object = toJsonObject(*empty->vantorExpression(), {});
    EXPECT_EQ(object.keys(), (QStringList{"Parameters", "Type"}));

    // Small magnitudes take the writer's exponent form.
    empty->appendParameter("ParamA", 1e-7f, Blend::Add);
    // Once set, the fade out appears in the text, although the file had none.
    empty->setFadeOutSecond(0.5f);
    EXPECT_TRUE(empty->toJson({}).contains("\"Value\": 1.0000000116860974e-07"));
    EXPECT_TRUE(empty->toJson({}).contains("\"FadeOutTime\": 0.5"));
}

TEST_F(ExpressionTest, AWrittenExpressionReadsBackThroughTheSdkReader)
{
    // The fade out of 0 has to come back as 0 and not turn into the one second that stands for an
    // absent key.
    Expression* expression = make(expressionFile(threeParameters, {{"FadeInTime", 0.2}, {"FadeOutTime", 0}}));
    expression->appendParameter("ParamMouthOpenY", 0.7f, Blend::Multiply);
    const QByteArray written = expression->toJson("round trip");

    Expression* back = make(written, "expressions/back.exp3.json");
    ASSERT_EQ(back->parameterCount(), expression->parameterCount());
    // Compared exactly, without a tolerance: the text must carry enough digits to give the same
    // float again.
    EXPECT_EQ(back->fadeInSecond(), expression->fadeInSecond());
    EXPECT_EQ(back->fadeOutSecond(), expression->fadeOutSecond());
    for (int i = 0; i < expression->parameterCount(); ++i)
    {
        const QString id = expression->parameterId(i);
        EXPECT_EQ(back->parameterId(i), id);
        EXPECT_EQ(back->value(id), expression->value(id)) << id.toStdString();
        EXPECT_EQ(back->blendType(id), expression->blendType(id)) << id.toStdString();
    }
    // Written again, the text is the same.
    EXPECT_EQ(back->toJson("round trip"), written);
}

TEST_F(ExpressionTest, TinyAndHugeValuesReadBackInTheIndentedAndTheOneLineForm)
{
    const float values[] = {1e-5f, -1e-5f, 1e-7f, 1e30f, -3e38f, 0.5f, 2.0f};
    Expression* expression = make(expressionFile({}), "expressions/range.exp3.json");
    for (int i = 0; i < int(std::size(values)); ++i)
        expression->appendParameter(QStringLiteral("P%1").arg(i), values[i], Blend::Add);
    expression->setFadeOutSecond(1e-5f);
    const QByteArray indented = expression->toJson({});
    const QByteArray compact = QJsonDocument::fromJson(indented).toJson(QJsonDocument::Compact);
    // The float nearest to 1e-5 lies just below it and is written as 9.99...e-06. This makes sure
    // exponents of both signs are in the text before the reader is tried on them.
    ASSERT_TRUE(indented.contains("e-06") && indented.contains("e+30")) << indented.toStdString();
    ASSERT_FALSE(compact.contains('\n'));

    int layout = 0;
    for (const QByteArray& text : {indented, compact})
    {
        Expression* back = make(text, QStringLiteral("expressions/back%1.exp3.json").arg(layout++));
        ASSERT_EQ(back->parameterCount(), int(std::size(values))) << text.toStdString();
        for (int i = 0; i < int(std::size(values)); ++i)
            EXPECT_EQ(back->value(QStringLiteral("P%1").arg(i)), values[i]) << text.toStdString();
        EXPECT_EQ(back->fadeOutSecond(), 1e-5f);
        // The layout that was read leaves no trace: the one-line text is written out in the
        // indented form too.
        EXPECT_EQ(back->toJson({}), indented);
    }
}

TEST_F(ExpressionTest, TwinsShareAndAPathNobodyHoldsIsParsedAnew)
{
    Expression* a = make(expressionFile(threeParameters));
    Expression* b = make(expressionFile({}));
    // b's own bytes hold no parameters, yet it sees a's three, because the path is already held
    // and its text is not parsed again.
    EXPECT_EQ(a->vantorExpression(), b->vantorExpression());
    a->setValue("ParamA", 0.75f);
    EXPECT_FLOAT_EQ(b->value("ParamA"), 0.75f);

    // With both holders gone the next load of this path reads its own bytes, giving one parameter,
    // and the model's table still has a single entry.
    delete a;
    delete b;
    Expression* again = make(expressionFile({entry("ParamB", 4, "Add")}));
    EXPECT_EQ(again->parameterCount(), 1);
    EXPECT_EQ(userModel->expressions.size(), 1u);
}

TEST_F(ExpressionTest, NameAndIndexComeFromTheSettingAndTheParent)
{
    Vantor::Framework::Ex::ModelSetting::Expression listed;
    listed.file = "expressions/smile.exp3.json";
    listed.name = "Smile";
    userModel->modelSetting.expressions.push_back(listed);
    Expression* first = make(expressionFile({}), "expressions/smile.exp3.json", 0);
    // Origin 5 lies beyond the one listed setting, so the name is empty. The index does not follow
    // the origin: as the parent's second expression it is 1.
    Expression* second = make(expressionFile({}), "expressions/other.exp3.json", 5);
    EXPECT_EQ(first->name(), "Smile");
    EXPECT_EQ(second->name(), "");
    EXPECT_EQ(first->index(), 0);
    EXPECT_EQ(second->property("index").toInt(), 1);
    EXPECT_EQ(first->fileName(), "smile.exp3.json");
    EXPECT_EQ(first->relativePath(), "expressions/smile.exp3.json");
}

} // namespace
