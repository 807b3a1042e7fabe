#pragma once
// The official plug-ins of the update catalogue, in the catalogue's order, with whether each is
// downloaded, has an update waiting or is new. GUI thread.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

struct ApiPluginDownloadData
{
    QString pluginName;
    QString pluginIcon; // a PNG data URL, or empty
    QUrl downloadPath;
    QString programPath; // where the program lies once installed, under the user plug-in folder
    QString developer;
    QHash<QString, QString> description; // by language code, "ja" and "en"
    QString version;
    bool isDownloaded = false;
    bool hasUpdate = false;
    bool isNew = false;

    // The "ja" text for "ja", the "en" text for every other language.
    QString descriptionIn(const QString& language) const;
};

class ApiPluginDownloadList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Role
    {
        pluginName = Qt::UserRole,
        pluginIcon,
        downloadPath,
        programPath,
        developer,
        description,
        version,
        isDownloaded,
        hasUpdate,
        isNew,
        None,
    };
    Q_ENUM(Role)

    ApiPluginDownloadList(VevoCore* core, QObject* parent = nullptr);
    ~ApiPluginDownloadList() override;

    // The descriptions follow the settings' language from here on.
    void setupConnections();

    bool append(const ApiPluginDownloadData& data);
    void clear();
    // A default record outside the list.
    ApiPluginDownloadData get(qsizetype row) const;

    // Rows outside the list are ignored.
    void setDownloaded(qsizetype row, bool downloaded);
    void setHasUpdate(qsizetype row, bool hasUpdate);

    static QString roleName(int role);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void setFlag(qsizetype row, bool ApiPluginDownloadData::*flag, bool value, Role role);

    QList<ApiPluginDownloadData> m_rows;
    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo
