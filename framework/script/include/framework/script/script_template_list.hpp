#pragma once
// The starting scripts a user can pick a new script from: the "*.js" files of the application
// script folder's "template" sub-folder, read once at start-up. GUI thread.

#include <QObject>
#include <QStringList>

namespace Tavrin::Selvo::Framework
{

class ScriptTemplateList : public QObject
{
    Q_OBJECT

public:
    explicit ScriptTemplateList(QObject* parent = nullptr);

    int count() const;
    // File names only, in the order they were found.
    QStringList list() const;

    // Appends the names of the plain "*.js" files of folder/template (in name order) that the
    // list does not hold yet; nothing when that folder does not exist.
    void update(const QString& folder);

private:
    QStringList m_names;
};

} // namespace Tavrin::Selvo::Framework
