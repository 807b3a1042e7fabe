/*
 * Checks what serialize() writes for a settings document and how deserialize() takes it back.
 * Documents are built in code, turned into text, and then looked at in two ways: through Qt's own
 * JSON parser for the exact keys and values, and through the reader for the fields. One filled
 * document serves both the round trip and the key lists. The reader tests go the other way, from
 * handwritten JSON to fields, and cover missing or wrongly typed values and curves saved for a
 * source range that differs from the registered one.
 */
#include "framework/pipeline/source_attributes.hpp"
#include "framework/pipeline/vevo_settings_document.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;
using Tracking = ParameterSettings::TrackingConnection;
using Automation = ParameterSettings::AutomationConnection;
using Type = Curve::InterpolationType;

namespace
{

// Starts from a fresh document, so a field that the text does not mention keeps its default or
// what the reader sets. A refusal leaves as an exception and fails the calling test.
VevoSettingsDocument read(const std::string& text)
{
    VevoSettingsDocument document;
    deserialize(text, document);
    return document;
}

// Uses Qt's parser instead of deserialize(), so a mistake shared by writer and reader cannot hide.
// Text that Qt cannot parse comes out as an empty object, which then fails the key comparison.
QJsonObject written(const VevoSettingsDocument& document)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(serialize(document))).object();
}

// A document with every record away from its defaults, as the application would write it.
VevoSettingsDocument richDocument()
{
    VevoSettingsDocument d;
    // The descriptions are a map that is present but empty, which is not the same as no map: the
    // key is still written and must come back as an empty map.
    d.model = {"Model", "A model", TextMap{{"ja", "モデル"}}, TextMap{}, "icon.png"};
    // The missing fade-out here and the 0 ms one in the next motion are a pair: unset must leave
    // the key out, while zero must be written and come back as zero.
    d.motions.append(
        {"motions/idle.motion3.json", "Idle", 500ms, std::nullopt, {"Ctrl+1", false, true}, "wave", true});
    d.motions.append({MotionProperty::stopKey, "Stop", std::nullopt, 0ms, {}, "", false});
    d.expressions.append({"expressions/smile.exp3.json", "Smile", 250ms, 1250ms, {"Alt+S", true, false}});
    d.motionSync.enabled = false;
    d.physicsWeight = {0.75f, {1.0f, 0.3f, 0.0f}};
    // Here the names are unset, so the item's key list has "descriptions" but no "names".
    d.item = {"Item", "", std::nullopt, TextMap{{"en", "Thing"}}, "", 24, 0.6f};
    d.parameter.emplace();
    // Comes before the two addConnection() calls on purpose: the key test takes the first tracking
    // connection for a registered source and the last one for the custom source.
    d.parameter->setupWith({{"ParamAngleX", -30, 30, 0},
                            {"ParamEyeLSmile", 0, 1, 0},
                            {"ParamEyeLOpen", 0, 1, 1},
                            {"ParamBreath", 0, 1, 0}});
    Tracking custom = Tracking::create("Unregistered", "ParamCustom");
    // The new keyframe falls between the two of the default curve, at x = 0 and x = 1, so it gets
    // index 1, which the next lines rely on.
    custom.curve.addKeyframe({0.4f, 0.9f});
    custom.curve.keyframes[1].type = Type::Bezier;
    custom.curve.setNextControl(1, {0.55f, 1.02f});
    custom.smoothLevel = 3;
    custom.invert = true;
    d.parameter->addConnection(custom);
    Automation ramp = Automation::create("ParamRamp", 0, 1);
    ramp.wave = false;
    ramp.cycle = 1700ms;
    d.parameter->addConnection(ramp);
    return d;
}

// QJsonObject::keys() returns the keys sorted, so the expected list is sorted too and callers may
// name them in any order. The comparison is exact: an extra key fails just as a missing one does.
void expectKeys(const QJsonObject& object, const QStringList& keys)
{
    QStringList sorted = keys;
    sorted.sort();
    EXPECT_EQ(object.keys(), sorted);
}

} // namespace

