/*
 * Exposes the script manager to QML as list models and turns the script window's commands into
 * manager calls and file operations. ScriptList, ScriptDirInfoList and ScriptTemplateList store no
 * rows of their own and read the manager on every call, so a reset only tells the views to read
 * again. The group list hands out filters over the one shared script list, which must therefore be
 * given to it first. The log list is different: it keeps the row count it has announced and
 * catches up with the pool on a timer. New scripts, typed or downloaded, pass through the same
 * folder check, non-overwriting write and reload.
 */
#include "qml/script/script_manager_context.hpp"

#include "core/qml_functions.hpp"
#include "develop/dialogs.hpp"
#include "script/painted_item.hpp"
#include "script/script_download_list.hpp"
#include "script/script_manager.hpp"
#include "settings/folders.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/script/script_context.hpp>
#include <framework/script/script_dir_info.hpp>
#include <framework/script/script_log_pool.hpp>
#include <framework/script/script_template_list.hpp>

#include <QCryptographicHash>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QTimerEvent>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

bool openFolder(const QString& dir)
{
    // fromLocalFile is needed because a plain path such as C:/scripts would otherwise be parsed as
    // a URL with the scheme "C". False means the desktop did not take the request; callers only
    // log it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
}

QString typeName(int type)
{
    return Framework::ScriptContext::toString(static_cast<Framework::ScriptContext::ScriptType>(type));
}

} // namespace

// Row numbers are the manager's context indexes, so an added or removed script can shift the rows
// after it. That is why both signals reset the whole list, while a changed switch refreshes single
// rows.
ScriptList::ScriptList(ScriptManager* manager, QObject* parent)
    : QAbstractListModel(parent), m_manager(manager)
{
    if (manager)
    {
        connect(manager, &Framework::ScriptManager::appended, this, &ScriptList::reset);
        connect(manager, &Framework::ScriptManager::removed, this, &ScriptList::reset);
        connect(manager, &Framework::ScriptManager::contextEnabledChanged, this,
                [this](const QString& path, bool)
                {
                    // The signal carries a path and not a row, so the rows are searched. Null
                    // contexts are skipped, and the search goes on after a match, so each row with
                    // that path is refreshed.
                    for (int row = 0; row < rowCount(); ++row)
                    {
                        Framework::ScriptContext* context =
                            m_manager->scriptContext(static_cast<unsigned long>(row));
                        if (context && context->path() == path)
                        {
                            Q_EMIT dataChanged(index(row), index(row), {Enabled});
                        }
                    }
                });
    }
    reset();
}

// Nothing stands between begin and end because there is no cached copy to rebuild; the pair makes
// views and filters drop their indexes and ask for the count and data again.
void ScriptList::reset()
{
    beginResetModel();
    endResetModel();
}

int ScriptList::rowCount(const QModelIndex& parent) const
{
    // A valid parent gets 0 because the list is flat. The guarded pointer becomes null when the
    // manager is destroyed, and the list then reads as empty.
    return parent.isValid() || !m_manager ? 0 : m_manager->count();
}

QVariant ScriptList::data(const QModelIndex& index, int role) const
{
    // The roles start at Qt::UserRole, so this also turns away the standard display, decoration
    // and edit roles with an empty value.
    if (!index.isValid() || role < Name || !m_manager)
    {
        return {};
    }
    Framework::ScriptContext* context = m_manager->scriptContext(static_cast<unsigned long>(index.row()));
    if (!context)
    {
        qWarning() << "ScriptList::data() scriptContext is null!!" << index.row() << m_manager->count();
        return {};
    }
    switch (role)
    {
    case Name:
        return context->name();
    case File:
        return context->path();
    case Dir:
        return QFileInfo(context->path()).absolutePath();
    case Type:
        return static_cast<int>(context->type());
    case Icon:
        switch (context->type())
        {
        case Framework::ScriptContext::ApplicationScript:
            return QStringLiteral("qrc:/qml/images/icon_128x128.png");
        case Framework::ScriptContext::ModelScript:
        {
            const QUrl icon = context->iconUrl();
            // An empty or non-local icon URL falls back to the placeholder picture; only a file on
            // disk is passed on.
            return icon.isLocalFile() ? icon.toString() : QStringLiteral("qrc:/qml/images/noimage.png");
        }
        case Framework::ScriptContext::DeveloperScript:
            return QStringLiteral("qrc:/qml/images/exclamation-circle-solid.svg");
        }
        return {};
    case Enabled:
        return context->enabled();
    default:
        return {};
    }
}

