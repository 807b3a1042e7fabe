#pragma once

// The content of one ".vevo.json": what the application keeps per model or image item beside the
// maker's own files. Plain values; GUI thread only.

#include "framework/pipeline/parameter_settings.hpp"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVector2D>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Tavrin::Selvo::Framework
{

using TextMap = QMap<QString, QString>;

struct ModelProperty
{
    QString name;
    QString description;
    std::optional<TextMap> names;        // alternative names by key; absent until set
    std::optional<TextMap> descriptions; // alternative descriptions by key; absent until set
    QString icon;                        // icon file reference as stored

    // The two maps do not count.
    bool isEmpty() const;
};

struct ItemProperty
{
    QString name;
    QString description;
    std::optional<TextMap> names;
    std::optional<TextMap> descriptions;
    QString icon;
    std::int32_t fps = 30;   // frame rate of an animated image item
    float moveWeight = 1.0f; // follow weight of the item
    std::int32_t breathCycle = 3235;
    float physicsWeight = 1.0f;

    // Only the three texts count.
    bool isEmpty() const;
};

struct HotkeyProperty
{
    QString shortcut;              // key sequence text, portable form
    bool backgroundEnabled = true; // fires while the application is in the background
    bool shortcutToggle = true;    // toggles instead of only starting
};

struct MotionProperty
{
    static inline const QString clearKey = QStringLiteral("Clear");
    static inline const QString stopKey = QStringLiteral("Stop");

    QString fileKey; // identifies the record within the document
    QString name;
    std::optional<std::chrono::milliseconds> fadeIn;
    std::optional<std::chrono::milliseconds> fadeOut;
    HotkeyProperty hotkey;
    QString event;
    bool overridingPhysics = false;
};

struct ExpressionProperty
{
    static inline const QString clearKey = QStringLiteral("Clear");

    QString fileKey;
    QString name;
    std::optional<std::chrono::milliseconds> fadeIn;
    std::optional<std::chrono::milliseconds> fadeOut;
    HotkeyProperty hotkey;
};

struct MotionSyncProperty
{
    bool enabled = true;

    bool isDefault() const { return enabled; }
};

struct PhysicsWeight
{
    float whole = 1.0f;
    std::vector<float> values; // in the order the model's physics exports and imports them

    // Every weight exactly 1.0 (a NaN counts as different).
    bool isDefault() const;
};

class VevoSettingsDocument
{
public:
    ModelProperty model;
    QList<MotionProperty> motions;
    QList<ExpressionProperty> expressions;
    MotionSyncProperty motionSync;
    PhysicsWeight physicsWeight;
    ItemProperty item;
    std::optional<ParameterSettings> parameter;
    // The list of script paths ("scripts/<name>") that the model loader fills; never read from
    // or written to the file.
    QStringList scripts;

    // The parameter settings, when present, pass their own check.
    bool isValid() const;

    // First record with exactly this file key, or -1.
    int motionPropertyIndex(const QString& fileKey) const;
    bool containsMotionProperty(const QString& fileKey) const;
    // Throws std::runtime_error when the key is present; nothing changes then.
    void addMotionProperty(const QString& fileKey);
    // Removes every record with the key; throws std::runtime_error when there is none.
    void removeMotionProperty(const QString& fileKey);

    int expressionPropertyIndex(const QString& fileKey) const;
    bool containsExpressionProperty(const QString& fileKey) const;
    void addExpressionProperty(const QString& fileKey);
    void removeExpressionProperty(const QString& fileKey);
};

// The document as indented ".vevo.json" text of the current format. Records at their defaults
// are left out; numbers are written so that the reader reads back what was written.
std::string serialize(const VevoSettingsDocument& document);

// Reads ".vevo.json" text of the current format (major 3 or later) into target, appending to its
// lists and keeping members whose key is absent, so pass a fresh document. Throws
// std::invalid_argument for an empty text and std::runtime_error for text that is not a JSON
// object or of an unsupported version; what was read before the failure stays in target.
void deserialize(const std::string& text, VevoSettingsDocument& target);

// Only the "model" or "item" record; a default record when the text holds none. Never throw.
ModelProperty deserializeOnlyModelProperty(const std::string& text);
ItemProperty deserializeOnlyItemProperty(const std::string& text);

namespace Detail
{
// One record as one JSON object of the file.
template <typename T> QJsonObject serialize(const T& value);
// One record from one JSON object by the file's rules; assigns into the record, never throws.
template <typename T> void deserialize(T& target, const QJsonObject& object);

template <> QJsonObject serialize(const ModelProperty& value);
template <> QJsonObject serialize(const ItemProperty& value);
template <> QJsonObject serialize(const MotionProperty& value);
template <> QJsonObject serialize(const ExpressionProperty& value);
template <> QJsonObject serialize(const MotionSyncProperty& value);
template <> QJsonObject serialize(const PhysicsWeight& value);
template <> QJsonObject serialize(const ParameterSettings& value);
template <> QJsonObject serialize(const ParameterSettings::TrackingConnection& value);
template <> QJsonObject serialize(const ParameterSettings::AutomationConnection& value);
template <> QJsonObject serialize(const Curve& value);
template <> QJsonObject serialize(const Curve::Keyframe& value);
template <> QJsonObject serialize(const QVector2D& value);

template <> void deserialize(ModelProperty& target, const QJsonObject& object);
template <> void deserialize(ItemProperty& target, const QJsonObject& object);
template <> void deserialize(MotionProperty& target, const QJsonObject& object);
template <> void deserialize(ExpressionProperty& target, const QJsonObject& object);
template <> void deserialize(MotionSyncProperty& target, const QJsonObject& object);
template <> void deserialize(PhysicsWeight& target, const QJsonObject& object);
template <> void deserialize(ParameterSettings& target, const QJsonObject& object);
template <> void deserialize(ParameterSettings::TrackingConnection& target, const QJsonObject& object);
template <> void deserialize(ParameterSettings::AutomationConnection& target, const QJsonObject& object);
template <> void deserialize(Curve& target, const QJsonObject& object);
template <> void deserialize(Curve::Keyframe& target, const QJsonObject& object);
template <> void deserialize(QVector2D& target, const QJsonObject& object);
} // namespace Detail

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::VevoSettingsDocument)
