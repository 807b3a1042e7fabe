/*
 * Opens a file dialog for a model and, when the answer comes, passes the path on if that model
 * still exists and its scene still holds it. What the late answer needs is captured before the
 * dialog opens.
 */
#include "qml/common/model_file_question.hpp"

#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QtDebug>

#include <utility>

namespace Tavrin::Selvo::Vevo::Qml
{

void askForFileAbout(Model* model, const QtEx::FileQuestion& question,
                     std::function<void(Model& model, const QString& path)> chosen)
{
    if (!model)
        return;
    const QPointer<Model> asked = model;
    // Taken now, because the model may be deleted by the time the warning box has to name it.
    const QString name = model->displayName();
    // The dialog itself receives the answer: it holds nothing that could be gone by then.
    QtEx::askForFile(
        question, nullptr,
        [asked, name, chosen = std::move(chosen)](const QString& path)
        {
            if (path.isEmpty())
                return void(qDebug() << "Canceled");
            const Scene* scene = asked ? asked->scene() : nullptr;
            // Two cases end here: the guarded pointer is null once the model is deleted, and holds
            // tells of a model that still exists but has been taken out of its scene.
            if (!scene || !scene->holds(asked))
            {
                qWarning().noquote() << "The model left its scene before the file came:" << path;
                QtEx::showWarningBox(
                    QStringLiteral("Error"),
                    QCoreApplication::translate(
                        "Tavrin::Selvo::Vevo::Qml::ModelFileQuestion",
                        "\"%1\" はシーンからなくなったため、選んだファイルには何もしませんでした")
                        .arg(name));
                return;
            }
            if (chosen)
                chosen(*asked, path);
        });
}

} // namespace Tavrin::Selvo::Vevo::Qml
