/*
 * Keeps the plug-in records in a hash keyed by token, beside a list of tokens that gives the row
 * order, and serves them as a flat Qt model. The two containers change together, in append and
 * removeRows, so a token found in one is also in the other, and data relies on that. Code that
 * knows a token uses the setters and a view uses setData; a change made by either is announced
 * with dataChanged, apart from the event flags, which change silently. File digests for the
 * checksum role are cached by path.
 */
#include "pluginapi/api_plugin_list.hpp"

#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>

namespace Tavrin::Selvo::Vevo
{

// An empty result stands for any failure: not a regular file, not readable, or a read that broke
// off. It cannot be mistaken for the digest of an empty file, since SHA-256 gives 32 bytes even
// for no input.
QByteArray fileHash(const QString& path, QCryptographicHash::Algorithm algorithm)
{
    if (!QFileInfo(path).isFile())
    {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return {};
    }
    QCryptographicHash hash(algorithm);
    if (!hash.addData(&file))
    {
        return {};
    }
    return hash.result();
}

namespace
{

constexpr int roleValue(ApiPluginList::Role role)
{
    return int(role);
}

} // namespace

ApiPluginList::ApiPluginList(QObject* parent) : QAbstractListModel(parent) {}

ApiPluginList::~ApiPluginList() = default;

qsizetype ApiPluginList::size() const
{
    return m_tokens.size();
}

QString ApiPluginList::token(qsizetype row) const
{
    return row >= 0 && row < m_tokens.size() ? m_tokens.at(row) : QString();
}

qsizetype ApiPluginList::indexOf(const QString& token) const
{
    return m_tokens.indexOf(token);
}

// Looks in the hash, so it needs no scan of the rows as indexOf does.
bool ApiPluginList::contains(const QString& token) const
{
    return m_plugins.contains(token);
}

bool ApiPluginList::append(const ApiPluginData& data)
{
    if (m_plugins.contains(data.token))
    {
        return false;
    }
    const int row = int(m_tokens.size());
    beginInsertRows({}, row, row);
    m_tokens.append(data.token);
    m_plugins.insert(data.token, data);
    endInsertRows();
    return true;
}

ApiPluginData ApiPluginList::get(const QString& token) const
{
    return m_plugins.value(token);
}

ApiPluginData ApiPluginList::get(qsizetype row) const
{
    return m_plugins.value(token(row));
}

// The token must be listed, as the setters check before they call: indexOf gives −1 for an absent
// one and the signal would carry invalid indexes. Role::None stands for the whole record and goes
// out as an empty role list, which Qt defines as every role.
void ApiPluginList::changed(const QString& token, int role)
{
    const int row = int(indexOf(token));
    const QList<int> roles = role == roleValue(Role::None) ? QList<int>() : QList<int>{role};
    Q_EMIT dataChanged(index(row), index(row), roles);
}

void ApiPluginList::setConnected(const QString& token, bool connected)
{
    const auto it = m_plugins.find(token);
    if (it != m_plugins.end())
    {
        // Stored before the signal, because a receiver may read the value back through the model
        // while dataChanged is being delivered.
        it->connected = connected;
        changed(token, roleValue(Role::pluginConnected));
    }
}

void ApiPluginList::setAutoStart(const QString& token, bool autoStart)
{
    const auto it = m_plugins.find(token);
    if (it != m_plugins.end())
    {
        it->programData.autoStart = autoStart;
        changed(token, roleValue(Role::autoStart));
    }
}

void ApiPluginList::setVersion(const QString& token, const QString& version)
{
    const auto it = m_plugins.find(token);
    if (it != m_plugins.end())
    {
        it->version = version;
        changed(token, roleValue(Role::pluginVersion));
    }
}

void ApiPluginList::setApiVersion(const QString& token, const QString& apiVersion)
{
    const auto it = m_plugins.find(token);
    if (it != m_plugins.end())
    {
        it->apiVersion = apiVersion;
        changed(token, roleValue(Role::apiVersion));
    }
}

void ApiPluginList::setProgramData(const QString& token, const QString& path, const QByteArray& hash)
{
    const auto it = m_plugins.find(token);
    if (it == m_plugins.end() || (it->programData.path == path && it->programData.hash == hash))
    {
        return;
    }
    // The leading false is the automatic start: the user's consent was for the former program, so
    // it does not pass to a new path or digest.
    it->programData = {false, path, hash};
    changed(token, roleValue(Role::None));
}

EventFlags ApiPluginList::eventFlags(const QString& token) const
{
    return m_plugins.value(token).eventFlags;
}

void ApiPluginList::setEventFlags(const QString& token, const EventFlags& flags)
{
    const auto it = m_plugins.find(token);
    if (it != m_plugins.end())
    {
        it->eventFlags = flags;
    }
}

QString ApiPluginList::roleName(int role)
{
    return QString::fromLatin1(QMetaEnum::fromType<Role>().valueToKey(role));
}

int ApiPluginList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_tokens.size());
}

