#pragma once
// The registered plug-ins, in registration order, as a list model. GUI thread.

#include "pluginapi/api_plugin_data.hpp"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

namespace Tavrin::Selvo::Vevo
{

class ApiPluginList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        pluginName = Qt::UserRole + 1,
        pluginEnabled = Qt::UserRole + 5,
        pluginConnected = Qt::UserRole + 6,
    };

    explicit ApiPluginList(QObject* parent = nullptr);
    ~ApiPluginList() override;

    qsizetype size() const;
    // i must be a position of the list.
    const ApiPluginData& get(qsizetype i) const;
    // The token of row; empty outside the list.
    QString token(qsizetype row) const;
    void append(const ApiPluginData& data);

    // Nothing for a token the list does not hold or a row outside it; otherwise the flag and a
    // dataChanged of the row with the flag's role.
    void setConnected(const QString& token, bool connected);
    void setEnabled(qsizetype row, bool enabled);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // In row order; a token is looked up by a walk, so that stored entries that share a token
    // (or have none) all stay.
    QList<ApiPluginData> m_plugins;
};

} // namespace Tavrin::Selvo::Vevo
