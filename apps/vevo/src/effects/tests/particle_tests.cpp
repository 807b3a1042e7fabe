// The editable particle layer: particle names that are never reused, the 48 settings and view
// flags of a particle, the numeric order of the export, and an import that replaces all.

#include "effects/editable_particle_layer.hpp"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

namespace
{

using namespace Tavrin::Selvo::Vevo::Qml;
using vevo::testsupport::LogCapture;

// A particle is a nested layer, stored in the particle layer as a parameter whose name is its
// number. The export drops those numbers and writes a plain array, so the tests reach live
// particles by name and saved ones by position. The counter moves on with every addition,
// including those made by an import, so the names expected late in a test depend on all additions
// before them.
QStringList firstArguments(const QSignalSpy& spy)
{
    QStringList values;
    for (const QList<QVariant>& signal : spy)
        values << signal.at(0).toString();
    return values;
}

// A missing member turns into an empty object or array along this chain, so a wrong export shows
// up as a wrong size in the caller.
QJsonArray exportedParticles(const EditableParticleLayer& layer)
{
    return layer.exportObj()
        .value(QLatin1String("value"))
        .toObject()
        .value(QLatin1String("Particles"))
        .toArray();
}

TEST(EditableParticleLayer, ParticlesAreNumberedOnceAndExportedInNumericOrder)
{
    EditableParticleLayer layer(nullptr);
    EXPECT_EQ(layer.id(), QStringLiteral("EditableParticle"));
    QSignalSpy added(&layer, &EditableParticleLayer::particleAdded);
    QSignalSpy removed(&layer, &EditableParticleLayer::particleRemoved);
    for (int i = 0; i < 10; ++i)
        layer.addParticle();
    EXPECT_EQ(firstArguments(added).mid(0, 3), (QStringList{"1", "2", "3"}));

    EffectLayer* particle = layer.layer(QStringLiteral("1"));
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->id(), QStringLiteral("Particles"));
    // The 48 parameters become 25 members in the export, where a setting and its view flag share
    // one object: 23 pairs, plus name and folded, which have no flag.
    EXPECT_EQ(particle->parameterNames().size(), 48);
    EXPECT_EQ(QJsonObject(EditableParticleLayer::defaultParticle().value("value").toObject()).size(), 48);

    // Particle 9 and 10 keep their order as numbers; the removed 2 leaves a gap that stays.
    layer.layer(QStringLiteral("9"))->setParameter(QStringLiteral("amount"), QJsonValue(9.0));
    layer.layer(QStringLiteral("10"))->setParameter(QStringLiteral("amount"), QJsonValue(10.5));
    for (int i = 3; i <= 8; ++i)
        layer.removeParticle(QString::number(i));
    layer.removeParticle(QStringLiteral("2"));
    LogCapture log;
    layer.removeParticle(QStringLiteral("2"));
    // Six removals in the loop, one of particle 2 and one more for the repeated call: the signal
    // is sent even when there is nothing left to remove.
    EXPECT_EQ(removed.count(), 8);
    EXPECT_EQ(log.warnings(), QStringList{"EffectLayer::removeParameterInfo: id \"2\" is not defined."});
    layer.addParticle();
    EXPECT_EQ(added.last().at(0).toString(), QStringLiteral("11"));

    const QJsonArray particles = exportedParticles(layer);
    ASSERT_EQ(particles.size(), 4);
    EXPECT_EQ(particles[0].toObject()["amount"].toObject(), (QJsonObject{{"value", 10}, {"view", true}}));
    EXPECT_EQ(particles[1].toObject()["amount"].toObject()["value"], QJsonValue(9));
    EXPECT_EQ(particles[2].toObject()["amount"].toObject()["value"], QJsonValue(10.5));
    const QJsonObject fresh = particles[3].toObject();
    EXPECT_EQ(fresh.size(), 25);
    EXPECT_EQ(fresh["emitterY"].toObject(), (QJsonObject{{"value", 0.6000000238418579}, {"view", false}}));
    EXPECT_EQ(fresh["name"].toObject(), (QJsonObject{{"value", ""}}));
    EXPECT_EQ(fresh["folded"].toObject(), (QJsonObject{{"value", false}}));
    EXPECT_EQ(fresh["source"].toObject(), (QJsonObject{{"value", "../images/snow2.png"}, {"view", true}}));
}