QByteArray ApiPluginList::programDigest(const QString& path) const
{
    const QFileInfo file(path);
    if (!file.isFile())
    {
        // Forgetting the entry keeps the cache from holding digests of files that are gone; if the
        // file returns, it is read anew.
        m_digests.remove(path);
        return {};
    }
    CachedDigest& cached = m_digests[path];
    // A new entry has size −1, which no file has, so the first request for a path reads the file.
    if (cached.size != file.size() || cached.modified != file.lastModified())
    {
        cached = {file.size(), file.lastModified(), fileHash(path, QCryptographicHash::Sha256)};
    }
    return cached.digest;
}

QVariant ApiPluginList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_tokens.size())
    {
        return {};
    }
    // Dereferenced without a check: a token in the list has a record in the hash.
    const ApiPluginData& plugin = *m_plugins.constFind(m_tokens.at(index.row()));
    switch (Role(role))
    {
    case Role::pluginName:
        return plugin.name;
    case Role::pluginDeveloper:
        return plugin.developer;
    case Role::pluginVersion:
        return plugin.version;
    case Role::apiVersion:
        return plugin.apiVersion;
    case Role::pluginIcon:
        return plugin.iconId;
    case Role::pluginEnabled:
        return plugin.enabled;
    case Role::pluginApproved:
        return plugin.approved;
    case Role::pluginConnected:
        return plugin.connected;
    case Role::programPath:
        return plugin.programData.path;
    case Role::hasProgramPath:
        return !plugin.programData.path.isEmpty();
    case Role::existsProgramFile:
        return QFileInfo(plugin.programData.path).isFile();
    case Role::checksumVerified:
        return programDigest(plugin.programData.path) == plugin.programData.hash;
    case Role::autoStart:
        return plugin.programData.autoStart;
    case Role::None:
        break;
    }
    return {};
}

bool ApiPluginList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A value equal to the current one is refused too, so no dataChanged goes out for it.
    if (!index.isValid() || index.model() != this || index.row() >= m_tokens.size() ||
        data(index, role) == value)
    {
        return false;
    }
    ApiPluginData& plugin = m_plugins[m_tokens.at(index.row())];
    const bool on = value.toBool();
    switch (Role(role))
    {
    case Role::pluginEnabled:
        plugin.enabled = on;
        break;
    case Role::pluginApproved:
        plugin.approved = on;
        break;
    case Role::autoStart:
        // Automatic start cannot be changed, on or off, while the plug-in is disabled.
        if (!plugin.enabled)
        {
            return false;
        }
        plugin.programData.autoStart = on;
        break;
    default:
        return false;
    }
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

bool ApiPluginList::removeRows(int row, int count, const QModelIndex& parent)
{
    // The views pass their own rows; anything else is refused rather than trusted.
    if (parent.isValid() || row < 0 || count < 1 || row + qsizetype(count) > m_tokens.size())
    {
        return false;
    }
    // Qt wants the last row, not the count: removing 2 rows from row 1 announces rows 1 to 2.
    beginRemoveRows({}, row, row + count - 1);
    for (int i = 0; i < count; ++i)
    {
        // The same position is taken each time, because the following tokens move up after each
        // removal.
        const QString token = m_tokens.takeAt(row);
        m_plugins.remove(token);
        Q_EMIT removed(token);
    }
    endRemoveRows();
    return true;
}

Qt::ItemFlags ApiPluginList::flags(const QModelIndex& index) const
{
    return index.isValid() ? QAbstractListModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QHash<int, QByteArray> ApiPluginList::roleNames() const
{
    static const QHash<int, QByteArray> names = []
    {
        QHash<int, QByteArray> built;
        // Relies on the roles being consecutive and None being last. Qt::UserRole is 256, so the
        // 13 names cover 256 to 268, and None, at 269, gets no name.
        for (int role = roleValue(Role::pluginName); role < roleValue(Role::None); ++role)
        {
            built.insert(role, roleName(role).toUtf8());
        }
        return built;
    }();
    return names;
}

} // namespace Tavrin::Selvo::Vevo
