#include "effects/shader_effect.hpp"

#include "effects/effect_catalogue.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Out of the tree at once, deleted later: a pointer the caller took before the removal stays
// valid until the event loop runs.
void dismiss(EffectLayer* layer)
{
    layer->setParent(nullptr);
    layer->deleteLater();
}

} // namespace

ShaderEffect::ShaderEffect(QObject* parent) : EffectGroup(parent) {}

void ShaderEffect::setEnabled(bool enabled)
{
    if (enabled == EffectGroup::enabled())
        return;
    EffectGroup::setEnabled(enabled);
    Q_EMIT shaderEnabledChanged();
}

void ShaderEffect::setAvailableShaderIds(const QStringList& ids)
{
    if (ids == m_availableShaderIds)
        return;
    m_availableShaderIds = ids;
    Q_EMIT availableShaderIdsChanged();
}

EffectLayer* ShaderEffect::addShader(int index, const QString& id)
{
    if (isIndex(index))
    {
        qDebug() << "Exists shader!" << index;
        return m_layers.at(index);
    }
    if (index != m_layers.size())
    {
        qWarning() << "ShaderEffect::addShader: index" << index << "is not defined.";
        return nullptr;
    }
    EffectLayer* layer = createEffectLayer(id, this);
    m_layers.append(layer);
    qDebug() << "Add shader!" << index << layer->id();
    Q_EMIT shaderAdded(index);
    return layer;
}

void ShaderEffect::removeShader(int index)
{
    if (!isIndex(index))
    {
        qWarning() << "ShaderEffect::removeShader: index" << index << "is not defined.";
        return;
    }
    dismiss(m_layers.takeAt(index));
    Q_EMIT shaderRemoved(index);
}

void ShaderEffect::moveShader(int from, int to)
{
    if (!isIndex(from) || !isIndex(to))
    {
        qWarning() << "ShaderEffect::moveShader: index" << from << to << "is not defined.";
        return;
    }
    m_layers.move(from, to);
    Q_EMIT shaderMoved(from, to);
}

void ShaderEffect::removeAllShader()
{
    for (EffectLayer* layer : std::as_const(m_layers))
        dismiss(layer);
    m_layers.clear();
    Q_EMIT shaderAllRemoved();
}

QJsonArray ShaderEffect::exportJsonArray() const
{
    QJsonArray array;
    for (const EffectLayer* layer : m_layers)
        array.append(layer->exportObj());
    return array;
}

void ShaderEffect::importJsonArray(const QJsonArray& array)
{
    for (int k = 0; k < array.size(); ++k)
    {
        const QJsonObject element = array.at(k).toObject();
        const QString id = element.value(QLatin1String("id")).toString();
        // A layer of another type at this position cannot take the element: it makes way for a
        // layer of the stored id. The list's followers know additions only at the end, so the new
        // layer is appended and moved into the place of the one removed.
        if (isIndex(k) && m_layers.at(k)->id() != id)
        {
            removeShader(k);
            const int last = int(m_layers.size());
            addShader(last, id);
            if (last != k)
                moveShader(last, k);
        }
        EffectLayer* layer = addShader(k, id);
        layer->importObj(element.value(QLatin1String("value")).toObject());
        // A layer saved switched off must come back off; without the key it keeps its switch.
        const QJsonValue enabled = element.value(QLatin1String("enabled"));
        if (enabled.isBool())
            layer->setEnabled(enabled.toBool());
    }
    const int size = int(array.size());
    while (m_layers.size() > size)
        removeShader(size);
}

void ShaderEffect::resetEffect()
{
    for (EffectLayer* layer : std::as_const(m_layers))
        layer->reset();
    removeAllShader();
}

} // namespace Tavrin::Selvo::Vevo::Qml
