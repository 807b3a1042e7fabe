/*
 * Decides how tracked sources and timed waves drive a model's controls, and keeps the two lists of
 * connections that say so. The create functions fill a connection from tables of control ids,
 * setupWith builds a default set for a given model out of them, and the remaining methods look up,
 * replace, remove or check single entries. The control id is the key for those lookups, within
 * each list separately. setupWith also depends on the SourceAttributes registry, both for resting
 * values and for the sources it matches by creator, so sources must be registered before it runs.
 */
#include "framework/pipeline/parameter_settings.hpp"

#include "framework/base/hands_parameters.hpp"
#include "framework/pipeline/source_attributes.hpp"

#include <vantor_id_converter.hpp>
#include <vantor_standard_parameters.hpp>

#include <QSet>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Standard = Vantor::Framework::Ex::VantorStandardParameters;
using TrackingConnection = ParameterSettings::TrackingConnection;
using AutomationConnection = ParameterSettings::AutomationConnection;

QString standard(Vantor::Framework::Ex::VantorParameterSpec (*param)())
{
    return QString::fromStdString(param().id);
}

// The control and source sets of the creation table, built once.
struct CreationRules
{
    QSet<QString> arms{standard(&Standard::paramArmLA), standard(&Standard::paramArmLB),
                       standard(&Standard::paramArmRA), standard(&Standard::paramArmRB)};
    // Eyeballs and mouth form get a scale of 1.5. The eyeballs are in slowFeatures too, so they
    // end up with both that scale and the weight 0.75.
    QSet<QString> strongScale{standard(&Standard::paramEyeBallX), standard(&Standard::paramEyeBallY),
                              standard(&Standard::paramMouthForm), standard(&Standard::paramEyeLSmile),
                              standard(&Standard::paramEyeRSmile)};
    // Pseudo controls for the model's position. They are not looked up among the model's
    // parameters, so setupWith adds them whatever the model contains.
    QSet<QString> transforms{QStringLiteral("<X>"), QStringLiteral("<Y>"), QStringLiteral("<Z>")};
    QString mouthOpen = standard(&Standard::paramMouthOpenY);
    QSet<QString> body{standard(&Standard::paramBodyAngleX), standard(&Standard::paramBodyAngleY),
                       standard(&Standard::paramBodyAngleZ)};
    QSet<QString> slowFeatures =
        arms + QSet<QString>{standard(&Standard::paramBrowLForm), standard(&Standard::paramBrowRForm),
                             standard(&Standard::paramEyeBallX), standard(&Standard::paramEyeBallY)};
    QSet<QString> forceZero{standard(&Standard::paramEyeLOpen), standard(&Standard::paramEyeROpen),
                            mouthOpen};
    // Holds source ids, unlike the other sets, which hold control ids. The loop relies on the
    // enumerators from HandLeftFound to HandDistance being consecutive.
    QSet<QString> hands = []
    {
        QSet<QString> ids;
        for (int type = HandsParameters::HandLeftFound; type <= HandsParameters::HandDistance; ++type)
        {
            ids.insert(HandsParameters::toString(static_cast<HandsParameters::Type>(type)));
        }
        return ids;
    }();
};

const CreationRules& rules()
{
    // A local static is built on the first call, so nothing here depends on the order in which
    // other static objects are initialised.
    static const CreationRules instance;
    return instance;
}

// Position of the first entry with exactly this control id, or -1. Works for both connection
// lists, since it needs only a controlId member.
template <typename T> qsizetype indexOf(const QList<T>& list, const QString& controlId)
{
    for (qsizetype i = 0; i < list.size(); ++i)
    {
        if (list.at(i).controlId == controlId)
        {
            return i;
        }
    }
    return -1;
}

// The model's parameters as the default set-up finds them.
class Parameters
{
public:
    explicit Parameters(const QList<ParameterInfo>& list) : m_list(list) {}

    const ParameterInfo* exactly(const QString& id) const
    {
        for (const ParameterInfo& p : m_list)
        {
            if (p.id == id)
            {
                return &p;
            }
        }
        return nullptr;
    }

    // By the id, else by the older model format's naming of it.
    const ParameterInfo* find(const QString& id) const
    {
        if (const ParameterInfo* p = exactly(id))
        {
            return p;
        }
        // An empty conversion result means there is no older name to try. When the older name
        // matches, the caller gets the model's own entry, so the connection stores the id the
        // model really uses.
        const std::string older = Vantor::Framework::Ex::convertId3To2(id.toStdString());
        return older.empty() ? nullptr : exactly(QString::fromStdString(older));
    }

    // The first match in list order wins if two ids differ only in case.
    const ParameterInfo* ignoringCase(const QString& id) const
    {
        for (const ParameterInfo& p : m_list)
        {
            if (p.id.compare(id, Qt::CaseInsensitive) == 0)
            {
                return &p;
            }
        }
        return nullptr;
    }

private:
    const QList<ParameterInfo>& m_list;
};

} // namespace