TEST(EditableParticleLayer, ImportRemovesAllThenAddsUnderNewNumbers)
{
    EditableParticleLayer layer(nullptr);
    for (int i = 0; i < 3; ++i)
        layer.addParticle();
    // A value other than the default, so that the comparison after the import shows that stored
    // settings were really taken over.
    layer.layer(QStringLiteral("1"))->setParameter(QStringLiteral("opacity"), QJsonValue(0.25));
    const QJsonArray saved = QJsonArray{exportedParticles(layer)[0], exportedParticles(layer)[1]};

    QSignalSpy added(&layer, &EditableParticleLayer::particleAdded);
    QSignalSpy removed(&layer, &EditableParticleLayer::particleRemoved);
    // The import takes what the export holds under "value", not the whole exported object.
    layer.importObj(QJsonObject{{"Particles", saved}});
    EXPECT_EQ(firstArguments(removed), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(firstArguments(added), (QStringList{"4", "5"}));
    EXPECT_EQ(layer.parameterNames(), (QStringList{"4", "5"}));
    EXPECT_EQ(exportedParticles(layer), saved);
    // The replaced particles' layers do not pile up.
    EXPECT_EQ(layer.findChildren<EffectLayer*>().size(), 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Replaced particles remain children of the layer until their deletion is delivered: three old
    // and two new make five, then two.
    EXPECT_EQ(layer.findChildren<EffectLayer*>().size(), 2);

    // An element without settings: settings undefined (left out of the export), flags at defaults.
    layer.importObj(QJsonObject{{"Particles", QJsonArray{QJsonObject(), 7}}});
    const QJsonArray empty = exportedParticles(layer);
    ASSERT_EQ(empty.size(), 2);
    // With a setting undefined, its view flag is not written either, although the particle itself
    // has the flag at true.
    EXPECT_EQ(empty[0].toObject(), QJsonObject());
    EXPECT_EQ(layer.layer(QStringLiteral("6"))->getParameter(QStringLiteral("amountView")), QJsonValue(true));
    EXPECT_TRUE(layer.layer(QStringLiteral("6"))->getParameter(QStringLiteral("amount")).isUndefined());

    // A view flag of the wrong type is not taken; a setting of any type is.
    layer.importObj(QJsonObject{
        {"Particles", QJsonArray{QJsonObject{{"amount", QJsonObject{{"value", "many"}, {"view", "no"}}}}}}});
    EXPECT_EQ(layer.layer(QStringLiteral("8"))->getParameter(QStringLiteral("amount")), QJsonValue("many"));
    EXPECT_EQ(layer.layer(QStringLiteral("8"))->getParameter(QStringLiteral("amountView")), QJsonValue(true));

    LogCapture log;
    removed.clear();
    // The old particles are removed before the missing member is noticed, so particle 8 goes and
    // the layer ends up empty, with a warning.
    layer.importObj(QJsonObject());
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(layer.parameterNames().isEmpty());
    EXPECT_EQ(log.warnings(), QStringList{"EditableParticleLayer::importObj: Particles is not defined."});
}

TEST(EditableParticleLayer, ResetKeepsTheParticlesAndTheirImages)
{
    EditableParticleLayer layer(nullptr);
    layer.addParticle();
    EffectLayer* particle = layer.layer(QStringLiteral("1"));
    particle->setParameter(QStringLiteral("source"), QJsonValue(QStringLiteral("file:///pictures/leaf.png")));
    particle->setParameter(QStringLiteral("amount"), QJsonValue(50.0));
    particle->setParameter(QStringLiteral("name"), QJsonValue(QStringLiteral("leaves")));
    particle->setParameter(QStringLiteral("turbulanceView"), QJsonValue(false));

    layer.resetCurrentEffect();
    // The pointer from before the reset is still good: particles are reset in place, not made
    // again.
    EXPECT_EQ(particle->getParameter(QStringLiteral("amount")), QJsonValue(10.0));
    EXPECT_EQ(particle->getParameter(QStringLiteral("name")), QJsonValue(""));
    EXPECT_EQ(particle->getParameter(QStringLiteral("turbulanceView")), QJsonValue(true));
    // The image is the one changed setting here that the reset leaves as it was.
    EXPECT_EQ(particle->getParameter(QStringLiteral("source")), QJsonValue("file:///pictures/leaf.png"));
    // The layer's value follows its particle.
    EXPECT_EQ(layer.getParameter(QStringLiteral("1")), QJsonValue(particle->exportObj()));
}

} // namespace
