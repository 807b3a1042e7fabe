// The two effect groups (colour correction and shader list) and the target that pairs them: their
// switches, their arrays, import onto the layers already there, and reset.

#include "effects/effect.hpp"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

namespace
{

using namespace Tavrin::Selvo::Vevo::Qml;
using vevo::testsupport::LogCapture;

// The tests change a group, then compare its exported array, its layer ids and the arguments of
// its signals, which pins down the order of the steps as well as the result. Colour correction
// imports by id into fixed layers, while the shader list goes by position and keeps a layer only
// if its id matches. Removed shader layers are deleted later, through the event queue. No event
// loop runs here, so the tests deliver those deletions themselves, once nothing needs the old
// layers any more.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ids(const ShaderEffect& list)
{
    QStringList result;
    for (const EffectLayer* layer : list.shaderList())
        result << layer->id();
    return result;
}

// Reads the first argument of every recorded signal, which is the position for shaderAdded and
// shaderRemoved. The returned order is the order of emission.
QList<int> indices(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& signal : spy)
        result << signal.at(0).toInt();
    return result;
}

// These elements carry no "enabled" member, unlike those of the shader list, because colour
// correction writes only the id and the values of its layers.
const QJsonObject colorizeDefaults{{"id", "Colorize"},
                                   {"value", QJsonObject{{"blendMode", "Colorize"}, {"color", "#00ffffff"}}}};
const QJsonObject brightnessDefaults{{"id", "Brightness"},
                                     {"value", QJsonObject{{"brightness", 0}, {"contrast", 0}}}};
const QJsonObject saturationDefaults{{"id", "Saturation"}, {"value", QJsonObject{{"saturation", 1}}}};

TEST(ColorCorrection, FourLayersWrittenBackInTheirOwnOrder)
{
    ColorCorrection group(nullptr);
    EXPECT_FALSE(group.enabled());
    EXPECT_EQ(group.blendColor()->layerId(), group.colorize()->layerId() + 1);
    EXPECT_EQ(group.saturation()->layerId(), group.brightness()->layerId() + 1);
    // Four layers give three elements: the first place is shared by Colorize and BlendColor, and
    // blendColorEnabled decides which of them is written.
    EXPECT_EQ(group.exportJsonArray(),
              (QJsonArray{colorizeDefaults, brightnessDefaults, saturationDefaults}));

    QSignalSpy blend(&group, &ColorCorrection::blendColorEnabledChanged);
    LogCapture log;
    // The elements arrive in reverse order and are matched by id. The empty object, the number and
    // the Mosaic element match no layer and are passed over without a warning; only the contrast
    // missing from Brightness is logged, and it keeps 0.
    group.importJsonArray(
        QJsonArray{QJsonObject{{"id", "Saturation"}, {"value", QJsonObject{{"saturation", 1.5}}}},
                   QJsonObject{{"id", "Brightness"}, {"value", QJsonObject{{"brightness", 0.5}}}},
                   QJsonObject{{"id", "Colorize"},
                               {"value", QJsonObject{{"blendMode", "Multiply"}, {"color", "#80ff0000"}}}},
                   QJsonObject(), 3, QJsonObject{{"id", "Mosaic"}, {"value", QJsonObject{{"divide", 2}}}}});
    EXPECT_EQ(blend.count(), 0);
    EXPECT_EQ(log.warnings(),
              QStringList{"EffectLayer::importObj: id \"contrast\" is not defined in the imported object."});
    const QJsonArray written = group.exportJsonArray();
    EXPECT_EQ(written[0].toObject()["value"].toObject(),
              (QJsonObject{{"blendMode", "Multiply"}, {"color", "#80ff0000"}}));
    EXPECT_EQ(written[1].toObject()["value"].toObject(), (QJsonObject{{"brightness", 0.5}, {"contrast", 0}}));
    EXPECT_EQ(written[2].toObject()["value"].toObject(), (QJsonObject{{"saturation", 1.5}}));

    // A BlendColor element switches blend colour on, and a later Colorize does not switch it off.
    group.importJsonArray(QJsonArray{
        QJsonObject{{"id", "BlendColor"}, {"value", QJsonObject{{"opacity", 0.5}, {"blendMode", "Add"}}}},
        QJsonObject{{"id", "Colorize"},
                    {"value", QJsonObject{{"blendMode", "Colorize"}, {"color", "#00ffffff"}}}}});
    EXPECT_TRUE(group.blendColorEnabled());
    EXPECT_EQ(group.colorize()->getParameter(QStringLiteral("blendMode")), QJsonValue("Colorize"));
    // The first place now shows BlendColor, although Colorize was imported after it. The Colorize
    // values are held by their layer but do not appear in the export while blend colour is on.
    EXPECT_EQ(
        group.exportJsonArray()[0].toObject(),
        (QJsonObject{{"id", "BlendColor"}, {"value", QJsonObject{{"blendMode", "Add"}, {"opacity", 0.5}}}}));
    // Setting the same value again signals nothing, so the one recorded signal is from the import.
    group.setBlendColorEnabled(true);
    EXPECT_EQ(blend.count(), 1);

    group.setEnabled(true);
    QSignalSpy reset(&group, &ColorCorrection::colorReset);
    QSignalSpy values(group.saturation(), &EffectLayer::parameterChanged);
    // Runs while colorReset is being emitted and checks that the layers were already reset by
    // then. Saturation stands at 1.5 from the first import, so going back to 1 gives exactly one
    // change; at its default it would give none.
    QObject::connect(&group, &ColorCorrection::colorReset, [&] { EXPECT_EQ(values.count(), 1); });
    group.resetEffect();
    EXPECT_EQ(reset.count(), 1);
    // The reset keeps the group's own switch but turns blend colour off.
    EXPECT_TRUE(group.enabled());
    EXPECT_FALSE(group.blendColorEnabled());
    EXPECT_EQ(group.exportJsonArray(),
              (QJsonArray{colorizeDefaults, brightnessDefaults, saturationDefaults}));
    // Read from the layer directly, since BlendColor is no longer in the export and its reset
    // would go unnoticed there. The number is 0.15 in single precision, widened to double.
    EXPECT_EQ(group.blendColor()->getParameter(QStringLiteral("opacity")), QJsonValue(0.15000000596046448));
}

