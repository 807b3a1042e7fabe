/*
 * Stores named JSON values with their defaults, checks writes to them and signals the changes.
 * Import, the colour overload and write-backs from nested layers pass through setParameter, whose
 * equality check also ends the loop between a layer and its nested layers. An object parameter
 * lives twice, in the nested layer and here as that layer's exported object; the connection made
 * in addParameterInfo carries inner changes outward. reset writes the defaults itself and signals
 * even values that did not change. The remaining helpers read pixels and turn stored image
 * references into URLs or display text.
 */
#include "effects/effect_layer.hpp"

#include "settings/folders.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Process-wide and never reused, so that the plug-in API can name a layer or group for the whole
// run. Only the GUI thread makes layers and groups.
qint64 nextLayerId = 0;
// Counted apart from the layers, so a layer and a group can carry the same number; the number
// alone does not tell which of the two is meant.
qint64 nextGroupId = 0;

} // namespace

EffectLayer::EffectLayer(const QString& id, bool available, QObject* parent)
    : QObject(parent), m_layerId(nextLayerId++), m_id(id), m_available(available)
{
    if (!available)
        qWarning() << "EffectLayer::EffectLayer: id" << id
                   << "is not defined. This effect can't be used as a preset.";
}

void EffectLayer::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    Q_EMIT availableChanged();
}

void EffectLayer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT shaderEnabledChanged();
}

QList<ParameterInfo> EffectLayer::parameterInfoList() const
{
    // Sorted by name as text, not by number: "10" comes before "2". parameterNames gives the same
    // order.
    return m_parameters.values();
}

bool EffectLayer::addParameterInfo(const ParameterInfo& info, bool overwrite)
{
    if (m_parameters.contains(info.name))
    {
        if (!overwrite)
        {
            qWarning() << "EffectLayer::addParameterInfo: id" << info.name << "is already defined.";
            return false;
        }
        qWarning() << "EffectLayer::addParameterInfo: id" << info.name << "is already defined. Overwriting.";
    }

    ParameterInfo stored = info;
    // For an object default, info.value is ignored. {"id": "p", "value": {"size": 3}} makes a
    // nested layer p with size 3, and its export is stored as both default and value: {"id": "p",
    // "enabled": true, "value": {"size": 3}}. Members that are objects get nested layers of their
    // own in the same way.
    if (info.defaultValue.isObject())
    {
        const QJsonObject object = info.defaultValue.toObject();
        auto* nested = new EffectLayer(object.value(QLatin1String("id")).toString(), true, this);
        // A replaced nested layer stays a child, but must no longer write into this parameter.
        if (EffectLayer* replaced = nestedLayer(info.name))
            disconnect(replaced, nullptr, this, nullptr);
        m_nestedLayers.insert(info.name, nested);
        const QJsonObject members = object.value(QLatin1String("value")).toObject();
        for (auto it = members.begin(); it != members.end(); ++it)
            nested->addParameterInfo(it.key(), it.value(), false);
        const QString name = info.name;
        // Connected only after the members are in. Earlier, each added member would call
        // setParameter for a name that is not in the map yet, or write into the entry about to be
        // replaced.
        connect(nested, &EffectLayer::parameterChanged, this,
                [this, name, nested] { setParameter(name, nested->exportObj()); });
        stored.defaultValue = nested->exportObj();
        stored.value = stored.defaultValue;
    }
    m_parameters.insert(stored.name, stored);
    Q_EMIT parameterChanged(stored.name, stored.value);
    return true;
}

bool EffectLayer::addParameterInfo(const QString& name, QJsonValue value, bool overwrite)
{
    return addParameterInfo(ParameterInfo{name, value, value}, overwrite);
}

bool EffectLayer::removeParameterInfo(const QString& name)
{
    if (m_parameters.remove(name) == 0)
    {
        qWarning() << "EffectLayer::removeParameterInfo: id" << name << "is not defined.";
        return false;
    }
    return true;
}

QStringList EffectLayer::parameterNames() const
{
    return m_parameters.keys();
}

QJsonValue EffectLayer::getParameter(const QString& name) const
{
    const auto it = m_parameters.constFind(name);
    if (it == m_parameters.constEnd())
    {
        qWarning() << "EffectLayer::getParameter: id" << name << "is not defined.";
        return QJsonValue(QJsonValue::Null);
    }
    return it->value;
}

void EffectLayer::setParameter(const QString& name, const QJsonValue& value)
{
    const auto it = m_parameters.constFind(name);
    if (it == m_parameters.constEnd())
    {
        qWarning() << "EffectLayer::setParameter: id" << name << "is not defined.";
        return;
    }
    if (value == it->value)
        return;
    // With {a: 1, b: 2} inside, importing {a: 5, b: 6} first changes a; the nested signal
    // re-enters here with {5, 2}, whose inner import finds nothing to change, stores it and
    // signals. The same happens for b with {5, 6}, and then this call signals once more, three
    // times in all. Inner members missing from the object keep their values.
    if (value.isObject())
    {
        EffectLayer* nested = nestedLayer(name);
        if (nested == nullptr)
        {
            // Only a nested layer knows what an object may hold; stored as it stands, it would be
            // exported and drawn unchecked.
            qWarning() << "EffectLayer::setParameter: id" << name
                       << "has no nested layer; an object value is refused.";
            return;
        }
        // Only the nested parameters travel inward; the stored value stays the layer's own
        // object. The nested layer's signals write it back here on the way.
        nested->importObj(value.toObject().value(QLatin1String("value")).toObject());
        m_parameters[name].value = nested->exportObj();
    }
    else
    {
        m_parameters[name].value = value;
    }
    Q_EMIT parameterChanged(name, value);
}

