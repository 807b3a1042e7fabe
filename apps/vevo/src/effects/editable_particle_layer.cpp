/*
 * Keeps a list of particles, each a nested layer stored as a parameter of this layer and named by
 * a running number. Within a particle, a setting and its "View" flag are two separate keys, while
 * the exported form joins them in one object per setting; exportObj and importObj convert between
 * the two. Import does not merge: it removes the particles there are and builds new ones through
 * addParticle, so they start from defaultParticle's values.
 */
#include "effects/editable_particle_layer.hpp"

#include <QDebug>
#include <QJsonArray>

#include <algorithm>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

const QLatin1String viewSuffix("View");
const QLatin1String particlesKey("Particles");
const QLatin1String sourceKey("source");

} // namespace

EditableParticleLayer::EditableParticleLayer(QObject* parent)
    : EffectLayer(QStringLiteral("EditableParticle"), true, parent)
{
}

QJsonObject EditableParticleLayer::defaultParticle()
{
    struct Setting
    {
        const char* name;
        QJsonValue value;
        // The default of its "View" flag; none for the two settings the card always shows.
        std::optional<bool> view;
    };
    // The names are also the keys of the exported JSON, so a changed spelling, that of
    // "turbulance" included, would no longer match stored particles. double(0.6f) is the
    // single-precision value, about 0.60000002, and does not compare equal to 0.6.
    static const Setting settings[] = {
        {"name", QString(), std::nullopt},
        {"folded", false, std::nullopt},
        {"source", QStringLiteral("../images/snow2.png"), true},
        {"opacity", 1.0, true},
        {"colorOverlay", QStringLiteral("#ffffffff"), true},
        {"velocityX", 0.0, false},
        {"velocityXVariation", 10.0, false},
        {"velocityY", 100.0, true},
        {"velocityYVariation", 40.0, false},
        {"accelerationX", 0.0, false},
        {"accelerationXVariation", 0.0, false},
        {"accelerationY", 4.0, false},
        {"accelerationYVariation", 0.0, false},
        {"amount", 10.0, true},
        {"life", 8000.0, false},
        {"size", 10.0, true},
        {"sizeVariation", 5.0, false},
        {"autoRotate", false, false},
        {"rotate", 0.0, false},
        {"rotationVariation", 0.0, false},
        {"emitterX", 0.0, false},
        {"emitterY", double(0.6f), false},
        {"emitterW", 1.0, false},
        {"emitterH", 0.0, false},
        {"turbulance", 20.0, true},
    };
    QJsonObject value;
    for (const Setting& setting : settings)
    {
        const QString name = QString::fromLatin1(setting.name);
        value.insert(name, setting.value);
        // The 25 settings give 48 keys, since "name" and "folded" get no flag.
        if (setting.view)
            value.insert(name + viewSuffix, *setting.view);
    }
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("Particles")}, {QStringLiteral("value"), value}};
}

void EditableParticleLayer::addParticle()
{
    // Counts up before use, so the first particle is "1"; with "1" to "3" made and "2" removed,
    // the next is still "4". importObj relies on the counter being the name of the particle just
    // added.
    const QString name = QString::number(++m_particleCount);
    addParameterInfo(name, defaultParticle(), false);
    Q_EMIT particleAdded(name);
}

void EditableParticleLayer::removeParticle(const QString& id)
{
    // Names are never reused, so a removed particle's layer would stay for the layer's whole
    // life, one more with every import; it goes at the next return to the event loop instead, so
    // that the drawing side can still let go of it on particleRemoved.
    if (EffectLayer* particle = hasParameter(id) ? nestedLayer(id) : nullptr)
        particle->deleteLater();
    removeParameterInfo(id);
    // Sent even if the id named no particle.
    Q_EMIT particleRemoved(id);
}

QStringList EditableParticleLayer::particleNames() const
{
    // The names have no leading zeros, so a shorter one is the smaller number: "9" comes before
    // "10" by length, "10" before "11" by text.
    QStringList names = parameterNames();
    // Numbers, not texts: particle 10 comes after particle 9.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b)
              { return a.size() != b.size() ? a.size() < b.size() : a < b; });
    return names;
}

void EditableParticleLayer::reset()
{
    // Particles are neither added nor removed here. Their name, folded state and view flags go
    // back to the defaults too, "sourceView" among them, as only the key "source" itself is left
    // out.
    const QJsonObject defaults = defaultParticle().value(QLatin1String("value")).toObject();
    for (const QString& name : particleNames())
    {
        EffectLayer* particle = nestedLayer(name);
        if (particle == nullptr)
            continue;
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
        {
            // The image is the user's choice, not a setting to undo.
            if (it.key() != sourceKey)
                particle->setParameter(it.key(), it.value());
        }
    }
}

QJsonObject EditableParticleLayer::exportObj() const
{
    QJsonArray particles;
    for (const QString& name : particleNames())
    {
        const QJsonObject settings = getParameter(name).toObject().value(QLatin1String("value")).toObject();
        QJsonObject particle;
        for (auto it = settings.begin(); it != settings.end(); ++it)
        {
            // A flag is written with its setting: "opacity" 1 and "opacityView" true become
            // "opacity": {"value": 1, "view": true}.
            if (it.key().endsWith(viewSuffix))
                continue;
            QJsonObject entry{{QStringLiteral("value"), it.value()}};
            const auto view = settings.constFind(it.key() + viewSuffix);
            if (view != settings.constEnd())
                entry.insert(QStringLiteral("view"), view.value());
            particle.insert(it.key(), entry);
        }
        particles.append(particle);
    }
    return QJsonObject{{QStringLiteral("id"), id()},
                       {QStringLiteral("enabled"), enabled()},
                       {QStringLiteral("value"), QJsonObject{{particlesKey, particles}}}};
}

void EditableParticleLayer::importObj(const QJsonObject& value)
{
    // The list is emptied before the value is looked at, so a value without a Particles array
    // leaves the layer with no particles. Numbering goes on: two particles imported over "1" and
    // "2" become "3" and "4".
    for (const QString& name : particleNames())
        removeParticle(name);
    const QJsonValue particles = value.value(particlesKey);
    if (!particles.isArray())
    {
        qWarning() << "EditableParticleLayer::importObj: Particles is not defined.";
        return;
    }
    for (const QJsonValue element : particles.toArray())
    {
        addParticle();
        const QString name = QString::number(m_particleCount);
        EffectLayer* particle = nestedLayer(name);
        if (particle == nullptr)
        {
            qWarning() << "EditableParticleLayer::importObj: id" << name << "is not defined.";
            continue;
        }
        const QJsonObject settings = element.toObject();
        // Goes by the new particle's own parameters, so unknown keys in the element are ignored.
        for (const QString& parameter : particle->parameterNames())
        {
            if (parameter.endsWith(viewSuffix))
            {
                // "velocityYView" without its last four characters is "velocityY", the key whose
                // object holds the flag. A flag that is missing or not a boolean keeps its
                // default.
                const QString setting = parameter.left(parameter.size() - viewSuffix.size());
                const QJsonValue view = settings.value(setting).toObject().value(QLatin1String("view"));
                if (view.isBool())
                    particle->setParameter(parameter, view);
                continue;
            }
            // A missing setting becomes undefined, so that a later export leaves it out too.
            particle->setParameter(parameter,
                                   settings.value(parameter).toObject().value(QLatin1String("value")));
        }
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