// Returns true only when the switch really changed. Writing the value a row already has returns
// false without touching the context, so a view that writes back what it has just read causes no
// further signals.
bool ScriptList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || data(index, role) == value || role != Enabled || !m_manager)
    {
        return false;
    }
    Framework::ScriptContext* context = m_manager->scriptContext(static_cast<unsigned long>(index.row()));
    if (!context)
    {
        return false;
    }
    // Switching a script can throw. The exception is stopped here and becomes a false result with
    // no dataChanged, so it does not travel up through Qt's call into the model.
    try
    {
        context->setEnabled(value.toBool());
    }
    catch (const std::exception& e)
    {
        qCritical() << "ScriptList::setData() failed!!" << e.what();
        return false;
    }
    Q_EMIT dataChanged(index, index, {Enabled});
    return true;
}

Qt::ItemFlags ScriptList::flags(const QModelIndex& index) const
{
    // Every valid row is marked editable for the views, though setData accepts the Enabled role
    // alone.
    return index.isValid() ? QAbstractListModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QHash<int, QByteArray> ScriptList::roleNames() const
{
    return {{Name, "scriptName"}, {File, "scriptFile"}, {Dir, "scriptDir"},
            {Type, "scriptType"}, {Icon, "scriptIcon"}, {Enabled, "scriptEnabled"}};
}

// The prefix ends in exactly one slash, whether or not dir had one: "/s/foo" and "/s/foo/" both
// give "/s/foo/". It is set before the source model is attached, since rows are tested against it.
ScriptDirFilter::ScriptDirFilter(QAbstractItemModel* scripts, const QString& dir, QObject* parent)
    : QSortFilterProxyModel(parent), m_prefix(QDir::cleanPath(dir) + QLatin1Char('/'))
{
    setFilterRole(ScriptList::File);
    setSourceModel(scripts);
}

bool ScriptDirFilter::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    // Inside the folder, not merely a path that has the folder's text in it.
    const QString path = sourceModel()->index(row, 0, parent).data(ScriptList::File).toString();
    // With the prefix "/s/foo/", "/s/foo/a.js" and "/s/foo/sub/b.js" pass and "/s/foobar/a.js"
    // does not. The comparison is case-sensitive and expects script paths written with forward
    // slashes.
    return path.startsWith(m_prefix);
}

ScriptDirInfoList::ScriptDirInfoList(ScriptManager* manager, QObject* parent)
    : QAbstractListModel(parent), m_manager(manager)
{
    if (manager)
    {
        connect(manager->scriptDirInfoList(), &Framework::ScriptDirInfoList::appended, this,
                &ScriptDirInfoList::reset);
        connect(manager->scriptDirInfoList(), &Framework::ScriptDirInfoList::removed, this,
                &ScriptDirInfoList::reset);
    }
}

void ScriptDirInfoList::reset()
{
    beginResetModel();
    endResetModel();
}

// Has to run before a view asks for the script model of a group: the filters take this list as
// their source. The application's filter is made here with the folder known at this moment, the
// models' filters later in data().
void ScriptDirInfoList::setScriptList(QAbstractListModel* scripts)
{
    m_scripts = scripts;
    if (m_manager)
    {
        m_applicationFilter =
            new ScriptDirFilter(scripts, m_manager->scriptDirInfoList()->appInfoRef().dir, this);
    }
}

int ScriptDirInfoList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_manager ? 0 : m_manager->scriptDirInfoList()->count();
}

QVariant ScriptDirInfoList::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current count because infoRef returns a reference, which
    // needs an existing entry; an index kept from before a removal may lie past the end.
    if (!index.isValid() || role < Qt::UserRole || !m_manager || index.row() >= rowCount())
    {
        return {};
    }
    const Framework::ScriptDirInfo& info = m_manager->scriptDirInfoList()->infoRef(index.row());
    // Roles are handled as offsets from Qt::UserRole and must match roleNames(). Offsets 0 to 4
    // return plain values; offset 5, the group's script model, leaves this switch and is answered
    // by the one below.
    switch (role - Qt::UserRole)
    {
    case 0:
        return info.name;
    case 1:
        return info.dir;
    case 2:
        return static_cast<int>(info.type);
    case 3:
        return typeName(info.type);
    case 4:
        return info.iconUrl();
    case 5:
        break;
    default:
        return {};
    }
    switch (info.type)
    {
    case Framework::ScriptContext::ApplicationScript:
        return QVariant::fromValue<QObject*>(m_applicationFilter.data());
    case Framework::ScriptContext::ModelScript:
    {
        if (!info.modelId)
        {
            qWarning() << "Invalid Script Dir Info!! (No ModelId)";
            return {};
        }
        // The lookup inserts a null pointer for a model seen for the first time, so the test below
        // covers both a first request and a filter that has since been destroyed. Later requests
        // get the same object, which keeps a view's model stable.
        QPointer<ScriptDirFilter>& filter = m_modelFilters[info.modelId->toInt()];
        if (!filter)
        {
            // The filter's parent is this list's own parent: data() is const, so this list cannot
            // be passed as a non-const QObject here.
            filter = new ScriptDirFilter(m_scripts, info.dir, parent());
        }
        return QVariant::fromValue<QObject*>(filter.data());
    }
    default:
        qWarning() << "Unknown Script Type!!" << typeName(info.type);
        return {};
    }
}

