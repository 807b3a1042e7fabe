// An effect layer's parameters with their defaults and nested layers, its JSON object, the
// warnings it logs for names it does not have, its image references and the group base.

#include "effects/effect_catalogue.hpp"
#include "effects/effect_layer.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

namespace
{

using namespace Tavrin::Selvo::Vevo::Qml;
using vevo::testsupport::LogCapture;

// Layers are made in two ways here: by createEffectLayer, which returns one already holding the
// parameters of its id, or by the constructor, which starts without any and has them added one at
// a time. Each test then writes through a layer or its nested layer and compares the exported
// object, the recorded parameterChanged signals and the logged warnings. Warnings are mostly
// compared by full text and order, so moving or adding a call can break a later expectation. The
// folder fixture points the data location at a temporary directory, so image references resolve
// against files written by the test.
QString joined(const LogCapture& log)
{
    return log.warnings().join(QLatin1Char('\n'));
}

TEST(EffectLayer, NumbersComeFromOneCounterInOrderOfMaking)
{
    // Declared first so that it is destroyed last. The two groups below are stack objects made
    // with this owner, and a QObject parent that went before its children would delete them
    // itself.
    QObject owner;
    EffectLayer* plain = createEffectLayer(QStringLiteral("Mosaic"), &owner);
    // Backlight's nested blur takes the number after its parent's.
    EffectLayer* parent = createEffectLayer(QStringLiteral("Backlight"), &owner);
    EffectLayer* particles = createEffectLayer(QStringLiteral("EditableParticle"), &owner);
    // Only differences are compared, since the absolute numbers depend on how many layers were
    // made earlier in the same run. If Mosaic gets n, Backlight gets n+1, its blur n+2 and
    // EditableParticle n+3, which is the parent's number plus 2.
    EXPECT_EQ(parent->layerId(), plain->layerId() + 1);
    EXPECT_EQ(parent->layer(QStringLiteral("blur"))->layerId(), parent->layerId() + 1);
    EXPECT_EQ(particles->layerId(), parent->layerId() + 2);

    EffectGroup first(&owner);
    EffectGroup second(&owner);
    EXPECT_EQ(second.groupId(), first.groupId() + 1);
    // A group starts switched off, whereas a layer's export shows it switched on from the start.
    EXPECT_FALSE(first.enabled());
    first.setEnabled(true);
    EXPECT_TRUE(first.enabled());
}

TEST(EffectLayer, ReadsWritesAndWarnsForNamesItDoesNotHave)
{
    // A known id alone brings no parameters: the constructor leaves the value object empty, and
    // only createEffectLayer fills it. The second argument is what available() reports.
    EffectLayer layer(QStringLiteral("Blur"), true, nullptr);
    EXPECT_EQ(layer.exportObj(), (QJsonObject{{"enabled", true}, {"id", "Blur"}, {"value", QJsonObject()}}));
    QSignalSpy changes(&layer, &EffectLayer::parameterChanged);
    ASSERT_TRUE(layer.addParameterInfo(QStringLiteral("radius"), 16.0, false));
    // The two numbers are the default and the current value, in that order. The signal carries the
    // current 3, while the reset further down goes back to 8.
    ASSERT_TRUE(layer.addParameterInfo(ParameterInfo{QStringLiteral("deviation"), 8.0, 3.0}, false));
    // Adding a parameter counts as a change, so each successful call has signalled once.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.last().at(1).toJsonValue(), QJsonValue(3.0));

    LogCapture log;
    // The last argument allows overwriting. Without it a second "radius" is refused and 16 stays;
    // with it the call succeeds but still warns, and 4 becomes both the value and the new default.
    EXPECT_FALSE(layer.addParameterInfo(QStringLiteral("radius"), 1.0, false));
    EXPECT_EQ(layer.getParameter(QStringLiteral("radius")), QJsonValue(16.0));
    EXPECT_TRUE(layer.addParameterInfo(QStringLiteral("radius"), 4.0, true));
    // An undefined name reads as JSON null, not as an undefined value.
    EXPECT_EQ(layer.getParameter(QStringLiteral("missing")), QJsonValue(QJsonValue::Null));
    layer.setParameter(QStringLiteral("missing"), QJsonValue(1.0));
    EXPECT_FALSE(layer.removeParameterInfo(QStringLiteral("missing")));
    // The parameter "radius" exists, but it holds a plain value and has no nested layer, so the
    // lookup returns null and logs the same wording as for an unknown name.
    EXPECT_EQ(layer.layer(QStringLiteral("radius")), nullptr);
    EXPECT_EQ(log.warnings(),
              (QStringList{"EffectLayer::addParameterInfo: id \"radius\" is already defined.",
                           "EffectLayer::addParameterInfo: id \"radius\" is already defined. Overwriting.",
                           "EffectLayer::getParameter: id \"missing\" is not defined.",
                           "EffectLayer::setParameter: id \"missing\" is not defined.",
                           "EffectLayer::removeParameterInfo: id \"missing\" is not defined.",
                           "EffectLayer::layer: id \"radius\" is not defined."}));

    // The current value again signals nothing; any JSON type is taken.
    changes.clear();
    layer.setParameter(QStringLiteral("radius"), QJsonValue(4.0));
    EXPECT_EQ(changes.count(), 0);
    layer.setParameter(QStringLiteral("radius"), QJsonValue(QStringLiteral("wide")));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("radius"));
    layer.setParameter(QStringLiteral("deviation"), QColor(255, 0, 0));
    EXPECT_EQ(layer.getParameter(QStringLiteral("deviation")), QJsonValue("#ffff0000"));
    // QColor takes alpha as its last argument, but the stored text has it first and in lower case:
    // 12, AB, CD with alpha 80 becomes "#8012abcd".
    layer.setParameter(QStringLiteral("deviation"), QColor(0x12, 0xAB, 0xCD, 0x80));
    EXPECT_EQ(layer.getParameter(QStringLiteral("deviation")), QJsonValue("#8012abcd"));

