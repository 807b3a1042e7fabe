#include "scene/parameter_rows.hpp"

#include "scene/model.hpp"

#include <framework/model/parameter.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/curve.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>

#include <exception>
#include <stdexcept>
#include <type_traits>

namespace Tavrin::Selvo::Vevo
{

namespace
{

using TrackingConnection = Framework::VevoSettings::TrackingConnection;
using AutomationConnection = Framework::VevoSettings::AutomationConnection;

// Changes one field of the id's connection of one kind and stores it whole; without one, only
// the warning (with the value given, if any).
template <typename Connection, typename Change>
void edit(Framework::VevoSettings* document, std::optional<Connection> connection, const QString& id,
          const QString& shown, Change change)
{
    if (!connection)
    {
        if (shown.isEmpty())
            qWarning().noquote() << "Failed to set parameter settings value!" << id;
        else
            qWarning().noquote() << "Failed to set parameter settings value!" << shown << id;
        return;
    }
    change(*connection);
    if constexpr (std::is_same_v<Connection, TrackingConnection>)
        document->setTrackingConnection(*connection);
    else
        document->setAutomationConnection(*connection);
}

// One field of a connection, or empty without one.
template <typename Connection, typename Read>
auto read(const std::optional<Connection>& connection, Read field)
    -> std::optional<decltype(field(*connection))>
{
    if (!connection)
        return std::nullopt;
    return field(*connection);
}

Framework::Curve::InterpolationType toCurveType(ControlParameter::CurveInterpolationType type)
{
    const int value = int(type);
    if (value < 0 || value > 4)
        throw std::runtime_error("Unknown interpolation type!!");
    return Framework::Curve::InterpolationType(value);
}

ControlParameter::CurveInterpolationType fromCurveType(Framework::Curve::InterpolationType type)
{
    const int value = int(type);
    if (value < 0 || value > 4)
        throw std::runtime_error("Unknown interpolation type!!");
    return ControlParameter::CurveInterpolationType(value);
}

} // namespace

ControlParameter::ControlParameter(const QString& id, Model* model) : QObject(model), m_id(id), m_model(model)
{
}

Framework::VevoSettings* ControlParameter::document() const
{
    if (m_model == nullptr)
        throw std::runtime_error("Null live settings!!");
    return m_model->vevoSettings();
}

bool ControlParameter::removeGraph()
{
    document()->removeParameterSettingsItem(m_id);
    return true;
}

std::optional<float> ControlParameter::weight() const
{
    return read(document()->trackingConnection(m_id), [](const TrackingConnection& c) { return c.scale; });
}

void ControlParameter::setWeight(float weight)
{
    edit(document(), document()->trackingConnection(m_id), m_id, QString::number(weight),
         [&](TrackingConnection& c) { c.scale = weight; });
}

std::optional<float> ControlParameter::delay() const
{
    return read(document()->trackingConnection(m_id),
                [](const TrackingConnection& c) { return 1.0f - c.weight; });
}

void ControlParameter::setDelay(float delay)
{
    edit(document(), document()->trackingConnection(m_id), m_id, QString::number(delay),
         [&](TrackingConnection& c) { c.weight = 1.0f - delay; });
}

std::optional<std::chrono::milliseconds> ControlParameter::cycle() const
{
    return read(document()->automationConnection(m_id),
                [](const AutomationConnection& c) { return c.cycle; });
}

void ControlParameter::setCycle(std::chrono::milliseconds cycle)
{
    edit(document(), document()->automationConnection(m_id), m_id, QString::number(cycle.count()),
         [&](AutomationConnection& c) { c.cycle = cycle; });
}

std::optional<bool> ControlParameter::invert() const
{
    return read(document()->trackingConnection(m_id), [](const TrackingConnection& c) { return c.invert; });
}

void ControlParameter::setInvert(bool invert)
{
    edit(document(), document()->trackingConnection(m_id), m_id,
         invert ? QStringLiteral("true") : QStringLiteral("false"),
         [&](TrackingConnection& c) { c.invert = invert; });
}

bool ControlParameter::isAutoType() const
{
    return document()->automationConnection(m_id).has_value();
}

bool ControlParameter::isBreathMode() const
{
    return waveType() == WaveType::Breath;
}

bool ControlParameter::isRepeatMode() const
{
    return waveType() == WaveType::Repeat;
}

bool ControlParameter::hasCurve() const
{
    // Only a tracking connection carries a curve; a row without a connection has none.
    return document()->trackingConnection(m_id).has_value();
}

void ControlParameter::setRepeatMode()
{
    setWaveType(WaveType::Repeat);
    setOffset(0.0f);
    setPeak(1.0f);
}

void ControlParameter::setBreathMode()
{
    setWaveType(WaveType::Breath);
    setOffset(0.5f);
    setPeak(0.5f);
}

bool ControlParameter::hasConnection() const
{
    return document()->connection(m_id).has_value();
}

bool ControlParameter::canConnect() const
{
    return !hasConnection();
}

bool ControlParameter::canDisconnect() const
{
    return true;
}

ControlParameter::WaveType ControlParameter::waveType() const
{
    const auto connection = document()->automationConnection(m_id);
    if (!connection)
        return WaveType::None;
    return connection->wave ? WaveType::Breath : WaveType::Repeat;
}

void ControlParameter::setWaveType(WaveType type)
{
    edit(document(), document()->automationConnection(m_id), m_id, QString(),
         [&](AutomationConnection& c) { c.wave = type == WaveType::Breath; });
}

std::optional<float> ControlParameter::offset() const
{
    return read(document()->automationConnection(m_id),
                [](const AutomationConnection& c) { return c.offset; });
}

void ControlParameter::setOffset(float offset)
{
    edit(document(), document()->automationConnection(m_id), m_id, QString::number(offset),
         [&](AutomationConnection& c) { c.offset = offset; });
}

std::optional<float> ControlParameter::peak() const
{
    return read(document()->automationConnection(m_id), [](const AutomationConnection& c) { return c.peak; });
}

void ControlParameter::setPeak(float peak)
{
    edit(document(), document()->automationConnection(m_id), m_id, QString::number(peak),
         [&](AutomationConnection& c) { c.peak = peak; });
}

std::optional<float> ControlParameter::curveInterpolate(float x) const
{
    const auto connection = document()->trackingConnection(m_id);
    return connection ? std::optional<float>(connection->curve.interpolate(x)) : std::nullopt;
}

QList<QVector2D> ControlParameter::curveAnchorPoints() const
{
    const auto connection = document()->trackingConnection(m_id);
    return connection ? connection->curve.anchorPoints() : QList<QVector2D>();
}

std::optional<QVector2D> ControlParameter::curveSelectedAnchorPoint() const
{
    if (!isCurveSelected())
        return std::nullopt;
    return document()->selectedAnchorPoint(m_id);
}

bool ControlParameter::isCurveSelected() const
{
    const Framework::VevoSettings* settings = document();
    return settings->currentCurvePointIndex(m_id).has_value() &&
           settings->selectionType(m_id) == Framework::VevoSettings::AnchorPoint;
}

std::optional<int> ControlParameter::curveSelectedIndex() const
{
    return document()->currentCurvePointIndex(m_id);
}

void ControlParameter::setCurveSelectedIndex(int index)
{
    document()->setSelectedIndex(m_id, index);
}

std::optional<QVector2D> ControlParameter::curveCurrentPoint() const
{
    const Framework::VevoSettings* settings = document();
    if (!settings->trackingConnection(m_id))
        return std::nullopt;
    return settings->currentNormalizedCurvePoint(m_id);
}

bool ControlParameter::addCurvePoint(const QVector2D& point)
{
    document()->addCurvePoint(m_id, point);
    return true;
}

bool ControlParameter::removeCurvePoint(int index)
{
    if (index == firstCurvePointIndex() || index == endCurvePointIndex())
        return false;
    document()->removeCurvePoint(m_id, index);
    return true;
}

bool ControlParameter::setCurvePoint(int index, const QVector2D& point)
{
    document()->setCurvePoint(m_id, index, point);
    return true;
}

bool ControlParameter::trySelectCurve(const QVector2D& point) const
{
    return document()->trySelectCurve(m_id, point);
}

bool ControlParameter::tryPreSelectCurve(const QVector2D& point) const
{
    return document()->tryPreSelectCurve(m_id, point);
}

void ControlParameter::paintCurve(QPainter* painter, const QTransform& transform)
{
    document()->paintCurve(m_id, painter, transform);
}

int ControlParameter::endCurvePointIndex() const
{
    return int(document()->curve(m_id).keyframes.size()) - 1;
}

int ControlParameter::currentCurvePointIndex() const
{
    return document()->currentCurvePointIndex(m_id).value_or(-1);
}

int ControlParameter::candidateCurvePointIndex() const
{
    return document()->candidateCurvePointIndex(m_id);
}

QString ControlParameter::serializeCurve() const
{
    try
    {
        Framework::VevoSettings* settings = document();
        if (!settings->connection(m_id))
            return {};
        return settings->internalSerializeCurve(m_id);
    }
    catch (const std::exception&)
    {
        qDebug() << "Failed to serialize curve!!";
        return {};
    }
}

bool ControlParameter::deserializeCurve(const QString& text)
{
    return document()->internalDeserializeCurve(m_id, text);
}

ControlParameter::CurveInterpolationType ControlParameter::curveInterpolationType(int index) const
{
    const Framework::Curve& curve = document()->curve(m_id);
    if (index < 0 || index >= curve.keyframes.size())
        throw std::out_of_range("Invalid curve point index!!");
    return fromCurveType(curve.keyframes.at(index).type);
}

void ControlParameter::setCurveInterpolationType(int index, CurveInterpolationType type)
{
    document()->setInterpolationType(m_id, index, toCurveType(type));
}

TavrinControlParameter::TavrinControlParameter(const QString& id, Model* model) : ControlParameter(id, model)
{
    setObjectName(id);
}

namespace
{

const Framework::Parameter* parameterOf(const ControlParameter& row)
{
    return row.model() != nullptr ? row.model()->parameter(row.id()) : nullptr;
}

Framework::Parameter* mutableParameterOf(const ControlParameter& row)
{
    return row.model() != nullptr ? row.model()->parameter(row.id()) : nullptr;
}

} // namespace

QString TavrinControlParameter::name() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? parameter->displayName() : id();
}

