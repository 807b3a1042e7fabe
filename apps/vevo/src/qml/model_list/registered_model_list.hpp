#pragma once
// The model library's rows: the registered models of the settings, installed ones and catalogue
// ones not yet downloaded. It keeps no rows of its own: every call reads the settings, and the
// settings' change signals reset it. GUI thread.

#include "qml/common/library_list_model.hpp"

#include <QUrl>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo::Qml
{

class RegisteredModelList : public LibraryListModel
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

protected:
    int rowsIn(const Settings& settings) const override;
    QVariant valueAt(const Settings& settings, int row, int role) const override;
    // The name, icon path, description and favourite.
    bool storeAt(Settings& settings, int row, int role, const QVariant& value) override;
};

} // namespace Tavrin::Selvo::Vevo::Qml
