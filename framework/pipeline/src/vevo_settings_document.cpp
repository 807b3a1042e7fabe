/*
 * Converts the settings document to and from its JSON text and looks up, adds and removes its
 * motion and expression records by file key. Reading parses the text, checks the major version,
 * then passes each section found to the reader for its type, with lists going through one shared
 * template; writing mirrors this and leaves out sections that hold only defaults. Tracking curves
 * carry the source range they were written against, and the reader uses it to refit them to the
 * range registered now. Readers fill the target in place and mostly append to lists, so they
 * expect a fresh record.
 */
#include "framework/pipeline/vevo_settings_document.hpp"

#include "framework/pipeline/source_attributes.hpp"
#include "json_values.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Json::boolean;
using Json::floatNumber;
using Json::text;
using Json::wholeNumber;
using Json::writtenNumber;
using Type = Curve::InterpolationType;
using TrackingConnection = ParameterSettings::TrackingConnection;
using AutomationConnection = ParameterSettings::AutomationConnection;

// Keeps a missing key apart from an empty map: without the key the target is untouched, while a
// key with an empty object, or with a value that is no object, gives a present but empty map.
void readTextMap(std::optional<TextMap>& target, const QJsonObject& object, const QString& key)
{
    if (!object.contains(key))
    {
        return;
    }
    target.emplace();
    const QJsonObject members = object.value(key).toObject();
    for (auto it = members.begin(); it != members.end(); ++it)
    {
        target->insert(it.key(), text(it.value()));
    }
}

// The five display fields that model and item records share.
template <typename T> void readDisplay(T& target, const QJsonObject& object)
{
    target.name = text(object.value(QLatin1String("name")));
    target.description = text(object.value(QLatin1String("description")));
    target.icon = text(object.value(QLatin1String("icon")));
    readTextMap(target.names, object, QStringLiteral("names"));
    readTextMap(target.descriptions, object, QStringLiteral("descriptions"));
}

// A missing key leaves the fade unset, which differs from a stored fade of 0 ms.
void readFade(std::optional<std::chrono::milliseconds>& target, const QJsonObject& object, const QString& key)
{
    if (object.contains(key))
    {
        target = std::chrono::milliseconds(wholeNumber(object.value(key)));
    }
}

// The keys that motion and expression records share, "fileKey" to "shortcutToggle".
template <typename T> void readFileRecord(T& target, const QJsonObject& object)
{
    target.fileKey = text(object.value(QLatin1String("fileKey")));
    target.name = text(object.value(QLatin1String("name")));
    readFade(target.fadeIn, object, QStringLiteral("fadeIn"));
    readFade(target.fadeOut, object, QStringLiteral("fadeOut"));
    target.hotkey.shortcut = text(object.value(QLatin1String("shortcut")));
    target.hotkey.backgroundEnabled = boolean(object.value(QLatin1String("backgroundEnabled")), true);
    target.hotkey.shortcutToggle = boolean(object.value(QLatin1String("shortcutToggle")), true);
}

// Appends to what the target already holds, and a value that is no array changes nothing. Repeated
// file keys are not filtered here, unlike in addRecord.
template <typename T> void readList(QList<T>& target, const QJsonValue& value)
{
    if (!value.isArray())
    {
        return;
    }
    for (const QJsonValue& element : value.toArray())
    {
        T record;
        // An element that is no object is read as an empty one, so it still yields a record and
        // the list keeps its length.
        Detail::deserialize(record, element.toObject());
        target.append(record);
    }
}

