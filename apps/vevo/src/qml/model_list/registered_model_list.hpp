#pragma once
// The model library's rows: the registered models of the settings, installed ones and catalogue
// ones not yet downloaded. It keeps no rows of its own: every call reads the settings, and the
// settings' change signals reset it. GUI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
class Settings;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class RegisteredModelList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        NameRole = Qt::UserRole,
        IconSrcRole,
        ModelSrcRole,
        LocalRole,
        NewVersionRole,
        NewestRole,
        DescriptionRole,
        FavoriteRole,
    };

    explicit RegisteredModelList(VevoCore* core, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Name, icon path, description and favourite; false, storing nothing, for an unchanged or
    // invalid value, an invalid index or a read-only role.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Sorts the settings' entries (favourites, installed, name) and resets.
    Q_INVOKABLE void reload();
    // The row of a model by its file URL or plain path (a download URL for catalogue rows); -1
    // when no row has it.
    Q_INVOKABLE int modelIndex(const QString& urlString) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    // Copies the picture into the model's folder; the path to store as its icon, or empty after
    // the error box.
    Q_INVOKABLE QString registerIcon(int row, const QUrl& url);

Q_SIGNALS:
    void reloaded();

private:
    Settings* settings() const;

    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo::Qml
