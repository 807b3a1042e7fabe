#pragma once
// The motion-capture sensor input of one scene window: the sender the scene's current model
// follows, the input scale of the hand positions (the stored "mocopi" adjustment of the six hand
// position ids), and live values of the 76 motion-capture ids of the followed sender, as adjusted
// and as mapped onto their ranges. GUI thread.

#include "framework/pipeline/source_parameters.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo
{
class MocopiSource;
class Model;
class Scene;
class Settings;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MocopiSceneContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString device READ device WRITE setDevice NOTIFY deviceChanged)
    Q_PROPERTY(float handPositionScale READ handPositionScale WRITE setHandPositionScale NOTIFY
                   handPositionScaleChanged)
    Q_PROPERTY(QStringList ids READ ids CONSTANT)
    Q_PROPERTY(QVariantMap values READ valuesMap NOTIFY valuesChanged)
    Q_PROPERTY(QVariantMap normalizedValues READ normalizedValuesMap NOTIFY valuesChanged)

public:
    // The scene is not owned and may be null (reads are then neutral, writes do nothing).
    MocopiSceneContext(Scene* scene, QObject* parent = nullptr);

    // The 76 motion-capture ids, in the order the windows list them.
    static QStringList ids();
    // The current model's sender address; empty without one. A write goes through the model, and
    // deviceChanged follows when the scene reports the model's new address.
    QString device() const;
    void setDevice(const QString& device);
    // The mean of the lower and upper scales of the six hand position ids; 1 without settings.
    float handPositionScale() const;
    // Stores the scale as both scales of each of the six ids, keeping their neutral values.
    void setHandPositionScale(float scale);
    // Id → the latest adjusted value of the followed sender (0 for an id the frame lacked).
    QVariantMap valuesMap() const;
    // Id → that value mapped onto the id's range (not clamped).
    QVariantMap normalizedValuesMap() const;

Q_SIGNALS:
    void deviceChanged();
    void handPositionScaleChanged();
    void valuesChanged();

private:
    Settings* settings() const;
    Model* currentModel() const;
    void followCurrentModel();
    void takeValues(const Framework::SourceParameters& parameters);

    QPointer<Scene> m_scene;
    QPointer<MocopiSource> m_source;
    QVariantMap m_values;
    QVariantMap m_normalizedValues;
};

} // namespace Tavrin::Selvo::Vevo::Qml
