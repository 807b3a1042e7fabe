#pragma once
// The scripts of the online catalogue as a list model for the script window; the descriptions
// follow the settings' language. GUI thread.

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

struct ScriptUpdateInfo;
class VevoCore;

struct ScriptDownloadData
{
    QString scriptName;
    // The whole script, Base64 text.
    QString downloadPath;
    // SHA-256 of the decoded script, lower-case hexadecimal.
    QString hash;
    QHash<QString, QString> descriptions;
    // "app", "model" or anything else (both kinds of script).
    QString target;
    QString version;

    static ScriptDownloadData from(const ScriptUpdateInfo& entry);
    // The "ja" text for "ja", the "en" text for any other language.
    QString description(const QString& language) const;
};

class ScriptDownloadList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        scriptName = Qt::UserRole,
        downloadPath,
        description,
        target,
        version,
        None,
    };
    Q_ENUM(Role)

    ScriptDownloadList(VevoCore* core, QObject* parent = nullptr);

    void append(const ScriptDownloadData& data);
    // An empty record out of range.
    ScriptDownloadData get(qsizetype index) const;
    void clear();
    static QString roleName(int role);
    void setupConnections();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QPointer<VevoCore> m_core;
    QList<ScriptDownloadData> m_records;
};

} // namespace Tavrin::Selvo::Vevo
