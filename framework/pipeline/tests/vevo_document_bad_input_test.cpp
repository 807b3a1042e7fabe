// Documents from strangers: every text gives one of the reader's refusals or a document that can
// be checked, evaluated and written back, never a crash or a hang.
#include "framework/pipeline/vevo_settings_document.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using namespace Tavrin::Selvo::Framework;

namespace
{

// The four ends a text can come to. Empty stands for std::invalid_argument; Invalid and Version
// are both std::runtime_error and differ only in their message; Read means that deserialize()
// returned and the document then went through exercise().
enum class Outcome
{
    Empty,
    Invalid,
    Version,
    Read,
};

// n must not be negative: the cast to std::size_t would turn it into an enormous reservation.
std::string repeat(const std::string& s, int n)
{
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        out += s;
    }
    return out;
}

// The argument is pasted in as raw JSON, without quoting or checks, so a caller can put a number,
// an array or broken text where the reader expects an object.
std::string withParameter(const std::string& parameter)
{
    return R"({"major":3,"parameter":)" + parameter + "}";
}

// Takes the inside of the array, so one call can hold several connections separated by commas, or
// an element that is no object at all.
std::string withTracking(const std::string& tracking)
{
    return withParameter(R"({"trackingConnections":[)" + tracking + "]}");
}

// The range goes in directly before "keyframes", so it must be empty or end with a comma, as in
// "min":-1,"max":3, and the source must need no escaping inside a JSON string.
std::string withKeyframes(const std::string& keyframes, const char* source = "Yaw", const char* range = "")
{
    return withTracking(std::string(R"({"sourceId":")") + source + R"(","curve":{)" + range +
                        R"("keyframes":[)" + keyframes + "]}}");
}

// What the application does with a document it has read.
void exercise(const VevoSettingsDocument& document, const std::string& what)
{
    // Asked once for the whole document and compared with the curves below: a valid document must
    // not hold an invalid curve. The reverse is not demanded, since a document may be invalid for
    // other reasons.
    const bool valid = document.isValid();
    if (document.parameter)
    {
        for (const ParameterSettings::TrackingConnection& c : document.parameter->trackingConnections)
        {
            // Runs from -0.1 to 1.1 in steps of 0.05, so the curve is also asked a little outside
            // its unit range on both sides. The results of containsStep() and of the NaN call are
            // dropped; those calls just have to return.
            for (int i = -2; i <= 22; ++i)
            {
                const float x = static_cast<float>(i) / 20.0f;
                // A fatal assertion leaves the function at once, which GoogleTest allows only in
                // functions returning void. That is why these checks live here and not in
                // outcome().
                ASSERT_TRUE(std::isfinite(c.curve.interpolate(x))) << what << " at " << x;
                (void)c.curve.containsStep(x, 1.0f - x, true);
                (void)c.curve.containsStep(x, 0.5f, false);
            }
            (void)c.curve.interpolate(std::numeric_limits<float>::quiet_NaN());
            if (valid)
            {
                ASSERT_TRUE(c.curve.isValid());
            }
        }
    }
    // The input may hold values that the reader replaces, so it is not compared with the output.
    // What must hold is that the written text is a fixed point: reading it and writing it again
    // gives the same bytes.
    const std::string written = serialize(document);
    VevoSettingsDocument back;
    ASSERT_NO_THROW(deserialize(written, back)) << what;
    EXPECT_EQ(serialize(back), written) << what;
}

// Turns the reader's exceptions into an Outcome and checks their wording on the way. An exception
// of another type is not caught here and fails the test that called.
Outcome outcome(const std::string& text)
{
    VevoSettingsDocument document;
    try
    {
        deserialize(text, document);
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Failed to load `.vevo.json`! Empty JSON!");
        return Outcome::Empty;
    }
    catch (const std::runtime_error& error)
    {
        const std::string message = error.what();
        // Both refusals have the same exception type, so the exact message is what separates
        // broken JSON from an unsupported version.
        if (message == "Failed to load `.vevo.json`! Invalid JSON!")
        {
            return Outcome::Invalid;
        }
        // rfind() with start position 0 can match only at the very beginning, so this is a "starts
        // with" check; the version text after the prefix is left open. A runtime_error with some
        // other message also arrives here and fails.
        EXPECT_EQ(message.rfind("Failed to load vevo.json! No support version: ", 0), 0u) << message;
        return Outcome::Version;
    }
    // Stands outside the try block, so that an exception from evaluating or writing the document
    // is not mistaken for a refusal by the reader. The label is cut to 200 characters because some
    // texts are more than a megabyte long.
    exercise(document, text.substr(0, 200));
    return Outcome::Read;
}

} // namespace

