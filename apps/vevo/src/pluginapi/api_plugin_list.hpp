#pragma once
// The registered plug-ins, keyed by their tokens, in registration order, as a list model for the
// plug-in window. GUI thread.

#include "pluginapi/api_plugin_data.hpp"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>

namespace Tavrin::Selvo::Vevo
{

class ApiPluginList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Role
    {
        pluginName = Qt::UserRole,
        pluginDeveloper,
        pluginVersion,
        apiVersion,
        pluginIcon,
        pluginEnabled,
        pluginApproved,
        pluginConnected,
        programPath,
        hasProgramPath,
        existsProgramFile,
        checksumVerified,
        autoStart,
        None,
    };
    Q_ENUM(Role)

    explicit ApiPluginList(QObject* parent = nullptr);
    ~ApiPluginList() override;

    qsizetype size() const;
    // Empty outside the list.
    QString token(qsizetype row) const;
    // −1 when absent.
    qsizetype indexOf(const QString& token) const;
    bool contains(const QString& token) const;
    // False, changing nothing, when the token is listed already.
    bool append(const ApiPluginData& data);
    // A default record for an unknown token or row.
    ApiPluginData get(const QString& token) const;
    ApiPluginData get(qsizetype row) const;

    // For a listed token: the value and a dataChanged of its row with the one role, even when
    // the value stays; an unknown token is ignored.
    void setConnected(const QString& token, bool connected);
    void setAutoStart(const QString& token, bool autoStart);
    void setVersion(const QString& token, const QString& version);
    void setApiVersion(const QString& token, const QString& apiVersion);
    // A different path or digest switches automatic start off; dataChanged names every role.
    void setProgramData(const QString& token, const QString& path, const QByteArray& hash);

    EventFlags eventFlags(const QString& token) const;
    // No model signal: subscriptions are not shown.
    void setEventFlags(const QString& token, const EventFlags& flags);

    static QString roleName(int role);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void removed(QString token);

private:
    // The program file's digest as last read, so that a view asking for the checksum again does
    // not read the whole file each time; read again when the file's size or time changes.
    struct CachedDigest
    {
        qint64 size = -1;
        QDateTime modified;
        QByteArray digest;
    };
    QByteArray programDigest(const QString& path) const;
    void changed(const QString& token, int role);

    QHash<QString, ApiPluginData> m_plugins;
    QList<QString> m_tokens;
    mutable QHash<QString, CachedDigest> m_digests;
};

} // namespace Tavrin::Selvo::Vevo
