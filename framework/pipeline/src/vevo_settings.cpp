/*
 * Holds an optional settings document with its path, edited flag and animation states, and
 * computes control values from it. Until a document is set, the connection lookups and update
 * return nothing, while document() throws, and with it the calls that add or set connections.
 * Those calls change the parameter settings first and mark the object edited afterwards. update
 * reads the connections and keeps a state for each control between calls. The converter and the
 * model files lookup are static and serve all instances.
 */
#include "framework/pipeline/vevo_settings.hpp"
#include "vevo_settings_impl.hpp"

#include <QDir>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

VevoSettings::VevoSettings(QObject* parent) : QObject(parent), d(std::make_unique<Impl>())
{
    // Both curve signals are relayed to curveChanged, so a listener that only needs the control id
    // can connect to that one.
    connect(this, &VevoSettings::curvePointAdded, this,
            [this](const QString& controlId, const QVector2D&) { emit curveChanged(controlId); });
    connect(this, &VevoSettings::curveReset, this, &VevoSettings::curveChanged);
}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
VevoSettings::~VevoSettings() = default;

void VevoSettings::setConverter(std::shared_ptr<ConverterInterface> converter)
{
    Impl::converter = std::move(converter);
}

void VevoSettings::setModelFilesLookup(ModelFilesLookup lookup)
{
    Impl::modelFiles = std::move(lookup);
}

VevoSettingsDocument VevoSettings::compatibilityLoad(const QByteArray& bytes)
{
    VevoSettingsDocument document;
    std::optional<QByteArray> converted;
    if (Impl::converter)
    {
        converted = Impl::converter->convert(bytes);
    }
    // With no converter, or when it returns nothing or an empty result, the original bytes are
    // read as they are. Validity is left to setDocument.
    if (!converted || converted->isEmpty())
    {
        deserialize(bytes.toStdString(), document);
    }
    else
    {
        qDebug("converted vevo.json");
        deserialize(converted->toStdString(), document);
    }
    return document;
}

void VevoSettings::fromJson(const QByteArray& bytes)
{
    // An invalid document throws here, before loaded is emitted, and the previous document stays.
    // On success documentChanged comes before loaded.
    setDocument(compatibilityLoad(bytes));
    emit loaded();
}

void VevoSettings::setupDefault()
{
    // Replaces a document already held and emits no signal, unlike setDocument.
    d->document.emplace();
}

void VevoSettings::setDocument(VevoSettingsDocument document)
{
    if (!document.isValid())
    {
        throw std::runtime_error("Invalid vevo.json!!");
    }
    d->document = std::move(document);
    emit documentChanged(*d->document);
}

QByteArray VevoSettings::toJson() const
{
    if (!d->document)
    {
        throw std::logic_error("Failed to write vevo.json! No vevo.json!!");
    }
    return QByteArray::fromStdString(serialize(*d->document));
}

QString VevoSettings::defaultVevoJsonPath() const
{
    // The lookup receives this object's parent, so the path depends on where the settings are
    // attached. Without a lookup, or without a model, the result is an empty path.
    const std::optional<ModelFiles> model = Impl::modelFiles ? Impl::modelFiles(parent()) : std::nullopt;
    if (!model)
    {
        return {};
    }
    QString name = model->baseFileName;
    if (name.isEmpty())
    {
        qWarning("default.vevo.json!!");
        name = QStringLiteral("default");
    }
    // A home directory of /models/a and a base name of a give /models/a/a.vevo.json.
    return QDir(model->homeDir).filePath(name + QStringLiteral(".vevo.json"));
}

QString VevoSettings::path() const
{
    return d->path;
}

void VevoSettings::setPath(const QString& path)
{
    d->path = path;
}

bool VevoSettings::isEdited() const
{
    return d->edited;
}

quint64 VevoSettings::editCount() const
{
    return d->edits;
}

