/*
 * Saves the current scene to a file in the user's scene folder and manages the files already
 * there. exportScene and editScene share writeScene, which checks the name, gathers the scene,
 * window and script data, writes the file and then has the list fetch again. editScene adds a
 * second step that puts the row's properties back through the list, whose failure signal is
 * handled differently while that step runs. importScene only picks a path and hands it to
 * applyScene, which uses the busy flag kept here to drop overlapping calls.
 */
#include "qml/scene/scene_context.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "qml/scene/scene_list.hpp"
#include "scene/scene.hpp"
#include "scene/scene_document.hpp"
#include "scene/scene_manager.hpp"
#include "script/script_manager.hpp"
#include "settings/settings.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <utility>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

constexpr const char* sceneFileSuffix = ".scene.json";

// A name becomes a file name inside the scene folder; anything that could name another folder
// is no scene name.
bool isValidSceneName(const QString& name)
{
    // Two dots are refused anywhere in the name, so "a..b" fails while "a.b" passes.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String(".."));
}

} // namespace

SceneContext::SceneContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_scene(core ? core->scene(sceneId) : nullptr), m_core(core)
{
    m_list = new SceneList(m_scene, this);
    connect(m_list, &SceneList::propertiesNotSaved, this,
            [this](const QString& reason)
            {
                // During an overwrite the overwrite tells it, once.
                if (m_overwriting)
                {
                    // Leaves m_propertiesFailing untouched, so a later failure outside an
                    // overwrite can still show its own box.
                    m_overwriteFailure = reason;
                    return;
                }
                // exchange sets the flag and returns its old value: the first failure finds false
                // and shows the box, the next ones find true and stay silent until propertiesSaved
                // clears it.
                if (std::exchange(m_propertiesFailing, true))
                    return;
                errorMessageBox(
                    tr("シーンの設定を保存できませんでした。 %1").arg(Framework::reasonSentence(reason)));
            });
    connect(m_list, &SceneList::propertiesSaved, this, [this] { m_propertiesFailing = false; });
    if (m_scene)
        connect(m_scene, &Scene::sceneActionTriggered, this, &SceneContext::sceneActionTriggered);
}

QAbstractListModel* SceneContext::scenes() const
{
    return m_list;
}

QString SceneContext::suffix()
{
    return QLatin1String(sceneFileSuffix);
}

void SceneContext::openSceneFolder() const
{
    const QString folder = userSceneDir();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        qWarning().noquote() << "Failed to open" << folder;
}

void SceneContext::exportScene(const QString& name) const
{
    // writeScene hands the reason back instead of showing it, because editScene words its own box
    // for the same failure.
    const Framework::FileWriteResult written = writeScene(name);
    if (!written)
        errorMessageBox(QStringLiteral("[X000] Failed to create scene. %1")
                            .arg(Framework::reasonSentence(written.reason)));
}

Framework::FileWriteResult SceneContext::writeScene(const QString& name) const
{
    if (!m_scene)
        return {false, QStringLiteral("there is no scene")};
    qDebug().noquote() << "Export scene" << name;
    if (!isValidSceneName(name))
    {
        qWarning().noquote() << "Invalid scene name:" << name;
        return {false, QStringLiteral("Invalid scene name: ") + name};
    }
    const QString folder = userSceneDir();
    // Only logged, since a write that fails below returns its own reason to the caller.
    if (!QDir().mkpath(folder))
        qWarning().noquote() << "Failed to create folder" << folder;
    // The name "stage" becomes "stage.scene.json" in the scene folder. editScene relies on this
    // when it cuts the suffix off a row's file name to write the same file again.
    const QString path = folder + QDir::separator() + name + suffix();

    // Stays unset without a script manager, which is distinct from a manager that reports an empty
    // list of enabled scripts.
    std::optional<QStringList> scripts;
    if (ScriptManager* manager = m_core ? m_core->scriptManager() : nullptr)
        scripts = manager->currentEnabledScriptPaths();
    const QJsonObject document =
        SceneDocument::create(m_scene->createDisplayInfo(), SceneDocument::mainWindowObject(),
                              SceneDocument::generalObject(scripts));
    QString error;
    if (!SceneDocument::write(path, document, &error))
    {
        // Written whole or not at all: a failure leaves the old file as it was.
        qCritical().noquote() << "Failed to write the scene file" << path << ":" << error;
        return {false, error};
    }
    if (m_list)
        m_list->fetchMore(QModelIndex());
    return {true, {}};
}

void SceneContext::importScene()
{
    if (!m_core || !m_scene)
        return;
    Settings* settings = m_core->settings();
    QString folder = settings ? settings->lastSelectedDir() : QString();
    // Without settings or a remembered folder the dialog starts in the scene folder.
    if (folder.isEmpty())
        folder = userSceneDir();
    QtEx::askForFile({QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open Scene json file"),
                      folder, QStringLiteral("Scene json Files (*.scene.json)")},
                     this,
                     [this](const QString& path)
                     {
                         // The scene may have gone while the user chose.
                         if (path.isEmpty() || !m_core || !m_scene)
                             return;
                         if (Settings* settings = m_core->settings())
                             settings->setLastSelectedDir(path);
                         // applyScene returns at once while m_busy is set; the list is fetched
                         // again in either case.
                         applyScene(path);
                         if (m_list)
                             m_list->fetchMore(QModelIndex());
                     });
}