TEST(VevoDocumentBadInput, BrokenAndWronglyTypedText)
{
    // The row with a zero byte passes its length, 11 + 1 + 7 = 19; without it the string would end
    // after the closing brace and read as a good document. A missing, quoted, fractional, boolean
    // or too large "major" counts as a version refusal, not as broken JSON. Wrong types further
    // inside do not stop the reading.
    const std::pair<std::string, Outcome> corpus[] = {
        {"", Outcome::Empty},
        {"{", Outcome::Invalid},
        {"[]", Outcome::Invalid},
        {"null", Outcome::Invalid},
        {"3", Outcome::Invalid},
        {R"("text")", Outcome::Invalid},
        {R"({"major":3,})", Outcome::Invalid},
        {std::string("{\"major\":3}\0garbage", 19), Outcome::Invalid},
        {"\xff\xfe{}", Outcome::Invalid},
        {"{}", Outcome::Version},
        {R"({"major":"3"})", Outcome::Version},
        {R"({"major":3.5})", Outcome::Version},
        {R"({"major":1e10})", Outcome::Version},
        {R"({"major":true})", Outcome::Version},
        {R"({"major":3})", Outcome::Read},
        {R"({"major":2147483647,"minor":"x"})", Outcome::Read},
        {R"({"major":3,"model":[],"motions":{},"expressions":5,"physicsWeight":"x","item":null,"motionSync":1})",
         Outcome::Read},
        {R"({"major":3,"model":{"name":5,"names":[1,2],"descriptions":"x"}})", Outcome::Read},
        {R"({"major":3,"motions":[null,5,"x",[],{"fadeIn":"1","fadeOut":1e300}]})", Outcome::Read},
        {R"({"major":3,"physicsWeight":{"whole":"x","values":{"a":1}},"physics":{"whole":0}})",
         Outcome::Read},
        {R"({"major":3,"physicsWeight":{"whole":1e300,"values":[1e300,-1e300,"x",null,5e-324]}})",
         Outcome::Read},
        {R"({"major":3,"item":{"fps":1e300,"moveWeight":-1e300}})", Outcome::Read},
        {withParameter("5"), Outcome::Read},
        {withParameter("[]"), Outcome::Read},
        {withParameter(R"({"trackingConnections":5,"automationConnections":"x"})"), Outcome::Read},
        {withParameter(
             R"({"trackingConnections":[null,5,"x",[]],"automationConnections":[null,{"cycle":1e300}]})"),
         Outcome::Read},
        {withParameter(R"({"automationConnections":[{"controlId":"A","min":0,"max":1,"cycle":-1,"wave":false},
                                                   {"controlId":"B","min":-1e300,"max":1e300,"cycle":-2147483648}]})"),
         Outcome::Read},
        {withTracking(R"({"curve":5})"), Outcome::Read},
        {withTracking(R"({"curve":{"keyframes":5}})"), Outcome::Read},
        {withTracking(R"({"curve":{"keyframes":[5,null,"x",[]]}})"), Outcome::Read},
        {withTracking(R"({"scale":"1","weight":[],"smoothLevel":-1e300,"invert":1,"sourceId":5})"),
         Outcome::Read},
        {withKeyframes(
             R"({"anchor":"x","type":"1"},{"anchor":[],"type":1e10,"previousControl":5,"nextControl":null})"),
         Outcome::Read},
        {withKeyframes(R"({"anchor":{"x":1e300,"y":-1e300},"type":4,"nextControl":{"x":1e300,"y":1e300}},
                          {"anchor":{"x":1,"y":1},"type":0,"previousControl":{"x":-1e300,"y":5e-324}})"),
         Outcome::Read},
        // Out of order, at one x, and a Bézier section with controls far outside their sections.
        {withKeyframes(R"({"anchor":{"x":0.5,"y":0},"type":4,"nextControl":{"x":-3,"y":9}},
                          {"anchor":{"x":0.5,"y":1},"type":4,"previousControl":{"x":7,"y":-2},"nextControl":{"x":0.3,"y":0}},
                          {"anchor":{"x":0.1,"y":0.4},"type":1},
                          {"anchor":{"x":0,"y":0.2},"type":3},
                          {"anchor":{"x":0.9,"y":0.9},"type":0,"previousControl":{"x":0.5,"y":0.5}})"),
         Outcome::Read},
        // Saved source ranges that are absurd or beyond float range.
        {withKeyframes(R"({"anchor":{"x":0,"y":0},"type":1},{"anchor":{"x":1,"y":1},"type":0})",
                       "EyeOpenLeft", R"("min":-1e300,"max":1e300,)"),
         Outcome::Read},
        {withKeyframes(R"({"anchor":{"x":0,"y":0},"type":1},{"anchor":{"x":1,"y":1},"type":0})",
                       "EyeOpenLeft", R"("min":1e-300,"max":2e-300,)"),
         Outcome::Read},
        {withKeyframes(R"({"anchor":{"x":0,"y":0},"type":1},{"anchor":{"x":1,"y":1},"type":0})",
                       "EyeOpenLeft", R"("min":3e38,"max":3.4e38,)"),
         Outcome::Read},
        {withKeyframes(R"({"anchor":{"x":0,"y":0},"type":1},{"anchor":{"x":1,"y":1},"type":0})",
                       "HandLeftAngleX", R"("min":-5e-324,"max":5e-324,)"),
         Outcome::Read},
        {withKeyframes(R"({"anchor":{"x":-5,"y":0},"type":1},{"anchor":{"x":-4,"y":1},"type":0})",
                       "EyeOpenLeft", R"("min":-1,"max":3,)"),
         Outcome::Read},
        {withKeyframes("", "EyeOpenLeft", R"("min":0.5,"max":1,)"), Outcome::Read},
    };
    // A row that is read has also been through exercise() inside outcome(). The expectation is not
    // fatal, so one run shows all rows that differ.
    for (const auto& [text, expected] : corpus)
    {
        EXPECT_EQ(outcome(text), expected) << text;
    }
}

