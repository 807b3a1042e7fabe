#pragma once
// A live scene: the content of one scene window. It owns its models (children of the scene),
// its items, a scene renderer and an image loader; it loads models and items synchronously,
// advances them every frame and takes and restores the snapshot that the next start rebuilds.
// Created by the application core with its scene manager as parent. GUI thread only.

#include "scene/item.hpp"
#include "scene/model.hpp"
#include "settings/ini_settings.hpp"
#include "settings/settings.hpp"

#include <framework/scene/scene.hpp>

#include <stdex/expected.hpp>
#include <vantor_file.hpp>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMatrix4x4>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <variant>

namespace Tavrin::Selvo::Framework
{
class ImageLoadManager;
namespace Rendering
{
class SceneRenderer;
}
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

class Scene : public Framework::Scene
{
    Q_OBJECT

public:
    using ModelResult = stdex::expected<Model*, Vantor::Framework::Ex::ModelLoadError>;
    using ItemError =
        std::variant<Vantor::Framework::Ex::UnknownLoadError, Vantor::Framework::Ex::ModelLoadError,
                     Vantor::Framework::Ex::ImageLoadError>;
    using ItemResult = stdex::expected<Item*, ItemError>;

    // A scene holds at most this many of its own models (items and peers' models aside).
    static constexpr int maxModelCount = 8;
    // Every scene's object name; the hub lists the scene manager's children that carry it.
    static constexpr const char* objectNameText = "selvo VEVO Scene";

    explicit Scene(QObject* parent);
    ~Scene() override;

    // The application core above the scene manager, or null.
    VevoCore* core() const;
    // The application settings (the core's); null without them.
    Settings* settings() const;
    Framework::Rendering::SceneRenderer* renderer() const;

    // One frame: every own model, then every item.
    void update(std::chrono::steady_clock::time_point now);

    // ---- Models
    // Refuses a ninth own model.
    ModelResult addModel(const QUrl& url);
    ModelResult restoreModel(const QUrl& url, const QMatrix4x4& matrix, int drawOrder,
                             const QList<Ini::Model::Drawable>& drawables);
    // False for null or a model of another scene.
    bool removeModel(Model* model);
    // The scene's own models (not items), and every model, in creation order.
    QList<Model*> modelsExcludeItem() const;
    QList<Model*> modelsIncludeItem() const;
    Model* model(Framework::ModelId id) const;
    // The selected model, or null.
    Model* currentModel() const;
    void setCurrentModel(Model* model);

    // ---- Collaboration
    ModelResult addCollaborationModel(const QByteArray& data, int userNo, const QMatrix4x4& matrix);
    // On failure the old model is already gone; its items stay as ordinary items.
    ModelResult changeCollaborationModel(Framework::ModelId id, const QByteArray& zipData,
                                         const QMatrix4x4& matrix);
    ItemResult addCollaborationItem(const QByteArray& zipData, int itemLinkId, Model* parent);
    // The own models that show participant userNo.
    QList<Model*> findCollaborationModels(int userNo) const;

    // ---- Items
    ItemResult restoreItem(const QUrl& url, const QMatrix4x4& matrix, int drawOrder);
    bool removeItem(Item* item);
    QList<Item*> items() const { return m_items; }
    Item* item(Framework::SceneObjectId id) const;

    // ---- Snapshot
    Settings::SceneDisplayInfo createDisplayInfo() const;
    QJsonObject createEffectObject() const;
    void restoreEffect(const QJsonObject& effect);

    // Asks the core to remove this scene; false when it is not the core's scene.
    bool close();

Q_SIGNALS:
    void modelAdded(Tavrin::Selvo::Vevo::Model* model);
    void modelRemoved(Tavrin::Selvo::Framework::ModelId id);
    void modelChanged(Tavrin::Selvo::Framework::ModelId last, Tavrin::Selvo::Framework::ModelId current);
    void itemAdded(Tavrin::Selvo::Vevo::Item* item);
    void itemRemoved(Tavrin::Selvo::Framework::SceneObjectId id);
    void currentModelChanged(Tavrin::Selvo::Vevo::Model* model);

private:
    // Loaded, a child of the scene, not yet added to it; nothing is left behind on failure.
    template <typename Source> ModelResult createModel(const Source& source, bool isItem = false);
    template <typename Source> ItemResult createItem(const Source& source, bool isModelItem);
    // A model item when the archive holds a model3.json, else an image item.
    ItemResult createItemFromArchive(const QByteArray& bytes);
    // In front of everything, and beside the first model when it is not the first.
    void placeInFront(Model* model);
    void addModelToScene(Model* model);
    void addItemToScene(Item* item);
    void reorderRemoteItems();

    QPointer<VevoCore> m_core;
    QPointer<Settings> m_settings;
    QPointer<Framework::Rendering::SceneRenderer> m_renderer;
    QPointer<Framework::ImageLoadManager> m_imageLoadManager;
    Framework::ModelId m_currentModelId;
    QList<Item*> m_items;
    QJsonObject m_effect;
};

} // namespace Tavrin::Selvo::Vevo
