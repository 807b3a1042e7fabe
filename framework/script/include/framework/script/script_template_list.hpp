#pragma once
// The starting scripts a user can pick a new script from: the "*.js" files of a script folder's
// "template" sub-folder. GUI thread.

#include <QObject>
#include <QStringList>

namespace Tavrin::Selvo::Framework
{

class ScriptTemplateList : public QObject
{
    Q_OBJECT

public:
    explicit ScriptTemplateList(QObject* parent = nullptr);

    // File names, in the order they were found.
    QStringList names() const;

    // Appends the template file names of folder/template (in name order) that the list does not
    // hold yet; nothing when that sub-folder does not exist. Emits changed when names were added.
    void update(const QString& folder);

Q_SIGNALS:
    void changed();

private:
    QStringList m_names;
};

} // namespace Tavrin::Selvo::Framework
