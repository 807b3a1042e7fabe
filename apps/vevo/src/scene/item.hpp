#pragma once
// An item of a scene: a prop the user places, either a model made for the item or a still or
// animated image, that can hang on a drawable of one of the scene's models. One interface over
// both kinds; the item is a child of its model or image and goes with it. A collaboration peer's
// item (a remote item) replays the peer's parameter values, part opacities and placement from
// time-stamped buffers. GUI thread only.

#include "settings/ini_settings.hpp"

#include <framework/base/id.hpp>
#include <framework/geometry/interpolated_transform.hpp>
#include <framework/pipeline/parameters_buffer.hpp>
#include <framework/scene/items.hpp>
#include <framework/scene/scene_object.hpp>

#include <QByteArray>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QVector2D>

#include <chrono>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Tavrin::Selvo::Framework
{
class VevoSettings;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Image;
class Model;
class Scene;

// The identifier of an item in a scene.
using ItemId = Framework::SceneObjectId;

class Item : public QObject
{
    Q_OBJECT

public:
    // One value of the item with the bounds the collaboration layer quantises it in.
    struct Parameter
    {
        float value = 0.0f;
        float max = 0.0f;
        float min = 0.0f;
    };

    explicit Item(Model* model);
    explicit Item(Image* image);
    ~Item() override;

    // Throws std::logic_error "Invalid item!!" once the object is gone.
    Framework::SceneObjectId id() const;
    bool isTavrinItem() const;
    bool isImageItem() const;
    Model* model() const;
    Image* image() const;
    Framework::SceneObject sceneObject() const;
    QObject* abstractSceneObject() const;
    QString name() const;
    // The item's model3.json, picture or frame folder.
    QUrl url() const;
    QUrl iconUrl() const;
    QString checkError() const;
    // The item's live settings, or null.
    Framework::VevoSettings* vevoSettings() const;
    float effectorWeight() const;
    void setEffectorWeight(float weight);

    bool isVisible() const;
    void setVisible(bool visible);
    bool isReverseHorizontal() const;
    void setReverseHorizontal(bool reverse);
    bool isReverseVertical() const;
    void setReverseVertical(bool reverse);
    int drawOrder() const;
    void setDrawOrder(int order);
    bool isLocked() const;
    void setLocked(bool locked);

    // ---- Placement
    QMatrix4x4 mvpMatrix() const;
    QMatrix4x4 worldMatrix() const;
    QMatrix4x4 localMatrix() const;
    Framework::InterpolatedTransform2D& userControlTransform();
    const Framework::InterpolatedTransform2D& userControlTransform() const;
    QVector2D mapFromScreen(const QVector2D& point) const;
    QVector2D mapToScreen(const QVector2D& point) const;
    QVector2D mapToParent(const QVector2D& point) const;
    QRectF boundingRect() const;
    QRectF initialBoundingRect() const;
    void resetUserControlTransform(const QMatrix4x4& m);
    void resetUserControlTransform();
    QList<QPolygonF> hitArea() const;
    QList<QPolygonF> hitAreaEdges() const;
    // The user's placement (the user-control transform); setMatrix takes it at once.
    QMatrix4x4 matrix() const;
    void setMatrix(const QMatrix4x4& m);
    // Where following the attach target puts the item.
    QMatrix4x4 effectorMatrix() const;
    // parentMatrix × effectorMatrix() × matrix(): what a peer is sent for an attached item.
    QMatrix4x4 calcCompositedMatrix(const QMatrix4x4& parentMatrix) const;
    // The whole placement carried by the user-control transform, the attach transform reset.
    void setCompositedMatrix(const QMatrix4x4& m);

    // ---- Attachment and layering
    bool isAttached() const;
    std::optional<Framework::ItemAttachTarget> itemAttachTarget() const;
    bool attachable() const;
    void setAttachable(bool attachable);
    // False, doing nothing, for an item that hangs on no model.
    bool tryDetach();
    // A remote item's peer model, else the model the item hangs on, else null.
    Model* parentModel() const;
    Framework::ModelId interlayerTargetModelId() const;
    int interlayerOrder() const;
    void setInterlayerTargetModelId(Framework::ModelId id);
    void setInterlayerOrder(int order);
    // Images have no wrap option: invalid and 0, and the setters do nothing.
    Framework::ModelId wrapTargetModelId() const;
    int wrapOrder() const;
    void setWrapTargetModelId(Framework::ModelId id);
    void setWrapOrder(int order);
    // The scene's own model of the target id, or null.
    Model* interlayerTargetModel() const;
    Model* wrapTargetModel() const;

    // ---- Collaboration
    // Model item: every parameter in model order; image item: the frame, with the frame count as
    // its upper bound.
    std::vector<Parameter> parameters() const;
    // Buffered; a sample older than the newest one, or with a value that is not finite, is
    // refused (false).
    bool setParameters(const std::vector<float>& values, Framework::TrackingClock::TimePoint time);
    bool setOpacities(const std::vector<float>& values, Framework::TrackingClock::TimePoint time);
    bool setCompositedMatrix(const QMatrix4x4& m, Framework::TrackingClock::TimePoint time);
    // The draw order above the parent model: as the owner sent it, else the distance to the
    // parent model's order (0 without one).
    int relativeOrder() const;
    void setRelativeOrder(int order);
    std::optional<int> linkId() const;
    void setLinkId(int linkId);
    void setCollaborationParentModel(Model* model);
    Framework::ModelId collaborationParentModelId() const;
    // Hidden, driven by received values, following model's local matrix.
    void setCollaboration(int linkId, Model* model);
    // A remote item's placement from the newest received matrix.
    void updateMatrix();
    // The archive the item came from, kept for passing it on.
    QByteArray bytes() const;
    void setBytes(const QByteArray& bytes);

    // Received values first, then the object's own update, then following the attach target.
    void update(std::chrono::steady_clock::time_point now);

    // ---- Records: model indices count the scene's own models.
    Ini::Item save() const;
    void load(const Ini::Item& record);

private:
    Scene* scene() const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