void SceneContext::editScene(int index)
{
    qDebug() << "Edit scene:" << index;
    if (!m_list)
        return;
    // The row's values are copied out before writeScene runs, because the rewritten file no longer
    // holds them and the list is fetched again.
    const QModelIndex row = m_list->index(index);
    const QVariant key = m_list->data(row, SceneList::KeyRole);
    const QVariant background = m_list->data(row, SceneList::BackgroundEnabledRole);
    const QVariant displayName = m_list->data(row, SceneList::DisplayNameRole);
    const QString path = m_list->data(row, SceneList::PathRole).toString();
    const QString file = m_list->data(row, SceneList::FileRole).toString();
    // The suffix test also guards the chop below: "stage.scene.json" loses its last 11 characters
    // and leaves "stage", whereas a file without the suffix would lose part of its name.
    if (path.isEmpty() || !file.endsWith(suffix()))
        return;

    // The file is written without "property" first; the row's properties follow through setData.
    const Framework::FileWriteResult exported = writeScene(file.chopped(suffix().size()));
    if (!exported)
    {
        errorMessageBox(
            tr("シーンを上書きできませんでした。 %1").arg(Framework::reasonSentence(exported.reason)));
        return;
    }

    // writeScene made the list fetch again, so the old index may no longer point at this scene;
    // the row is looked up anew by its path.
    for (int r = 0; r < m_list->rowCount(); ++r)
    {
        const QModelIndex fresh = m_list->index(r);
        if (m_list->data(fresh, SceneList::PathRole).toString() != path)
            continue;
        qDebug().noquote() << "update scene:" << path;
        // While this is set, the propertiesNotSaved handler stores the reason instead of opening a
        // box. Up to three failures in the setData calls below thus end in one message, carrying
        // the last reason. The old reason is cleared first so that an earlier overwrite cannot
        // make this one look failed.
        m_overwriting = true;
        m_overwriteFailure.clear();
        m_list->setData(fresh, key, SceneList::KeyRole);
        m_list->setData(fresh, background, SceneList::BackgroundEnabledRole);
        m_list->setData(fresh, displayName, SceneList::DisplayNameRole);
        // Reset before any box is shown, so that later property failures are reported the usual
        // way again.
        m_overwriting = false;
        if (!m_overwriteFailure.isEmpty())
        {
            errorMessageBox(
                tr("シーンを上書きできませんでした。 %1").arg(Framework::reasonSentence(m_overwriteFailure)));
            return;
        }
        Q_EMIT userMessageRequested(tr("シーンを上書きしました"),
                                    QUrl::fromLocalFile(path).adjusted(QUrl::RemoveFilename).toString(),
                                    MessageKind::Success);
        return;
    }
}

bool SceneContext::removeScene(const QString& filePath)
{
    qInfo().noquote() << "Remove scene:" << filePath;
    const QFileInfo info(filePath);
    if (!info.exists())
    {
        qWarning().noquote() << "File does not exist:" << filePath;
        return false;
    }
    // Whatever the caller passes, only a saved scene itself may go.
    const bool isSceneFile =
        info.isFile() && info.fileName().endsWith(suffix()) && info.fileName().size() > suffix().size() &&
        QDir(info.absolutePath()).canonicalPath() == QDir(userSceneDir()).canonicalPath();
    // Comparing canonical paths resolves links and "..", so another spelling of the scene folder
    // is accepted while a file in one of its subfolders is refused. A file named just
    // ".scene.json" fails the size test. The removal is tried only after all of these tests pass.
    if (!isSceneFile || !QFile::remove(info.absoluteFilePath()))
    {
        qWarning().noquote() << "Failed to remove file:" << filePath;
        return false;
    }
    if (m_list)
        m_list->fetchMore(QModelIndex());
    return true;
}

void SceneContext::moveScene(int from, int to)
{
    if (SceneManager* manager = m_core ? m_core->sceneManager() : nullptr)
        manager->moveSceneAction(from, to);
}

void SceneContext::setBusy(bool value)
{
    // busyChanged is emitted for real changes only, so applyScene may call this on each of its
    // exits.
    if (value == m_busy)
        return;
    m_busy = value;
    Q_EMIT busyChanged(value);
}

void SceneContext::setBusyLater(bool value)
{
    // The value is captured now but set when the timer fires; until then m_busy keeps its present
    // state. applyScene ends with this after a full apply, whereas its early exits clear the flag
    // at once.
    QTimer::singleShot(500, this, [this, value]() { setBusy(value); });
}

} // namespace Tavrin::Selvo::Vevo::Qml