// Picks settings from the ids alone, with no knowledge of the parameter's range. Scale and weight
// come from separate chains, so one control can be special in both: an arm is inverted, scaled by
// 0.1 and weighted 0.75.
TrackingConnection TrackingConnection::create(const QString& sourceId, const QString& controlId)
{
    const CreationRules& r = rules();
    TrackingConnection c;
    c.sourceId = sourceId;
    c.controlId = controlId;
    c.invert = r.arms.contains(controlId);

    if (r.strongScale.contains(controlId))
    {
        c.scale = 1.5f;
    }
    else if (r.arms.contains(controlId))
    {
        c.scale = 0.1f;
    }
    else if (r.transforms.contains(controlId))
    {
        // The model stays where it is until the user gives the position a scale.
        c.scale = 0.0f;
    }

    // The first matching branch below wins; 0.9 remains for controls that match none.
    c.weight = 0.9f;
    if (controlId == r.mouthOpen)
    {
        c.weight = 1.0f;
    }
    else if (r.body.contains(controlId))
    {
        c.weight = 0.8f;
    }
    else if (r.slowFeatures.contains(controlId))
    {
        c.weight = 0.75f;
    }
    else if (controlId == QLatin1String("<X>") || controlId == QLatin1String("<Y>"))
    {
        c.weight = 0.2f;
    }
    else if (controlId == QLatin1String("<Z>"))
    {
        c.weight = 0.1f;
    }
    else if (r.hands.contains(sourceId))
    {
        c.weight = 0.4f;
    }

    // Set for the two eye-open controls and the mouth-open control only.
    c.weightForceZero = r.forceZero.contains(controlId);
    c.smoothLevel = r.transforms.contains(controlId) ? 5 : 0;
    return c;
}

// Adds to the id-based settings a curve point that maps the source at rest to the parameter at its
// default. Both are expressed as fractions of their range: EyeOpenLeft rests at 1 in 0..2, so s is
// 0.5, and a parameter of 0..1 with default 1 gives p = 1, hence a point at (0.5, 1).
TrackingConnection TrackingConnection::create(const QString& sourceId, const ParameterInfo& parameter)
{
    TrackingConnection c = create(sourceId, parameter.id);
    const SourceAttributes::Attribute a = SourceAttributes::attribute(sourceId);
    // Both ranges must have a positive width, since each is a divisor below. Otherwise the curve
    // stays as it was created.
    if (a.min < a.max && parameter.max > parameter.min)
    {
        const float s = (a.base - a.min) / (a.max - a.min);
        const float p = (parameter.defaultValue - parameter.min) / (parameter.max - parameter.min);
        // Equal fractions need no extra point: Yaw rests at 0.5 of -30..30, and so does a
        // parameter of -30..30 with default 0.
        if (p != s)
        {
            // Refused by the curve when the resting value sits at an end of the range.
            c.curve.addKeyframe(QVector2D(s, p));
        }
    }
    return c;
}

AutomationConnection AutomationConnection::create(const QString& controlId, float min, float max)
{
    // A range reaching above 5 is replaced by -1..1: 0..10 becomes -1..1, while 0..1 is kept. The
    // given min is dropped along with max.
    if (max > 5.0f)
    {
        min = -1.0f;
        max = 1.0f;
    }
    AutomationConnection c;
    c.controlId = controlId;
    c.min = min;
    c.max = max;
    // With the sine in -1..1, an offset and peak of 0.5 make calculate run between 0 and 1.
    c.offset = 0.5f;
    c.peak = 0.5f;
    c.cycle = sdkDefaultCycle;
    c.wave = true;
    return c;
}

// A zero cycle would leave rate without a period, and min must lie strictly below max.
bool AutomationConnection::isValid() const
{
    return !controlId.isEmpty() && min < max && cycle.count() != 0;
}

// Position within the cycle, before peak and offset. The wave form is a sine in -1..1; the other
// form is a ramp that, for a positive period and elapsed time, climbs from 0 towards 1 and drops
// back. At 500 ms of a 2000 ms cycle the sine gives about 1 and the ramp 0.25.
float AutomationConnection::rate(std::chrono::milliseconds elapsed) const
{
    const std::int64_t period = cycle.count();
    // Checked again here because calculate can be called on a connection that isValid would
    // refuse; an integer remainder by zero is undefined.
    if (period == 0)
    {
        return 0.0f;
    }
    if (wave)
    {
        return std::sin(static_cast<float>(elapsed.count()) * 2.0f * 3.14159f / static_cast<float>(period));
    }
    // A period of -1 divides every count; the remainder would overflow for the smallest one.
    const std::int64_t remainder = period == -1 ? 0 : elapsed.count() % period;
    return static_cast<float>(remainder) / static_cast<float>(period);
}

