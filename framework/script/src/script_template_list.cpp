/*
 * Collects the names of the .js files in a folder's "template" subfolder; names from successive
 * updates add up, and nothing removes them.
 */
#include <framework/script/script_template_list.hpp>

#include <QDir>

namespace Tavrin::Selvo::Framework
{

ScriptTemplateList::ScriptTemplateList(QObject* parent) : QObject(parent) {}

int ScriptTemplateList::count() const
{
    return int(m_names.size());
}

QStringList ScriptTemplateList::list() const
{
    return m_names;
}

void ScriptTemplateList::update(const QString& folder)
{
    const QDir dir(QDir(folder).filePath(QStringLiteral("template")));
    // An empty folder would otherwise resolve against the working directory and list whatever
    // "template" folder happens to be there.
    if (folder.isEmpty() || !dir.exists())
    {
        return;
    }
    const QStringList files = dir.entryList({QStringLiteral("*.js")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
    {
        // A second update of the same folder would otherwise list every template twice.
        if (!m_names.contains(name))
        {
            m_names.append(name);
        }
    }
}

} // namespace Tavrin::Selvo::Framework