// Linear search for the first match, with -1 for none.
template <typename T> int indexOf(const QList<T>& records, const QString& fileKey)
{
    for (qsizetype i = 0; i < records.size(); ++i)
    {
        if (records[i].fileKey == fileKey)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// File keys are kept unique on this path: a duplicate throws before anything is appended. The new
// record has only its key set, the rest stays at the defaults of its type.
template <typename T> void addRecord(QList<T>& records, const QString& fileKey, const char* failure)
{
    if (indexOf(records, fileKey) >= 0)
    {
        throw std::runtime_error(failure);
    }
    T record;
    record.fileKey = fileKey;
    records.append(record);
}

template <typename T> void removeRecords(QList<T>& records, const QString& fileKey, const char* failure)
{
    // Drops every record with the key, so duplicates that came in from a file go together. A count
    // of zero means the key was unknown and becomes the exception.
    if (records.removeIf([&](const T& record) { return record.fileKey == fileKey; }) == 0)
    {
        throw std::runtime_error(failure);
    }
}

// Writes an empty but present map as an empty object and an absent one as no key at all, so
// readTextMap restores the same state.
void writeTextMap(QJsonObject& object, const QString& key, const std::optional<TextMap>& map)
{
    if (!map)
    {
        return;
    }
    QJsonObject members;
    for (auto it = map->cbegin(); it != map->cend(); ++it)
    {
        members.insert(it.key(), it.value());
    }
    object.insert(key, members);
}

// The three strings are written even when empty; only the translated maps may be left out.
template <typename T> QJsonObject writeDisplay(const T& record)
{
    QJsonObject object{{QStringLiteral("name"), record.name},
                       {QStringLiteral("description"), record.description},
                       {QStringLiteral("icon"), record.icon}};
    writeTextMap(object, QStringLiteral("names"), record.names);
    writeTextMap(object, QStringLiteral("descriptions"), record.descriptions);
    return object;
}

void writeFade(QJsonObject& object, const QString& key, const std::optional<std::chrono::milliseconds>& fade)
{
    // Tests for presence, not for a non-zero length, so an explicit fade of 0 ms survives a save
    // and load.
    if (fade)
    {
        object.insert(key, Json::writtenWholeNumber(fade->count()));
    }
}

// The hotkey fields are written flat beside the file key, matching the layout readFileRecord
// expects.
template <typename T> QJsonObject writeFileRecord(const T& record)
{
    QJsonObject object{{QStringLiteral("fileKey"), record.fileKey},
                       {QStringLiteral("name"), record.name},
                       {QStringLiteral("shortcut"), record.hotkey.shortcut},
                       {QStringLiteral("backgroundEnabled"), record.hotkey.backgroundEnabled},
                       {QStringLiteral("shortcutToggle"), record.hotkey.shortcutToggle}};
    writeFade(object, QStringLiteral("fadeIn"), record.fadeIn);
    writeFade(object, QStringLiteral("fadeOut"), record.fadeOut);
    return object;
}

template <typename T> QJsonArray writeList(const QList<T>& records)
{
    QJsonArray array;
    for (const T& record : records)
    {
        array.append(Detail::serialize(record));
    }
    return array;
}

// Without the key the point stays unset. With it the point is created first and then filled, so a
// value that is no object is read like an object without coordinates.
void readOptionalPoint(std::optional<QVector2D>& target, const QJsonObject& object, const QString& key)
{
    if (object.contains(key))
    {
        target.emplace();
        Detail::deserialize(*target, object.value(key).toObject());
    }
}

// A curve saved against another range of its source, rescaled onto the range registered now, so
// that a raw source value keeps its output. Float arithmetic throughout.
void adaptToSourceRange(Curve& curve, const QString& sourceId, const QJsonObject& saved)
{
    // Curves of the three position sources are kept exactly as saved, whatever range was stored
    // with them.
    if (sourceId == QLatin1String(SourceAttributes::PositionX) ||
        sourceId == QLatin1String(SourceAttributes::PositionY) ||
        sourceId == QLatin1String(SourceAttributes::PositionZ))
    {
        return;
    }
    const QJsonValue savedMin = saved.value(QLatin1String("min"));
    const QJsonValue savedMax = saved.value(QLatin1String("max"));
    // Rescaling needs both saved bounds as numbers and a source that is registered now; otherwise
    // the curve stays as read.
    if (!savedMin.isDouble() || !savedMax.isDouble() || !SourceAttributes::contains(sourceId))
    {
        return;
    }
    const SourceAttributes::Attribute a = SourceAttributes::attribute(sourceId);
    float lo = Json::toFloat(savedMin.toDouble());
    float hi = Json::toFloat(savedMax.toDouble());
    // A range centred on a resting 0 is taken as the whole registered side.
    if (lo != 0.0f && a.base == 0.0f && a.min < 0.0f)
    {
        // With a registered range of -30 to 30 resting at 0, a saved -20 to 20 becomes -30 to 30
        // and the curve is left alone. A saved low of 0 stays 0, so a saved 0 to 20 becomes 0 to
        // 30 and is still rescaled.
        lo = a.min;
    }
    if (hi != 0.0f && a.base == 0.0f && a.max > 0.0f)
    {
        hi = a.max;
    }
    // Equal ranges need no work, and an empty or reversed registered range must stop here because
    // its width is the divisor below.
    if ((lo == a.min && hi == a.max) || a.max <= a.min)
    {
        return;
    }
    // Places the saved ends on the new axis. For 0 to 30 inside -30 to 30 they land at 0.5 and 1,
    // so d is 0.5 and an anchor at x = 0.5 moves to 0.5 * 0.5 + 0.5 = 0.75, which is raw 15 on
    // both axes.
    const float nLo = (lo - a.min) / (a.max - a.min);
    const float nHi = (hi - a.min) / (a.max - a.min);
    const float d = nHi - nLo;
    QList<Curve::Keyframe>& keyframes = curve.keyframes;
    // The negated test also catches NaN. A reversed or empty saved range, or a curve without a
    // single segment, is left unscaled.
    if (!(d > 0.0f) || keyframes.size() < 2)
    {
        return;
    }
    for (Curve::Keyframe& k : keyframes)
    {
        k.anchor.setX(k.anchor.x() * d + nLo);
    }
    // The saved range began inside the registered one, so the axis is uncovered on the left. A
    // straight segment from (0, 0) to the old first anchor fills the gap.
    if (keyframes.first().anchor.x() > 0.0f)
    {
        // Set before the prepend, while first() still means the old first keyframe; it now has a
        // segment on its left and needs a handle there.
        keyframes.first().previousControl =
            QVector2D(Curve::defaultPreviousControlX, keyframes.first().anchor.y());
        keyframes.prepend(
            {QVector2D(0, 0), std::nullopt, QVector2D(Curve::defaultNextControlX, 0), Type::Linear});
    }
    // The same on the right: the old last keyframe becomes the start of a straight segment to (1,
    // 1), and the new end keyframe takes Type::None because no segment leaves it.
    if (keyframes.last().anchor.x() < 1.0f)
    {
        keyframes.last().nextControl = QVector2D(Curve::defaultNextControlX, keyframes.last().anchor.y());
        keyframes.last().type = Type::Linear;
        keyframes.append(
            {QVector2D(1, 1), QVector2D(Curve::defaultPreviousControlX, 1), std::nullopt, Type::None});
    }
    // The saved range reached below the registered one, so leading keyframes fall off the axis.
    // For anchors at -0.5, -0.1 and 0.4 the first is erased and the second becomes the new start
    // at x = 0, keeping its y.
    if (keyframes.first().anchor.x() < 0.0f)
    {
        const auto k = std::find_if(keyframes.cbegin(), keyframes.cend(),
                                    [](const Curve::Keyframe& key) { return key.anchor.x() > 0.0f; });
        if (k != keyframes.cend())
        {
            // k cannot be the first element, whose x is negative, so k - 1 exists; it is the
            // keyframe just before the first positive x.
            keyframes.erase(keyframes.cbegin(), k - 1);
            keyframes.first().anchor.setX(0.0f);
            keyframes.first().previousControl.reset();
        }
    }
    // Mirror of the trimming on the left: of anchors at 0.6, 1.2 and 1.5 the one at 1.2 moves to x
    // = 1 and 1.5 is erased. The new end loses its next handle and its type, since no segment
    // follows.
    if (keyframes.last().anchor.x() > 1.0f)
    {
        const auto k = std::find_if(keyframes.cbegin(), keyframes.cend(),
                                    [](const Curve::Keyframe& key) { return key.anchor.x() >= 1.0f; });
        if (k != keyframes.cend())
        {
            keyframes.erase(k + 1, keyframes.cend());
            keyframes.last().anchor.setX(1.0f);
            keyframes.last().nextControl.reset();
            keyframes.last().type = Type::None;
        }
    }
}

// Malformed text and valid JSON whose top level is not an object give the same empty result.
std::optional<QJsonObject> parseObject(const std::string& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!document.isObject())
    {
        return std::nullopt;
    }
    return document.object();
}

// Reads one section without looking at the version or the other sections. Text that cannot be
// parsed, or a section that is absent or no object, yields a default record instead of an
// exception.
template <typename T> T readOnly(const std::string& text, const char* key)
{
    T record;
    if (const auto object = parseObject(text); object && object->value(QLatin1String(key)).isObject())
    {
        Detail::deserialize(record, object->value(QLatin1String(key)).toObject());
    }
    return record;
}

// Raised inside the guarded part of the reader; its text goes to the debug log like any other.
class OldVersion : public std::runtime_error
{
public:
    OldVersion() : std::runtime_error("vevo.json version is old!") {}
};

} // namespace