TEST(VevoDocumentBadInput, DeepAndHugeDocuments)
{
    // Nesting far beyond what a document holds: refused by the parser or read, quickly.
    for (const std::string& open : {std::string("["), std::string(R"({"a":)")})
    {
        const std::string close = open == "[" ? "]" : "}";
        // Either answer will do, because how deep a parser goes is its own limit. What fails is
        // another refusal, an exception of a different type or a crash.
        const Outcome deep = outcome(withParameter(repeat(open, 20000) + repeat(close, 20000)));
        EXPECT_TRUE(deep == Outcome::Invalid || deep == Outcome::Read);
        const Outcome names =
            outcome(R"({"major":3,"model":{"names":)" + repeat(open, 2000) + repeat(close, 2000) + "}}");
        EXPECT_TRUE(names == Outcome::Invalid || names == Outcome::Read);
    }

    // Thousands of connections with many keyframes, and a long name.
    const std::string keyframes =
        R"({"anchor":{"x":0,"y":0},"type":4,"nextControl":{"x":0.33,"y":0.1}},)" +
        repeat(
            R"({"anchor":{"x":0.5,"y":0.5},"type":2,"previousControl":{"x":0.7,"y":0.5},"nextControl":{"x":0.3,"y":0.5}},)",
            6) +
        R"({"anchor":{"x":1,"y":1},"type":0,"previousControl":{"x":0.66,"y":0.9}})";
    // Eight keyframes per connection, six of them at x = 0.5, which gives sections of no width.
    // The range -10..20 also differs from the one registered for "Yaw", so reading has to adapt
    // these curves too.
    const std::string one =
        R"({"sourceId":"Yaw","controlId":"P","curve":{"min":-10,"max":20,"keyframes":[)" + keyframes + "]}},";
    std::string many = repeat(one, 1000);
    // Each copy ends with a comma; the last one must go, or the array would be broken JSON.
    many.pop_back();
    // Besides reading, this evaluates 1000 curves at 25 places each and writes all of them twice,
    // so slow handling of long lists shows up here as well.
    EXPECT_EQ(outcome(withTracking(many)), Outcome::Read);
    EXPECT_EQ(outcome(R"({"major":3,"model":{"name":")" + repeat("x", 1 << 20) + R"("}})"), Outcome::Read);
}