class ShaderListTest : public ::testing::Test
{
protected:
    // The list goes first, while the log still captures, as members would otherwise be destroyed
    // in reverse order. Layers removed from the list have no parent any more, so only delivering
    // their pending deletion frees them.
    ~ShaderListTest() override
    {
        list.reset();
        flushDeletes();
    }
    // Appends by always passing the current size as the index. A failed ASSERT leaves only this
    // function, not the calling test, and it needs the void return type.
    void fill(const QStringList& shaderIds)
    {
        for (const QString& id : shaderIds)
            ASSERT_NE(list->addShader(int(list->shaderList().size()), id), nullptr);
    }

    std::unique_ptr<ShaderEffect> list = std::make_unique<ShaderEffect>(nullptr);
    LogCapture log;
};

TEST_F(ShaderListTest, AddsOnlyAtTheEndAndRefusesIndicesOutsideTheList)
{
    QSignalSpy added(list.get(), &ShaderEffect::shaderAdded);
    QSignalSpy removed(list.get(), &ShaderEffect::shaderRemoved);
    QSignalSpy moved(list.get(), &ShaderEffect::shaderMoved);
    EffectLayer* blur = list->addShader(0, QStringLiteral("Blur"));
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->parent(), list.get());
    EXPECT_EQ(indices(added), QList<int>{0});
    // An index already in use returns the layer that is there: the id "Glow" is ignored, nothing
    // is added and no signal is sent.
    EXPECT_EQ(list->addShader(0, QStringLiteral("Glow")), blur);
    EXPECT_EQ(added.count(), 1);

    // With one layer in the list, 0 finds that layer and 1 would append. Everything else is
    // refused with a null result.
    for (int index : {-1, 2, 5})
        EXPECT_EQ(list->addShader(index, QStringLiteral("Glow")), nullptr) << index;
    list->removeShader(-1);
    list->removeShader(1);
    list->moveShader(0, -1);
    list->moveShader(1, 0);
    // Three refused additions, two removals and two moves, each logged once.
    EXPECT_EQ(log.warnings().size(), 7);
    EXPECT_EQ(ids(*list), QStringList{"Blur"});
    EXPECT_EQ(added.count() + removed.count() + moved.count(), 1);

    fill({"Mosaic", "Negation"});
    // The target is the position after the move: Blur leaves 0, the other two shift down, and it
    // ends at 2.
    list->moveShader(0, 2);
    EXPECT_EQ(ids(*list), (QStringList{"Mosaic", "Negation", "Blur"}));
    // A move onto its own place changes nothing but is still signalled.
    list->moveShader(1, 1);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.last(), (QList<QVariant>{1, 1}));

    // A removed layer stays usable until the event loop runs.
    QPointer<EffectLayer> gone = list->shaderList().at(1);
    list->removeShader(1);
    EXPECT_EQ(indices(removed), QList<int>{1});
    ASSERT_FALSE(gone.isNull());
    // The removed layer is detached from the list, so destroying the list would not delete it; its
    // pending deletion does.
    EXPECT_EQ(gone->parent(), nullptr);
    EXPECT_EQ(gone->id(), QStringLiteral("Negation"));
    flushDeletes();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(ShaderListTest, ImportReusesLayersOfTheStoredIdAndReplacesTheOthers)
{
    // [Glow] onto [Blur, Mosaic]: Blur cannot take a Glow element; a Glow layer takes its place
    // with the stored values, and Mosaic goes.
    fill({"Blur", "Mosaic"});
    QPointer<EffectLayer> blur = list->shaderList().at(0);
    QSignalSpy added(list.get(), &ShaderEffect::shaderAdded);
    QSignalSpy removed(list.get(), &ShaderEffect::shaderRemoved);
    QSignalSpy moved(list.get(), &ShaderEffect::shaderMoved);
    list->importJsonArray(QJsonArray{
        QJsonObject{{"id", "Glow"}, {"value", QJsonObject{{"median", 0.1}, {"blendOpacity", 0.3}}}}});
    EXPECT_EQ(ids(*list), QStringList{"Glow"});
    EffectLayer* glow = list->shaderList().at(0);
    EXPECT_EQ(glow->getParameter(QStringLiteral("median")), QJsonValue(0.1));
    EXPECT_EQ(glow->getParameter(QStringLiteral("blendOpacity")), QJsonValue(0.3));
    EXPECT_EQ(blur->parent(), nullptr);
    // Removed at 0, appended behind Mosaic and moved to 0; then Mosaic, now at 1, goes.
    EXPECT_EQ(indices(removed), (QList<int>{0, 1}));
    EXPECT_EQ(indices(added), QList<int>{1});
    // A fatal check, because first() on an empty spy would read outside the list.
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first(), (QList<QVariant>{1, 0}));

    // A layer of the stored id stays and takes the values; the last one, of another id, is
    // replaced where it is, without a move.
    fill({"Mosaic"});
    added.clear();
    removed.clear();
    moved.clear();
    // The list is [Glow, Mosaic] at this point. Glow matches its element and is only given values,
    // while Mosaic at 1 has to make way for Negation.
    list->importJsonArray(QJsonArray{QJsonObject{{"id", "Glow"}, {"value", QJsonObject{{"median", 0.7}}}},
                                     QJsonObject{{"id", "Negation"}}});
    // Compares pointers, not ids, to show that the layer was kept and not made anew.
    EXPECT_EQ(list->shaderList().at(0), glow);
    EXPECT_EQ(glow->getParameter(QStringLiteral("median")), QJsonValue(0.7));
    EXPECT_EQ(ids(*list), (QStringList{"Glow", "Negation"}));
    EXPECT_EQ(indices(removed), QList<int>{1});
    EXPECT_EQ(indices(added), QList<int>{1});
    // With Mosaic gone from 1, the list has one layer, so appending already puts Negation at 1 and
    // no move is needed.
    EXPECT_EQ(moved.count(), 0);

    // [] onto three.
    fill({"Binary"});
    removed.clear();
    list->importJsonArray(QJsonArray());
    // Surplus layers are taken from the front, so three removals all report index 0.
    EXPECT_EQ(indices(removed), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(list->shaderList().isEmpty());

    // Three onto empty; an element that is no object makes an unavailable layer.
    added.clear();
    // Binary has no "value" and keeps its default threshold of 0.5, but its "enabled" is applied.
    // The plain string "Glow" is not read as an id; its layer has an empty one.
    list->importJsonArray(QJsonArray{QJsonObject{{"id", "Mosaic"}, {"value", QJsonObject{{"divide", 4}}}},
                                     QJsonObject{{"id", "Binary"}, {"enabled", false}}, "Glow"});
    EXPECT_EQ(indices(added), (QList<int>{0, 1, 2}));
    EXPECT_EQ(ids(*list), (QStringList{"Mosaic", "Binary", ""}));
    EXPECT_FALSE(list->shaderList().at(2)->available());
    EXPECT_EQ(
        list->exportJsonArray(),
        (QJsonArray{
            QJsonObject{{"enabled", true}, {"id", "Mosaic"}, {"value", QJsonObject{{"divide", 4}}}},
            QJsonObject{{"enabled", false}, {"id", "Binary"}, {"value", QJsonObject{{"threshold", 0.5}}}},
            QJsonObject{{"enabled", true}, {"id", ""}, {"value", QJsonObject()}}}));
}

