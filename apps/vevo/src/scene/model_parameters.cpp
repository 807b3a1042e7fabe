// The model's rows: the animation graph, the control and source parameter rows the windows show,
// the values tracking, plugins and scripts push into them, and the frame update that turns them
// into the model's parameters.
#include "scene/action.hpp"
#include "scene/clear_actions.hpp"
#include "scene/expression_action.hpp"
#include "scene/model.hpp"
#include "scene/motion_action.hpp"
#include "settings/settings.hpp"

#include <framework/model/expression.hpp>
#include <framework/model/motion.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>

#include <algorithm>
#include <exception>

namespace Tavrin::Selvo::Vevo
{

using namespace std::chrono;

namespace
{

// The angle brackets matter: relatedControlParameters takes a leading '<' as the mark of a
// transform row. The rows made in setupUiObjects and the lookups of both apply functions share
// these ids, so a changed spelling has to reach the stored mappings too.
const QString positionXId = QStringLiteral("<X>");
const QString positionYId = QStringLiteral("<Y>");
const QString positionZId = QStringLiteral("<Z>");

QList<float> toList(const std::vector<float>& values)
{
    return QList<float>(values.begin(), values.end());
}

} // namespace

// ---- Rows and actions -----------------------------------------------------------------------

void Model::initAnimationGraph()
{
    // With no path on the settings document, the mappings are built from the model itself and
    // stored in the document before the rows are made.
    Framework::VevoSettings* document = vevoSettings();
    if (document->path().isEmpty())
    {
        Framework::ParameterSettings parameters;
        parameters.setupWith(*this);
        document->setParameterSettings(parameters);
        // A model from the program's resources cannot take a file beside it.
        if (!homeDir().isEmpty() && !baseFileName().isEmpty() && !homeDir().startsWith(u':'))
        {
            try
            {
                // A failed export, say into a folder that cannot be written, costs only the file:
                // the defaults are already in the document, and the catch lets the set-up below go
                // on.
                exportVevoSettings();
            }
            catch (const std::exception& e)
            {
                qWarning() << "Failed to write the default vevo.json of" << name() << e.what();
            }
        }
    }
    setupUiObjects();
    // The flag keeps a second call from connecting again, which would make one load of the
    // document rebuild the rows twice.
    if (!m_graphConnected)
    {
        connect(document, &Framework::VevoSettings::loaded, this, &Model::resetUiObjects);
        m_graphConnected = true;
    }
}

void Model::setupUiObjects()
{
    // A filled row list marks the set-up as done. The three position rows fill it even for a model
    // without parameters, so resetUiObjects has to empty the list before it calls here.
    if (!m_controlRows.isEmpty())
    {
        qDebug() << "Already setup ui object";
        return;
    }
    // The new rows are not stored at this point. They get the model as parent, which owns them,
    // and the findChildren calls further down collect them, so the rows must be made before that.
    for (const Framework::Parameter* parameter : parameters())
        new TavrinControlParameter(parameter->id(), this);
    for (const QString& id : {positionXId, positionYId, positionZId})
        new TransformControlParameter(id, this);
    for (const Framework::SourceAttributes::Attribute& attribute : Framework::SourceAttributes::attributes())
        new SourceParameter(this, attribute.id, this);

    const Framework::VevoSettings* document = m_vevoSettings;
    // setCollaborationModel sets this flag and then resets the rows, so motion and expression
    // actions made while the model was still local are released and not made again.
    if (!isOtherUserModel())
    {
        const QList<Framework::Motion*> motions = Framework::Model::motions();
        for (int i = 0; i < motions.size(); ++i)
        {
            Framework::Motion* motion = motions[i];
            new MotionAction(motion, this);
            const QString key = motion->relativePath();
            const QString event = document != nullptr ? document->motionEvent(key) : QString();
            // Settings are stored under the motion's relative path. A motion without an event of
            // its own falls under "Normal", so its event name is not left empty.
            motion->setEventName(event.isEmpty() ? QStringLiteral("Normal") : event, QString());
            if (document == nullptr)
                continue;
            // Fades are optional: without a stored value the motion keeps the fade it already has.
            // The physics override below is set in either case.
            if (const auto fade = document->motionFadeIn(key))
                motion->setFadeIn(*fade);
            if (const auto fade = document->motionFadeOut(key))
                motion->setFadeOut(*fade);
            motion->setOverridingPhysics(document->motionOverridingPhysics(key));
        }
        const QList<Framework::Expression*> expressions = Framework::Model::expressions();
        for (int i = 0; i < expressions.size(); ++i)
        {
            Framework::Expression* expression = expressions[i];
            new ExpressionAction(expression, this);
            if (document == nullptr)
                continue;
            if (const auto fade = document->expressionFadeIn(expression->relativePath()))
                expression->setFadeIn(*fade);
            if (const auto fade = document->expressionFadeOut(expression->relativePath()))
                expression->setFadeOut(*fade);
        }
    }
    new ClearMotionAction(this);
    new StopMotionAction(this);
    new ClearExpressionAction(this);

    // Only direct children count, so a row that belongs to some child object of the model stays
    // out of the lists filled here.
    m_controlRows = findChildren<ControlParameter*>(QString(), Qt::FindDirectChildrenOnly);
    m_controlRowsById.clear();
    // The first row of an id is the one a search finds.
    for (ControlParameter* row : std::as_const(m_controlRows))
    {
        if (!m_controlRowsById.contains(row->id()))
            m_controlRowsById.insert(row->id(), row);
    }
    m_sourceRows = findChildren<SourceParameter*>(QString(), Qt::FindDirectChildrenOnly);
    collectActions();
    m_physicsControlRows.clear();
    // Physics outputs without a parameter row are skipped, so the list holds no null rows. It is
    // cleared first because a model without physics must not keep rows from an earlier set-up.
    if (const Framework::Physics* physics = this->physics())
    {
        for (const QString& id : physics->outputIds())
        {
            if (ControlParameter* row = controlParameter(id, ControlParameter::ModelParameter))
                m_physicsControlRows.append(row);
        }
    }
    Q_EMIT motionCountChanged();
    Q_EMIT expressionCountChanged();
}

// Replaces the rows and actions with new ones, after the settings document has loaded or when the
// model becomes a peer's. Whoever holds a row pointer must let go of it before the event loop
// deletes the old object.
void Model::resetUiObjects()
{
    // Editors that still hold the old rows see them go on the next turn of the event loop.
    const auto release = [](QObject* object)
    {
        // Unparenting has to happen now, because deleteLater leaves the object alive for a while.
        // As a child it would be found again by findChildren in setupUiObjects and listed beside
        // its replacement.
        object->setParent(nullptr);
        object->deleteLater();
    };
    for (ControlParameter* row : std::as_const(m_controlRows))
        release(row);
    for (SourceParameter* row : std::as_const(m_sourceRows))
        release(row);
    for (Action* action : std::as_const(m_actions))
        release(action);
    // Emptying this list is what lets setupUiObjects pass its guard; clearing the others drops
    // pointers to objects that are about to be deleted.
    m_controlRows.clear();
    m_controlRowsById.clear();
    m_sourceRows.clear();
    m_actions.clear();
    m_motions.clear();
    m_expressions.clear();
    setupUiObjects();
}

// Searches the whole tree below the model on each call, so unlike m_controlRows it also returns
// rows nested deeper than the direct children.
QList<ControlParameter*> Model::controlParameters() const
{
    return findChildren<ControlParameter*>();
}

// Returns a row that matches both id and type, or null. A null row from the map passes through the
// type check as null, since qobject_cast accepts it, and so leads on to the search.
ControlParameter* Model::controlParameter(const QString& id, ControlParameter::ParameterType type) const
{
    const auto ofType = [type](ControlParameter* row) -> ControlParameter*
    {
        switch (type)
        {
        case ControlParameter::ModelParameter:
            return qobject_cast<TavrinControlParameter*>(row);
        case ControlParameter::Transform:
            return qobject_cast<TransformControlParameter*>(row);
        case ControlParameter::Any:
            return row;
        }
        return nullptr;
    };
    // The editors' lists ask for every row on every read: the rows made with the model are
    // found by id at once, anything else by the search below.
    if (ControlParameter* row = ofType(m_controlRowsById.value(id)))
        return row;
    // Reached when the map has no row for the id, or when its row is of another type. The map
    // keeps one row per id, so a second row with the same id but the wanted type is found only
    // here.
    for (ControlParameter* row : findChildren<ControlParameter*>())
    {
        if (row->id() == id && ofType(row) != nullptr)
            return row;
    }
    return nullptr;
}

// Only rows of model parameters count, so the transform rows of the position controls do not make
// this true.
bool Model::hasVantorParameter(const QString& id) const
{
    return controlParameter(id, ControlParameter::ModelParameter) != nullptr;
}

QList<ControlParameter*> Model::relatedControlParameters(const QString& sourceId) const
{
    QList<ControlParameter*> rows;
    for (const QString& id : vevoSettings()->relatedControlIds(sourceId))
    {
        // The prefix picks the row type: "<X>" is looked up as a transform, any other id as a
        // model parameter. A missing transform row is passed over silently, a missing parameter
        // row with a warning, and neither puts a null into the result.
        const bool transform = id.startsWith(u'<');
        if (ControlParameter* row = controlParameter(id, transform ? ControlParameter::Transform
                                                                   : ControlParameter::ModelParameter))
            rows.append(row);
        else if (!transform)
            qWarning() << "Invalid parameter! src:" << sourceId << ",ctrl:" << id
                       << ",size:" << m_controlRows.size();
    }
    return rows;
}

void Model::createSourceParameter(const QString& id)
{
    // The row must enter the list as well as become a child, because sourceParameter searches the
    // list alone. Nothing checks for an existing row of this id; with two of them, the earlier one
    // is found.
    m_sourceRows.append(new SourceParameter(this, id, this));
}

SourceParameter* Model::sourceParameter(const QString& id) const
{
    // The editors ask at every value report: the model's own list, not a search of its children
    // by name.
    const auto found = std::find_if(m_sourceRows.cbegin(), m_sourceRows.cend(),
                                    [&id](const SourceParameter* row) { return row->objectName() == id; });
    return found != m_sourceRows.cend() ? *found : nullptr;
}

// ---- Pushed values --------------------------------------------------------------------------

void Model::pushTrackingValues(const QString& key, const Framework::SourceParameters& values,
                               const TrackingOptions& options)
{
    // Time is counted in milliseconds since the epoch, the unit in which updateLocal asks the
    // estimator for its prediction.
    const qint64 ms = duration_cast<milliseconds>(options.time.time_since_epoch()).count();
    // Each key is an input of its own, created by its first push, so sources with different keys
    // do not overwrite each other's samples.
    Framework::SourceParametersEstimator::Input& input = m_estimator.inputs[key];
    input.push(ms, values, options.weight);
    // This belongs to the input and not to the sample: the latest push under a key decides for the
    // whole input.
    input.correctionDurationOverride = options.correctionDuration;
}

void Model::pushTrackingValues(const QString& key, const Framework::SourceParameters& values)
{
    pushTrackingValues(key, values, TrackingOptions());
}

void Model::setPluginSourceValues(const QHash<QString, float>& values)
{
    // Stamped with the moment of the call, as the plug-in hands over no time. updateLocal reads
    // this buffer, so these values still go through the mapping.
    m_pluginSourceBuffer.push(Framework::SourceParameters(values), Framework::TrackingClock::now());
}

void Model::setPluginControlValues(const QHash<QString, float>& values)
{
    // Unlike the source values, these skip the mapping: update writes them straight onto the
    // parameters, in the parameters' own units.
    m_pluginControlBuffer.push(Framework::SourceParameters(values), Framework::TrackingClock::now());
}

void Model::setTemporaryControlParameterValue(const QString& id, float value)
{
    // Pushes one id at a time; update applies this buffer after those of the plug-ins and scripts.
    m_temporaryControlBuffer.push(Framework::SourceParameters{{id, value}}, Framework::TrackingClock::now());
}

void Model::setDirectTavrinParameterValues(const std::vector<float>& values,
                                           Framework::TrackingClock::TimePoint time)
{
    // Values are matched by position and not by id: updateRemote gives value i to parameter i, so
    // sender and receiver must list the parameters in the same order.
    m_remoteParameterBuffer.push(toList(values), time);
}

void Model::setDirectTavrinOpacities(const std::vector<float>& values,
                                     Framework::TrackingClock::TimePoint time)
{
    // Matched to the parts by position, and used by updateRemote only when there is exactly one
    // opacity for each part.
    m_remoteOpacityBuffer.push(toList(values), time);
}

// ---- Frame update ---------------------------------------------------------------------------

void Model::update(steady_clock::time_point now, system_clock::time_point wallNow)
{
    // The first update, and the first after clearLastUpdatedTime, measures from itself: dt is 0
    // instead of the whole time since the clock began.
    if (m_lastUpdateTime == steady_clock::time_point{})
        m_lastUpdateTime = now;
    const nanoseconds dt = now - m_lastUpdateTime;
    Settings* settings = this->settings();

    // The cast to milliseconds cuts off the fraction, so a frame of 16.7 ms reaches the mapping as
    // 16. The model update further down gets the full nanoseconds.
    if (m_updateMode == UpdateMode::Local)
        updateLocal(duration_cast<milliseconds>(wallNow.time_since_epoch()).count(),
                    duration_cast<milliseconds>(dt), settings);
    else if (m_updateMode == UpdateMode::Remote)
        updateRemote();

    // Values set straight onto the parameters win over the mapping; the editor's last.
    applyDirectControlValues(m_pluginControlBuffer.get());
    // The order is the priority: each call overwrites the base values of the one before. If a
    // plug-in sends 0.2, a script 0.5 and the editor 0.8 for one id, the parameter ends at 0.8.
    applyDirectControlValues(m_scriptComponent.controlValues());
    applyDirectControlValues(m_temporaryControlBuffer.get());

    // Without settings there is no physics rate, and the model stays where it is.
    if (settings != nullptr)
        Framework::Model::update(dt, static_cast<float>(settings->physicsFps()));
    refreshRows(now);
    m_lastUpdateTime = now;
    // A model in remote mode leaves here, so its wind is not decayed.
    if (m_updateMode == UpdateMode::Remote)
        return;

    Framework::Physics* physics = this->physics();
    // The wind fades after the model has been updated, so this frame has used it at full strength.
    // A dt of 0 leaves it untouched, as no time has passed.
    if (physics != nullptr && dt != nanoseconds(0))
        physics->setWind(physics->wind() * (1.0f - devPhysicsWindDecay));
}

void Model::updateLocal(qint64 tMs, milliseconds dt, Settings* settings)
{
    // The prediction comes first because the steps after it refine it: blinking, then the
    // plug-in's values, then the scripts' edits. A later step overwrites an earlier one for the
    // same id.
    Framework::SourceParameters values = m_estimator.predict(tMs);
    if (settings != nullptr && settings->autoBlinkEnabled())
        m_autoBlinker.update(values, tMs);
    // A plug-in's overwriting values last while it sends them again: once one lapses, its id has
    // back what lay beneath it, or leaves the values when only the plug-in gave it.
    const Framework::SourceParameters plugin = m_pluginSourceBuffer.get();
    // The overlay has to see the values before the plug-in's are inserted, for afterwards what lay
    // beneath them is overwritten.
    m_pluginOverlay.begin(plugin, {&m_scriptTrackingValues, &m_sourceValues});
    m_pluginOverlay.beneath(values, SourceValueOverlay::Tracked);
    m_pluginOverlay.beneath(values, SourceValueOverlay::Final);
    values.insert(plugin);
    // Scripts see the tracked values as they came; their own edits count for this frame only.
    m_scriptTrackingValues.insert(values);
    m_scriptComponent.updateTrackingEvent(m_scriptTrackingValues);
    const Framework::SourceParameters edited = m_scriptComponent.takeEditedValues();
    m_pluginOverlay.beneath(edited, SourceValueOverlay::Final);
    values.insert(edited);
    m_scriptComponent.updateBuffer();
    // The frame's values are merged into the lasting set, and the mapping reads that set: an id
    // that is absent from this frame still takes part.
    m_sourceValues.insert(values);
    Q_EMIT sourceValuesChanged(m_sourceValues);
    if (m_vevoSettings != nullptr)
        applyMappedControlValues(m_vevoSettings->update(dt, m_sourceValues));
}

void Model::updateRemote()
{
    // Only a peer's receiver feeds the buffers with what the peer sends.
    if (trackingType() != AbstractTrackingSource::CollaborationNetwork)
        return;
    const QList<float> values = m_remoteParameterBuffer.get();
    const QList<Framework::Parameter*> parameters = this->parameters();
    // The shorter list sets the limit, so a peer with fewer or more parameters updates just the
    // leading ones. An empty buffer changes nothing.
    for (qsizetype i = 0; i < values.size() && i < parameters.size(); ++i)
    {
        if (parameters[i] != nullptr)
            parameters[i]->setBaseValue(values[i]);
    }
    // The size test rejects an empty or incomplete matrix. The 16 floats were taken from
    // constData() and go back through data(), so both sides use the same column-by-column order
    // and no transposing is needed.
    if (const QList<float> m = m_remoteMatrixBuffer.get(); m.size() == 16)
    {
        QMatrix4x4 matrix;
        std::copy(m.cbegin(), m.cend(), matrix.data());
        setCollaborationMatrix(matrix);
    }
    const QList<float> opacities = m_remoteOpacityBuffer.get();
    const QList<Framework::Part*> parts = this->parts();
    // Here the counts must agree exactly: with 10 opacities for 12 parts, none is applied.
    if (opacities.size() == parts.size())
    {
        for (qsizetype i = 0; i < parts.size(); ++i)
            parts[i]->setOverrideOpacity(opacities[i]);
    }
}

void Model::refreshRows(steady_clock::time_point now)
{
    // Editors follow the values about 30 times a second, whatever the frame rate.
    if (m_sourceRows.isEmpty() || m_lastRowRefreshTime >= now - milliseconds(33))
        return;
    for (SourceParameter* row : std::as_const(m_sourceRows))
        Q_EMIT row->valueChanged(row->value());
    for (ControlParameter* row : std::as_const(m_controlRows))
        Q_EMIT row->valueChanged(row->value());
    m_lastRowRefreshTime = now;
}

void Model::applyMappedControlValues(const QHash<QString, float>& controls)
{
    // Mapped values are shares of each parameter's range.
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
    {
        // A share of 0.25 on a range from -30 to 30 gives 0.25 * 60 - 30 = -15. Ids that belong to
        // no parameter, such as the position controls, are skipped here.
        if (Framework::Parameter* parameter = this->parameter(it.key()))
            parameter->setBaseValue(it.value() * (parameter->max() - parameter->min()) + parameter->min());
    }
    // The position controls run from -1 to 1 across the share.
    if (const auto x = controls.constFind(positionXId); x != controls.cend())
        setPositionXParameter(2.0f * x.value() - 1.0f);
    if (const auto y = controls.constFind(positionYId); y != controls.cend())
        setPositionYParameter(2.0f * y.value() - 1.0f);
    if (const auto z = controls.constFind(positionZId); z != controls.cend())
        setPositionZParameter(2.0f * z.value() - 1.0f);
}

// Takes values as they are, in contrast to applyMappedControlValues: 15 sets a parameter to 15,
// and a position of 0.5 is 0.5, with no conversion from shares.
void Model::applyDirectControlValues(const Framework::SourceParameters& controls)
{
    if (controls.isEmpty())
        return;
    const QHash<QString, float> values = controls.values();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        if (Framework::Parameter* parameter = this->parameter(it.key()))
            parameter->setBaseValue(it.value());
    }
    if (const auto x = values.constFind(positionXId); x != values.cend())
        setPositionXParameter(x.value());
    if (const auto y = values.constFind(positionYId); y != values.cend())
        setPositionYParameter(y.value());
    if (const auto z = values.constFind(positionZId); z != values.cend())
        setPositionZParameter(z.value());
}

void Model::clearLastUpdatedTime()
{
    // The zero time point is the mark update looks for, so a pause before the next update does not
    // count as one long frame.
    m_lastUpdateTime = {};
}

void Model::setUpdateMode(UpdateMode mode)
{
    m_updateMode = mode;
}

} // namespace Tavrin::Selvo::Vevo
