/*
 * Keeps the list of script directories, the application's own first and then one for each added
 * model. append fills an entry from the model and refuses duplicates and models without a home
 * directory, remove takes one out by id, and both signal only after the list has changed.
 */
#include <framework/model/model.hpp>
#include <framework/script/script_dir_info.hpp>

#include <QDebug>
#include <QDir>

namespace Tavrin::Selvo::Framework
{

QUrl ScriptDirInfo::iconUrl() const
{
    if (icon.isEmpty())
    {
        return {};
    }
    if (icon.startsWith(QLatin1Char(':')))
    {
        // The leading colon goes: ":/qml/images/icon_128x128.png" becomes
        // "qrc:/qml/images/icon_128x128.png".
        return QUrl(QStringLiteral("qrc:") + icon.mid(1));
    }
    return QUrl::fromLocalFile(icon);
}

ScriptDirInfoList::ScriptDirInfoList(const QString& applicationScriptDir, QObject* parent) : QObject(parent)
{
    m_list.append({applicationScriptDir, QStringLiteral(":/qml/images/icon_128x128.png"),
                   QStringLiteral("Application"), ScriptContext::ApplicationScript, std::nullopt});
}

bool ScriptDirInfoList::append(const Model& model)
{
    if (contains(model.id()))
    {
        return false;
    }
    if (model.homeDir().isEmpty())
    {
        qWarning() << "home dir is empty!(Script Dir Info List)";
        return false;
    }
    ScriptDirInfo info;
    info.dir = QDir(model.homeDir()).filePath(QStringLiteral("scripts"));
    info.name = model.name().isEmpty() ? model.baseFileName() : model.name();
    info.type = ScriptContext::ModelScript;
    info.modelId = model.id();
    const QUrl icon = model.iconUrl();
    // Any other URL is dropped, and iconUrl() then answers an empty one.
    if (icon.isLocalFile())
    {
        info.icon = icon.toLocalFile();
    }
    m_list.append(info);
    Q_EMIT appended();
    return true;
}

bool ScriptDirInfoList::contains(ModelId id) const
{
    return std::any_of(m_list.cbegin(), m_list.cend(),
                       [id](const ScriptDirInfo& info)
                       { return info.type == ScriptContext::ModelScript && info.modelId == id; });
}

bool ScriptDirInfoList::remove(ModelId id)
{
    for (qsizetype i = 0; i < m_list.size(); ++i)
    {
        // The application's entry has no model id, and an empty optional equals no id, so it stays
        // first for appInfoRef.
        if (m_list.at(i).modelId == id)
        {
            m_list.removeAt(i);
            Q_EMIT removed();
            return true;
        }
    }
    return false;
}

int ScriptDirInfoList::count() const
{
    return int(m_list.size());
}

// The reference points into the list: do not keep it across append or remove.
const ScriptDirInfo& ScriptDirInfoList::infoRef(int index) const
{
    return m_list.at(index);
}

const ScriptDirInfo& ScriptDirInfoList::appInfoRef() const
{
    return m_list.constFirst();
}

} // namespace Tavrin::Selvo::Framework
