#pragma once
// The object behind the script window and the canvas's script hooks: the script groups, the
// scripts, the templates and the script log as list models, the catalogue's scripts, and the
// window's operations (switches, creating and downloading scripts, folders, reload, the log).
// GUI thread.

#include <QAbstractListModel>
#include <QBasicTimer>
#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QUrl>

#include <framework/base/id.hpp>
#include <framework/script/script_manager.hpp>

class QFile;
class QQuickItem;

namespace Tavrin::Selvo::Framework
{
class ScriptLogPool;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{
class ScriptManager;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// One row per script context of the manager, in its order.
class ScriptList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        Name = Qt::UserRole,
        File,
        Dir,
        Type,
        Icon,
        Enabled,
        None,
    };
    Q_ENUM(Role)

    explicit ScriptList(ScriptManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Only the switch is written.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    void reset();

private:
    QPointer<ScriptManager> m_manager;
};

// The scripts of one group: those whose file lies inside the group's folder.
class ScriptDirFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ScriptDirFilter(QAbstractItemModel* scripts, const QString& dir, QObject* parent);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QString m_prefix;
};

// One row per script folder: the application's first, then one per model.
class ScriptDirInfoList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ScriptDirInfoList(ScriptManager* manager, QObject* parent = nullptr);

    void setScriptList(QAbstractListModel* scripts);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    void reset();

private:
    QPointer<ScriptManager> m_manager;
    QPointer<QAbstractListModel> m_scripts;
    QPointer<ScriptDirFilter> m_applicationFilter;
    // By model number; made on first use and kept.
    mutable QHash<int, QPointer<ScriptDirFilter>> m_modelFilters;
};

// "Empty template" first, then the template files by name.
class ScriptTemplateList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ScriptTemplateList(ScriptManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPointer<ScriptManager> m_manager;
};

// The lines of the script log, polled ten times a second.
class ScriptLogList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ScriptLogList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void fetchMore(const QModelIndex& parent) override;

public Q_SLOTS:
    void reset();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QPointer<Framework::ScriptLogPool> m_pool;
    int m_rows = 0;
    int m_page = 0;
    bool m_fetching = false;
    QBasicTimer m_timer;
};

class ScriptManagerContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* templateList READ templateList CONSTANT)
    Q_PROPERTY(QAbstractItemModel* dirList READ dirList CONSTANT)
    Q_PROPERTY(QAbstractItemModel* logList READ logList CONSTANT)
    Q_PROPERTY(bool scriptEnabled READ scriptEnabled WRITE setScriptEnabled NOTIFY scriptEnabledChanged)
    Q_PROPERTY(QString scriptDir READ scriptDir CONSTANT)
    Q_PROPERTY(QUrl scriptDirUrl READ scriptDirUrl CONSTANT)
    Q_PROPERTY(QAbstractItemModel* downloadList READ downloadList CONSTANT)

public:
    explicit ScriptManagerContext(ScriptManager* scripts, QObject* parent = nullptr);

    QAbstractItemModel* templateList() const;
    QAbstractItemModel* dirList() const;
    QAbstractItemModel* logList() const;
    QAbstractItemModel* scriptList() const;
    QAbstractItemModel* downloadList() const;
    bool scriptEnabled() const;
    void setScriptEnabled(bool enabled);
    QString scriptDir() const;
    QUrl scriptDirUrl() const;

    // The item the scripts' canvases show on, laid over `item`.
    Q_INVOKABLE void onCompleteLayer(QQuickItem* item);
    Q_INVOKABLE void removeScript(const QString& path);
    Q_INVOKABLE void openScriptDir(const QString& dir);
    Q_INVOKABLE void createScript(const QString& dir, const QString& fileName,
                                  const QString& templateFileName);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void onMousePressed(float x, float y, Qt::MouseButton button);
    Q_INVOKABLE void onMouseMoved(float x, float y);
    Q_INVOKABLE void onMouseReleased(float x, float y, Qt::MouseButton button);
    Q_INVOKABLE void onMouseWheel(float x, float y);
    Q_INVOKABLE void clearLog();
    Q_INVOKABLE bool exists(const QString& dir, const QString& fileName) const;
    Q_INVOKABLE void openTemplateDir();
    // Checks the catalogue record's digest before anything is written; never overwrites.
    Q_INVOKABLE void downloadScript(const QString& dir, qsizetype index);

Q_SIGNALS:
    void scriptEnabledChanged(bool enabled);

private:
    // Makes the folder when missing; false after the error box.
    bool ensureDir(const QString& dir) const;
    // Writes a file that does not exist yet, whole or not at all; false after the error box.
    bool writeNewScript(const QString& path, const QByteArray& code) const;
    // The canvas's pointer event to the scripts, when there is a manager.
    template <typename... Args, typename... Values>
    void forward(void (Framework::ScriptManager::*event)(Args...), Values... values)
    {
        if (m_scripts)
        {
            (m_scripts.data()->*event)(values...);
        }
    }
    // After a new script file: every script reloaded and its folder shown.
    void reloadAndShow(const QString& dir);

    QPointer<ScriptList> m_scriptList;
    QPointer<ScriptTemplateList> m_templateList;
    QPointer<ScriptLogList> m_logList;
    QPointer<ScriptDirInfoList> m_dirList;
    QPointer<ScriptManager> m_scripts;
};

} // namespace Tavrin::Selvo::Vevo::Qml
