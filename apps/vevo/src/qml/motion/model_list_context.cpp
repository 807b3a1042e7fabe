/*
 * Holds the model a context shows together with its row list, and wraps the ways a file is added.
 * After construction, storeModel is what brings a new model to both. Adding by dialog finishes
 * later, in a callback that is handed its own model; adding by URL finishes within the call. The
 * guarded pair turns exceptions into a failure box and false.
 */
#include "qml/motion/model_list_context.hpp"

#include "qml/common/general_shortcut.hpp"
#include "qml/common/model_file_question.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <QDebug>
#include <QStandardPaths>

#include <framework/loading/url_paths.hpp>

namespace Tavrin::Selvo::Vevo::Qml
{

ModelListContext::ModelListContext(Scene* scene, Model* model, QObject* parent)
    : QObject(parent), m_scene(scene), m_model(model)
{
}

void ModelListContext::setList(ActionRowList* list)
{
    m_list = list;
}

void ModelListContext::storeModel(Model* model)
{
    m_model = model;
    // Before the derived constructor has called setList there is no list to tell, and only the
    // pointer is stored.
    if (m_list)
        m_list->setModel(model);
}

Model* ModelListContext::model() const
{
    return m_model;
}

Framework::ModelId ModelListContext::modelId() const
{
    // The QPointer turns null when the model is destroyed, so a deleted model reads like none.
    return m_model ? m_model->id() : Framework::ModelId();
}

QString ModelListContext::modelName() const
{
    return m_model ? m_model->displayName() : QString();
}

void ModelListContext::reset()
{
    if (m_list)
        m_list->reset();
}

ShortcutItem* ModelListContext::makeKeyItem(HotkeyAction* action)
{
    return new ShortcutItem(action, this);
}

void ModelListContext::chooseFile(const QString& title, const QString& filter,
                                  std::function<void(Model&, const QString&)> chosen)
{
    if (!m_model)
        return;
    Settings* settings = m_scene ? m_scene->settings() : nullptr;
    QString start = settings ? settings->lastSelectedDir() : QString();
    if (start.isEmpty())
        start = m_model->homeDir();
    // Reached with start still empty when, say, there is no scene to give settings and homeDir is
    // empty too.
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    askForFileAbout(m_model, {title, start, filter},
                    [scene = m_scene, chosen = std::move(chosen)](Model& model, const QString& path)
                    {
                        // scene is a copy of the QPointer, tested again because the scene may be
                        // gone once the user answers. The setting is stored before chosen runs, so
                        // it is kept even if adding then throws.
                        if (Settings* settings = scene ? scene->settings() : nullptr)
                            settings->setLastSelectedDir(path);
                        chosen(model, path);
                    });
}

bool ModelListContext::addUrl(const QUrl& url, const QString& failureText,
                              const std::function<void(Model&, const QString&)>& add)
{
    if (url.isEmpty())
    {
        qWarning() << "Invalid URL!!" << url;
        return false;
    }
    const QString path = Framework::toLocalFileOrQrc(url);
    return guarded(failureText,
                   [&](Model& model)
                   {
                       // add returns nothing, so coming back without an exception counts as
                       // success.
                       add(model, path);
                       return true;
                   });
}

bool ModelListContext::guarded(const QString& failureText, const std::function<bool(Model&)>& call)
{
    // Without a model, call is not run and the result is false with no box.
    return m_model && guarded(*m_model, failureText, call);
}

// Static, so a dialog callback can use it without the context. A false from call is passed on
// without a box; a std::exception shows one.
bool ModelListContext::guarded(Model& model, const QString& failureText,
                               const std::function<bool(Model&)>& call)
{
    try
    {
        return call(model);
    }
    catch (const std::exception& failure)
    {
        showActionFailure(failure, failureText);
        return false;
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
