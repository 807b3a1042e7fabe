#pragma once
// A still or animated picture placed in a scene as an item: the framework image with the scene it
// belongs to, its attachment state, the live settings that carry the item's name, icon and
// effector weight, the user's lock, a frame update in real elapsed time and the square the pointer
// picks it by. Made by the scene's item management and wrapped in an Item. GUI thread only.

#include <framework/scene/image.hpp>
#include <framework/scene/items.hpp>

#include <QList>
#include <QMatrix4x4>
#include <QPolygonF>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace Tavrin::Selvo::Framework
{
class VevoSettings;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Model;
class Scene;

class Image : public Framework::Image
{
    Q_OBJECT

public:
    Image(Scene* scene, QObject* parent);
    ~Image() override;

    // The item name of the live settings; empty for an image that is not an item.
    QString name() const override;

    Scene* scene() const;
    bool isItem() const;
    QUrl url() const;
    // The icon file the live settings name, inside the image's folder; empty when there is no
    // such readable picture.
    QUrl iconUrl() const;
    bool isSelected() const;
    Model* parentModel() const;
    std::optional<Framework::ItemAttachTarget> itemAttachTarget() const;
    bool isLocked() const;
    void setLocked(bool locked);

    // Advances the animation by the time since the previous update; the first advances it by 0.
    void update(std::chrono::steady_clock::time_point now);

    // Upright, at the picture's proportions, in the view that m maps into.
    void resetUserControlTransform(const QMatrix4x4& m);
    void resetUserControlTransform();

    // The image's own square, (1, 1), (1, -1), (-1, -1), (-1, 1), whatever its size.
    QList<QPolygonF> hitArea() const;
    QList<QPolygonF> hitAreaEdges() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