// Uses neither min nor max. At 500 ms of a 2000 ms cycle with the defaults of create, the result
// is 0.5 * 1 + 0.5, about 1.
float AutomationConnection::calculate(std::chrono::milliseconds elapsed) const
{
    return peak * rate(elapsed) + offset;
}

// Refuses a control id already present in the list of the same kind. The other list is not
// consulted, so one control may have a tracking and an automation connection together. A throw
// leaves both lists untouched.
void ParameterSettings::addConnection(const Connection& connection)
{
    if (const auto* tracking = std::get_if<TrackingConnection>(&connection))
    {
        if (contains(*tracking))
        {
            throw std::runtime_error("Failed to add connection! Already exist!!");
        }
        trackingConnections.append(*tracking);
    }
    else if (const auto* automation = std::get_if<AutomationConnection>(&connection))
    {
        if (contains(*automation))
        {
            throw std::runtime_error("Failed to add connection! Already exist!!");
        }
        automationConnections.append(*automation);
    }
    else
    {
        throw std::runtime_error("Failed to add connection! Invalid type!!");
    }
}

// Replaces the entry with the same control id as a whole, source and curve included, and keeps its
// place in the list. It does not add: an unknown id throws, so new entries go through
// addConnection.
void ParameterSettings::setTrackingConnection(const TrackingConnection& connection)
{
    TrackingConnection* found = findTrackingConnection(connection.controlId);
    if (!found)
    {
        throw std::runtime_error("Failed to set parameter settings! Not found!!");
    }
    *found = connection;
}

void ParameterSettings::setAutomationConnection(const AutomationConnection& connection)
{
    AutomationConnection* found = findAutomationConnection(connection.controlId);
    if (!found)
    {
        throw std::runtime_error("Failed to set parameter settings!");
    }
    *found = connection;
}

// Takes out at most one entry per call and looks at the tracking list first. If both lists hold
// the id, the automation entry goes only with a second call; an id in neither list throws.
void ParameterSettings::remove(const QString& controlId)
{
    if (const qsizetype i = indexOf(trackingConnections, controlId); i >= 0)
    {
        trackingConnections.removeAt(i);
    }
    else if (const qsizetype j = indexOf(automationConnections, controlId); j >= 0)
    {
        automationConnections.removeAt(j);
    }
    else
    {
        throw std::runtime_error("Failed to remove parameter settings item!");
    }
}

bool ParameterSettings::contains(const TrackingConnection& connection) const
{
    return indexOf(trackingConnections, connection.controlId) >= 0;
}

bool ParameterSettings::contains(const AutomationConnection& connection) const
{
    return indexOf(automationConnections, connection.controlId) >= 0;
}

TrackingConnection* ParameterSettings::findTrackingConnection(const QString& controlId)
{
    return const_cast<TrackingConnection*>(std::as_const(*this).findTrackingConnection(controlId));
}

// The pointer leads into the list itself, so adding or removing entries can leave it dangling.
// Null means that no entry has this id.
const TrackingConnection* ParameterSettings::findTrackingConnection(const QString& controlId) const
{
    const qsizetype i = indexOf(trackingConnections, controlId);
    return i < 0 ? nullptr : &trackingConnections.at(i);
}

AutomationConnection* ParameterSettings::findAutomationConnection(const QString& controlId)
{
    return const_cast<AutomationConnection*>(std::as_const(*this).findAutomationConnection(controlId));
}

const AutomationConnection* ParameterSettings::findAutomationConnection(const QString& controlId) const
{
    const qsizetype i = indexOf(automationConnections, controlId);
    return i < 0 ? nullptr : &automationConnections.at(i);
}

// Tracking entries are judged by their curve alone, automation entries by their id, range and
// cycle. Two empty lists count as valid, and duplicate ids are not looked for.
bool ParameterSettings::isValid() const
{
    for (const TrackingConnection& c : trackingConnections)
    {
        if (!c.curve.isValid())
        {
            return false;
        }
    }
    for (const AutomationConnection& c : automationConnections)
    {
        if (!c.isValid())
        {
            return false;
        }
    }
    return true;
}

bool ParameterSettings::isEmpty() const
{
    return trackingConnections.isEmpty() && automationConnections.isEmpty();
}