TEST(VevoDocumentWriter, DefaultDocumentWritesOnlyTheVersion)
{
    const std::string text = serialize(VevoSettingsDocument());
    // Compared as raw text, so the four-space indent and the final line break are part of what is
    // fixed here.
    EXPECT_EQ(text, "{\n    \"major\": 3,\n    \"minor\": 0\n}\n");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(text)).toJson(QJsonDocument::Compact),
              R"({"major":3,"minor":0})");
}

TEST(VevoDocumentWriter, WriterMadeFixtureRoundTripsByteForByte)
{
    // Equal text alone would not notice a field that is never written, because it would be missing
    // both times. The checks of single fields below close that gap.
    const std::string first = serialize(richDocument());
    const VevoSettingsDocument back = read(first);
    EXPECT_EQ(serialize(back), first);

    ASSERT_TRUE(back.parameter);
    // richDocument() builds the same content on each call, so a second one can stand for the
    // original. The saved source ranges equal the registered ones, so reading leaves the curves as
    // they were.
    EXPECT_EQ(*back.parameter, *richDocument().parameter);
    EXPECT_EQ(back.motions.size(), 2);
    EXPECT_EQ(back.motions[0].fadeIn, 500ms);
    EXPECT_FALSE(back.motions[0].fadeOut);
    EXPECT_EQ(back.motions[1].fadeOut, 0ms);
    EXPECT_FALSE(back.motions[0].hotkey.backgroundEnabled);
    EXPECT_EQ(back.expressions[0].fadeOut, 1250ms);
    EXPECT_FALSE(back.expressions[0].hotkey.shortcutToggle);
    EXPECT_FALSE(back.motionSync.enabled);
    EXPECT_EQ(back.physicsWeight.values, (std::vector<float>{1.0f, 0.3f, 0.0f}));
    EXPECT_EQ(back.item.fps, 24);
    EXPECT_EQ(back.item.moveWeight, 0.6f);
    EXPECT_EQ(back.model.names, (TextMap{{"ja", "モデル"}}));
    EXPECT_EQ(back.model.descriptions, TextMap{});
    EXPECT_TRUE(back.isValid());
}

TEST(VevoDocumentWriter, RecordsAndTheirKeys)
{
    const QJsonObject root = written(richDocument());
    expectKeys(root, {"major", "minor", "model", "parameter", "motions", "expressions", "physicsWeight",
                      "item", "motionSync"});
    expectKeys(root["model"].toObject(), {"name", "description", "icon", "names", "descriptions"});
    // The item's breath cycle and physics weight stay out of the file.
    expectKeys(root["item"].toObject(), {"name", "description", "icon", "descriptions", "fps", "moveWeight"});
    // No "fadeOut" here, because this motion's fade-out is unset; the expression below has both.
    expectKeys(root["motions"][0].toObject(), {"fileKey", "name", "fadeIn", "shortcut", "backgroundEnabled",
                                               "shortcutToggle", "event", "overridingPhysics"});
    expectKeys(root["expressions"][0].toObject(),
               {"fileKey", "name", "fadeIn", "fadeOut", "shortcut", "backgroundEnabled", "shortcutToggle"});
    expectKeys(root["physicsWeight"].toObject(), {"whole", "values"});
    expectKeys(root["motionSync"].toObject(), {"enabled"});
    const QJsonObject parameter = root["parameter"].toObject();
    expectKeys(parameter, {"trackingConnections", "automationConnections"});
    const QJsonObject yaw = parameter["trackingConnections"][0].toObject();
    expectKeys(yaw, {"sourceId", "controlId", "invert", "scale", "weight", "curve", "weightForceZero",
                     "smoothLevel"});
    // The source range recorded beside the curve; none for a source nobody registered.
    expectKeys(yaw["curve"].toObject(), {"keyframes", "min", "max"});
    EXPECT_EQ(yaw["curve"]["min"].toDouble(), -30.0);
    const QJsonArray tracking = parameter["trackingConnections"].toArray();
    expectKeys(tracking.last()["curve"].toObject(), {"keyframes"});
    // The outer side of an end keyframe has no handle: the first keyframe lacks "previousControl"
    // and the last lacks "nextControl". Index 1 is the last one, since this curve has two
    // keyframes.
    expectKeys(yaw["curve"]["keyframes"][0].toObject(), {"anchor", "type", "nextControl"});
    expectKeys(yaw["curve"]["keyframes"][1].toObject(), {"anchor", "type", "previousControl"});
    expectKeys(parameter["automationConnections"][0].toObject(),
               {"controlId", "min", "max", "offset", "peak", "cycle", "wave"});
    // Floats are written widened, so they read back as the same float.
    EXPECT_EQ(root["item"]["moveWeight"].toDouble(), static_cast<double>(0.6f));
}

