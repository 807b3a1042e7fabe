/*
 * Gives QML the entry points for placing a dropped file or folder in the current scene and for
 * finding the default background picture. Placing runs through a chain of checks, from the address
 * over the folder's contents to the scene, and stops at the first that fails. Failures the user
 * can act on open an error box, the others just go to the log.
 */
#include "qml/library_contexts.hpp"

#include "core/vevo_core.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"

#include <framework/loading/model_folder.hpp>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <variant>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

void showItemError(const QString& text)
{
    // Modal: the call returns after the user has closed the box.
    QMessageBox::critical(nullptr, QStringLiteral("Error"), text, QMessageBox::Ok);
}

} // namespace

RegisteredModelContext::RegisteredModelContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core)
{
    setObjectName(QStringLiteral("RegisteredModelContext"));
}

RegisteredItemContext::RegisteredItemContext(VevoCore* core, QObject* parent) : QObject(parent), m_core(core)
{
    setObjectName(QStringLiteral("RegisteredItemContext"));
}

void RegisteredItemContext::addTemporaryItem(const QUrl& url)
{
    if (url.isEmpty())
    {
        qWarning() << "Invalid URL!!" << url;
        return;
    }
    // A non-local address gives an empty path here, which is not a directory, so it skips the
    // folder check and goes to the scene as it is.
    const QFileInfo local(url.toLocalFile());
    if (local.isDir() && Framework::findImagePaths(QDir(local.filePath())).isEmpty())
    {
        showItemError(tr("配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。"));
        return;
    }
    Scene* scene = m_core ? m_core->currentScene() : nullptr;
    if (!scene)
    {
        qWarning() << "Failed to add item!! No current scene!!";
        return;
    }
    const Scene::ItemResult result = scene->addItem(url);
    if (result)
        return;
    // The error is a variant; the visitor works as long as each alternative offers errorString().
    const QString reason = QString::fromStdString(
        std::visit([](const auto& error) { return error.errorString(); }, result.error()));
    qCritical() << reason;
    showItemError(tr("[E200]アイテムの追加に失敗しました。 %1").arg(reason));
}

BackgroundContext::BackgroundContext(VevoCore* core, QObject* parent) : QObject(parent), m_core(core)
{
    setObjectName(QStringLiteral("BackgroundContext"));
}

QUrl BackgroundContext::defaultBackground() const
{
    return QUrl::fromLocalFile(defaultBackgroundPath());
}

} // namespace Tavrin::Selvo::Vevo::Qml
