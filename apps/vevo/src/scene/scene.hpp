#pragma once
// A live scene: the content of one scene window. It owns its models (children of the scene),
// its items, a scene renderer and an image loader; it loads models and items synchronously,
// advances them every frame and takes and restores the snapshot that the next start rebuilds.
// Created by the application core with its scene manager as parent. GUI thread only.

#include "effects/effect.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "settings/ini_settings.hpp"
#include "settings/settings.hpp"

#include <framework/scene/scene.hpp>

#include <stdex/expected.hpp>
#include <vantor_file.hpp>

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMatrix4x4>
#include <QPointer>
#include <QSize>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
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

// Models and items picked (or about to be) by the user, in the order the caller gave.
struct SelectionState
{
    QList<Framework::ModelId> modelIds;
    QList<Framework::SceneObjectId> sceneObjectIds;

    bool contains(Framework::ModelId id) const { return modelIds.contains(id); }
    bool contains(Framework::SceneObjectId id) const { return sceneObjectIds.contains(id); }
};

class Scene : public Framework::Scene
{
    Q_OBJECT

public:
    using ModelResult = stdex::expected<Model*, Vantor::Framework::Ex::ModelLoadError>;
    using ItemError =
        std::variant<Vantor::Framework::Ex::UnknownLoadError, Vantor::Framework::Ex::ModelLoadError,
                     Vantor::Framework::Ex::ImageLoadError>;
    using ItemResult = stdex::expected<Item*, ItemError>;

    enum class BackgroundMode
    {
        Invisible = 0,
        Color = 1,
        Image = 2,
    };
    Q_ENUM(BackgroundMode)

    // A scene holds at most this many of its own models (items and peers' models aside).
    static constexpr int maxModelCount = 8;
    // Every scene's object name; the hub lists the scene manager's children that carry it.
    static constexpr const char* objectNameText = "selvo VEVO Scene";

    explicit Scene(QObject* parent);
    ~Scene() override;

    // The application core above the scene manager, or null.
    VevoCore* core() const;
    // The core's hotkeys manager, or one held by the owner the scene stands under (as its
    // settings are); null for neither.
    HotkeysManager* hotkeysManager() const;
    // The application settings (the core's); null without them.
    Settings* settings() const;
    Framework::Rendering::SceneRenderer* renderer() const;

    // One frame: every own model (each with its own reading of the wall clock), then every
    // item; a peer's items then sit directly above the peer's model. Ends with afterUpdating.
    void update(std::chrono::steady_clock::time_point now);
    // The size of the scene's view in pixels; -1 by -1 until the window sets it.
    QSize viewportSize() const { return m_viewportSize; }
    void setViewportWidth(int width) { m_viewportSize.setWidth(width); }
    void setViewportHeight(int height) { m_viewportSize.setHeight(height); }
    // Every own model stops following its face tracking.
    void stopTracking();

    // ---- Models
    // Refuses a ninth own model.
    ModelResult addModel(const QUrl& url);
    ModelResult restoreModel(const QUrl& url, const QMatrix4x4& matrix, int drawOrder,
                             const QList<Ini::Model::Drawable>& drawables);
    // Replaces the own model id by a model from url, keeping its tracking choices, draw order
    // and placement. The new model loads first: on failure the old one stays as it was. An id
    // that names no own model is refused with a load error and nothing changes; another user's
    // model throws std::logic_error "Other user model!!".
    ModelResult changeModel(Framework::ModelId id, const QUrl& url);
    // False for null or a model of another scene.
    bool removeModel(Model* model);
    bool removeModel(Framework::ModelId id) { return removeModel(model(id)); }
    bool hasModel() const { return !modelsExcludeItem().isEmpty(); }
    bool hasItem() const { return !m_items.isEmpty(); }
    bool hasSceneObject() const { return hasModel() || hasItem(); }
    // The first own model that is not another user's: the one items and other models follow.
    Model* baseModel() const;
    // The own model an item hangs on, or null.
    Model* findAttachedModel(Framework::SceneObjectId id) const;
    // The selected models side by side across the middle of the view, upright at unit size.
    void resetSelectedModelsPosition();
    // The scene's own models (not items), and every model, in creation order.
    QList<Model*> modelsExcludeItem() const;
    QList<Model*> modelsIncludeItem() const;
    // The models and item models whose live settings document holds edits not saved yet, in
    // creation order; never a peer's copy.
    QList<Model*> editedModels() const;
    // Those of them whose edits the user has not answered for (Model::holdsUnansweredEdits): what
    // a step that would replace them asks about first.
    QList<Model*> unansweredEditedModels() const;
    // Whether the model, own or an item's, is still the scene's: false from its removal on, while
    // its deletion is yet to come.
    bool holds(const Model* model) const { return model && model->parent() == this; }
    Model* model(Framework::ModelId id) const;
    // The current model, or null when its id names no own model any more.
    Model* currentModel() const;
    void setCurrentModel(Model* model);

