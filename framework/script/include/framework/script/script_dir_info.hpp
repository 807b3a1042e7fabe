#pragma once
// Where scripts live: one group for the application scripts (always first) and one per loaded
// model, the "scripts" folder in the model's home folder. The script window shows them as
// groups. GUI thread.

#include <framework/base/id.hpp>
#include <framework/script/script_context.hpp>

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace Tavrin::Selvo::Framework
{

class Model;

struct ScriptDirInfo
{
    QString dir;
    // A resource path beginning with ":" or a local file path; may be empty.
    QString icon;
    QString name;
    ScriptContext::ScriptType type = ScriptContext::DeveloperScript;
    std::optional<ModelId> modelId;

    QUrl iconUrl() const;
};

class ScriptDirInfoList : public QObject
{
    Q_OBJECT

public:
    ScriptDirInfoList(const QString& applicationScriptDir, QObject* parent = nullptr);

    // False for a model already listed or without a home folder. The folder is neither made nor
    // checked.
    bool append(const Model& model);
    bool contains(ModelId id) const;
    bool remove(ModelId id);

    int count() const;
    const ScriptDirInfo& infoRef(int index) const;
    const ScriptDirInfo& appInfoRef() const;

Q_SIGNALS:
    void appended();
    void removed();

private:
    QList<ScriptDirInfo> m_list;
};

} // namespace Tavrin::Selvo::Framework
