#pragma once
// The plain value records of the plug-in API: what the requests carry (PluginInfo, DrawableColor,
// Transition, VevoParameterInfo) and what the host fills for the replies and events.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <limits>
#include <optional>

namespace Tavrin::Selvo::PluginApi
{

// Ids of scenes, models, items, effects and groups: an absent or unreadable id has all bits set
// and never resolves.
inline constexpr quint64 invalidId = std::numeric_limits<quint64>::max();

using ValueTable = QHash<QString, float>;

struct PluginInfo
{
    QString token;
    QString name;
    QString developer;
    QString version;
    QString apiVersion; // the envelope version of the request that carried the record
    QImage icon;        // null when none was given or it could not be decoded
};

struct DrawableColor
{
    QColor multiplyColor; // invalid: no colour given
    QColor screenColor;
};

struct Transition
{
    bool absolute = false;
    float delay = 0;           // seconds
    int interpolationType = 0; // an easing curve type, 0 linear
    std::optional<float> positionX;
    std::optional<float> positionY;
    std::optional<float> scale;
    std::optional<float> rotation; // degrees
};

struct VevoParameterInfo
{
    QString id;
    QString createdBy;
    QString group;
    float max = 0;
    float min = 0;
    float base = 0;
    bool repeat = false;
};

struct VantorParameterInfo
{
    QString id;
    QString name;
    float max = 0;
    float min = 0;
    float defaultValue = 0;
};

struct FrameData
{
    struct Model
    {
        quint64 modelId = invalidId;
        ValueTable vevoParameterValues;
        ValueTable vantorParameterValues;
    };
    QList<Model> models;
};

struct ModelInfo
{
    bool local = true;
    quint64 modelId = invalidId;
    quint64 sceneId = invalidId;
    QString name;
    QString modelPath; // written as null when empty
    QString iconPath;  // written as null when empty
    float positionX = 0;
    float positionY = 0;
    float scale = 1;
    float rotation = 0;
};

struct ItemInfo
{
    quint64 itemId = invalidId;
    quint64 sceneId = invalidId;
    QString itemType;
    QString name;
    QString itemPath;
    QString iconPath;
    float positionX = 0;
    float positionY = 0;
    float scale = 1;
    float rotation = 0;
};

struct SceneInfo
{
    quint64 sceneId = invalidId;
    QList<ModelInfo> models;
    QList<ItemInfo> items;
};

struct RegisteredModelInfo
{
    QString name;
    QString modelPath;
    QString iconPath;
};

struct RegisteredModelIcon
{
    QString modelPath;
    QImage icon;
};

struct PartsTreeNode
{
    QString id;
    QString name;
    QString type; // "Model", "Part" or "Drawable"
    QList<PartsTreeNode> children;
};

struct PartInfo
{
    QString id;
    QString name;
};

struct DrawableInfo
{
    QString id;
};

struct MotionInfo
{
    QString name;
    QString path;
};

struct ExpressionInfo
{
    QString name;
    QString path;
    bool active = false;
};

struct RegisteredItemInfo
{
    QString name;
    QString path;
    QString iconPath;
    QString type; // "Tavrin", "Still", "Animated" or "Invalid"
    QString description;
    bool favorite = false;
    float effectorWeight = 0;
    qint32 fps = 0; // written only for "Animated"
};

struct EffectInfo
{
    quint64 effectId = invalidId;
    quint64 sceneId = invalidId;
    QString name;
    QString target;
    bool enabled = false;
};

struct EffectParameterInfo
{
    QString id;
    QJsonValue base;
};

struct EffectGroupInfo
{
    quint64 groupId = invalidId;
    quint64 sceneId = invalidId;
    QString name;
    QString target;
    bool enabled = false;
};

} // namespace Tavrin::Selvo::PluginApi
