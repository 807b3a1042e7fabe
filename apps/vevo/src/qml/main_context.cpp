/*
 * Gives QML a window's names, background and geometry, and puts the scene's rendered texture
 * inside a QQuickItem. The getters read the core's settings at call time and fall back to a
 * default value when the core or its settings are gone; saveWindowPosition writes back through the
 * same settings. The scene number is fixed at construction, so the names outlive the scene.
 */
#include "qml/main_context.hpp"

#include "core/parent_filler.hpp"
#include "core/vevo_core.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/rendering/rhi_texture_item.hpp>
#include <framework/rendering/scene_renderer.hpp>

#include <QCoreApplication>
#include <QQuickItem>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

QString contextIdOfNumber(int number)
{
    return QStringLiteral("MainContext%1").arg(number);
}

} // namespace

MainContext::MainContext(Scene* scene, VevoCore* core, QObject* parent)
    : QObject(parent), m_scene(scene), m_core(core), m_id(scene ? numberOf(scene->id()) : -1)
{
}

int MainContext::id() const
{
    return m_id;
}

QString MainContext::contextId() const
{
    return contextIdOfNumber(m_id);
}

// An invalid id maps to -1, so contextIdOf gives "MainContext-1" for it and "MainContext0" for
// number 0.
int MainContext::numberOf(Framework::SceneId id)
{
    return id.isValid() ? static_cast<int>(id.sequentialNumber()) : -1;
}

QString MainContext::contextIdOf(Framework::SceneId id)
{
    return contextIdOfNumber(numberOf(id));
}

QString MainContext::sceneName() const
{
    // The shown number counts from 1: id 0 reads "Scene 1".
    return QStringLiteral("%1 - Scene %2").arg(QCoreApplication::applicationName()).arg(m_id + 1);
}

Scene* MainContext::scene() const
{
    return m_scene;
}

QColor MainContext::backgroundColor() const
{
    return m_core && m_core->settings() ? m_core->settings()->qmlBackgroundColor() : QColor();
}

QString MainContext::backgroundState() const
{
    return m_core && m_core->settings() ? m_core->settings()->qmlBackgroundState()
                                        : QStringLiteral("transparent");
}

QUrl MainContext::backgroundImage() const
{
    return m_core && m_core->settings() ? QUrl(m_core->settings()->qmlBackgroundImagePath()) : QUrl();
}

QPoint MainContext::windowPosition() const
{
    return m_core && m_core->settings() ? m_core->settings()->qmlWindowPosition() : QPoint();
}

QSize MainContext::windowSize() const
{
    return m_core && m_core->settings() ? m_core->settings()->qmlWindowSize() : QSize();
}

bool MainContext::attachSceneView(QQuickItem* view)
{
    if (!view || m_viewAttached || !m_scene || !m_scene->renderer())
        return false;
    auto* item = new Framework::Rendering::RhiTextureItem(view);
    new ParentFiller(item);
    // Dropping the item on failure leaves no dead item in the view, and since m_viewAttached is
    // still false a later call can try again.
    if (!item->setSceneRenderer(m_scene->renderer()))
    {
        delete item;
        return false;
    }
    m_viewAttached = true;
    // The item is the receiver, so Qt drops this connection when the item is destroyed.
    if (m_core)
        connect(m_core, &VevoCore::updated, item, &QQuickItem::update);
    return true;
}

void MainContext::closeScene()
{
    if (m_scene)
        m_scene->close();
}

void MainContext::saveWindowPosition(int x, int y)
{
    if (m_core && m_core->settings())
        m_core->settings()->setQmlWindowPosition(QPoint(x, y));
}

} // namespace Tavrin::Selvo::Vevo::Qml