    // The position among the models a scene file keeps (savedModels), or -1 (an item model,
    // another scene's model, a peer's copy that is not kept).
    int modelIndex(const Model* model) const;
    // The models that are not items, but a copy of a peer's model only while the room names its
    // peer: only through the peer does a scene file bring it back.
    QList<Model*> savedModels() const;
    QList<Framework::ModelId> orderSortedModelIds() const;

    // ---- Selection
    // The current model follows a new model selection. An invalid id throws std::logic_error
    // before anything is stored.
    void setSelection(Framework::ModelId id) { setSelection(QList<Framework::ModelId>{id}); }
    void setSelection(const QList<Framework::ModelId>& ids);
    void setSelection(Framework::SceneObjectId id) { setSelection(QList<Framework::SceneObjectId>{id}); }
    void setSelection(const QList<Framework::SceneObjectId>& ids);
    void clearSelection();
    // The objects under the pointer; updateSelect commits them as the selection.
    void setPreSelection(Framework::ModelId id) { setPreSelection(QList<Framework::ModelId>{id}); }
    void setPreSelection(const QList<Framework::ModelId>& ids);
    void setPreSelection(Framework::SceneObjectId id)
    {
        setPreSelection(QList<Framework::SceneObjectId>{id});
    }
    void setPreSelection(const QList<Framework::SceneObjectId>& ids);
    void clearPreSelection();
    void updateSelect();
    SelectionState preSelection() const { return m_preSelection; }
    QList<Framework::ModelId> selectedModelIds() const { return m_selection.modelIds; }
    QList<Framework::SceneObjectId> selectedItemIds() const { return m_selection.sceneObjectIds; }
    QList<Model*> selectedModels() const;
    // In item-list order.
    QList<Item*> selectedItems() const;
    bool isSelected(Framework::ModelId id) const { return m_selection.contains(id); }
    bool isSelected(Framework::SceneObjectId id) const { return m_selection.contains(id); }
    std::optional<Framework::SceneObjectId> highlightObjectId() const { return m_highlight; }
    void resetHighlightObjectId();
    void resetHighlightObjectId(Framework::SceneObjectId id);
    // The name given, else the current model's, else "Empty Scene".
    QString name() const;
    void setName(const QString& name);

    // ---- Collaboration
    ModelResult addCollaborationModel(const QByteArray& data, int userNo, const QMatrix4x4& matrix);
    // On failure the old model is already gone; its items stay as ordinary items.
    ModelResult changeCollaborationModel(Framework::ModelId id, const QByteArray& zipData,
                                         const QMatrix4x4& matrix);
    ItemResult addCollaborationItem(const QByteArray& zipData, int itemLinkId, Model* parent);
    // The copies of participant userNo's model in the scene; own models that follow the
    // participant are not among them.
    QList<Model*> findCollaborationModels(int userNo) const;

    // ---- Items
    // In front of everything, in the middle of the view at half its size. A location that is
    // neither a local file nor a resource is refused with code 14, adding nothing.
    ItemResult addItem(const QUrl& url);
    ItemResult restoreItem(const QUrl& url, const QMatrix4x4& matrix, int drawOrder);
    // Detaches the item first. False for null or an item of no scene of this.
    bool removeItem(Item* item);
    bool removeItem(Framework::SceneObjectId id) { return removeItem(item(id)); }
    QList<Item*> items() const { return m_items; }
    Item* item(Framework::SceneObjectId id) const;
    Item* currentItem() const;
    QList<Framework::SceneObjectId> itemIds() const;
    QList<Framework::SceneObjectId> orderSortedItemIds() const;
    // By exact local path.
    Item* findItem(const QString& path) const;
    bool isAttached(Framework::ModelId modelId, Framework::SceneObjectId itemId) const;
    void detachSelectedItems();
    // The error reports of the models and items, each after a line with its name.
    QString checkError() const;

