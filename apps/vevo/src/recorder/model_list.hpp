#pragma once
// The models (never items) of the recorder's scene, for the window's model chooser. It follows the
// scene found at construction and reloads completely on every model added, removed or changed
// there. GUI thread.

#include <framework/base/id.hpp>

#include <QAbstractListModel>

#include <memory>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class ModelList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        NameRole = Qt::UserRole,
        ModelIdRole,
    };

    // An invalid scene id follows the hub's current scene.
    ModelList(VevoCore* core, Framework::SceneId sceneId, QObject* parent = nullptr);
    ~ModelList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void updateModels();

Q_SIGNALS:
    void modelsUpdated();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