TEST(VevoDocumentWriter, EmptyAndDefaultRecordsAreLeftOut)
{
    // One change to a default document and the top-level keys it should add to the text.
    struct Case
    {
        const char* what;
        std::function<void(VevoSettingsDocument&)> change;
        QStringList keys; // beside the version
    };
    // Whether a record is written depends on some of its fields only: names alone do not bring in
    // the model, nor numbers alone the item, while an icon does. Physics weights are left out
    // while they are all one; a NaN equals no number, one included, so it must bring the record
    // in.
    const Case cases[] = {
        {"model with names only",
         [](auto& d) {
             d.model.names = TextMap{{"en", "x"}};
         },
         {}},
        {"item without texts", [](auto& d) { d.item.fps = 5, d.item.moveWeight = 0.5f; }, {}},
        {"item with an icon", [](auto& d) { d.item.icon = "i.png"; }, {"item"}},
        {"empty parameter settings", [](auto& d) { d.parameter.emplace(); }, {}},
        {"motion sync on", [](auto& d) { d.motionSync.enabled = true; }, {}},
        {"motion sync off", [](auto& d) { d.motionSync.enabled = false; }, {"motionSync"}},
        {"weights of one",
         [](auto& d) {
             d.physicsWeight.values = {1, 1};
         },
         {}},
        {"weights not one",
         [](auto& d) {
             d.physicsWeight.values = {1, 0.5f};
         },
         {"physicsWeight"}},
        {"weight NaN",
         [](auto& d) { d.physicsWeight.whole = std::numeric_limits<float>::quiet_NaN(); },
         {"physicsWeight"}},
    };
    for (const Case& c : cases)
    {
        VevoSettingsDocument d;
        c.change(d);
        QStringList keys = c.keys;
        keys << "major"
             << "minor";
        expectKeys(written(d), keys);
        SCOPED_TRACE(c.what);
        const VevoSettingsDocument back = read(serialize(d));
        EXPECT_FALSE(back.parameter);
        // Holds for the first case as well: names set without any other model text are lost in the
        // round trip.
        EXPECT_FALSE(back.model.names);
    }
    VevoSettingsDocument off;
    off.motionSync.enabled = false;
    EXPECT_FALSE(read(serialize(off)).motionSync.enabled);
    // A record without "enabled" reads as off. The writer leaves the record out when sync is on,
    // so an empty object must not be treated like an absent one.
    EXPECT_FALSE(read(R"({"major":3,"motionSync":{}})").motionSync.enabled);
    VevoSettingsDocument half;
    half.physicsWeight.values = {1, 0.5f};
    // Once the record is written, the weights equal to one stay in the list, so the positions of
    // the others are kept. Both 1 and 0.5 are exact in binary and can be compared directly.
    EXPECT_EQ(written(half)["physicsWeight"].toObject()["values"].toArray(), (QJsonArray{1.0, 0.5}));
}