    layer.setEnabled(false);
    layer.reset();
    // The reset leaves the switch alone, so the layer is still off. Deviation returns to 8
    // although it was added with the value 3, and radius returns from "wide" to the overwritten
    // default 4, not to the first 16.
    EXPECT_EQ(layer.exportObj(), (QJsonObject{{"enabled", false},
                                              {"id", "Blur"},
                                              {"value", QJsonObject{{"deviation", 8}, {"radius", 4}}}}));
    // Names come back sorted, not in the order of adding, which was radius first.
    EXPECT_EQ(layer.parameterNames(), (QStringList{"deviation", "radius"}));
    EXPECT_TRUE(layer.removeParameterInfo(QStringLiteral("radius")));
    EXPECT_FALSE(layer.hasParameter(QStringLiteral("radius")));
}

TEST(EffectLayer, ImportTakesEachParameterFromItsMemberAndKeepsTheSwitch)
{
    EffectLayer* layer = createEffectLayer(QStringLiteral("Blur"), nullptr);
    // With no parent given, the caller owns the new layer and has to delete it.
    std::unique_ptr<EffectLayer> owner(layer);
    layer->setEnabled(false);
    LogCapture log;
    // The members are read straight from this object, without a "value" wrapper around them.
    // Radius takes 4, "other" is passed over without a warning, and the absent deviation warns and
    // keeps 8.
    layer->importObj(QJsonObject{{"radius", 4}, {"other", 1}, {"enabled", true}});
    EXPECT_EQ(layer->exportObj(), (QJsonObject{{"enabled", false},
                                               {"id", "Blur"},
                                               {"value", QJsonObject{{"deviation", 8}, {"radius", 4}}}}));
    EXPECT_EQ(log.warnings(),
              QStringList{"EffectLayer::importObj: id \"deviation\" is not defined in the imported object."});
}

