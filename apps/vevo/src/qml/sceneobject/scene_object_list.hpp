#pragma once
// The rows of the item layer window: every model and image of one scene, front-most first, with
// the items' flags, attachment, smoothing and insertion into the model beneath. Holds only the
// row order and which rows are expanded; every value is read from and written to the scene's
// objects. Object name "Scene Object List". GUI thread.

#include <framework/base/id.hpp>
#include <framework/scene/scene_object.hpp>

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneObjectList : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int SceneObjectIdRole = Qt::UserRole;
    static constexpr int NameRole = Qt::UserRole + 1;
    static constexpr int PathRole = Qt::UserRole + 2;
    static constexpr int IconRole = Qt::UserRole + 3;
    static constexpr int TypeRole = Qt::UserRole + 4;
    static constexpr int SelectedRole = Qt::UserRole + 5;
    static constexpr int VisibleRole = Qt::UserRole + 6;
    static constexpr int LockedRole = Qt::UserRole + 7;
    static constexpr int AttachedRole = Qt::UserRole + 8;
    static constexpr int ReverseVRole = Qt::UserRole + 9;
    static constexpr int ReverseHRole = Qt::UserRole + 10;
    static constexpr int FpsRole = Qt::UserRole + 14;
    static constexpr int AttachedModelRole = Qt::UserRole + 15;
    static constexpr int AttachableRole = Qt::UserRole + 16;
    static constexpr int DetailRole = Qt::UserRole + 17;
    static constexpr int IsLocalRole = Qt::UserRole + 18;
    static constexpr int HighlightRole = Qt::UserRole + 19;
    static constexpr int EffectorWeightRole = Qt::UserRole + 20;
    static constexpr int InterlayerEnabledRole = Qt::UserRole + 21;
    static constexpr int WrapEnabledRole = Qt::UserRole + 22;
    static constexpr int InsertNormOrderRole = Qt::UserRole + 23;

    SceneObjectList(VevoCore* hub, Framework::SceneId sceneId, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Reads the rows again.
    void fetchMore(const QModelIndex& parent) override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the rows again and switches off every insertion whose target is no longer the model
    // directly beneath its item.
    void reset();
    // Invalid without a scene or for a row outside the list.
    Framework::SceneObjectId id(int row) const;
    // The layer at row from takes the place of the layer at row to; a selected item takes the
    // other selected items with it.
    void moveData(int from, int to);
    // Local, unlocked items only; models stay.
    void removeAllItems();
    void removeSelectedItems();
    void setAllItemVisible(bool visible);
    void setAllItemLocked(bool locked);
    void setAllExpand(bool expand);
    // The hub's scene of the id, else its current scene; looked up on every call.
    Vevo::Scene* scene() const;

private:
    struct Entry;
    Entry entry(const Framework::SceneObject& object) const;
    void removeItems(bool selectedOnly);
    // Through setData, on every row that is not a model.
    void setOnItems(bool value, int role);
    void notifyAllRows(const QList<int>& roles);

    QPointer<VevoCore> m_hub;
    Framework::SceneId m_sceneId;
    QList<Framework::SceneObject> m_objects;
    QMap<Framework::SceneObjectId, bool> m_detailVisible;
    bool m_rebuilding = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
