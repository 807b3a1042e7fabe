#pragma once
// The plug-in API host's private data and the layer its request handlers stand on: the lookups
// that resolve a request's ids (each answering exactly one error reply when it finds nothing),
// the records built from the live scenes, moves and the feeding of plug-in parameter values.
// Nothing is cached: every call reads the scenes as they are. GUI thread.

#include "pluginapi/api_plugin_manager.hpp"
#include "pluginapi/protocol/records.hpp"

#include <framework/base/id.hpp>

#include <QHash>
#include <QList>
#include <QMatrix4x4>
#include <QPointer>
#include <QString>

#include <variant>

namespace Tavrin::Selvo::Framework
{
class Drawable;
class InterpolatedTransform2D;
class Model;
class Part;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Item;
class Model;
class Scene;
class VevoCore;
namespace Qml
{
class Effect;
class EffectGroup;
class EffectLayer;
} // namespace Qml

struct ApiPluginManager::Private
{
    QPointer<VevoCore> hub;
    QPointer<ApiPluginList> list;
    QPointer<ApiPluginDownloadList> downloadList;
    QPointer<PluginApi::Adapter> adapter;
    QPointer<PluginApi::WebSocketServer> server;
    int port = defaultPort;
    // Live parameters the plug-ins added in this run.
    int insertedParameters = 0;

    // The check every guarded request makes first: false after InvalidToken for a token nobody
    // registered, or PluginDisabled for a plug-in the user has not enabled.
    bool isEnabled(int id, const QString& token) const;
    // The model a request names: an own model of a scene, else the model of a model item
    // without a collaboration parent; none after InvalidModelId.
    Model* tavrin(int id, unsigned long long modelId) const;
    // Both: the model of a request of an enabled plug-in, or none after the one error answer.
    Model* enabledTavrin(int id, const QString& token, unsigned long long modelId) const
    {
        return isEnabled(id, token) ? tavrin(id, modelId) : nullptr;
    }
    QList<PluginApi::SceneInfo> sceneInfoList() const;
    QList<PluginApi::ModelInfo> modelInfoList() const;
    QList<PluginApi::ItemInfo> itemInfoList() const;
    // The frame record of every own model, in scene order.
    PluginApi::FrameData frameData() const;

    // Lookups: the object, or none after the one error reply for request id.
    Model* model(int id, unsigned long long modelId, bool ownOnly) const;
    Scene* scene(int id, unsigned long long sceneId) const;
    Item* item(int id, unsigned long long itemId) const;
    Qml::EffectLayer* effectLayer(int id, unsigned long long effectId) const;
    Qml::EffectGroup* effectGroup(int id, unsigned long long groupId) const;
    // No reply: the caller answers itself.
    static Scene* sceneOfItem(VevoCore* hub, Framework::SceneObjectId id);

    // Where the object's user-control origin stands in the view: x and y in normalised device
    // coordinates, scale and rotation (degrees in [−180, 180)) of its frame as the view shows it.
    struct Placement
    {
        float x = 0;
        float y = 0;
        float scale = 1;
        float rotation = 0;
    };
    static Placement placement(const QMatrix4x4& mvp, const QMatrix4x4& local,
                               const Framework::InterpolatedTransform2D& userControl);

    // Records.
    PluginApi::ModelInfo modelInfo(Model* model) const;
    PluginApi::ItemInfo itemInfo(Item* item, Scene* scene) const;
    QList<PluginApi::EffectInfo> effectInfoList() const;
    static void appendEffectGroupInfos(QList<PluginApi::EffectGroupInfo>& groups, Qml::Effect* effect,
                                       quint64 sceneId, const QString& target);

    // The parts tree: under every part (none for the model root) its children in the order the
    // tree lists them, drawables in reverse of the model's drawable order, then parts in reverse
    // of the model's part order.
    using PartsChild = std::variant<Framework::Part*, Framework::Drawable*>;
    using PartsChildren = QHash<Framework::Part*, QList<PartsChild>>;
    static PartsChildren partsChildren(const Framework::Model& model);
    static PluginApi::PartsTreeNode partsTreeNode(const PartsChildren& children, Framework::Part* part);
    // The whole tree of a model, its root carrying the model's id and name.
    static PluginApi::PartsTreeNode partsTree(Model* model);

    // Starts the move to target from the object's user-control transform; false for a negative
    // scale, which leaves the move in progress alone.
    static bool applyTransition(Framework::InterpolatedTransform2D* transform, const QMatrix4x4& parent,
                                const PluginApi::Transition& target);

    // One "SetVevoParameterValues" request applied to one model.
    struct VevoParameterStep
    {
        bool overwrite = false;
        PluginApi::ValueTable values;
        QString token;
        qint64 time = 0; // milliseconds since the epoch

        void operator()(Model* model) const;
    };
    // Every model that a request without a model id feeds, in the hub's order.
    static QList<Model*> fedModels(VevoCore* hub);
    // The tracking source under which a plug-in's values enter a model: derived from its token,
    // which the name never shows.
    static QString pluginSourceName(const QString& token);

    // Reactions.
    void pluginDownloaded(const QUrl& url) const;
};

} // namespace Tavrin::Selvo::Vevo