TEST(VevoDocumentWriter, NumbersAreWrittenAsTheReaderReadsThem)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float largest = std::numeric_limits<float>::max();
    VevoSettingsDocument d;
    // Without a text the item would be left out as a whole and its weight never tested.
    d.item.name = "i";
    d.item.moveWeight = inf;
    d.physicsWeight = {-inf, {nan, 2}};
    // 1 << 31 is 2147483648, one more than a 32-bit int can hold, and the negative value lies far
    // below the smallest one. The shift needs the 64-bit type, as an int would overflow.
    d.motions.append({"m", "", std::chrono::milliseconds(std::int64_t(1) << 31),
                      std::chrono::milliseconds(-(std::int64_t(1) << 40))});
    d.parameter.emplace();
    Tracking t = Tracking::create("Yaw", "ParamAngleX");
    t.scale = nan;
    t.curve.keyframes[0].nextControl = QVector2D(inf, -inf);
    d.parameter->addConnection(t);
    Automation a = Automation::create("ParamBreath", 0, 1);
    a.cycle = std::chrono::milliseconds(std::int64_t(1) << 40);
    d.parameter->addConnection(a);

    const std::string text = serialize(d);
    // JSON has no infinity or NaN, and Qt writes such a number as null. Finding none shows that
    // they were replaced before writing.
    EXPECT_EQ(text.find("null"), std::string::npos);
    const VevoSettingsDocument back = read(text);
    // The replacements: infinity becomes the largest float with its sign kept, NaN becomes 0, and
    // a duration is held at the nearest end of the 32-bit range.
    EXPECT_EQ(back.item.moveWeight, largest);
    EXPECT_EQ(back.physicsWeight.whole, -largest);
    EXPECT_EQ(back.physicsWeight.values, (std::vector<float>{0.0f, 2.0f}));
    EXPECT_EQ(back.motions[0].fadeIn, std::chrono::milliseconds(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(back.motions[0].fadeOut, std::chrono::milliseconds(std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(back.parameter->trackingConnections[0].scale, 0.0f);
    EXPECT_EQ(back.parameter->trackingConnections[0].curve.keyframes[0].nextControl,
              QVector2D(largest, -largest));
    EXPECT_EQ(back.parameter->automationConnections[0].cycle,
              std::chrono::milliseconds(std::numeric_limits<std::int32_t>::max()));
    // The values are already replaced after the first pass, so a second one must change nothing.
    EXPECT_EQ(serialize(back), text);
}

TEST(VevoDocumentReader, ParameterSectionRules)
{
    const VevoSettingsDocument d = read(R"({"major":3,"parameter":{
        "trackingConnections":[
            {"sourceId":"Unregistered","controlId":"A","curve":{"keyframes":[
                {"anchor":{"x":1,"y":1},"type":1,"previousControl":{"x":0.7}},
                {"anchor":{"x":0,"y":0},"type":0,"nextControl":"none"}]}},
            {"sourceId":"Unregistered","controlId":"B","invert":true,"scale":2,"weight":0.5,
             "weightForceZero":true,"smoothLevel":2.9},
            {"smoothLevel":1e300},
            {"smoothLevel":-7.9},
            5],
        "automationConnections":[{"controlId":"C","min":-1,"max":1,"offset":0.5,"peak":0.25,"cycle":1000.5,"wave":true},{}]}})");
    ASSERT_TRUE(d.parameter);
    const QList<Tracking>& t = d.parameter->trackingConnections;
    // The bare 5 in the list is not skipped. It becomes a connection with an empty source, so the
    // indices in the file and in memory stay the same.
    ASSERT_EQ(t.size(), 5);
    // Without "scale" and "weight" both read 0, not the plain 1; the curve is stored as read.
    EXPECT_EQ(t[0].scale, 0.0f);
    EXPECT_EQ(t[0].weight, 0.0f);
    EXPECT_EQ(t[0].smoothLevel, 0);
    ASSERT_EQ(t[0].curve.keyframes.size(), 2);
    EXPECT_EQ(t[0].curve.keyframes[0].anchor, QVector2D(1, 1));
    // A point with one coordinate missing reads that coordinate as 0.
    EXPECT_EQ(t[0].curve.keyframes[0].previousControl, QVector2D(0.7f, 0));
    // A handle of the wrong type is still a handle, at (0, 0); it is unset only if its key is
    // missing, as the next line shows.
    EXPECT_EQ(t[0].curve.keyframes[1].nextControl, QVector2D(0, 0));
    EXPECT_FALSE(t[0].curve.keyframes[1].previousControl);
    EXPECT_TRUE(t[0].curve.isValid()); // unsorted, yet by the curve's rules valid
    EXPECT_TRUE(t[1].invert);
    EXPECT_EQ(t[1].scale, 2.0f);
    EXPECT_EQ(t[1].weight, 0.5f);
    EXPECT_TRUE(t[1].weightForceZero);
    // The fraction is cut towards zero: 2.9 gives 2, and -7.9 below gives -7, not -8. A value too
    // large for 32 bits, like 1e300, becomes the largest one. A cycle follows another rule: 1000.5
    // reads as 0.
    EXPECT_EQ(t[1].smoothLevel, 2);
    EXPECT_TRUE(t[1].curve.keyframes.isEmpty()); // no "curve": an empty one, which is not valid
    EXPECT_EQ(t[2].smoothLevel, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(t[3].smoothLevel, -7);
    EXPECT_TRUE(t[4].sourceId.isEmpty());
    const QList<Automation>& a = d.parameter->automationConnections;
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0].peak, 0.25f);
    EXPECT_EQ(a[0].cycle, 0ms); // not a whole number
    EXPECT_TRUE(a[0].wave);
    EXPECT_EQ(a[1].max, 0.0f);
    EXPECT_FALSE(a[1].wave);
    // The document is read without an exception although it is not valid, so a caller has to ask
    // isValid() separately.
    EXPECT_FALSE(d.isValid());

    // An array in place of the section leaves the settings unset. An object whose list has the
    // wrong type, as below, gives settings that exist but are empty, and those are valid.
    EXPECT_FALSE(read(R"({"major":3,"parameter":[]})").parameter);
    const VevoSettingsDocument empty = read(R"({"major":3,"parameter":{"trackingConnections":{}}})");
    ASSERT_TRUE(empty.parameter);
    EXPECT_TRUE(empty.parameter->isEmpty());
    EXPECT_TRUE(empty.isValid());
}