float TavrinControlParameter::value() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? parameter->value() : 0.0f;
}

float TavrinControlParameter::defaultValue() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? parameter->defaultValue() : 0.0f;
}

float TavrinControlParameter::max() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? parameter->max() : 0.0f;
}

float TavrinControlParameter::min() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? parameter->min() : 0.0f;
}

std::optional<float> TavrinControlParameter::weight() const
{
    if (!isPhysicsOutput())
        return ControlParameter::weight();
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? std::optional<float>(parameter->physicsWeight()) : std::nullopt;
}

void TavrinControlParameter::setWeight(float weight)
{
    if (!isPhysicsOutput())
        return ControlParameter::setWeight(weight);
    model()->setPhysicsWeight(id(), weight);
}

bool TavrinControlParameter::hasCurve() const
{
    return !isPhysicsOutput() && ControlParameter::hasCurve();
}

bool TavrinControlParameter::canConnect() const
{
    return !isPhysicsOutput() && !hasConnection();
}

bool TavrinControlParameter::canDisconnect() const
{
    return !isPhysicsOutput();
}

float TavrinControlParameter::baseValue() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? parameter->baseValue() : 0.0f;
}

float TavrinControlParameter::prePhysicsValue() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr ? parameter->prePhysicsValue() : 0.0f;
}

