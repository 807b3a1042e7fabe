#pragma once
// An item of a scene: a prop the user places, either a model made for the item or a still or
// animated image, that can hang on a drawable of one of the scene's models. The item is a child
// of its model or image and goes with it. GUI thread only.

#include "settings/ini_settings.hpp"

#include <framework/base/id.hpp>
#include <framework/scene/image.hpp>
#include <framework/scene/scene_object.hpp>

#include <QByteArray>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVector3D>

#include <chrono>
#include <optional>

namespace Tavrin::Selvo::Framework
{
class VevoSettings;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Model;

// The identifier of an item in a scene.
using ItemId = Framework::SceneObjectId;

class Item : public QObject
{
    Q_OBJECT

public:
    explicit Item(Model* model);
    explicit Item(Framework::Image* image);
    ~Item() override;

    Framework::SceneObjectId id() const;
    QString name() const;
    // The item's model3.json, picture or frame folder.
    QUrl url() const;
    bool isTavrinItem() const { return !m_model.isNull(); }
    bool isImageItem() const { return !m_image.isNull(); }
    Model* model() const { return m_model; }
    Framework::Image* image() const { return m_image; }
    Framework::SceneObject sceneObject() const;
    // The item's live settings document; throws std::runtime_error "Null live settings!!"
    // without one.
    Framework::VevoSettings* vevoSettings() const;

    int drawOrder() const;
    void setDrawOrder(int order);
    QMatrix4x4 localMatrix() const;
    // The user's placement of the item (its user-control transform), without the picture's own
    // proportions; setMatrix takes it at once.
    QMatrix4x4 matrix() const;
    void setMatrix(const QMatrix4x4& matrix);
    QVector3D rotationCenter() const { return m_rotationCenter; }
    void setRotationCenter(const QVector3D& centre) { m_rotationCenter = centre; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }

    void setInterlayerTargetModelId(Framework::ModelId id);
    void setWrapTargetModelId(Framework::ModelId id);
    Framework::ModelId interlayerTargetModelId() const { return m_interlayerTarget; }
    Framework::ModelId wrapTargetModelId() const { return m_wrapTarget; }

    // The model the item hangs on, or null.
    Model* parentModel() const;

    // The item's state from a stored record, and back. The record's model indices count the
    // models of the item's scene that are not items, in scene order.
    void load(const Ini::Item& record);
    Ini::Item save() const;

    // ---- Collaboration: a peer's item belongs to the peer's model.
    void setCollaboration(int linkId, Model* parentModel);
    void setCollaborationParentModel(Model* parentModel);
    Framework::ModelId collaborationParentModelId() const;
    // The draw order above the model the item hangs on: as the owner of a remote item sent it,
    // else the distance to the parent model's order (0 without one).
    int relativeOrder() const;
    void setRelativeOrder(int order) { m_relativeOrder = order; }
    int linkId() const { return m_linkId; }
    // The archive the item came from, kept for passing it on.
    QByteArray bytes() const { return m_bytes; }
    void setBytes(const QByteArray& bytes) { m_bytes = bytes; }

    void update(std::chrono::steady_clock::time_point now);

private:
    void setUp(QObject* object);

    QPointer<Model> m_model;
    QPointer<Framework::Image> m_image;
    QVector3D m_rotationCenter;
    bool m_visible = true;
    bool m_locked = false;
    float m_effectorWeight = 1.0f;
    int m_interlayerOrder = 0;
    int m_wrapOrder = 0;
    Framework::ModelId m_interlayerTarget;
    Framework::ModelId m_wrapTarget;
    int m_linkId = -1;
    QPointer<Model> m_collaborationParent;
    std::optional<int> m_relativeOrder;
    QByteArray m_bytes;
    std::chrono::steady_clock::time_point m_lastUpdateTime{};
};

} // namespace Tavrin::Selvo::Vevo