TEST(EffectLayer, NestedLayersAndTheParentFollowEachOther)
{
    std::unique_ptr<EffectLayer> diffusion(createEffectLayer(QStringLiteral("Diffusion"), nullptr));
    // This pointer is used to the end of the test: writes and resets through the parent change the
    // nested layer in place and do not replace it.
    EffectLayer* blur = diffusion->layer(QStringLiteral("blur"));
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->id(), QStringLiteral("Blur"));
    const QJsonObject defaults = blur->exportObj();
    // The long screenOpacity is 0.8 rounded to single precision and widened to double. JSON
    // numbers compare as doubles, so a plain 0.8 here would not match.
    EXPECT_EQ(
        diffusion->exportObj(),
        (QJsonObject{{"enabled", true},
                     {"id", "Diffusion"},
                     {"value", QJsonObject{{"blur", QJsonObject{{"enabled", true},
                                                                {"id", "Blur"},
                                                                {"value", QJsonObject{{"deviation", 8},
                                                                                      {"radius", 16}}}}},
                                           {"multiplyOpacity", 1},
                                           {"screenOpacity", 0.800000011920929}}}}));

    // A change from the nested side (its own controls) reaches the parent's value and signal.
    QSignalSpy parent(diffusion.get(), &EffectLayer::parameterChanged);
    blur->setParameter(QStringLiteral("radius"), QJsonValue(4.0));
    ASSERT_EQ(parent.count(), 1);
    // The parent names its own parameter, "blur", not the "radius" that changed inside it.
    EXPECT_EQ(parent.last().at(0).toString(), QStringLiteral("blur"));
    EXPECT_EQ(diffusion->getParameter(QStringLiteral("blur")), QJsonValue(blur->exportObj()));

    // From the parent's side only the nested values travel; the id and switch of the object do not.
    parent.clear();
    LogCapture log;
    diffusion->setParameter(
        QStringLiteral("blur"),
        QJsonObject{{"id", "Other"}, {"enabled", false}, {"value", QJsonObject{{"deviation", 2}}}});
    EXPECT_EQ(blur->getParameter(QStringLiteral("deviation")), QJsonValue(2));
    // The written object has no radius, so the nested import warns and the 4 set earlier remains.
    EXPECT_EQ(blur->getParameter(QStringLiteral("radius")), QJsonValue(4));
    EXPECT_EQ(diffusion->getParameter(QStringLiteral("blur")), QJsonValue(blur->exportObj()));
    EXPECT_EQ(blur->id(), QStringLiteral("Blur"));
    EXPECT_TRUE(blur->enabled());
    // Once for the nested change, once for the write itself.
    EXPECT_EQ(parent.count(), 2);
    EXPECT_TRUE(joined(log).contains(QStringLiteral("\"radius\" is not defined in the imported object.")));

    diffusion->reset();
    EXPECT_EQ(blur->exportObj(), defaults);
    EXPECT_EQ(diffusion->getParameter(QStringLiteral("blur")), QJsonValue(defaults));
}

TEST(EffectLayer, RefusesAnObjectForAParameterWithoutANestedLayer)
{
    std::unique_ptr<EffectLayer> mosaic(createEffectLayer(QStringLiteral("Mosaic"), nullptr));
    QSignalSpy changes(mosaic.get(), &EffectLayer::parameterChanged);
    LogCapture log;
    // A string could replace a number in the Blur test, but an object is accepted only where a
    // nested layer can import it. Here the default 25 stays and nothing is signalled.
    mosaic->setParameter(QStringLiteral("divide"), QJsonObject{{"value", QJsonObject{{"x", 1}}}});
    EXPECT_EQ(mosaic->getParameter(QStringLiteral("divide")), QJsonValue(25));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(joined(log).contains(QStringLiteral("EffectLayer::setParameter: id \"divide\"")));
}

class EffectFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The environment belongs to the whole process. The earlier value is kept for TearDown, as
        // later tests would otherwise look for their data in a directory that is deleted with this
        // fixture.
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", oldData); }

    // A file at path below the data folder of the application.
    QString write(const QString& path)
    {
        // Looked up on every call, so that it follows the variable set in SetUp.
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString file = QDir(appData).filePath(path);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        // The content is no real picture, because resolving a reference only needs the file to
        // exist. The file is closed when this object goes out of scope on return.
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("png");
        return QDir::cleanPath(file);
    }

    QTemporaryDir home;
    QByteArray oldData;
};