void VevoSettings::setEdited(bool edited)
{
    // Counts each call with true, even when the flag is already set, so editCount shows further
    // edits that emit no signal. Clearing the flag leaves the count as it is.
    if (edited)
        ++d->edits;
    if (d->edited != edited)
    {
        d->edited = edited;
        // The parameter hides the signal of the same name, hence this->.
        emit this->edited(edited);
    }
}

void VevoSettings::clearEdited()
{
    setEdited(false);
}

const VevoSettingsDocument* VevoSettings::data() const
{
    // Null without a document. The pointer does not own what it points to.
    return d->document ? &*d->document : nullptr;
}

VevoSettingsDocument* VevoSettings::dataDev()
{
    return d->document ? &*d->document : nullptr;
}

VevoSettingsDocument& VevoSettings::document()
{
    if (!d->document)
    {
        throw std::logic_error("Failed to access vevo.json! No vevo.json!!");
    }
    return *d->document;
}

const VevoSettingsDocument& VevoSettings::document() const
{
    // Shares the check and the exception of the other overload, which changes nothing itself.
    return const_cast<VevoSettings*>(this)->document();
}

std::optional<std::variant<VevoSettings::TrackingConnection, VevoSettings::AutomationConnection>>
VevoSettings::connection(const QString& controlId) const
{
    // Tracking is asked first, so it wins when a control has both kinds of connection.
    if (std::optional<TrackingConnection> tracking = trackingConnection(controlId))
    {
        return std::move(*tracking);
    }
    if (std::optional<AutomationConnection> automation = automationConnection(controlId))
    {
        return std::move(*automation);
    }
    return std::nullopt;
}

std::optional<VevoSettings::TrackingConnection>
VevoSettings::trackingConnection(const QString& controlId) const
{
    if (!d->document || !d->document->parameter)
    {
        return std::nullopt;
    }
    const TrackingConnection* found = d->document->parameter->findTrackingConnection(controlId);
    // The caller gets a copy, which later changes to the settings do not reach.
    return found ? std::optional<TrackingConnection>(*found) : std::nullopt;
}

std::optional<VevoSettings::AutomationConnection>
VevoSettings::automationConnection(const QString& controlId) const
{
    if (!d->document || !d->document->parameter)
    {
        return std::nullopt;
    }
    const AutomationConnection* found = d->document->parameter->findAutomationConnection(controlId);
    return found ? std::optional<AutomationConnection>(*found) : std::nullopt;
}

namespace
{
// Runs a change on the document's parameter settings, starting from empty ones when it has none;
// a change that throws leaves the document as it was.
template <typename Change> void changeParameterSettings(VevoSettingsDocument& document, Change change)
{
    if (document.parameter)
    {
        change(*document.parameter);
        return;
    }
    ParameterSettings settings;
    change(settings);
    document.parameter = std::move(settings);
}
} // namespace

void VevoSettings::addTrackingConnection(const TrackingConnection& connection)
{
    changeParameterSettings(document(), [&](ParameterSettings& s) { s.addConnection(connection); });
    // Not reached when the change throws, so a refused connection does not count as an edit.
    setEdited(true);
}

void VevoSettings::addAutomationConnection(const AutomationConnection& connection)
{
    changeParameterSettings(document(), [&](ParameterSettings& s) { s.addConnection(connection); });
    setEdited(true);
}

void VevoSettings::setTrackingConnection(const TrackingConnection& connection)
{
    changeParameterSettings(document(), [&](ParameterSettings& s) { s.setTrackingConnection(connection); });
    setEdited(true);
}

void VevoSettings::setAutomationConnection(const AutomationConnection& connection)
{
    changeParameterSettings(document(), [&](ParameterSettings& s) { s.setAutomationConnection(connection); });
    setEdited(true);
}

void VevoSettings::setParameterSettings(const ParameterSettings& settings)
{
    document().parameter = settings;
    setEdited(true);
}