QHash<int, QByteArray> ScriptDirInfoList::roleNames() const
{
    return {{Qt::UserRole, "scriptGroupName"}, {Qt::UserRole + 1, "scriptDir"},
            {Qt::UserRole + 2, "scriptType"},  {Qt::UserRole + 3, "scriptTypeName"},
            {Qt::UserRole + 4, "scriptIcon"},  {Qt::UserRole + 5, "scriptListModel"}};
}

ScriptTemplateList::ScriptTemplateList(ScriptManager* manager, QObject* parent)
    : QAbstractListModel(parent), m_manager(manager)
{
}

int ScriptTemplateList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
    {
        return 0;
    }
    // Row 0 belongs to this list and exists even without a manager. With three template files
    // there are four rows.
    return 1 + (m_manager ? m_manager->scriptTemplateList()->count() : 0);
}

QVariant ScriptTemplateList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rowCount())
    {
        return {};
    }
    if (index.row() == 0)
    {
        return tr("空のテンプレート");
    }
    // Shifted by one for the fixed first row: row 3 reads entry 2 of the manager's list. The
    // manager needs no check here, because without one rowCount() is 1 and a row above 0 has
    // already been turned away.
    return m_manager->scriptTemplateList()->list().value(index.row() - 1);
}

// Starts with no rows; lines already in the pool appear at the first timer tick, about 100 ms
// later.
ScriptLogList::ScriptLogList(QObject* parent)
    : QAbstractListModel(parent), m_pool(Framework::ScriptLogPool::instance())
{
    connect(m_pool, &Framework::ScriptLogPool::cleared, this, &ScriptLogList::reset);
    m_timer.start(100, Qt::CoarseTimer, this);
}

// Takes the page and the line count together, inside the reset, so that fetchMore() later compares
// against a matching pair.
void ScriptLogList::reset()
{
    beginResetModel();
    m_page = m_pool ? m_pool->currentPage() : 0;
    m_rows = m_pool ? m_pool->allLine() : 0;
    endResetModel();
}

void ScriptLogList::fetchMore(const QModelIndex&)
{
    // A view that fetches while it hears of the rows being added would announce them twice.
    if (!m_pool || m_fetching)
    {
        return;
    }
    const QScopedValueRollback<bool> fetching(m_fetching, true);
    // Another page means the announced rows no longer stand for the same lines, so appending would
    // mix old and new; everything is read again instead.
    if (m_pool->currentPage() != m_page)
    {
        reset();
        return;
    }
    const int lines = m_pool->allLine();
    if (lines > m_rows)
    {
        // The last index is inclusive: with 40 rows announced and 43 lines in the pool, rows 40 to
        // 42 are inserted. m_rows changes between begin and end, as Qt requires of rowCount().
        beginInsertRows({}, m_rows, lines - 1);
        m_rows = lines;
        endInsertRows();
    }
}

void ScriptLogList::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
    {
        fetchMore({});
        return;
    }
    QAbstractListModel::timerEvent(event);
}

int ScriptLogList::rowCount(const QModelIndex& parent) const
{
    // Returns the announced count and not the pool's. The pool can grow between two ticks, and a
    // count that changed without an insert signal would leave views out of step with the model.
    return parent.isValid() ? 0 : m_rows;
}

QVariant ScriptLogList::data(const QModelIndex& index, int role) const
{
    // Checked against the pool itself, since it may hold fewer lines than were announced until the
    // next reset.
    if (!index.isValid() || !m_pool || index.row() >= m_pool->allLine())
    {
        return {};
    }
    const Framework::ScriptLogPool::LogItem item = m_pool->log(index.row());
    switch (role)
    {
    case Qt::DisplayRole:
        return item.message;
    case Qt::UserRole:
        // Only the file's name is shown, for example "main.js:12".
        return QFileInfo(item.file).fileName() + QLatin1Char(':') + QString::number(item.line);
    case Qt::UserRole + 1:
        return item.type;
    case Qt::UserRole + 2:
        return item.consoleLog;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScriptLogList::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {Qt::UserRole, "location"},
            {Qt::UserRole + 1, "type"},
            {Qt::UserRole + 2, "consoleLog"}};
}