TEST_F(ShaderListTest, ASwitchedOffLayerComesBackOffAndResetEmptiesTheList)
{
    fill({"Mosaic", "Blur"});
    list->shaderList().at(1)->setEnabled(false);
    list->shaderList().at(0)->setParameter(QStringLiteral("divide"), QJsonValue(9));
    const QJsonArray saved = list->exportJsonArray();

    list->setEnabled(true);
    QSignalSpy all(list.get(), &ShaderEffect::shaderAllRemoved);
    QSignalSpy divide(list->shaderList().at(0), &EffectLayer::parameterChanged);
    // Checks that the values went back to their defaults before the list reported itself empty.
    // The spy was made after divide was set to 9, so it counts only the change made by the reset.
    QObject::connect(list.get(), &ShaderEffect::shaderAllRemoved, [&] { EXPECT_EQ(divide.count(), 1); });
    list->resetEffect();
    EXPECT_EQ(all.count(), 1);
    EXPECT_TRUE(list->enabled());
    EXPECT_EQ(list->exportJsonArray(), QJsonArray());

    list->importJsonArray(saved);
    // The list was empty, so both layers are new, and the second is off only because its saved
    // element says so.
    EXPECT_EQ(list->exportJsonArray(), saved);
    EXPECT_FALSE(list->shaderList().at(1)->enabled());
    // Without the key a reused layer keeps its switch.
    list->importJsonArray(
        QJsonArray{saved[0], QJsonObject{{"id", "Blur"}, {"value", saved[1].toObject()["value"]}}});
    EXPECT_FALSE(list->shaderList().at(1)->enabled());
}