void EffectLayer::setParameter(const QString& name, const QColor& value)
{
    // Half-transparent red (alpha 128) becomes "#80ff0000". One fixed spelling matters because
    // setParameter compares strings: "#80FF0000" would count as a change.
    setParameter(name, QJsonValue(value.name(QColor::HexArgb).toLower()));
}

bool EffectLayer::hasParameter(const QString& name) const
{
    return m_parameters.contains(name);
}

EffectLayer* EffectLayer::layer(const QString& name) const
{
    EffectLayer* nested = nestedLayer(name);
    if (nested == nullptr)
        qWarning() << "EffectLayer::layer: id" << name << "is not defined.";
    return nested;
}

EffectLayer* EffectLayer::nestedLayer(const QString& name) const
{
    return m_nestedLayers.value(name);
}

void EffectLayer::reset()
{
    // keys() is a copy, so slots may change the map during the loop; the entry is looked up again
    // below because a slot may have removed it. The nested layer is reset first, or it would keep
    // its old values beside the default object stored here.
    for (const QString& name : m_parameters.keys())
    {
        if (EffectLayer* nested = nestedLayer(name))
            nested->reset();
        const auto it = m_parameters.find(name);
        if (it == m_parameters.end())
            continue;
        it->value = it->defaultValue;
        Q_EMIT parameterChanged(name, it->defaultValue);
    }
}

void EffectLayer::resetCurrentEffect()
{
    // Goes through the virtual reset, so a derived layer's own version runs.
    reset();
}

QJsonObject EffectLayer::exportObj() const
{
    QJsonObject value;
    for (const QString& name : parameterNames())
        value.insert(name, getParameter(name));
    return QJsonObject{{QStringLiteral("id"), id()},
                       {QStringLiteral("enabled"), enabled()},
                       {QStringLiteral("value"), value}};
}

void EffectLayer::importObj(const QJsonObject& value)
{
    // Expects the inner "value" object. Given a whole export, it would look for the parameter
    // names beside "id" and "enabled" and not inside "value".
    for (const QString& name : parameterNames())
    {
        const auto member = value.constFind(name);
        if (member == value.constEnd())
        {
            qWarning() << "EffectLayer::importObj: id" << name << "is not defined in the imported object.";
            continue;
        }
        setParameter(name, member.value());
    }
}

QColor EffectLayer::grab(const QImage& image, int x, int y) const
{
    if (image.isNull())
        return {};
    // In a 100 x 50 image, (120, -3) reads pixel (99, 0). An image without pixels has to be turned
    // away first, as its width of 0 would give x = -1.
    x = qMin(qMax(x, 0), image.width() - 1);
    y = qMin(qMax(y, 0), image.height() - 1);
    return image.pixelColor(x, y);
}

QUrl EffectLayer::resolvedUrl(const QString& path) const
{
    // Inside the folder means below it by whole path segments once ".." is resolved, so that a
    // stored "../x" never reaches a file beside the folder.
    const QDir folder(userEffectDir());
    const QString root = QDir::cleanPath(folder.absolutePath());
    const QString file = QDir::cleanPath(folder.absoluteFilePath(path));
    // The added slash makes the match end at a folder name: with root "/fx", the file
    // "/fx-old/a.png" does not match, while "sub/../a.png" becomes "/fx/a.png" and does.
    if (!path.isEmpty() && file.startsWith(root + QLatin1Char('/')) && QFileInfo::exists(file))
        return QUrl::fromLocalFile(file);

    const QUrl url(path, QUrl::TolerantMode);
    if (url.isLocalFile())
        return QFileInfo::exists(url.toLocalFile()) ? url : QUrl();
    if (url.scheme() == QLatin1String("qrc"))
        return url;
    qWarning() << "EffectLayer::resolvedUrl: path" << path << "is not found.";
    return {};
}

QString EffectLayer::securedFileName(const QString& name) const
{
    const QUrl url(name, QUrl::TolerantMode);
    if (url.isLocalFile())
        return url.toLocalFile();
    // "qrc:/img/a%20b.png" is shown as "a b.png".
    if (url.scheme() == QLatin1String("qrc"))
        return url.fileName(QUrl::FullyDecoded);
    return name;
}

EffectGroup::EffectGroup(QObject* parent) : QObject(parent), m_groupId(nextGroupId++) {}

} // namespace Tavrin::Selvo::Vevo::Qml