// These three strings alone decide whether serialize writes the model section.
bool ModelProperty::isEmpty() const
{
    return name.isEmpty() && description.isEmpty() && icon.isEmpty();
}

bool ItemProperty::isEmpty() const
{
    return name.isEmpty() && description.isEmpty() && icon.isEmpty();
}

// Compares exactly with 1, the neutral weight. An empty list of values also counts as default, and
// serialize then omits the section.
bool PhysicsWeight::isDefault() const
{
    if (whole != 1.0f)
    {
        return false;
    }
    for (const float value : values)
    {
        if (value != 1.0f)
        {
            return false;
        }
    }
    return true;
}

bool VevoSettingsDocument::isValid() const
{
    // A document without parameter settings is valid; otherwise the parameter settings decide.
    return !parameter || parameter->isValid();
}

int VevoSettingsDocument::motionPropertyIndex(const QString& fileKey) const
{
    return indexOf(motions, fileKey);
}

bool VevoSettingsDocument::containsMotionProperty(const QString& fileKey) const
{
    return motionPropertyIndex(fileKey) >= 0;
}

// Throws std::runtime_error if the key is already listed, so callers that are unsure ask
// containsMotionProperty first.
void VevoSettingsDocument::addMotionProperty(const QString& fileKey)
{
    addRecord(motions, fileKey, "Failed to add motion-property! Already exists!");
}

