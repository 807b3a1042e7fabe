#pragma once
// Parameter editor contexts over real hub scenes: grid models made by modelkit (parameters
// "Param0" ..., drawable "Mesh<d>" keyed on parameters d and d + 1, ids renamed where a test
// needs them), the sample character for physics, and the warning boxes the editor opens.

#include "context_fixture.hpp"
#include "qml/parameter/control_parameter_list.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "scene/parameter_rows.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <QAbstractItemModelTester>
#include <QUrl>

#include <map>
#include <string>

namespace Tavrin::Selvo::Vevo::Testing
{

// Records the addresses the desktop services are asked to open.
class OpenedFolders : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;
    Q_INVOKABLE void open(const QUrl& url) { urls.append(url); }
};

class ParameterEditorTest : public ContextTest
{
protected:
    // A grid model of the given parameters in a folder of its own; renames maps generated
    // parameter ids to the ids the model gets.
    Model* addGrid(int parameters, const std::map<std::string, std::string>& renames = {},
                   const QString& name = QStringLiteral("grid"))
    {
        modelkit::ModelDesc m =
            modelkit::gridModel({.drawables = 4, .deformerDepth = 0, .parameters = parameters});
        for (auto& parameter : m.parameters)
        {
            if (auto found = renames.find(parameter.id); found != renames.end())
                parameter.id = found->second;
        }
        for (auto& drawable : m.drawables)
        {
            for (auto& axis : drawable.keyedOn)
            {
                if (auto found = renames.find(axis.parameter); found != renames.end())
                    axis.parameter = found->second;
            }
        }
        const QString folder = QDir::home().filePath(name);
        writeFile(folder + QStringLiteral("/grid.moc3"), bytesOf(modelkit::writeMoc3(m, {.version = 4})));
        QImage texture(8, 8, QImage::Format_ARGB32);
        texture.fill(Qt::white);
        EXPECT_TRUE(texture.save(folder + QStringLiteral("/t.png")));
        const QJsonObject json{
            {"Version", 3},
            {"FileReferences", QJsonObject{{"Moc", "grid.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
        writeFile(folder + QStringLiteral("/grid.model3.json"), QJsonDocument(json).toJson());
        auto result = scene->addModel(QUrl::fromLocalFile(folder + QStringLiteral("/grid.model3.json")));
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }

    Model* addSample()
    {
        auto result = scene->addModel(sampleUrl());
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }

    std::unique_ptr<Qml::ParameterSettingsContext> editorFor(Model* model)
    {
        return std::make_unique<Qml::ParameterSettingsContext>(model, hub->clipboard(), nullptr);
    }

    // A grid model of the given parameters as model, with its editor.
    void openGrid(int parameters, const std::map<std::string, std::string>& renames = {})
    {
        model = addGrid(parameters, renames);
        ASSERT_NE(model, nullptr);
        editor = editorFor(model);
    }

    // The control ids of a list's rows, in order.
    static QStringList idsOf(const QAbstractItemModel& list, int role = Qt::UserRole)
    {
        QStringList ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids.append(list.data(list.index(row, 0), role).toString());
        return ids;
    }

    MessageBoxes boxes;
    Model* model = nullptr;
    std::unique_ptr<Qml::ParameterSettingsContext> editor;
};

} // namespace Tavrin::Selvo::Vevo::Testing
