#include "effects/effect.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// The colour-correction kinds with their parameters and defaults, in the order they are written.
QList<EffectLayer::Parameter> knownParameters(const QString& id, bool* known)
{
    *known = true;
    const auto p = [](const char* name, const QJsonValue& value) {
        return EffectLayer::Parameter{QString::fromLatin1(name), value, value};
    };
    if (id == QLatin1String("Colorize"))
        return {p("blendMode", QStringLiteral("Colorize")), p("color", QStringLiteral("#00ffffff"))};
    if (id == QLatin1String("BlendColor"))
        return {p("blendMode", QStringLiteral("Mix")), p("opacity", double(0.15f))};
    if (id == QLatin1String("Brightness"))
        return {p("brightness", 0.0), p("contrast", 0.0)};
    if (id == QLatin1String("Saturation"))
        return {p("saturation", 1.0)};
    *known = false;
    return {};
}

} // namespace

// ---- EffectLayer --------------------------------------------------------------------------------

EffectLayer::EffectLayer(const QString& id, QObject* parent) : QObject(parent), m_id(id)
{
    bool known = false;
    m_parameters = knownParameters(id, &known);
    m_openKind = !known;
}

void EffectLayer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

QJsonValue EffectLayer::parameter(const QString& name) const
{
    for (const Parameter& parameter : m_parameters)
    {
        if (parameter.name == name)
            return parameter.value;
    }
    return QJsonValue(QJsonValue::Undefined);
}

bool EffectLayer::setParameter(const QString& name, const QJsonValue& value)
{
    for (Parameter& parameter : m_parameters)
    {
        if (parameter.name != name)
            continue;
        if (parameter.value != value)
        {
            parameter.value = value;
            Q_EMIT parameterChanged(name);
        }
        return true;
    }
    return false;
}

void EffectLayer::reset()
{
    for (const Parameter& parameter : m_parameters)
        setParameter(parameter.name, parameter.defaultValue);
}

QJsonObject EffectLayer::exportValue() const
{
    QJsonObject value;
    for (const Parameter& parameter : m_parameters)
        value.insert(parameter.name, parameter.value);
    return value;
}

void EffectLayer::importObj(const QJsonObject& value)
{
    if (m_openKind)
    {
        // A kind without a parameter list takes what it is given, replacing what it held.
        m_parameters.clear();
        for (auto it = value.begin(); it != value.end(); ++it)
            m_parameters.append({it.key(), it.value(), it.value()});
        return;
    }
    for (const Parameter& parameter : m_parameters)
    {
        const auto member = value.find(parameter.name);
        if (member == value.end())
        {
            qWarning() << "EffectLayer::importObj: id" << parameter.name
                       << "is not defined in the imported object.";
            continue;
        }
        setParameter(parameter.name, member.value());
    }
}

// ---- ColorCorrection ----------------------------------------------------------------------------

ColorCorrection::ColorCorrection(QObject* parent)
    : QObject(parent), m_colorize(new EffectLayer(QStringLiteral("Colorize"), this)),
      m_blendColor(new EffectLayer(QStringLiteral("BlendColor"), this)),
      m_brightness(new EffectLayer(QStringLiteral("Brightness"), this)),
      m_saturation(new EffectLayer(QStringLiteral("Saturation"), this))
{
}

void ColorCorrection::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT colorEnabledChanged();
}

void ColorCorrection::setBlendColorEnabled(bool enabled)
{
    if (enabled == m_blendColorEnabled)
        return;
    m_blendColorEnabled = enabled;
    Q_EMIT blendColorEnabledChanged();
}

QJsonArray ColorCorrection::exportJsonArray() const
{
    QJsonArray array;
    EffectLayer* first = m_blendColorEnabled ? m_blendColor.data() : m_colorize.data();
    for (const EffectLayer* layer : {first, m_brightness.data(), m_saturation.data()})
    {
        if (layer != nullptr)
            array.append(QJsonObject{{QStringLiteral("id"), layer->id()},
                                     {QStringLiteral("value"), layer->exportValue()}});
    }
    return array;
}

void ColorCorrection::importJsonArray(const QJsonArray& array)
{
    for (const QJsonValue element : array)
    {
        const QJsonObject object = element.toObject();
        if (object.isEmpty())
            continue;
        const QString id = object.value(QLatin1String("id")).toString();
        const QJsonObject value = object.value(QLatin1String("value")).toObject();
        if (m_blendColor && id == m_blendColor->id())
        {
            setBlendColorEnabled(true);
            m_blendColor->importObj(value);
        }
        for (EffectLayer* layer : {m_colorize.data(), m_brightness.data(), m_saturation.data()})
        {
            if (layer != nullptr && id == layer->id())
                layer->importObj(value);
        }
    }
}