void VevoSettingsDocument::removeMotionProperty(const QString& fileKey)
{
    removeRecords(motions, fileKey, "Failed to remove motion-property! Not exists!");
}

int VevoSettingsDocument::expressionPropertyIndex(const QString& fileKey) const
{
    return indexOf(expressions, fileKey);
}

bool VevoSettingsDocument::containsExpressionProperty(const QString& fileKey) const
{
    return expressionPropertyIndex(fileKey) >= 0;
}

void VevoSettingsDocument::addExpressionProperty(const QString& fileKey)
{
    addRecord(expressions, fileKey, "Failed to add expression-property! Already exists!");
}

// Throws std::runtime_error when no record has this key.
void VevoSettingsDocument::removeExpressionProperty(const QString& fileKey)
{
    removeRecords(expressions, fileKey, "Failed to remove expression-property! Not exists!");
}

namespace Detail
{

template <> QJsonObject serialize(const ModelProperty& value)
{
    return writeDisplay(value);
}

template <> QJsonObject serialize(const ItemProperty& value)
{
    // The breath cycle and physics weight of an item stay out of the file.
    QJsonObject object = writeDisplay(value);
    object.insert(QStringLiteral("fps"), value.fps);
    object.insert(QStringLiteral("moveWeight"), writtenNumber(value.moveWeight));
    return object;
}

template <> QJsonObject serialize(const MotionProperty& value)
{
    QJsonObject object = writeFileRecord(value);
    object.insert(QStringLiteral("event"), value.event);
    object.insert(QStringLiteral("overridingPhysics"), value.overridingPhysics);
    return object;
}

template <> QJsonObject serialize(const ExpressionProperty& value)
{
    return writeFileRecord(value);
}

template <> QJsonObject serialize(const MotionSyncProperty& value)
{
    return {{QStringLiteral("enabled"), value.enabled}};
}

template <> QJsonObject serialize(const PhysicsWeight& value)
{
    QJsonArray values;
    for (const float v : value.values)
    {
        values.append(writtenNumber(v));
    }
    return {{QStringLiteral("whole"), writtenNumber(value.whole)}, {QStringLiteral("values"), values}};
}

template <> QJsonObject serialize(const ParameterSettings& value)
{
    return {{QStringLiteral("trackingConnections"), writeList(value.trackingConnections)},
            {QStringLiteral("automationConnections"), writeList(value.automationConnections)}};
}

// The curve object is built first and extended with the source range before it is nested in the
// connection.
template <> QJsonObject serialize(const TrackingConnection& value)
{
    QJsonObject curve = serialize(value.curve);
    // The source range the curve's x axis stood for when written, for the reader's adaptation.
    if (SourceAttributes::contains(value.sourceId))
    {
        // The bounds go inside the curve object, where adaptToSourceRange looks for them. A source
        // that is not registered writes none, and its curve is then read back without rescaling.
        const SourceAttributes::Attribute a = SourceAttributes::attribute(value.sourceId);
        curve.insert(QStringLiteral("min"), writtenNumber(a.min));
        curve.insert(QStringLiteral("max"), writtenNumber(a.max));
    }
    return {{QStringLiteral("sourceId"), value.sourceId},
            {QStringLiteral("controlId"), value.controlId},
            {QStringLiteral("invert"), value.invert},
            {QStringLiteral("scale"), writtenNumber(value.scale)},
            {QStringLiteral("weight"), writtenNumber(value.weight)},
            {QStringLiteral("curve"), curve},
            {QStringLiteral("weightForceZero"), value.weightForceZero},
            {QStringLiteral("smoothLevel"), value.smoothLevel}};
}

template <> QJsonObject serialize(const AutomationConnection& value)
{
    return {{QStringLiteral("controlId"), value.controlId},
            {QStringLiteral("min"), writtenNumber(value.min)},
            {QStringLiteral("max"), writtenNumber(value.max)},
            {QStringLiteral("offset"), writtenNumber(value.offset)},
            {QStringLiteral("peak"), writtenNumber(value.peak)},
            {QStringLiteral("cycle"), Json::writtenWholeNumber(value.cycle.count())},
            {QStringLiteral("wave"), value.wave}};
}

template <> QJsonObject serialize(const Curve& value)
{
    return {{QStringLiteral("keyframes"), writeList(value.keyframes)}};
}

// The type is stored as the number of its enumerator, so renumbering the enumeration would change
// the meaning of saved files. Handles that are not set leave out their keys and come back unset.
template <> QJsonObject serialize(const Curve::Keyframe& value)
{
    QJsonObject object{{QStringLiteral("anchor"), serialize(value.anchor)},
                       {QStringLiteral("type"), static_cast<int>(value.type)}};
    if (value.previousControl)
    {
        object.insert(QStringLiteral("previousControl"), serialize(*value.previousControl));
    }
    if (value.nextControl)
    {
        object.insert(QStringLiteral("nextControl"), serialize(*value.nextControl));
    }
    return object;
}

template <> QJsonObject serialize(const QVector2D& value)
{
    return {{QStringLiteral("x"), writtenNumber(value.x())}, {QStringLiteral("y"), writtenNumber(value.y())}};
}

template <> void deserialize(ModelProperty& target, const QJsonObject& object)
{
    readDisplay(target, object);
}

template <> void deserialize(ItemProperty& target, const QJsonObject& object)
{
    readDisplay(target, object);
    target.fps = wholeNumber(object.value(QLatin1String("fps")));
    target.moveWeight = floatNumber(object.value(QLatin1String("moveWeight")), 1.0f);
}

template <> void deserialize(MotionProperty& target, const QJsonObject& object)
{
    readFileRecord(target, object);
    target.event = text(object.value(QLatin1String("event")));
    target.overridingPhysics = boolean(object.value(QLatin1String("overridingPhysics")), false);
}

template <> void deserialize(ExpressionProperty& target, const QJsonObject& object)
{
    readFileRecord(target, object);
}

template <> void deserialize(MotionSyncProperty& target, const QJsonObject& object)
{
    target.enabled = boolean(object.value(QLatin1String("enabled")), false);
}

// The values are appended, so the target should start with an empty list. Without the "whole" key
// the target keeps the weight it already has.
template <> void deserialize(PhysicsWeight& target, const QJsonObject& object)
{
    for (const QJsonValue& value : object.value(QLatin1String("values")).toArray())
    {
        target.values.push_back(floatNumber(value, 0.0f));
    }
    if (object.contains(QLatin1String("whole")))
    {
        target.whole = floatNumber(object.value(QLatin1String("whole")), 1.0f);
    }
}

template <> void deserialize(ParameterSettings& target, const QJsonObject& object)
{
    readList(target.trackingConnections, object.value(QLatin1String("trackingConnections")));
    readList(target.automationConnections, object.value(QLatin1String("automationConnections")));
}

template <> void deserialize(TrackingConnection& target, const QJsonObject& object)
{
    target.sourceId = text(object.value(QLatin1String("sourceId")));
    target.controlId = text(object.value(QLatin1String("controlId")));
    target.invert = boolean(object.value(QLatin1String("invert")), false);
    target.scale = floatNumber(object.value(QLatin1String("scale")), 0.0f);
    // Without "weight" the connection never moves; the writer always writes it.
    target.weight = floatNumber(object.value(QLatin1String("weight")), 0.0f);
    // Kept in a variable because it is needed twice: for the keyframes here and for the saved
    // range at the end. A missing curve gives an empty object, and so no keyframes.
    const QJsonObject curve = object.value(QLatin1String("curve")).toObject();
    deserialize(target.curve, curve);
    target.weightForceZero = boolean(object.value(QLatin1String("weightForceZero")), false);
    target.smoothLevel = Json::truncatedNumber(object.value(QLatin1String("smoothLevel")));
    // Runs last, since it needs both the source id and the keyframes already in place.
    adaptToSourceRange(target.curve, target.sourceId, curve);
}

template <> void deserialize(AutomationConnection& target, const QJsonObject& object)
{
    target.controlId = text(object.value(QLatin1String("controlId")));
    target.min = floatNumber(object.value(QLatin1String("min")), 0.0f);
    target.max = floatNumber(object.value(QLatin1String("max")), 0.0f);
    target.offset = floatNumber(object.value(QLatin1String("offset")), 0.0f);
    target.peak = floatNumber(object.value(QLatin1String("peak")), 0.0f);
    // Stored as a plain number of milliseconds, the unit the writer takes from count().
    target.cycle = std::chrono::milliseconds(wholeNumber(object.value(QLatin1String("cycle"))));
    target.wave = boolean(object.value(QLatin1String("wave")), false);
}

// Clears first because readList appends; reading into a used curve would otherwise mix old and new
// keyframes.
template <> void deserialize(Curve& target, const QJsonObject& object)
{
    // Stored as read: neither sorted nor checked until the document is installed.
    target.keyframes.clear();
    readList(target.keyframes, object.value(QLatin1String("keyframes")));
}

template <> void deserialize(Curve::Keyframe& target, const QJsonObject& object)
{
    deserialize(target.anchor, object.value(QLatin1String("anchor")).toObject());
    target.type = static_cast<Type>(wholeNumber(object.value(QLatin1String("type"))));
    readOptionalPoint(target.previousControl, object, QStringLiteral("previousControl"));
    readOptionalPoint(target.nextControl, object, QStringLiteral("nextControl"));
}

template <> void deserialize(QVector2D& target, const QJsonObject& object)
{
    target.setX(floatNumber(object.value(QLatin1String("x")), 0.0f));
    target.setY(floatNumber(object.value(QLatin1String("y")), 0.0f));
}

} // namespace Detail

