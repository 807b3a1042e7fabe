#pragma once
// The rows of a scene window's model strip: the scene's own models (items left out) in ascending
// draw order, with their icons, whether each is selected and, for a collaboration peer's model,
// the peer's name. The row order is a snapshot renewed on every change of the scene's models or
// draw order; selection changes only refresh the "selected" role. GUI thread.

#include <framework/base/id.hpp>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneModelList : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int ModelIdRole = Qt::UserRole;
    static constexpr int IconSrcRole = Qt::UserRole + 1;
    static constexpr int SelectRole = Qt::UserRole + 2;
    static constexpr int UserNameRole = Qt::UserRole + 3;

    SceneModelList(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // The parent is not looked at: the strip is flat.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Only the "selected" role is writable: any valid value makes the row's model the only
    // selection.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The id at that row, invalid outside the snapshot.
    Framework::ModelId modelId(int row) const;
    // The hub's scene of the id, else its current scene; looked up on every call.
    Scene* scene() const;
    // Takes a new snapshot inside a model reset.
    void updateModelIds();

private:
    QPointer<VevoCore> m_core;
    Framework::SceneId m_sceneId;
    QList<Framework::ModelId> m_modelIds;
};

} // namespace Tavrin::Selvo::Vevo::Qml
