#pragma once
// The saved scenes of the scene window, one row per scene action of the hub's scene manager. It
// keeps no rows of its own: every call reads the manager's list, and the manager's signals
// become the model's resets, moves and changes. GUI thread.

#include <QAbstractListModel>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Scene;
class SceneManager;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneList : public QAbstractListModel
{
    Q_OBJECT

public:
    // 258 is no role.
    enum Role
    {
        PathRole = Qt::UserRole,
        FileRole,
        KeySequenceRole = Qt::UserRole + 3,
        NameRole,
        DisplayNameRole,
        RelativeFileRole,
        BackgroundEnabledRole,
        KeyRole,
        DuplicateRole,
    };

    // Asks the scene's manager to read the scene folder.
    SceneList(Scene* scene, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The key (259, 264), display name (261) and background flag (263) of a row; a real change
    // is stored in the file's "property". False for every other role and for an unchanged value.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
    // Reads the scene folder again; ignored while the list is being reset.
    void fetchMore(const QModelIndex& parent) override;

    void reset();
    // The manager has already moved the action.
    void moveSceneAction(int from, int to);

Q_SIGNALS:
    // A changed row whose properties did not reach its file, with the reason.
    void propertiesNotSaved(const QString& reason);
    // A changed row whose properties reached its file.
    void propertiesSaved();

private:
    QPointer<Scene> m_scene;
    QPointer<SceneManager> m_manager;
    bool m_resetting = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