// Empty text, unparsable text and unreadable content each throw with a message of their own. The
// target is changed section by section, so a failure midway leaves the earlier sections in it.
void deserialize(const std::string& text, VevoSettingsDocument& target)
{
    if (text.empty())
    {
        throw std::invalid_argument("Failed to load `.vevo.json`! Empty JSON!");
    }
    const std::optional<QJsonObject> parsed = parseObject(text);
    if (!parsed)
    {
        throw std::runtime_error("Failed to load `.vevo.json`! Invalid JSON!");
    }
    const QJsonObject& root = *parsed;
    // Declared outside the guarded part so that the catch block can name the version it found; -1
    // stands for one not read.
    std::int32_t major = -1;
    std::int32_t minor = -1;
    try
    {
        const auto version = [&](const char* key)
        {
            const QJsonValue value = root.value(QLatin1String(key));
            // A version that is missing or no number becomes -1 and so fails the check below as
            // too old.
            return value.isDouble() ? wholeNumber(value) : -1;
        };
        major = version("major");
        minor = version("minor");
        // Only majors below 3 are refused. The minor number takes no part in the decision and
        // serves the error message alone.
        if (major < 3)
        {
            throw OldVersion();
        }
        // Here and for the other object sections, a value of the wrong kind is treated like a
        // missing section, so the target keeps what it had.
        if (root.value(QLatin1String("model")).isObject())
        {
            Detail::deserialize(target.model, root.value(QLatin1String("model")).toObject());
        }
        if (root.value(QLatin1String("parameter")).isObject())
        {
            // An empty section still creates the parameter settings, so the optional tells a
            // present section from a missing one.
            target.parameter.emplace();
            Detail::deserialize(*target.parameter, root.value(QLatin1String("parameter")).toObject());
        }
        readList(target.motions, root.value(QLatin1String("motions")));
        readList(target.expressions, root.value(QLatin1String("expressions")));
        // The current key wins: when both keys hold objects, the one under "physics" is ignored.
        if (root.value(QLatin1String("physicsWeight")).isObject())
        {
            Detail::deserialize(target.physicsWeight, root.value(QLatin1String("physicsWeight")).toObject());
        }
        else if (root.value(QLatin1String("physics")).isObject())
        {
            // Documents of older writers keep the weights under this key.
            Detail::deserialize(target.physicsWeight, root.value(QLatin1String("physics")).toObject());
        }
        if (root.value(QLatin1String("item")).isObject())
        {
            Detail::deserialize(target.item, root.value(QLatin1String("item")).toObject());
        }
        if (root.value(QLatin1String("motionSync")).isObject())
        {
            Detail::deserialize(target.motionSync, root.value(QLatin1String("motionSync")).toObject());
        }
    }
    catch (const std::exception& error)
    {
        // The real cause goes to the debug log only. The caller gets the version message for
        // whatever failed inside, for example "No support version: 2.5" for major 2 and minor 5.
        qDebug("%s", error.what());
        throw std::runtime_error(QStringLiteral("Failed to load vevo.json! No support version: %1.%2")
                                     .arg(major)
                                     .arg(minor)
                                     .toStdString());
    }
}

