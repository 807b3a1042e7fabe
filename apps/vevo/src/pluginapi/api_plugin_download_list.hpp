#pragma once
// The official plug-ins of the update catalogue, in the catalogue's order, with whether each is
// downloaded and whether an update waits. GUI thread.

#include "online/update_info.hpp"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

struct ApiPluginDownloadData
{
    PluginUpdateInfo info;
    bool downloaded = false;
    bool hasUpdate = false;
};

class ApiPluginDownloadList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        name = Qt::UserRole + 1,
        description = Qt::UserRole + 5,
        isDownloaded = Qt::UserRole + 6,
        hasUpdate = Qt::UserRole + 7,
    };

    explicit ApiPluginDownloadList(QObject* parent = nullptr);
    ~ApiPluginDownloadList() override;

    // The description follows the hub's language setting from here on.
    void setHub(VevoCore* hub);

    // One row per entry, in the list's order: downloaded when its program lies where the
    // installer puts it, with an update waiting when the entry is marked.
    void setEntries(const QList<PluginUpdateInfo>& entries);

    // Rows outside the list are ignored.
    void setDownloaded(long long row, bool downloaded);
    void setHasUpdate(long long row, bool hasUpdate);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Private
    {
        QList<ApiPluginDownloadData> rows;
        QPointer<VevoCore> hub;
    };
    std::unique_ptr<Private> d;

    void setFlag(long long row, bool ApiPluginDownloadData::*flag, bool value, int role);
};

} // namespace Tavrin::Selvo::Vevo
