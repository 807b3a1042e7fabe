#pragma once
// The second effect group of a target: the ordered list of shader layers that its picture is
// drawn through, each change announced by its own signal so that the layer chain can follow.
// Stored as the array of the layers' own objects; read back onto the layers it already holds,
// position by position. GUI thread: removed layers are deleted by its event loop.

#include "effects/effect_layer.hpp"

#include <QJsonArray>

namespace Tavrin::Selvo::Vevo::Qml
{

class ShaderEffect : public EffectGroup
{
    Q_OBJECT
    Q_PROPERTY(QList<Tavrin::Selvo::Vevo::Qml::EffectLayer*> list READ shaderList NOTIFY shaderListChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY shaderEnabledChanged)
    Q_PROPERTY(QStringList availableShaderIds READ availableShaderIds WRITE setAvailableShaderIds NOTIFY
                   availableShaderIdsChanged)

public:
    explicit ShaderEffect(QObject* parent);

    bool enabled() const override { return EffectGroup::enabled(); }
    void setEnabled(bool enabled) override;
    QList<EffectLayer*> shaderList() const { return m_layers; }
    // The ids the user interface offers for this target; the list itself accepts any id.
    QStringList availableShaderIds() const { return m_availableShaderIds; }
    void setAvailableShaderIds(const QStringList& ids);

    // The caller passes the number of layers: a new layer of id is appended. At a taken index the
    // layer there is returned and nothing changes; past the end (or below 0) nothing is added and
    // null is returned, since shaderAdded must name the new layer's position.
    Q_INVOKABLE Tavrin::Selvo::Vevo::Qml::EffectLayer* addShader(int index, const QString& id);
    // The layer leaves the list at once and is deleted at the next return to the event loop.
    // An index outside the list is logged and changes nothing.
    Q_INVOKABLE void removeShader(int index);
    Q_INVOKABLE void moveShader(int from, int to);
    void removeAllShader();

    QJsonArray exportJsonArray() const;
    // Element k into the layer at k when that layer has the element's id; a layer of another id
    // is replaced there by a new layer of the element's id (removed, appended and moved into its
    // place, each signalled), and past the end a new layer is appended. Then the surplus layers
    // go from the end. A boolean "enabled" is applied to the layer.
    void importJsonArray(const QJsonArray& array);
    // Every layer reset (each signals its parameters), then all removed; the switch stays.
    void resetEffect();

Q_SIGNALS:
    // Declared for the list property; the four signals below announce every change.
    void shaderListChanged();
    void shaderEnabledChanged();
    void availableShaderIdsChanged();
    void shaderAdded(int i);
    void shaderRemoved(int i);
    void shaderAllRemoved();
    void shaderMoved(int from, int to);

private:
    bool isIndex(int index) const { return index >= 0 && index < m_layers.size(); }

    QList<EffectLayer*> m_layers;
    QStringList m_availableShaderIds;
};

} // namespace Tavrin::Selvo::Vevo::Qml