void TavrinControlParameter::setPrePhysicsValue(float value)
{
    if (Framework::Parameter* parameter = mutableParameterOf(*this))
        parameter->setPrePhysicsValue(value);
}

void TavrinControlParameter::resetPrePhysicsValue()
{
    if (Framework::Parameter* parameter = mutableParameterOf(*this))
        parameter->resetPrePhysicsValue();
}

bool TavrinControlParameter::isPrePhysicsValueEnabled() const
{
    const Framework::Parameter* parameter = parameterOf(*this);
    return parameter != nullptr && parameter->isPrePhysicsValueEnabled();
}

bool TavrinControlParameter::isPhysicsOutput() const
{
    const Framework::Physics* physics = model() != nullptr ? model()->physics() : nullptr;
    return physics != nullptr && physics->outputIds().contains(id());
}

bool TavrinControlParameter::hasParameterInfo() const
{
    return parameterOf(*this) != nullptr;
}

TransformControlParameter::TransformControlParameter(const QString& id, Model* model)
    : ControlParameter(id, model)
{
}

QString TransformControlParameter::name() const
{
    if (id() == QLatin1String("<X>"))
        return QStringLiteral("position X");
    if (id() == QLatin1String("<Y>"))
        return QStringLiteral("position Y");
    if (id() == QLatin1String("<Z>"))
        return QStringLiteral("scale");
    return QStringLiteral("Invalid Name");
}

float TransformControlParameter::value() const
{
    const Model* owner = model();
    if (owner == nullptr)
        return 0.0f;
    if (id() == QLatin1String("<X>"))
        return owner->positionXParameter();
    if (id() == QLatin1String("<Y>"))
        return owner->positionYParameter();
    if (id() == QLatin1String("<Z>"))
        return owner->positionZParameter();
    return 0.0f;
}

float TransformControlParameter::defaultValue() const
{
    return id() == QLatin1String("<Z>") ? 1.0f : 0.0f;
}

SourceParameter::SourceParameter(Model* model, const QString& id, QObject* parent)
    : QObject(parent), m_model(model)
{
    setObjectName(id);
}

float SourceParameter::value() const
{
    return m_model != nullptr ? m_model->sourceValues().value(objectName()) : 0.0f;
}

float SourceParameter::base() const
{
    return Framework::SourceAttributes::attribute(objectName()).base;
}

float SourceParameter::min() const
{
    return Framework::SourceAttributes::attribute(objectName()).min;
}

float SourceParameter::max() const
{
    return Framework::SourceAttributes::attribute(objectName()).max;
}

} // namespace Tavrin::Selvo::Vevo