ScriptManagerContext::ScriptManagerContext(ScriptManager* scripts, QObject* parent)
    : QObject(parent), m_scriptList(new ScriptList(scripts, this)),
      m_templateList(new ScriptTemplateList(scripts, this)), m_logList(new ScriptLogList(this)),
      m_dirList(new ScriptDirInfoList(scripts, this)), m_scripts(scripts)
{
    // Done in the body, when both lists exist; it gives the group list the source for its filters.
    m_dirList->setScriptList(m_scriptList);
    if (scripts)
    {
        // Signal to signal: the QML property follows the manager whoever flips the switch, and
        // setScriptEnabled() emits nothing itself.
        connect(scripts, &Framework::ScriptManager::enabledChanged, this,
                &ScriptManagerContext::scriptEnabledChanged);
    }
}

QAbstractItemModel* ScriptManagerContext::templateList() const
{
    return m_templateList;
}

QAbstractItemModel* ScriptManagerContext::dirList() const
{
    return m_dirList;
}

QAbstractItemModel* ScriptManagerContext::logList() const
{
    return m_logList;
}

QAbstractItemModel* ScriptManagerContext::scriptList() const
{
    return m_scriptList;
}

QAbstractItemModel* ScriptManagerContext::downloadList() const
{
    return m_scripts ? m_scripts->downloadList() : nullptr;
}

bool ScriptManagerContext::scriptEnabled() const
{
    return m_scripts && m_scripts->enabled();
}

void ScriptManagerContext::setScriptEnabled(bool enabled)
{
    if (m_scripts)
    {
        m_scripts->setEnabled(enabled);
    }
}

QString ScriptManagerContext::scriptDir() const
{
    return userApplicationScriptDir();
}

QUrl ScriptManagerContext::scriptDirUrl() const
{
    return QUrl::fromLocalFile(userApplicationScriptDir());
}

void ScriptManagerContext::onCompleteLayer(QQuickItem* item)
{
    new PaintedItem(item);
}

void ScriptManagerContext::removeScript(const QString& path)
{
    qDebug() << "removeScript" << path;
    if (m_scripts)
    {
        m_scripts->removeScriptFile(path);
    }
}

void ScriptManagerContext::openScriptDir(const QString& dir)
{
    if (!QDir(dir).exists() && !QDir().mkpath(dir))
    {
        QtEx::showWarningBox(QStringLiteral("Error"),
                             QStringLiteral("[X000] Failed to create script dir!!") + dir);
    }
    if (!openFolder(dir))
    {
        qWarning() << "Failed to open script dir!!" << dir;
    }
}

void ScriptManagerContext::reloadAndShow(const QString& dir)
{
    if (m_scripts)
    {
        m_scripts->reload();
    }
    if (!openFolder(dir))
    {
        qWarning() << "Failed to open script dir!!" << dir;
    }
}

bool ScriptManagerContext::writeNewScript(const QString& path, const QByteArray& code) const
{
    // An existing file is never overwritten.
    if (QFileInfo::exists(path))
    {
        // The box names the path, and the false result makes the caller stop before it reloads
        // scripts or opens the folder.
        errorMessageBox(QStringLiteral("File already exists!!") + path);
        return false;
    }
    if (const Framework::FileWriteResult written = Framework::writeFileWhole(path, code); !written)
    {
        errorMessageBox(QStringLiteral("Failed to write script file!!") + path + QLatin1Char('\n') +
                        written.reason);
        return false;
    }
    return true;
}

bool ScriptManagerContext::ensureDir(const QString& dir) const
{
    // An empty path must be refused first, because QDir treats it as the current directory, which
    // would pass the existence test below.
    if (dir.isEmpty())
    {
        errorMessageBox(QStringLiteral("Dir is empty!!"));
        return false;
    }
    if (!QDir(dir).exists() && !QDir().mkpath(dir))
    {
        errorMessageBox(QStringLiteral("Failed to create script dir!!") + dir);
        return false;
    }
    return true;
}