// Sections at their defaults are omitted, and reading into a fresh document leaves those defaults
// in place. An untouched document thus shrinks to its version numbers.
std::string serialize(const VevoSettingsDocument& document)
{
    // The major number must stay at or above the minimum that deserialize accepts, or files
    // written here could not be read back.
    QJsonObject root{{QStringLiteral("major"), 3}, {QStringLiteral("minor"), 0}};
    if (!document.model.isEmpty())
    {
        root.insert(QStringLiteral("model"), Detail::serialize(document.model));
    }
    // Parameter settings that exist but are empty are not written, so they come back as absent.
    if (document.parameter && !document.parameter->isEmpty())
    {
        root.insert(QStringLiteral("parameter"), Detail::serialize(*document.parameter));
    }
    if (!document.motions.isEmpty())
    {
        root.insert(QStringLiteral("motions"), writeList(document.motions));
    }
    if (!document.expressions.isEmpty())
    {
        root.insert(QStringLiteral("expressions"), writeList(document.expressions));
    }
    if (!document.physicsWeight.isDefault())
    {
        root.insert(QStringLiteral("physicsWeight"), Detail::serialize(document.physicsWeight));
    }
    if (!document.item.isEmpty())
    {
        root.insert(QStringLiteral("item"), Detail::serialize(document.item));
    }
    if (!document.motionSync.isDefault())
    {
        root.insert(QStringLiteral("motionSync"), Detail::serialize(document.motionSync));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// Suits callers that need just the display data: it skips the version check, and even empty text
// gives a default record where the full reader throws.
ModelProperty deserializeOnlyModelProperty(const std::string& text)
{
    return readOnly<ModelProperty>(text, "model");
}

ItemProperty deserializeOnlyItemProperty(const std::string& text)
{
    return readOnly<ItemProperty>(text, "item");
}

} // namespace Tavrin::Selvo::Framework