    // ---- Background and effects
    // The "last" values remember what the previous change replaced, so that switching an effect
    // group off can bring the background back. Colours are straight, as setBackgroundColor takes
    // them (the renderer keeps them premultiplied).
    BackgroundMode backgroundMode() const { return m_backgroundMode; }
    // The last mode becomes the current one on every call, also an unchanged one.
    void setBackgroundMode(BackgroundMode mode);
    QColor backgroundColor() const;
    // Only in mode Color.
    void setBackgroundColor(const QColor& color);
    QString backgroundImagePath() const { return m_backgroundImagePath; }
    // Only in mode Image; a picture that cannot be read is logged and changes nothing.
    void setBackgroundImagePath(const QString& path);
    std::optional<BackgroundMode> lastBackgroundMode() const { return m_lastBackgroundMode; }
    std::optional<QString> lastBackgroundImagePath() const { return m_lastBackgroundImagePath; }
    std::optional<QColor> lastBackgroundColor() const { return m_lastBackgroundColor; }
    Qml::Effect* backgroundEffect() const { return m_backgroundEffect; }
    Qml::Effect* modelEffect() const { return m_modelEffect; }
    Qml::Effect* overallEffect() const { return m_overallEffect; }

    // ---- Snapshot
    Settings::SceneDisplayInfo createDisplayInfo() const;
    // The body of a scene file. With relativePaths, paths inside the application data folder
    // are written relative to it and relative paths are read against it; a relative path that
    // leads out of that folder would resolve against the working folder, so it is dropped with a
    // warning: an item's record is skipped, a model's keeps its place (items name models by
    // position) with an empty path. Missing or mistyped values read as their defaults.
    static QJsonObject toDisplayInfoObject(const Settings::SceneDisplayInfo& info, bool relativePaths);
    static Settings::SceneDisplayInfo toDisplayInfo(const QJsonObject& object, bool relativePaths);
    // The format header, then each effect group that is on.
    QJsonObject createEffectObject() const;
    // Announces the object with effectLoaded, which the window's effect context applies. A scene
    // without a live effect context (none is open yet at start-up) applies it itself, so that a
    // restored effect is never dropped: each target imports its member, one without is reset.
    void restoreEffect(const QJsonObject& effect);
    // The object that applies restored effects on effectLoaded; null gives the task back to the
    // scene.
    void setEffectLoader(QObject* loader) { m_effectLoader = loader; }

