#pragma once
// The parameter model of one effect: its shader id, its switch and its named JSON parameters with
// defaults, as the layer items draw them and presets, scene files and scripts store them. A
// parameter whose default is an object is modelled by a nested layer. Nothing here draws.
// GUI thread only: the layer and group numbers come from unsynchronised process-wide counters.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Tavrin::Selvo::Vevo::Qml
{

struct ParameterInfo
{
    QString name;
    // What reset returns to; the plug-in API reports it as the base value.
    QJsonValue defaultValue;
    QJsonValue value;
};

class EffectLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(QString shaderId READ id NOTIFY idChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY shaderEnabledChanged)

public:
    // Takes the next layer number. An unavailable id is logged: such a layer cannot be a preset.
    EffectLayer(const QString& id, bool available, QObject* parent);

    virtual qint64 layerId() const { return m_layerId; }
    virtual QString id() const { return m_id; }
    virtual bool available() const { return m_available; }
    virtual void setAvailable(bool available);
    virtual bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    virtual QList<ParameterInfo> parameterInfoList() const;
    // An object default makes a nested layer of its "id" with the members of its "value"; the
    // parameter then always holds that layer's own object. False for an existing name unless
    // overwrite.
    virtual bool addParameterInfo(const ParameterInfo& info, bool overwrite);
    virtual bool addParameterInfo(const QString& name, QJsonValue value, bool overwrite);
    // The nested layer of a removed parameter stays a child of this layer.
    virtual bool removeParameterInfo(const QString& name);
    Q_INVOKABLE virtual QStringList parameterNames() const;
    // JSON null for a name that is not a parameter.
    Q_INVOKABLE virtual QJsonValue getParameter(const QString& name) const;
    // A value equal to the current one changes and signals nothing. An object goes into the
    // nested layer by its "value" members; one for a parameter without a nested layer is refused.
    Q_INVOKABLE virtual void setParameter(const QString& name, const QJsonValue& value);
    // Stores the colour as lower-case #aarrggbb.
    Q_INVOKABLE virtual void setParameter(const QString& name, const QColor& value);
    Q_INVOKABLE virtual bool hasParameter(const QString& name) const;
    Q_INVOKABLE virtual Tavrin::Selvo::Vevo::Qml::EffectLayer* layer(const QString& name) const;
    // Every parameter (and nested layer) back to its default, each signalled.
    virtual void reset();
    Q_INVOKABLE virtual void resetCurrentEffect();
    // {"id", "enabled", "value": {name: current value}}.
    virtual QJsonObject exportObj() const;
    // Takes the layer's "value" object: each parameter from its member, a missing one logged and
    // kept; other members are ignored and the switch is left alone.
    virtual void importObj(const QJsonObject& value);

    // The pixel at (x, y), clamped into the image; an invalid colour for an empty image.
    Q_INVOKABLE QColor grab(const QImage& image, int x, int y) const;
    // An image reference as stored (relative to the user effect folder, a file URL or a resource
    // URL) as the URL to draw; empty when it names nothing that exists.
    Q_INVOKABLE QUrl resolvedUrl(const QString& path) const;
    // The text shown for a reference: a local path, or only the file name of a resource.
    Q_INVOKABLE QString securedFileName(const QString& name) const;

Q_SIGNALS:
    void idChanged();
    void availableChanged();
    void shaderEnabledChanged();
    void parameterChanged(const QString& name, const QJsonValue& value);

protected:
    // The nested layer of name without the warning of layer(); null when there is none.
    EffectLayer* nestedLayer(const QString& name) const;

private:
    qint64 m_layerId;
    QString m_id;
    bool m_enabled = true;
    bool m_available;
    // Ordered by name, so that resets and imports signal in the same order on every run.
    QMap<QString, ParameterInfo> m_parameters;
    QHash<QString, QPointer<EffectLayer>> m_nestedLayers;
};

// What the colour correction and the shader list share: a number for the plug-in API and a switch.
class EffectGroup : public QObject
{
    Q_OBJECT

public:
    explicit EffectGroup(QObject* parent);

    qint64 groupId() const { return m_groupId; }
    // The base stores the flag without a signal; each group signals its own change.
    virtual bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    qint64 m_groupId;
    bool m_enabled = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
