#pragma once
// The one effect layer whose parameters the user adds and removes: each parameter is a particle
// emitter named by its number ("1", "2", ...), modelled by a nested layer of id "Particles" with
// its settings and, for each shown setting, a "View" flag. Stored as {"Particles": [...]}, in
// the order the particles were made. GUI thread.

#include "effects/effect_layer.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

class EditableParticleLayer : public EffectLayer
{
    Q_OBJECT

public:
    explicit EditableParticleLayer(QObject* parent);

    // {"id": "Particles", "value": {every setting and view flag with its default}}.
    static QJsonObject defaultParticle();

    // The next number, never one used before, with the defaults.
    Q_INVOKABLE void addParticle();
    // Signals particleRemoved also for a name that is no particle (after the layer's warning).
    Q_INVOKABLE void removeParticle(const QString& id);

    // Every particle back to the defaults but its image.
    void reset() override;
    // {"id", "enabled", "value": {"Particles": [{setting: {"value"[, "view"]}}...]}}.
    QJsonObject exportObj() const override;
    // Replaces every particle by those of the "Particles" array.
    void importObj(const QJsonObject& value) override;

Q_SIGNALS:
    void particleAdded(const QString& id);
    void particleRemoved(const QString& id);

private:
    // Particle names in the order they were made.
    QStringList particleNames() const;

    int m_particleCount = 0;
};

} // namespace Tavrin::Selvo::Vevo::Qml