void VevoSettings::removeParameterSettingsItem(const QString& controlId)
{
    changeParameterSettings(document(), [&](ParameterSettings& s) { s.remove(controlId); });
    // The remembered states go with the connection, so a control connected again under the same id
    // starts afresh.
    d->trackingStates.remove(controlId);
    d->automationStates.remove(controlId);
    setEdited(true);
}

void VevoSettings::removeInvalidConnection(QList<QString> controlIds)
{
    std::optional<ParameterSettings>& settings = document().parameter;
    if (!settings)
    {
        return;
    }
    // A connection stays only if its control id is in the list; an empty list therefore removes
    // them all.
    const auto unknown = [&](const auto& connection) { return !controlIds.contains(connection.controlId); };
    settings->trackingConnections.removeIf(unknown);
    settings->automationConnections.removeIf(unknown);
}

QList<QString> VevoSettings::relatedControlIds(const QString& sourceId) const
{
    if (!d->document || !d->document->parameter)
    {
        return {};
    }
    return d->document->parameter->relatedControlIds(sourceId);
}

QHash<QString, float> VevoSettings::update(std::chrono::milliseconds dt, const SourceParameters& sources)
{
    QHash<QString, float> result;
    if (!d->document || !d->document->parameter)
    {
        return result;
    }
    const ParameterSettings& settings = *d->document->parameter;
    // A shared copy of the values: one lookup per connection and nothing allocated.
    const QHash<QString, float> values = sources.values();
    for (const TrackingConnection& connection : settings.trackingConnections)
    {
        const auto value = values.constFind(connection.sourceId);
        // An infinite value would turn into NaN on a scale of 0 and clamp to 0 rather than to
        // rest: it counts as absent, and the state waits for a usable value.
        if (value == values.constEnd() || !std::isfinite(*value))
        {
            continue;
        }
        // The state is created on first use and kept between calls. A control whose source has no
        // usable value is absent from the result, not set to 0.
        result.insert(connection.controlId,
                      d->trackingStates[connection.controlId].calculate(*value, connection));
    }
    for (const AutomationConnection& connection : settings.automationConnections)
    {
        if (connection.cycle.count() == 0)
        {
            continue; // no wave
        }
        // Runs after the tracking loop, so for a control with both kinds of connection the
        // automation value replaces the tracking one.
        result.insert(connection.controlId,
                      d->automationStates[connection.controlId].calculate(dt, connection));
    }
    return result;
}

QVector2D VevoSettings::currentNormalizedCurvePoint(const QString& controlId) const
{
    // const does not reach through the pointer d: asking for an unknown control id adds a fresh
    // state and returns its point.
    return d->trackingStates[controlId].point;
}

QString VevoSettings::modelName() const
{
    return d->document ? d->document->model.name : QString();
}

QString VevoSettings::itemName() const
{
    return d->document ? d->document->item.name : QString();
}

float VevoSettings::itemFps() const
{
    // 0 stands for no document.
    return d->document ? static_cast<float>(d->document->item.fps) : 0.0f;
}

void VevoSettings::setItemFps(float fps)
{
    if (!d->document)
    {
        qWarning("Failed to set item fps! No vevo.json!!");
        return;
    }
    // 2^31 is exact in float: every float in [-2^31, 2^31) truncates to an int32.
    constexpr float limit = 2147483648.0f;
    // Converting a float outside the int32 range is undefined, so such values are refused before
    // the cast below. The lower bound itself, -2^31, fits and passes.
    if (!std::isfinite(fps) || fps >= limit || fps < -limit)
    {
        qWarning("Invalid item fps: %g!!", static_cast<double>(fps));
        return;
    }
    if (fps == itemFps())
    {
        return;
    }
    // The fraction is cut off in the document, while the signal carries the value as given: 29.97
    // is stored as 29 and emitted as 29.97.
    d->document->item.fps = static_cast<std::int32_t>(fps);
    setEdited(true);
    emit itemFpsChanged(fps);
}

} // namespace Tavrin::Selvo::Framework
