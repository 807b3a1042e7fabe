#pragma once
// The envelope of every plug-in API message, in both directions, and the two vocabularies whose
// key names are the wire texts of the message kinds and of the methods.

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::PluginApi
{

class Type : public QObject
{
    Q_OBJECT

public:
    enum Enum : qint32
    {
        Invalid,
        Request,
        Response,
        Event,
        Error,
        UnknownType,
    };
    Q_ENUM(Enum)

    // Empty text for a value without a key.
    static QString toString(Enum value);
    // Exact, case-sensitive key; anything else is Invalid.
    static Enum fromString(const QString& text);
};

class Method : public QObject
{
    Q_OBJECT

public:
    // The 58 methods are 1 to 58; 6 and 7 occur only in events.
    enum Enum : qint32
    {
        Invalid,
        RegisterPlugin,
        EstablishConnection,
        GetConnectionStatus,
        RegisterPluginPath,
        DelayTest,
        NotifyLaunchButtonClicked,
        NotifyEnabledChanged,
        NotifyCurrentSceneChanged,
        NotifyCurrentModelChanged,
        NotifyFrameUpdated,
        NotifyScenesChanged,
        NotifyModelsChanged,
        NotifyItemsChanged,
        GetVevoParameters,
        GetVevoParameterValues,
        SetVevoParameterValues,
        InsertVevoParameters,
        GetVantorParameters,
        GetVantorParameterValues,
        SetVantorParameterValues,
        ResetVantorParameterValues,
        GetScenes,
        GetCurrentSceneId,
        GetRegisteredModels,
        GetRegisteredModelIcons,
        RegisterModel,
        AddModel,
        ChangeModel,
        RemoveModel,
        GetModels,
        GetCurrentModelId,
        SetModelColor,
        GetPartsTree,
        GetParts,
        SetPartsColor,
        GetDrawables,
        SetDrawablesColor,
        TriggerModelHotkey,
        MoveModel,
        ResetPose,
        GetMotions,
        StartMotion,
        StopMotion,
        GetExpressions,
        StartExpression,
        StopExpression,
        StopAllExpressions,
        GetRegisteredItems,
        AddItem,
        RemoveItem,
        GetItems,
        MoveItem,
        GetEffects,
        GetEffectParameters,
        SetEffectParameterValues,
        GetEffectGroups,
        EnableEffectGroup,
        DisableEffectGroup,
        UnknownMethod,
    };
    Q_ENUM(Enum)

    static QString toString(Enum value);
    static Enum fromString(const QString& text);
};

// One message. Reading never fails: missing or mistyped keys take the defaults below.
class Message
{
    Q_GADGET

public:
    static const QString currentVersion; // "1.1.0"

    QString version = currentVersion;                      // "sLPlugin"
    QDateTime timestamp = QDateTime::currentDateTimeUtc(); // "Timestamp", ms since the epoch
    QString id;                                            // "Id"
    Type::Enum type = Type::Invalid;                       // "Type"
    Method::Enum method = Method::Invalid;                 // "Method"
    QJsonObject data;                                      // "Data"

    static Message fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace Tavrin::Selvo::PluginApi