// Template trouble is only noted while reading and reported after the write, so it does not stop
// the file from being made. If the write itself fails, its own error box is the only one shown.
void ScriptManagerContext::createScript(const QString& dir, const QString& fileName,
                                        const QString& templateFileName)
{
    if (!ensureDir(dir))
    {
        return;
    }
    const QString path = QDir(dir).filePath(fileName);
    // A template that cannot be read still leaves the new, empty file.
    QByteArray code;
    QString templateFailure;
    // An empty template name means no template: the new file gets no content and no error is
    // raised.
    if (!templateFileName.isEmpty())
    {
        const QString templatePath =
            QDir(userApplicationScriptDir()).filePath(QStringLiteral("template/") + templateFileName);
        QFile source(templatePath);
        if (!QFileInfo::exists(templatePath))
            templateFailure = QStringLiteral("Template file not found!!") + templatePath;
        else if (!source.open(QIODevice::ReadOnly))
            templateFailure = QStringLiteral("Failed to open template file!!") + templatePath;
        else
            code = source.readAll();
    }
    if (!writeNewScript(path, code))
    {
        return;
    }
    if (!templateFailure.isEmpty())
    {
        errorMessageBox(templateFailure);
        return;
    }
    reloadAndShow(dir);
}

void ScriptManagerContext::downloadScript(const QString& dir, qsizetype index)
{
    if (!ensureDir(dir))
    {
        return;
    }
    // Without a manager or a catalogue an empty record is used, which ends at the empty-path
    // message below.
    const ScriptDownloadData record =
        m_scripts && m_scripts->downloadList() ? m_scripts->downloadList()->get(index) : ScriptDownloadData();
    if (record.downloadPath.isEmpty())
    {
        errorMessageBox(QStringLiteral("Download path is empty!!"));
        return;
    }
    // Despite its name, downloadPath is decoded here as the Base64 text of the script itself; this
    // method makes no network request. fromBase64 skips invalid characters by default, so damaged
    // text shows up only in the digest comparison.
    const QByteArray code = QByteArray::fromBase64(record.downloadPath.toUtf8());
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(code, QCryptographicHash::Sha256).toHex());
    // The digest covers the decoded bytes, the same ones that are written. toHex gives lower-case
    // digits and the comparison is exact, so the record must hold 64 lower-case hex characters.
    if (digest != record.hash)
    {
        errorMessageBox(QStringLiteral("The hash of the downloaded script does not match."));
        return;
    }
    // Only the name's last part: the catalogue cannot place a file outside the folder.
    const QString path = QDir(dir).filePath(QFileInfo(record.scriptName).fileName());
    if (!writeNewScript(path, code))
    {
        return;
    }
    reloadAndShow(dir);
}

void ScriptManagerContext::reload()
{
    qWarning() << "Reload Script";
    if (m_scripts)
    {
        m_scripts->reload();
    }
    // Resets the list directly, so the views read again even if the manager reported no script
    // added or removed.
    m_scriptList->reset();
}

void ScriptManagerContext::onMousePressed(float x, float y, Qt::MouseButton button)
{
    // Position and button go on unchanged. Nothing comes back, so the canvas cannot learn here
    // whether a script used the event.
    forward(&Framework::ScriptManager::mousePressEvent, x, y, button);
}

void ScriptManagerContext::onMouseMoved(float x, float y)
{
    forward(&Framework::ScriptManager::mouseMoveEvent, x, y);
}

void ScriptManagerContext::onMouseReleased(float x, float y, Qt::MouseButton button)
{
    forward(&Framework::ScriptManager::mouseReleaseEvent, x, y, button);
}

void ScriptManagerContext::onMouseWheel(float x, float y)
{
    forward(&Framework::ScriptManager::mouseWheelEvent, x, y);
}

void ScriptManagerContext::clearLog()
{
    Framework::ScriptLogPool::instance()->clear();
    // Empties the view at once instead of at the next timer tick, and takes over the pool's
    // current page.
    m_logList->reset();
}

bool ScriptManagerContext::exists(const QString& dir, const QString& fileName) const
{
    // Both parts must be non-empty: an empty file name would resolve to the folder itself, and an
    // existing folder would then count as an existing script.
    return !dir.isEmpty() && !fileName.isEmpty() && QFileInfo::exists(QDir(dir).filePath(fileName));
}

void ScriptManagerContext::openTemplateDir()
{
    // The same folder createScript() reads templates from. It is not created here, so a missing
    // one can only end in the warning.
    const QString dir = userApplicationScriptDir() + QStringLiteral("/template");
    if (!openFolder(dir))
    {
        qWarning() << "Failed to open template dir!!" << dir;
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