TEST(Effect, CombinedFlagExportImportAndReset)
{
    Effect target(nullptr);
    QSignalSpy flags(&target, &Effect::enabledChanged);
    // Groups that are switched off are left out of the export, so a new target writes an empty
    // object.
    EXPECT_EQ(target.exportObj(), QJsonObject());
    target.colorCorrection()->setEnabled(true);
    target.shaderEffect()->setEnabled(true);
    // Both report the combined flag, even when it stays the same.
    ASSERT_EQ(flags.count(), 2);
    EXPECT_EQ(flags[0].at(0).toBool(), true);
    EXPECT_EQ(flags[1].at(0).toBool(), true);
    target.shaderEffect()->addShader(0, QStringLiteral("Negation"));
    const QJsonObject saved = target.exportObj();
    EXPECT_EQ(saved,
              (QJsonObject{
                  {"colorCorrection", QJsonArray{colorizeDefaults, brightnessDefaults, saturationDefaults}},
                  {"shaderEffect", QJsonArray{QJsonObject{
                                       {"enabled", true}, {"id", "Negation"}, {"value", QJsonObject()}}}}}));

    // A group key without an array switches that group off and resets it.
    target.colorCorrection()->brightness()->setParameter(QStringLiteral("brightness"), QJsonValue(0.3));
    // An empty array still counts as an array: the shader group stays on and only loses its
    // layers. The empty object given for colour correction does not, so that group goes off and
    // its brightness returns from 0.3 to 0.
    target.importObj(QJsonObject{{"colorCorrection", QJsonObject()}, {"shaderEffect", QJsonArray()}});
    EXPECT_FALSE(target.colorCorrection()->enabled());
    EXPECT_EQ(target.colorCorrection()->brightness()->getParameter(QStringLiteral("brightness")),
              QJsonValue(0.0));
    EXPECT_TRUE(target.shaderEffect()->enabled());
    EXPECT_TRUE(target.shaderEffect()->shaderList().isEmpty());
    EXPECT_TRUE(target.enabled());

    // Colour correction was off, and finding its array in the import is enough to switch it on
    // again.
    target.importObj(saved);
    EXPECT_EQ(target.exportObj(), saved);
    flags.clear();
    // Unlike the reset of a single group, which keeps its switch, this one turns both groups off.
    // Each reports the combined flag, so there are two signals, and only the last has to be false.
    target.resetEffect();
    EXPECT_FALSE(target.enabled());
    EXPECT_EQ(target.exportObj(), QJsonObject());
    ASSERT_EQ(flags.count(), 2);
    EXPECT_EQ(flags.last().at(0).toBool(), false);
    flushDeletes();
}

TEST(Effect, SceneEffectObjectResetsTheTargetsItLacks)
{
    Effect background(nullptr), model(nullptr), overall(nullptr);
    // All three start switched on, so that a target going off can be seen.
    for (Effect* target : {&background, &model, &overall})
        target->colorCorrection()->setEnabled(true);
    const QJsonObject modelOnly{{"shaderEffect", QJsonArray{QJsonObject{{"id", "Mosaic"}}}}};
    LogCapture log;
    // Background has no member and overall has an array where an object is needed, so both are
    // reset. The unrelated "major" is ignored. The model object lacks "colorCorrection", which
    // switches off that group alone.
    loadSceneEffect(QJsonObject{{"model", modelOnly}, {"overall", QJsonArray()}, {"major", 9}}, &background,
                    &model, &overall);
    EXPECT_FALSE(background.enabled());
    EXPECT_FALSE(overall.enabled());
    EXPECT_FALSE(model.colorCorrection()->enabled());
    EXPECT_EQ(model.shaderEffect()->shaderList().size(), 1);
    loadSceneEffect(QJsonObject(), &background, &model, &overall);
    EXPECT_FALSE(model.enabled());
    flushDeletes();
}

} // namespace
