#include "framework/pipeline/vevo_settings_document.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

// The reading rules of the file: a key of the wrong JSON type reads like an absent key.
QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

bool boolean(const QJsonValue& value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

double number(const QJsonValue& value, double fallback)
{
    return value.isDouble() ? value.toDouble() : fallback;
}

// A whole number that fits 32 bits, else 0.
std::int32_t wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
    {
        return 0;
    }
    const double d = value.toDouble();
    if (std::trunc(d) != d || d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
    {
        return 0;
    }
    return static_cast<std::int32_t>(d);
}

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

template <typename T> void readList(QList<T>& target, const QJsonValue& value)
{
    if (!value.isArray())
    {
        return;
    }
    for (const QJsonValue& element : value.toArray())
    {
        T record;
        Detail::deserialize(record, element.toObject());
        target.append(record);
    }
}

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
    if (records.removeIf([&](const T& record) { return record.fileKey == fileKey; }) == 0)
    {
        throw std::runtime_error(failure);
    }
}

std::optional<QJsonObject> parseObject(const std::string& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!document.isObject())
    {
        return std::nullopt;
    }
    return document.object();
}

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

bool ModelProperty::isEmpty() const
{
    return name.isEmpty() && description.isEmpty() && icon.isEmpty();
}

bool ItemProperty::isEmpty() const
{
    return name.isEmpty() && description.isEmpty() && icon.isEmpty();
}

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
    return true;
}

int VevoSettingsDocument::motionPropertyIndex(const QString& fileKey) const
{
    return indexOf(motions, fileKey);
}

bool VevoSettingsDocument::containsMotionProperty(const QString& fileKey) const
{
    return motionPropertyIndex(fileKey) >= 0;
}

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

void VevoSettingsDocument::removeExpressionProperty(const QString& fileKey)
{
    removeRecords(expressions, fileKey, "Failed to remove expression-property! Not exists!");
}

namespace Detail
{

template <> void deserialize(ModelProperty& target, const QJsonObject& object)
{
    readDisplay(target, object);
}

template <> void deserialize(ItemProperty& target, const QJsonObject& object)
{
    readDisplay(target, object);
    target.fps = wholeNumber(object.value(QLatin1String("fps")));
    target.moveWeight = static_cast<float>(number(object.value(QLatin1String("moveWeight")), 1.0));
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

template <> void deserialize(PhysicsWeight& target, const QJsonObject& object)
{
    for (const QJsonValue& value : object.value(QLatin1String("values")).toArray())
    {
        target.values.push_back(static_cast<float>(number(value, 0.0)));
    }
    if (object.contains(QLatin1String("whole")))
    {
        target.whole = static_cast<float>(number(object.value(QLatin1String("whole")), 1.0));
    }
}

} // namespace Detail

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
    std::int32_t major = -1;
    std::int32_t minor = -1;
    try
    {
        const auto version = [&](const char* key)
        {
            const QJsonValue value = root.value(QLatin1String(key));
            return value.isDouble() ? wholeNumber(value) : -1;
        };
        major = version("major");
        minor = version("minor");
        if (major < 3)
        {
            throw OldVersion();
        }
        if (root.value(QLatin1String("model")).isObject())
        {
            Detail::deserialize(target.model, root.value(QLatin1String("model")).toObject());
        }
        readList(target.motions, root.value(QLatin1String("motions")));
        readList(target.expressions, root.value(QLatin1String("expressions")));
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
        qDebug("%s", error.what());
        throw std::runtime_error(QStringLiteral("Failed to load vevo.json! No support version: %1.%2")
                                     .arg(major)
                                     .arg(minor)
                                     .toStdString());
    }
}

ModelProperty deserializeOnlyModelProperty(const std::string& text)
{
    return readOnly<ModelProperty>(text, "model");
}

ItemProperty deserializeOnlyItemProperty(const std::string& text)
{
    return readOnly<ItemProperty>(text, "item");
}

} // namespace Tavrin::Selvo::Framework
