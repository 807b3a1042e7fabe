#include <framework/script/script_template_list.hpp>

#include <QDir>

namespace Tavrin::Selvo::Framework
{

ScriptTemplateList::ScriptTemplateList(QObject* parent) : QObject(parent) {}

QStringList ScriptTemplateList::names() const
{
    return m_names;
}

void ScriptTemplateList::update(const QString& folder)
{
    const QDir dir(QDir(folder).filePath(QStringLiteral("template")));
    if (folder.isEmpty() || !dir.exists())
    {
        return;
    }
    bool added = false;
    const QStringList files = dir.entryList({QStringLiteral("*.js")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
    {
        // A second update of the same folder would otherwise list every template twice.
        if (!m_names.contains(name))
        {
            m_names.append(name);
            added = true;
        }
    }
    if (added)
    {
        Q_EMIT changed();
    }
}

} // namespace Tavrin::Selvo::Framework