    // Asks the core to remove this scene; false when it is not the core's scene.
    bool close();

Q_SIGNALS:
    void modelAdded(Tavrin::Selvo::Vevo::Model* model);
    void modelRemoved(Tavrin::Selvo::Framework::ModelId id);
    void modelChanged(Tavrin::Selvo::Framework::ModelId last, Tavrin::Selvo::Framework::ModelId current);
    void itemAdded(Tavrin::Selvo::Vevo::Item* item);
    void itemRemoved(Tavrin::Selvo::Framework::SceneObjectId id);
    void itemCountChanged(int count);
    void itemAttached(Tavrin::Selvo::Framework::ModelId modelId,
                      Tavrin::Selvo::Framework::SceneObjectId itemId);
    void itemDetached(Tavrin::Selvo::Framework::ModelId modelId,
                      Tavrin::Selvo::Framework::SceneObjectId itemId);
    void modelPreSelectionChanged(const QList<Tavrin::Selvo::Framework::ModelId>& ids);
    void itemPreSelectionChanged(const QList<Tavrin::Selvo::Framework::SceneObjectId>& ids);
    void highlightObjectIdChanged();
    void nameChanged(const QString& name);
    // The models' own signals, with the model's id.
    void trackingTypeChanged(Tavrin::Selvo::Framework::ModelId modelId,
                             Tavrin::Selvo::Vevo::AbstractTrackingSource::Type type);
    void cameraDeviceIdChanged(Tavrin::Selvo::Framework::ModelId modelId, const QString& id);
    void mobileUserIdChanged(Tavrin::Selvo::Framework::ModelId modelId, const QString& id);
    void collaborationUserNoChanged(Tavrin::Selvo::Framework::ModelId modelId, int userNo);
    void isUsingHandTrackingChanged(Tavrin::Selvo::Framework::ModelId modelId, bool used);
    void handTrackingDeviceIdChanged(Tavrin::Selvo::Framework::ModelId modelId, const QString& id);
    void mocopiAddressChanged(Tavrin::Selvo::Framework::ModelId modelId, const QString& address);
    void modelPropertyChanged(Tavrin::Selvo::Framework::ModelId modelId);
    void motionCountChanged(Tavrin::Selvo::Framework::ModelId modelId);
    void expressionCountChanged(Tavrin::Selvo::Framework::ModelId modelId);
    void documentEdited(Tavrin::Selvo::Framework::ModelId modelId);
    // A model or item left the scene holding edits that nobody answered for
    // (Model::holdsUnansweredEdits), replaced by another model or removed: they are lost. `name`
    // is its display name.
    void unsavedEditsLost(const QString& name, bool replaced);
    void sourceErrorOccured(const QString& message);
    void videoFileFailed(const QString& path, const QString& message);
    void currentModelChanged(Tavrin::Selvo::Vevo::Model* model);
    void baseModelChanged(Tavrin::Selvo::Vevo::Model* model);
    void afterUpdating();
    // The scene's time is up (its window should close; no part of the scene emits it), and a
    // copy of a peer's model lost its peer and was removed (a window left empty closes).
    void expired();
    void collaborationExpired(Tavrin::Selvo::Framework::ModelId id);
    void backgroundModeChanged(Tavrin::Selvo::Vevo::Scene::BackgroundMode current,
                               Tavrin::Selvo::Vevo::Scene::BackgroundMode last);
    void backgroundImagePathChanged(const QString& path);
    void effectLoaded(const QJsonObject& effect);
    // A saved scene's action fired while this is the current scene; the scene panel applies
    // the file.
    void sceneActionTriggered(const QString& path);
    void modelSelectionChanged(const QList<Tavrin::Selvo::Framework::ModelId>& ids);
    void itemSelectionChanged(const QList<Tavrin::Selvo::Framework::SceneObjectId>& ids);

private Q_SLOTS:
    // The peer withdrew these items: each one still there goes, and the collaboration manager
    // forgets its download.
    void removeCollaborationItems(int userNo, QList<QPointer<Tavrin::Selvo::Vevo::Item>> collabItems);

private:
    // A copy of a peer's model lost its peer: it goes with its items, then the windows hear it.
    void expireCollaborationModel(Framework::ModelId id);
    // Loaded, a child of the scene, not yet added to it; nothing is left behind on failure.
    template <typename Source> ModelResult createModel(const Source& source, bool isItem = false);
    template <typename Source> ItemResult createItem(const Source& source, bool isModelItem);
    // A model item for a model3.json, else an image item (a picture or a folder of frames).
    ItemResult createItemFromUrl(const QUrl& url);
    // A model item when the archive holds a model3.json, else an image item.
    ItemResult createItemFromArchive(const QByteArray& bytes);
    int itemCount() const;
    void connectModelSignals(Model* model);
    // In front of everything, and beside the first model when it is not the first.
    void placeInFront(Model* model);
    void addModelToScene(Model* model);
    // removeModel, which tells edits lost as the model's being replaced (by changeModel) or removed.
    bool removeModel(Model* model, bool replaced);
    void addItemToScene(Item* item);
    void reorderRemoteItems();

    QPointer<VevoCore> m_core;
    QPointer<Settings> m_settings;
    QPointer<Framework::Rendering::SceneRenderer> m_renderer;
    QPointer<Framework::ImageLoadManager> m_imageLoadManager;
    Framework::ModelId m_currentModelId;
    SelectionState m_selection;
    SelectionState m_preSelection;
    std::optional<Framework::SceneObjectId> m_highlight;
    QString m_name;
    QSize m_viewportSize;
    QList<Item*> m_items;
    BackgroundMode m_backgroundMode = BackgroundMode::Color;
    QString m_backgroundImagePath;
    std::optional<BackgroundMode> m_lastBackgroundMode;
    std::optional<QString> m_lastBackgroundImagePath;
    std::optional<QColor> m_lastBackgroundColor;
    QPointer<Qml::Effect> m_backgroundEffect;
    QPointer<Qml::Effect> m_modelEffect;
    QPointer<Qml::Effect> m_overallEffect;
    QPointer<QObject> m_effectLoader;
};

} // namespace Tavrin::Selvo::Vevo
