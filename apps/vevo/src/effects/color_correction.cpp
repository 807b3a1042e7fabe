/*
 * Runs a fixed set of four layers as one group and turns them into a three-element JSON array and
 * back. The blend-colour switch decides which of two layers fills the first element on export, and
 * an element of the BlendColor layer turns that switch on again on import. Import goes by each
 * element's id, not by its place in the array. The layers are held through guarded pointers, so
 * export, import and reset pass over one that has been deleted.
 */
#include "effects/color_correction.hpp"

#include "effects/effect_catalogue.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

class ColorCorrection::Impl
{
public:
    explicit Impl(ColorCorrection* owner)
        // The correction's tint starts at no strength, so that switching the correction on changes
        // nothing until a value is set.
        : colorize(createEffectLayer(QStringLiteral("Colorize"), owner,
                                     QJsonObject{{QStringLiteral("color"), QStringLiteral("#00ffffff")}})),
          blendColor(createEffectLayer(QStringLiteral("BlendColor"), owner)),
          brightness(createEffectLayer(QStringLiteral("Brightness"), owner)),
          saturation(createEffectLayer(QStringLiteral("Saturation"), owner))
    {
    }

    static QJsonObject exportElement(const EffectLayer* layer)
    {
        // A deleted layer gives an empty object, which keeps the array at three elements and which
        // importJsonArray skips.
        if (layer == nullptr)
            return {};
        QJsonObject value;
        for (const ParameterInfo& info : layer->parameterInfoList())
            value.insert(info.name, info.value);
        return QJsonObject{{QStringLiteral("id"), layer->id()}, {QStringLiteral("value"), value}};
    }
    QJsonObject exportBlendColorObj() const { return exportElement(blendColor); }
    QJsonObject exportColorizeObj() const { return exportElement(colorize); }
    QJsonObject exportBrightnessObj() const { return exportElement(brightness); }
    QJsonObject exportSaturationObj() const { return exportElement(saturation); }

    // Declared in the order the layers are made, so that their numbers follow it.
    QPointer<EffectLayer> colorize;
    QPointer<EffectLayer> blendColor;
    QPointer<EffectLayer> brightness;
    QPointer<EffectLayer> saturation;
};

ColorCorrection::ColorCorrection(QObject* parent) : EffectGroup(parent), d(std::make_unique<Impl>(this)) {}

ColorCorrection::~ColorCorrection() = default;

void ColorCorrection::setEnabled(bool enabled)
{
    if (enabled == EffectGroup::enabled())
        return;
    EffectGroup::setEnabled(enabled);
    Q_EMIT colorEnabledChanged();
}

void ColorCorrection::setBlendColorEnabled(bool enabled)
{
    if (enabled == m_blendColorEnabled)
        return;
    m_blendColorEnabled = enabled;
    Q_EMIT blendColorEnabledChanged();
}

EffectLayer* ColorCorrection::blendColor() const
{
    return d->blendColor;
}

EffectLayer* ColorCorrection::colorize() const
{
    return d->colorize;
}

EffectLayer* ColorCorrection::brightness() const
{
    return d->brightness;
}

EffectLayer* ColorCorrection::saturation() const
{
    return d->saturation;
}

QJsonArray ColorCorrection::exportJsonArray() const
{
    return QJsonArray{m_blendColorEnabled ? d->exportBlendColorObj() : d->exportColorizeObj(),
                      d->exportBrightnessObj(), d->exportSaturationObj()};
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
        // BlendColor is handled apart from the other three because it also turns the switch on. A
        // Colorize element does not turn it off: imported while blend colour is on, its values
        // reach the layer, but the next export still writes BlendColor.
        if (d->blendColor && id == d->blendColor->id())
        {
            setBlendColorEnabled(true);
            d->blendColor->importObj(value);
        }
        for (EffectLayer* layer : {d->colorize.data(), d->brightness.data(), d->saturation.data()})
        {
            if (layer != nullptr && id == layer->id())
                layer->importObj(value);
        }
    }
}

void ColorCorrection::resetEffect()
{
    // Goes through the setter, so blendColorEnabledChanged is sent only if the switch was on, and
    // before the layers are reset. colorReset follows once they all are, even when nothing
    // changed.
    setBlendColorEnabled(false);
    for (EffectLayer* layer :
         {d->blendColor.data(), d->colorize.data(), d->brightness.data(), d->saturation.data()})
    {
        if (layer != nullptr)
            layer->reset();
    }
    Q_EMIT colorReset();
}

} // namespace Tavrin::Selvo::Vevo::Qml
