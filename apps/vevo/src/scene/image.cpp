#include "scene/image.hpp"

#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/script/script_scene.hpp>

#include <QDir>
#include <QEasingCurve>
#include <QFileInfo>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

using namespace std::chrono;

struct Image::Private
{
    QPointer<Scene> scene;
    QPointer<Framework::ItemBehavior> behavior;
    QPointer<Framework::VevoSettings> vevoSettings;
    bool locked = false;
    steady_clock::time_point lastUpdate{};
};

Image::Image(Scene* scene, QObject* parent) : Framework::Image(parent), d(std::make_unique<Private>())
{
    d->scene = scene;
    d->behavior = new Framework::ItemBehavior(static_cast<Framework::Image*>(this));
    d->vevoSettings = new Framework::VevoSettings(this);
    new Framework::ScriptImage(this, this);
}

Image::~Image() = default;

QString Image::name() const
{
    return d->vevoSettings != nullptr && isItem() ? d->vevoSettings->itemName() : QString();
}

Scene* Image::scene() const
{
    return d->scene;
}

bool Image::isItem() const
{
    return findChild<Framework::ItemBehavior*>() != nullptr;
}

QUrl Image::url() const
{
    return QUrl::fromLocalFile(imagePath());
}

QUrl Image::iconUrl() const
{
    if (d->vevoSettings == nullptr || !isItem())
        return {};
    // The setting first: most items name no icon, and the folder's checks ask the file system.
    const QString icon = d->vevoSettings->itemIconPath();
    if (icon.isEmpty())
        return {};
    const QString home = homeDir();
    if (home.isEmpty() || !QFileInfo(home).isDir())
        return {};
    const QFileInfo file(QDir(home).filePath(icon));
    return Framework::isImageFile(file) ? QUrl::fromLocalFile(file.filePath()) : QUrl();
}

bool Image::isSelected() const
{
    const auto* owner = qobject_cast<const Scene*>(parent());
    return owner != nullptr && owner->isSelected(Framework::SceneObjectId(id()));
}

Model* Image::parentModel() const
{
    if (d->behavior == nullptr)
        return nullptr;
    const std::optional<Framework::Model*> parent = d->behavior->itemParent();
    return parent ? qobject_cast<Model*>(*parent) : nullptr;
}

std::optional<Framework::ItemAttachTarget> Image::itemAttachTarget() const
{
    return d->behavior != nullptr ? d->behavior->attachTarget() : std::nullopt;
}

bool Image::isLocked() const
{
    return d->locked;
}

void Image::setLocked(bool locked)
{
    d->locked = locked;
}

void Image::update(steady_clock::time_point now)
{
    if (d->lastUpdate == steady_clock::time_point{})
        d->lastUpdate = now;
    Framework::Image::update(duration_cast<milliseconds>(now - d->lastUpdate));
    d->lastUpdate = now;
}

void Image::resetUserControlTransform(const QMatrix4x4& m)
{
    const QMatrix4x4 composed = m * userControlTransform().matrix();
    const float aspect = Framework::Transform2D::fromScaledMatrix(composed).second;
    const QMatrix4x4 neutral = Framework::Transform2D().scaledMatrix(aspect);
    userControlTransform().set(Framework::Transform2D::fromMatrix(m.inverted() * neutral), 0.0f,
                               QEasingCurve::Linear);
}

void Image::resetUserControlTransform()
{
    resetUserControlTransform(mvpMatrix() * localMatrix().inverted());
}

QList<QPolygonF> Image::hitArea() const
{
    return {QPolygonF({QPointF(1, 1), QPointF(1, -1), QPointF(-1, -1), QPointF(-1, 1)})};
}

QList<QPolygonF> Image::hitAreaEdges() const
{
    return hitArea();
}

} // namespace Tavrin::Selvo::Vevo