// Appends defaults behind whatever the lists already hold and goes past the duplicate check of
// addConnection, so it is meant for settings whose lists are still empty.
void ParameterSettings::setupWith(const QList<ParameterInfo>& list)
{
    const Parameters parameters(list);
    // A control the model lacks is skipped silently, which is what lets one long list of
    // candidates serve different models.
    const auto connect = [&](const QString& source, const QString& control)
    {
        if (const ParameterInfo* p = parameters.find(control))
        {
            trackingConnections.append(TrackingConnection::create(source, *p));
        }
    };

    // Each pair is a source and the control it drives. Yaw, Pitch and Roll appear twice, once for
    // the angle with weight 0.9 and once for the body with 0.8.
    const std::pair<const char*, Vantor::Framework::Ex::VantorParameterSpec (*)()> face[] = {
        {"Yaw", &Standard::paramAngleX},           {"Pitch", &Standard::paramAngleY},
        {"Roll", &Standard::paramAngleZ},          {"Yaw", &Standard::paramBodyAngleX},
        {"Pitch", &Standard::paramBodyAngleY},     {"Roll", &Standard::paramBodyAngleZ},
        {"BrowYLeft", &Standard::paramBrowLForm},  {"BrowYRight", &Standard::paramBrowRForm},
        {"EyeOpenLeft", &Standard::paramEyeLOpen}, {"EyeOpenRight", &Standard::paramEyeROpen},
        {"EyeLookX", &Standard::paramEyeBallX},    {"EyeLookY", &Standard::paramEyeBallY},
        {"MouthOpen", &Standard::paramMouthOpenY}, {"MouthSpread", &Standard::paramMouthForm},
    };
    connect(QStringLiteral("FaceFound"), QStringLiteral("FaceFound"));
    for (const auto& [source, control] : face)
    {
        connect(QString::fromLatin1(source), standard(control));
    }
    // Breath has no tracked source; it follows a timed wave over the model's own range, subject to
    // the limit in AutomationConnection::create.
    if (const ParameterInfo* breath = parameters.find(standard(&Standard::paramBreath)))
    {
        automationConnections.append(AutomationConnection::create(breath->id, breath->min, breath->max));
    }
    connect(QStringLiteral("MouthSpread"), standard(&Standard::paramEyeLSmile));
    connect(QStringLiteral("MouthSpread"), standard(&Standard::paramEyeRSmile));
    // The position controls have no ParameterInfo, so the create overload without a resting point
    // is used, and their scale of 0 holds the model still.
    trackingConnections.append(
        TrackingConnection::create(QStringLiteral("PositionX"), QStringLiteral("<X>")));
    trackingConnections.append(
        TrackingConnection::create(QStringLiteral("PositionY"), QStringLiteral("<Y>")));
    trackingConnections.append(
        TrackingConnection::create(QStringLiteral("PositionZ"), QStringLiteral("<Z>")));

    // Hand sources drive a model parameter of the very same name, if there is one.
    for (int type = HandsParameters::HandLeftFound; type <= HandsParameters::HandDistance; ++type)
    {
        const QString id = HandsParameters::toString(static_cast<HandsParameters::Type>(type));
        connect(id, id);
    }
    // Finger parameters as model makers name them, numbered or not.
    const char* const fingers[] = {"1_Thumb", "2_Index", "3_Middle", "4_Ring", "5_Pinky"};
    for (const char* hand : {"Left", "Right"})
    {
        for (const char* finger : fingers)
        {
            const QString name = QString::fromLatin1(finger);
            // Dropping the first two characters turns 1_Thumb into Thumb. The source
            // HandLeftFingerThumb is then tried on HandLeftFinger_1_Thumb and on
            // HandLeftFinger_Thumb; a model with both gets both connections.
            const QString source = QStringLiteral("Hand%1Finger%2").arg(QLatin1String(hand), name.mid(2));
            connect(source, QStringLiteral("Hand%1Finger_%2").arg(QLatin1String(hand), name));
            connect(source, QStringLiteral("Hand%1Finger_%2").arg(QLatin1String(hand), name.mid(2)));
        }
    }
    connect(QStringLiteral("HandBothFound"), QStringLiteral("BothHandsFound"));

    // A copy of the registry taken once, shared by the two loops below. A source registered later
    // is not connected until setupWith runs on new settings.
    const QList<SourceAttributes::Attribute> attributes = SourceAttributes::attributes();
    for (const SourceAttributes::Attribute& a : attributes)
    {
        if (a.createdBy == QLatin1String("ARKit"))
        {
            // The first five characters of the id give way to Param, and case is ignored: an id
            // such as ARKitJawOpen would find ParamJawOpen as well as PARAMJAWOPEN.
            if (const ParameterInfo* p = parameters.ignoringCase(QStringLiteral("Param") + a.id.mid(5)))
            {
                trackingConnections.append(TrackingConnection::create(a.id, *p));
            }
        }
    }
    connect(QStringLiteral("RollRelative"), QStringLiteral("ParamAngleZRelative"));
    for (const SourceAttributes::Attribute& a : attributes)
    {
        // These sources, like the hands, are matched to parameters by an identical name.
        if (a.createdBy == QLatin1String("mocopi"))
        {
            connect(a.id, a.id);
        }
    }
}

} // namespace Tavrin::Selvo::Framework
