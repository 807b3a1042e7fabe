// The shader-layer catalogue: every known id with its parameters and their exported defaults
// (a JSON number, string, boolean or nested layer each), and what an unknown id gives.

#include "effects/editable_particle_layer.hpp"
#include "effects/effect_catalogue.hpp"

#include <QColor>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

#include <algorithm>

namespace
{

using namespace Tavrin::Selvo::Vevo::Qml;

// One row of the table: an id and, as JSON text, the parameters that a new layer of that id must
// export. The text is parsed before it is compared, so spacing and the order of the keys do not
// matter.
struct Kind
{
    // Matched exactly, upper and lower case included.
    const char* id;
    // Only the content of the exported "value" object, without the "enabled" and "id" beside it. A
    // nested layer, such as the blur of Backlight, is written with all three.
    const char* defaults;
};

// Written from the catalogue's published table, widened single-precision values included.
// clang-format off
const Kind kinds[] = {
    {"Aberration", R"({"distance":1.0,"radian":0.0})"},
    {"AberrationCamera", R"({"aberrate":0.006,"gradient":1.0})"},
    {"AfterImage", R"({"preOpacity":0.8999999761581421,"radius":2.0})"},
    {"AmbientLight", R"({"blendMode":"Mix","blendOpacity":0.5,"captureTarget":"","captureType":"","gradationAngle":0,"gradationBegin":0.0,"gradationEnabled":false,"gradationEnd":1.0})"},
    {"AreaScaling", R"({"blurRate":0.0,"color":"#ff000000","delta":5,"opacity":1.0})"},
    {"Blur", R"({"deviation":8.0,"radius":16.0})"},
    {"Backlight", R"({"blur":{"enabled":true,"id":"Blur","value":{"deviation":8.0,"radius":2.0}},"color":"#ccffffff","delta":0.10000000149011612,"opacity":0.800000011920929,"radian":0.0})"},
    {"Binary", R"({"threshold":0.5})"},
    {"BlendColor", R"({"blendMode":"Mix","opacity":0.15000000596046448})"},
    {"BlockTransition", R"({"amountAppear":3,"amountTimer":0,"isInfinite":true,"sizeBlock":38,"switchAppear":true})"},
    {"Bloom", R"({"blur":{"enabled":true,"id":"Blur","value":{"deviation":8.0,"radius":64.0}},"opacity":1.0,"threshold":0.8999999761581421})"},
    {"Brightness", R"({"brightness":0.0,"contrast":0.0})"},
    {"CameraMap", R"({"vanishingPointVisible":true,"vanishingPointX":0.5,"vanishingPointY":0.5,"zurashiX":0.0,"zurashiY":0.0})"},
    {"CameraShake", R"({"amplitudeX":0.05000000074505806,"amplitudeY":0.10000000149011612,"scale":1.0,"speedX":1.0,"speedY":1.0})"},
    {"Colorize", R"({"blendMode":"Colorize","color":"#80ff8c40"})"},
    {"Comet", R"({"amount":1.0,"angle":45.0,"brightness":1.0,"opacity":0.8999999761581421,"saturation":0.4000000059604645,"scale":1.0,"speed":1.0})"},
    {"Confetti", R"({"amount":1.0,"color":"#aaffffff","scale":1.0,"speed":1.0})"},
    {"CRT", R"({"chromaticAmount":0.001,"distortionAmount":0.88,"mixScanlinesAmount":0.5,"sizeLines":3,"speedScan":123,"switchChromatic":true,"switchDistortion":true,"switchNoiseVoltage":true,"switchPixelRGB":true,"switchScanLines":true,"switchWarpScanline":true,"warpScanlineDuration":3})"},
    {"Diffusion", R"({"blur":{"enabled":true,"id":"Blur","value":{"deviation":8.0,"radius":16.0}},"multiplyOpacity":1.0,"screenOpacity":0.800000011920929})"},
    {"Dither", R"({"ditherOpacity":0.5,"pixelsize":2})"},
    {"Dust", R"({"amount":1.0,"color":"#ffffffff","largeEnabled":true,"middleEnabled":true,"opacity":1.0,"scale":1.0,"smallEnabled":true,"speed":30.0})"},
    {"EditableParticle", R"({"Particles":[]})"},
    {"Fisheye", R"({"distortion":0.6000000238418579,"distortionCenterX":0.5,"distortionCenterY":0.5,"scale":1.0})"},
    {"Flare", R"({"angle":0,"color":"#b3ffffff","endPosition":0.5,"opacity":0.699999988079071})"},
    {"Gaming", R"({"blur":{"enabled":true,"id":"Blur","value":{"deviation":8.0,"radius":0.0}},"brightness":1.0,"luminousOpacity":0.5,"period":20.0,"saturation":1.0})"},
    {"Glitch", R"({"aberrateDist":4.0,"offsetX":15.0,"offsetY":3.0,"wavePower":0.5})"},
    {"Glow", R"({"blendOpacity":0.5,"blur":{"enabled":true,"id":"Blur","value":{"deviation":8.0,"radius":16.0}},"inputMax":1.0,"inputMin":0.800000011920929,"median":0.5,"outputMax":1.0,"outputMin":0.0})"},
    {"Gradation", R"({"angle":0,"begin":0.0,"beginAlpha":1.0,"beginColor":"#ffffffff","blendMode":"Mix","end":1.0,"endAlpha":0.5,"endColor":"#ff000000","opacity":0.5})"},
    {"Grain", R"({"amount":0.2,"animateEnabled":true,"grainSize":2,"luminanceFactor":0})"},
    {"Halftone", R"({"amountC":0,"amountK":0,"amountM":0,"amountY":0,"baseColor":"#ffffff","brightArea":0,"brightAreaRGB":0,"checkPoint":0,"darkArea":0,"darkAreaRGB":0,"size":5})"},
    {"LensBlur", R"({"angle":0,"blur":0.3199999928474426,"brightness":4.800000190734863,"scale":2.0,"shape":"Hexagon","size":0.5})"},
    {"LensFlare", R"({"blendMode":"Screen","flareColor":"#ffffff","ghostingFlareRadius":0.5,"lengthRay":0.5,"lightIntensity":0.0,"lightPosX":0.08,"lightPosY":0.12,"lowLightRotationAngle":0.0,"rays":7.0,"sensorFlareRadius":1.0,"sensorFlareShape":7.0,"sensorGhostingShape":7.0,"switchDiffractionSpike":true,"switchGhostingFlare":true,"switchSensorFlare":true,"switchVeilingFlare":true,"whitenessAmount":0.0,"woble":0.5})"},
    {"LightFilter", R"({"blendMode":"Overlay","offsetX":0.0,"offsetY":0.0,"opacity":1.0,"range":0.0,"scale":2.5,"shadowBlur":8,"shadowColor":"#000000","swaySpeed":0.5,"threshold":0.10000000149011612})"},
    {"Mosaic", R"({"divide":25})"},
    {"Negation", R"({})"},
    {"Outline", R"({"color":"#ff000000","deltaX":0.10000000149011612,"lineOpacity":1.0,"showOriginal":false,"zoomScale":1.0})"},
    {"Plexus", R"({"circleSize":0.0,"effectColor":"#ffffffff","effectGradationChangeSpeed":1.0,"effectGradationStrength":1.0,"layerSize":0.6000000238418579,"rotateSpeed":0.0,"shineSize":1.0})"},
    {"Posterize", R"({"gamma":2.200000047683716,"tone":5.0})"},
    {"RadialBlur", R"({"radius":32})"},
    {"RainWindow", R"({"amount":1.0,"intensity":1.0,"radius":3.0,"sizeScale":1.0})"},
    {"Saturation", R"({"saturation":1.0})"},
    {"Shadow", R"({"blur":{"enabled":true,"id":"Blur","value":{"deviation":8.0,"radius":2.0}},"color":"#ff000000","distance":100.0,"opacity":1.0,"radian":0.0,"scale":1.0})"},
    {"Sharpen", R"({"amount":13.100000381469727})"},
    {"SlideTransition", R"({"amountAppear":1,"amountTimer":0,"amountTransparency":1,"checkBoxScanlinesAppearDtoU":false,"checkBoxScanlinesAppearLtoR":false,"checkBoxScanlinesAppearRtoL":true,"checkBoxScanlinesAppearUtoD":false,"isInfinite":true,"switchAppear":true})"},
    {"Smoke", R"({"color":"#ffffffff","rotate":1.5707963267948966,"speed":0.0005})"},
    {"Snow", R"({"amount":1.0,"color":"#ffffffff","largeEnabled":true,"middleEnabled":true,"scale":1.0,"smallEnabled":true,"speed":1.0})"},
    {"SwapColor", R"({"goalColor":"#ff4da6ff","hueRange":0.05000000074505806,"saturationRange":0.30000001192092896,"subjectColor":"#ffffffff","valueRange":0.30000001192092896})"},
    {"TextureSynthesis", R"({"blendMode":"Overlay","fillMode":"Tile","opacityParameter":0.30000001192092896,"scaleParameter":1.0,"source":"qrc:/qml/images/noise.png"})"},
    {"TintTritone", R"({"amount":1.0,"highlightColor":"#ffffff","midtoneColor":"#3c3c7f","shadowColor":"#000000","toneCount":3})"},
    {"Transition", R"({"amountAppear":1,"amountTimer":0,"amountTransparency":1,"isInfinite":true,"switchAppear":true})"},
    {"Vignette", R"({"aberrate":0.0,"color":"#ff000000","in":0.20000000298023224,"out":1.0,"powerBlur":0})"},
    {"Woble", R"({"amplitude":0.03999999910593033,"frequency":20})"},
};
// clang-format on

TEST(EffectCatalogue, EveryKnownIdHasItsParametersAndDefaults)
{
    // Parent of the layers made below, which are held by plain pointers: they are deleted with it
    // when the test ends.
    QObject owner;
    // Stands before the loop, so that the check at the end covers the creation and export of all
    // the rows.
    vevo::testsupport::LogCapture log;
    for (const Kind& kind : kinds)
    {
        // Adds the id to a failure message; without it a failed check in the loop would not tell
        // which row it came from.
        SCOPED_TRACE(kind.id);
        const QString id = QString::fromLatin1(kind.id);
        EffectLayer* layer = createEffectLayer(id, &owner);
        // ShaderEffect relies on this: it passes itself as the owner and keeps plain pointers, so
        // a layer without the parent would outlive the list that holds it.
        EXPECT_EQ(layer->parent(), &owner);
        EXPECT_TRUE(layer->available());
        // ShaderEffect::importJsonArray leaves the switch alone when an element has no boolean
        // "enabled", so this start value is what such a new layer ends up with.
        EXPECT_TRUE(layer->enabled());
        EXPECT_EQ(layer->id(), id);
        // A missing "value" would turn into an empty object here and fail the comparison for all
        // rows but Negation, whose expected object is empty too.
        const QJsonObject exported = layer->exportObj().value(QLatin1String("value")).toObject();
        const QJsonObject expected = QJsonDocument::fromJson(kind.defaults).object();
        // Whole objects are compared, so a parameter that is missing, added or renamed fails just
        // like a changed default. The message prints the export in the same compact form as the
        // rows.
        EXPECT_EQ(exported, expected) << QJsonDocument(exported).toJson(QJsonDocument::Compact).toStdString();
    }
    // The loop sees only the rows that are there, so a deleted row would pass unnoticed without
    // this count. It has to change together with the table.
    EXPECT_EQ(std::size(kinds), 52u);
    EXPECT_TRUE(log.warnings().isEmpty());
}

// A colour effect added to a list shows at once: no colour it starts with is fully transparent.
TEST(EffectCatalogue, EveryColourStartsVisible)
{
    QObject owner;
    for (const Kind& kind : kinds)
    {
        EffectLayer* layer = createEffectLayer(QString::fromLatin1(kind.id), &owner);
        for (const QString& name : layer->parameterNames())
        {
            // toString gives an empty string for a number, a boolean or a nested layer's object,
            // so these are skipped along with texts such as "Mix". Colours inside a nested layer
            // are not looked at.
            const QString value = layer->getParameter(name).toString();
            if (!value.startsWith(QLatin1Char('#')))
                continue;
            // QColor reads eight digits as alpha, red, green, blue: "#80ff8c40" has alpha 128. Six
            // digits, as in "#ffffff", carry no alpha and count as opaque, 255.
            EXPECT_GT(QColor(value).alpha(), 0)
                << kind.id << " " << name.toStdString() << " " << value.toStdString();
        }
    }
}

// Two sorts of default stand side by side, and the comparisons are exact so that they stay apart.
// Posterize's gamma is the single-precision 2.2 widened to double, 2.200000047683716; writing it
// as a double 2.2 would fail. Smoke's rotate is half of pi in double precision; passing it through
// a float would give about 1.5707963705 and fail too.
TEST(EffectCatalogue, WidenedAndExactDefaultsAsStored)
{
    QObject owner;
    EXPECT_EQ(createEffectLayer(QStringLiteral("Posterize"), &owner)
                  ->getParameter(QStringLiteral("gamma"))
                  .toDouble(),
              2.200000047683716);
    EXPECT_EQ(
        createEffectLayer(QStringLiteral("Smoke"), &owner)->getParameter(QStringLiteral("rotate")).toDouble(),
        1.5707963267948966);
    // Compared as a JSON value, which also requires the parameter to be a number. Held in single
    // precision, 0.006 would not come back equal.
    EXPECT_EQ(createEffectLayer(QStringLiteral("AberrationCamera"), &owner)
                  ->getParameter(QStringLiteral("aberrate")),
              QJsonValue(0.006));
    EffectLayer* backlight = createEffectLayer(QStringLiteral("Backlight"), &owner);
    EffectLayer* blur = backlight->layer(QStringLiteral("blur"));
    // An assertion that ends the test, since the lines below dereference the pointer.
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->id(), QStringLiteral("Blur"));
    // The outer layer sets its own start value for the nested one: a Blur made by itself starts
    // with radius 16, the one in Backlight with 2. The deviation is 8 in both.
    EXPECT_EQ(blur->getParameter(QStringLiteral("radius")), QJsonValue(2.0));
    EXPECT_EQ(blur->getParameter(QStringLiteral("deviation")), QJsonValue(8.0));
}

// An id the catalogue does not know still gives a layer, not null, which ShaderEffect::addShader
// needs because it calls id() on the result at once. The id "blur" is among them to show that case
// counts: "Blur" is a known one.
TEST(EffectCatalogue, UnknownIdsGiveUnavailableLayersWithoutALogLine)
{
    QObject owner;
    vevo::testsupport::LogCapture log;
    for (const QString& id : {QStringLiteral("blur"), QString(), QStringLiteral("Noise")})
    {
        EffectLayer* layer = createEffectLayer(id, &owner);
        EXPECT_FALSE(layer->available()) << id.toStdString();
        // The unknown id is kept as given. ShaderEffect::importJsonArray compares it with the
        // stored id, so importing the same element again finds its layer instead of replacing it.
        EXPECT_EQ(layer->id(), id);
        EXPECT_TRUE(layer->parameterNames().isEmpty());
    }
    // Looks at all captured lines, not only warnings, and stands before the known layers below so
    // that it speaks for the unknown ids alone.
    EXPECT_TRUE(log.all().isEmpty());

    // Negation is known and yet has no parameters, so an empty parameter list does not mark an
    // unknown id; available() tells the two apart.
    EffectLayer* negation = createEffectLayer(QStringLiteral("Negation"), &owner);
    EXPECT_TRUE(negation->available());
    EXPECT_TRUE(negation->parameterNames().isEmpty());
    EffectLayer* particles = createEffectLayer(QStringLiteral("EditableParticle"), &owner);
    // The catalogue must build the derived class for this id. The export alone would not prove it,
    // as a plain layer holding an empty "Particles" array could look the same.
    EXPECT_NE(qobject_cast<EditableParticleLayer*>(particles), nullptr);
    EXPECT_EQ(particles->id(), QStringLiteral("EditableParticle"));
}

} // namespace