TEST(VevoDocumentReader, RangeAdaptation)
{
    // Puts a hand-chosen range beside a curve's keyframes and wraps it in a whole document.
    // insert() replaces a key that is already there, so the given range wins; "{}" adds nothing.
    const auto curveText = [](const Curve& curve, const char* source, const char* range)
    {
        QJsonObject c = Detail::serialize(curve);
        const QJsonObject extra = QJsonDocument::fromJson(range).object();
        for (auto it = extra.begin(); it != extra.end(); ++it)
        {
            c.insert(it.key(), it.value());
        }
        const QJsonObject tracking{{"sourceId", source}, {"controlId", "P"}, {"curve", c}};
        const QJsonObject root{{"major", 3},
                               {"parameter", QJsonObject{{"trackingConnections", QJsonArray{tracking}}}}};
        return QJsonDocument(root).toJson().toStdString();
    };
    // Goes through the full reader, because the adaptation is part of reading a document and not
    // of the curve itself.
    const auto adapted = [&](const Curve& curve, const char* source, const char* range)
    { return read(curveText(curve, source, range)).parameter->trackingConnections[0].curve; };
    using K = Curve::Keyframe;
    const Curve identity;

    // Ranges that leave the curve alone: the registered one, -20..20 although it is narrower, and
    // those where "min" or "max" is missing or is not a number.
    for (const char* range : {R"({"min":-30,"max":30})", R"({"min":-20,"max":20})",
                              R"({"min":"-30","max":0})", R"({"max":10})", R"({})"})
    {
        EXPECT_EQ(adapted(identity, "Yaw", range), identity) << range;
    }
    EXPECT_EQ(adapted(identity, "PositionX", R"({"min":0,"max":0.5})"), identity);
    EXPECT_EQ(adapted(identity, "Unregistered", R"({"min":0,"max":0.5})"), identity);

    // Saved for 0..30 of a yaw now registered as -30..30: the lower half rests at 0.
    Curve half;
    // The saved 0 now lies at (0 + 30) / 60 = 0.5 and the saved 30 at 1. The old first keyframe
    // moves to 0.5 and gains a previous handle, and a new one at x = 0 holds the same height.
    half.keyframes = {K{{0, 0}, std::nullopt, QVector2D(0.3f, 0), Type::Linear},
                      K{{0.5f, 0}, QVector2D(0.7f, 0), QVector2D(0.3f, 0), Type::Linear},
                      K{{1, 1}, QVector2D(0.7f, 1), std::nullopt, Type::None}};
    EXPECT_EQ(adapted(identity, "Yaw", R"({"min":0,"max":30})"), half);

    // Narrower than registered, for a source that does not rest at 0 (eye openness, 0..2): both
    // ends get a section of their own.
    Curve narrow;
    // On 0..2 the saved ends fall at 0.5 / 2 = 0.25 and 1.5 / 2 = 0.75. The old last keyframe is
    // no longer the end, so its type changes from None to Linear.
    narrow.keyframes = {K{{0, 0}, std::nullopt, QVector2D(0.3f, 0), Type::Linear},
                        K{{0.25f, 0}, QVector2D(0.7f, 0), QVector2D(0.3f, 0), Type::Linear},
                        K{{0.75f, 1}, QVector2D(0.7f, 1), QVector2D(0.3f, 1), Type::Linear},
                        K{{1, 1}, QVector2D(0.7f, 1), std::nullopt, Type::None}};
    EXPECT_EQ(adapted(identity, "EyeOpenLeft", R"({"min":0.5,"max":1.5})"), narrow);

    // Wider than registered: what falls outside is cut off at the ends.
    Curve four;
    four.keyframes = {K{{0, 0}, std::nullopt, QVector2D(0.3f, 0), Type::Linear},
                      K{{0.2f, 0.1f}, QVector2D(0.7f, 0.1f), QVector2D(0.3f, 0.1f), Type::Bezier},
                      K{{0.6f, 0.5f}, QVector2D(0.7f, 0.5f), QVector2D(0.3f, 0.5f), Type::Step},
                      K{{1, 1}, QVector2D(0.7f, 1), std::nullopt, Type::None}};
    Curve cut;
    // On -1..3, x = 0.2 means the value -0.2, which is -0.1 on the registered 0..2. That keyframe
    // is pulled to 0 with its height and type, and the one before it is dropped. x = 0.6 means 1.4
    // and lands at 0.7; the last would land at 1.5 and is pulled back to 1.
    cut.keyframes = {K{{0, 0.1f}, std::nullopt, QVector2D(0.3f, 0.1f), Type::Bezier},
                     K{{0.7f, 0.5f}, QVector2D(0.7f, 0.5f), QVector2D(0.3f, 0.5f), Type::Step},
                     K{{1, 1}, QVector2D(0.7f, 1), std::nullopt, Type::None}};
    Curve wide = adapted(four, "EyeOpenLeft", R"({"min":-1,"max":3})");
    ASSERT_EQ(wide.keyframes.size(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(wide.keyframes[i].anchor.x(), cut.keyframes[i].anchor.x(), 1e-6f) << i;
        // The x values carry rounding from the conversion. Once they are found close enough, the
        // expected ones are copied in, so that the comparison below can be exact for all the rest.
        wide.keyframes[i].anchor.setX(cut.keyframes[i].anchor.x());
    }
    EXPECT_EQ(wide, cut);

    // A saved range beyond the float range leaves no number in the curve: the document is refused.
    for (const char* range : {R"({"min":-1e300,"max":2})", R"({"min":0,"max":1e39})"})
    {
        const VevoSettingsDocument d = read(curveText(identity, "EyeOpenLeft", range));
        // Refused here means isValid() answers false; read() itself does not throw. Evaluating the
        // curve must still give finite numbers.
        EXPECT_FALSE(d.isValid()) << range;
        for (const float x : {0.0f, 0.5f, 1.0f})
        {
            EXPECT_TRUE(std::isfinite(d.parameter->trackingConnections[0].curve.interpolate(x)));
        }
    }
}