TEST_F(EffectFolderTest, ReferencesResolveInsideTheEffectFolderOrAsFileAndResourceUrls)
{
    const EffectLayer layer(QStringLiteral("TextureSynthesis"), true, nullptr);
    const QString inside = write(QStringLiteral("effects/images/snow.png"));
    // Beside the folder, where a stored "../images/snow2.png" would lead.
    const QString beside = write(QStringLiteral("images/snow2.png"));

    LogCapture log;
    EXPECT_EQ(layer.resolvedUrl(QStringLiteral("images/snow.png")), QUrl::fromLocalFile(inside));
    EXPECT_EQ(layer.resolvedUrl(inside), QUrl::fromLocalFile(inside));
    EXPECT_EQ(layer.resolvedUrl(QStringLiteral("qrc:/qml/images/noise.png")),
              QUrl("qrc:/qml/images/noise.png"));
    // The same file outside the effect folder is reachable through a full file URL, but not
    // through the relative paths tried below.
    EXPECT_EQ(layer.resolvedUrl(QUrl::fromLocalFile(beside).toString()), QUrl::fromLocalFile(beside));
    EXPECT_TRUE(log.warnings().isEmpty());
    // A file URL to a missing file gives an empty URL silently, whereas a missing relative path is
    // logged.
    EXPECT_EQ(layer.resolvedUrl(QUrl::fromLocalFile(inside + ".gone").toString()), QUrl());
    EXPECT_TRUE(log.warnings().isEmpty());

    // The second path starts inside the folder and climbs out again:
    // effects/images/../../images/snow2.png is images/snow2.png, which exists. So it is refused
    // for where it leads, not for being absent.
    for (const QString& outside :
         {QStringLiteral("../images/snow2.png"), QStringLiteral("images/../../images/snow2.png"),
          QStringLiteral("missing.png"), QString()})
    {
        EXPECT_EQ(layer.resolvedUrl(outside), QUrl()) << outside.toStdString();
    }
    EXPECT_EQ(log.warnings().size(), 4);
    EXPECT_EQ(log.warnings().first(),
              QStringLiteral("EffectLayer::resolvedUrl: path \"../images/snow2.png\" is not found."));

    // A resource URL is cut down to its decoded file name, a file URL becomes the full local path,
    // and a relative path comes back unchanged.
    EXPECT_EQ(layer.securedFileName(QStringLiteral("qrc:/qml/images/noise%20a.png")),
              QStringLiteral("noise a.png"));
    EXPECT_EQ(layer.securedFileName(QUrl::fromLocalFile(inside).toString()), inside);
    EXPECT_EQ(layer.securedFileName(QStringLiteral("images/snow.png")), QStringLiteral("images/snow.png"));
}

TEST(EffectLayer, GrabClampsIntoThePicture)
{
    const EffectLayer layer(QStringLiteral("Colorize"), true, nullptr);
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::black);
    // Two opposite corners are marked on black, so that a mix-up of the axes or a wrong bound
    // shows. In this 100 by 50 picture (-5, 10000) clamps to (0, 49) and (500, -1) to (99, 0).
    image.setPixelColor(0, 49, Qt::red);
    image.setPixelColor(99, 0, Qt::blue);
    EXPECT_EQ(layer.grab(image, -5, 10000), QColor(Qt::red));
    EXPECT_EQ(layer.grab(image, 500, -1), QColor(Qt::blue));
    // An empty image has no pixel to clamp to, so the colour is invalid.
    EXPECT_FALSE(layer.grab(QImage(), 3, 3).isValid());
}

TEST(EffectLayer, AnUnavailableIdIsLoggedWhenMadeSo)
{
    // Has to exist before the layer, since the warning is logged in the constructor.
    LogCapture log;
    const EffectLayer layer(QStringLiteral("Nothing"), false, nullptr);
    EXPECT_FALSE(layer.available());
    EXPECT_EQ(log.warnings(),
              QStringList{"EffectLayer::EffectLayer: id \"Nothing\" is not defined. This effect "
                          "can't be used as a preset."});
}

} // namespace