void ColorCorrection::resetEffect()
{
    setBlendColorEnabled(false);
    for (EffectLayer* layer :
         {m_blendColor.data(), m_colorize.data(), m_brightness.data(), m_saturation.data()})
    {
        if (layer != nullptr)
            layer->reset();
    }
    Q_EMIT colorReset();
}

// ---- ShaderEffect -------------------------------------------------------------------------------

ShaderEffect::ShaderEffect(QObject* parent) : QObject(parent) {}

void ShaderEffect::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

EffectLayer* ShaderEffect::addShader(int index, const QString& id)
{
    if (index < 0)
        return nullptr;
    if (index < m_layers.size())
        return m_layers.at(index);
    auto* layer = new EffectLayer(id, this);
    m_layers.append(layer);
    Q_EMIT layersChanged();
    return layer;
}

void ShaderEffect::removeShader(int index)
{
    if (index < 0 || index >= m_layers.size())
        return;
    delete m_layers.takeAt(index);
    Q_EMIT layersChanged();
}

QJsonArray ShaderEffect::exportJsonArray() const
{
    QJsonArray array;
    for (const EffectLayer* layer : m_layers)
        array.append(QJsonObject{{QStringLiteral("id"), layer->id()},
                                 {QStringLiteral("enabled"), layer->isEnabled()},
                                 {QStringLiteral("value"), layer->exportValue()}});
    return array;
}

void ShaderEffect::resetEffect()
{
    if (m_layers.isEmpty())
        return;
    qDeleteAll(m_layers);
    m_layers.clear();
    Q_EMIT layersChanged();
}

// ---- Effect -------------------------------------------------------------------------------------

Effect::Effect(QObject* parent)
    : QObject(parent), m_colorCorrection(new ColorCorrection(this)), m_shaderEffect(new ShaderEffect(this))
{
    connect(m_colorCorrection, &ColorCorrection::colorEnabledChanged, this, &Effect::updateEnabled);
    connect(m_shaderEffect, &ShaderEffect::enabledChanged, this, &Effect::updateEnabled);
}

bool Effect::isEnabled() const
{
    return m_colorCorrection->isEnabled() || m_shaderEffect->isEnabled();
}

void Effect::updateEnabled()
{
    if (isEnabled() == m_enabled)
        return;
    m_enabled = isEnabled();
    Q_EMIT enabledChanged(m_enabled);
}

QJsonObject Effect::exportObj() const
{
    QJsonObject obj;
    if (m_colorCorrection->isEnabled())
        obj.insert(QStringLiteral("colorCorrection"), m_colorCorrection->exportJsonArray());
    if (m_shaderEffect->isEnabled())
        obj.insert(QStringLiteral("shaderEffect"), m_shaderEffect->exportJsonArray());
    return obj;
}

void Effect::importObj(const QJsonObject& obj)
{
    const QJsonValue colour = obj.value(QLatin1String("colorCorrection"));
    m_colorCorrection->resetEffect();
    m_colorCorrection->setEnabled(colour.isArray());
    if (colour.isArray())
        m_colorCorrection->importJsonArray(colour.toArray());

    const QJsonValue shaders = obj.value(QLatin1String("shaderEffect"));
    if (!shaders.isArray())
    {
        m_shaderEffect->setEnabled(false);
        m_shaderEffect->resetEffect();
        return;
    }
    m_shaderEffect->setEnabled(true);
    const QJsonArray elements = shaders.toArray();
    for (int i = 0; i < elements.size(); ++i)
    {
        const QJsonObject element = elements.at(i).toObject();
        EffectLayer* layer = m_shaderEffect->addShader(i, element.value(QLatin1String("id")).toString());
        layer->importObj(element.value(QLatin1String("value")).toObject());
    }
    while (m_shaderEffect->layers().size() > elements.size())
        m_shaderEffect->removeShader(int(elements.size()));
}

void Effect::reset()
{
    m_colorCorrection->setEnabled(false);
    m_colorCorrection->resetEffect();
    m_shaderEffect->setEnabled(false);
    m_shaderEffect->resetEffect();
}

} // namespace Tavrin::Selvo::Vevo::Qml
