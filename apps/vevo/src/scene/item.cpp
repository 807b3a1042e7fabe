#include "scene/item.hpp"

#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/model/drawable.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/scene/image.hpp>
#include <framework/scene/items.hpp>

#include <QEasingCurve>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

using namespace std::chrono;

Item::Item(Model* model) : m_model(model)
{
    setUp(model);
}

Item::Item(Framework::Image* image) : m_image(image)
{
    // An image keeps its frame rate and texts in a live settings document of its own.
    if (image->findChild<Framework::VevoSettings*>() == nullptr)
        new Framework::VevoSettings(image);
    setUp(image);
}

Item::~Item() = default;

void Item::setUp(QObject* object)
{
    setParent(object);
    new Framework::ItemBehavior(sceneObject());
}

Framework::SceneObjectId Item::id() const
{
    if (m_model != nullptr)
        return m_model->id();
    if (m_image != nullptr)
        return m_image->id();
    return {};
}

QString Item::name() const
{
    if (m_model != nullptr)
        return m_model->name();
    if (m_image == nullptr)
        return {};
    const auto* settings = m_image->findChild<Framework::VevoSettings*>();
    const QString named = settings != nullptr ? settings->itemName() : QString();
    return named.isEmpty() ? QFileInfo(m_image->imagePath()).fileName() : named;
}

QUrl Item::url() const
{
    if (m_model != nullptr)
        return m_model->url();
    if (m_image != nullptr && !m_image->imagePath().isEmpty())
        return QUrl::fromLocalFile(m_image->imagePath());
    return {};
}

Framework::SceneObject Item::sceneObject() const
{
    if (m_model != nullptr)
        return static_cast<Framework::Model*>(m_model.data());
    return m_image.data();
}

Framework::VevoSettings* Item::vevoSettings() const
{
    if (m_model != nullptr)
        return m_model->vevoSettings();
    auto* settings = m_image != nullptr ? m_image->findChild<Framework::VevoSettings*>() : nullptr;
    if (settings == nullptr)
        throw std::runtime_error("Null live settings!!");
    return settings;
}

int Item::drawOrder() const
{
    if (m_model != nullptr)
        return m_model->drawOrder();
    return m_image != nullptr ? m_image->drawOrder() : 0;
}

void Item::setDrawOrder(int order)
{
    if (m_model != nullptr)
        m_model->setDrawOrder(order);
    else if (m_image != nullptr)
        m_image->setDrawOrder(order);
}

QMatrix4x4 Item::localMatrix() const
{
    if (m_model != nullptr)
        return m_model->localMatrix();
    return m_image != nullptr ? m_image->localMatrix() : QMatrix4x4();
}

QMatrix4x4 Item::matrix() const
{
    if (m_model != nullptr)
        return m_model->userControlTransform().matrix();
    return m_image != nullptr ? m_image->userControlTransform().matrix() : QMatrix4x4();
}

void Item::setMatrix(const QMatrix4x4& matrix)
{
    const Framework::Transform2D transform = Framework::Transform2D::fromMatrix(matrix);
    if (m_model != nullptr)
        m_model->userControlTransform().set(transform, 0.0f, QEasingCurve::Linear);
    else if (m_image != nullptr)
        m_image->userControlTransform().set(transform, 0.0f, QEasingCurve::Linear);
}

void Item::setVisible(bool visible)
{
    m_visible = visible;
    if (m_model != nullptr)
        m_model->setVisible(visible);
    else if (m_image != nullptr)
        m_image->setVisible(visible);
}

void Item::setInterlayerTargetModelId(Framework::ModelId id)
{
    m_interlayerTarget = id;
    if (m_model != nullptr)
        m_model->setInterlayerTargetModelId(id);
    else if (m_image != nullptr)
        m_image->setInterlayerTargetModelId(id);
}

void Item::setWrapTargetModelId(Framework::ModelId id)
{
    m_wrapTarget = id;
    // Images do not wrap around models.
    if (m_model != nullptr)
        m_model->setWrapTargetModelId(id);
}

Model* Item::parentModel() const
{
    const Framework::ItemBehavior* behavior = Framework::ItemHelper::findItemBehavior(sceneObject());
    if (behavior == nullptr)
        return nullptr;
    const std::optional<Framework::Model*> parent = behavior->itemParent();
    return parent ? qobject_cast<Model*>(*parent) : nullptr;
}

void Item::load(const Ini::Item& record)
{
    setVisible(record.visible);
    m_locked = record.locked;
    m_effectorWeight = record.effectorWeight;
    m_interlayerOrder = record.interlayerOrder;
    m_wrapOrder = record.wrapOrder;
    m_rotationCenter = record.rotationCenter;
    if (auto* behavior = Framework::ItemHelper::findItemBehavior(sceneObject()))
        behavior->setAttachable(record.attachable);
    if (m_model != nullptr)
    {
        m_model->setReverseHorizontal(record.reverseHorizontal);
        m_model->setReverseVertical(record.reverseVertical);
        m_model->applyActions(record.actExpIndices, record.actMtnIndices);
    }
    else if (m_image != nullptr)
    {
        m_image->setReverseHorizontal(record.reverseHorizontal);
        m_image->setReverseVertical(record.reverseVertical);
        m_image->setInterlayerOrder(record.interlayerOrder);
        // 0 names no rate of its own.
        if (record.animationFps > 0)
            m_image->setFps(static_cast<float>(record.animationFps));
    }
}

Ini::Item Item::save() const
{
    const QObject* object = m_model != nullptr ? static_cast<const QObject*>(m_model.data()) : m_image.data();
    const auto* scene = object != nullptr ? qobject_cast<const Scene*>(object->parent()) : nullptr;
    const QList<Model*> models = scene != nullptr ? scene->modelsExcludeItem() : QList<Model*>();
    const auto indexOf = [&models](Framework::ModelId id)
    {
        for (int i = 0; i < models.size(); ++i)
        {
            if (models[i]->id() == id)
                return i;
        }
        return -1;
    };

    Ini::Item record;
    record.path = url().toLocalFile();
    record.matrix = matrix();
    record.order = drawOrder();
    if (const auto* behavior = Framework::ItemHelper::findItemBehavior(sceneObject()))
    {
        record.attachable = behavior->attachable();
        if (const std::optional<Framework::ItemAttachTarget> target = behavior->attachTarget();
            target && target->isValid())
        {
            record.modelIndex = indexOf(target->model->id());
            record.drawableId = target->drawable->id();
            record.index = target->triangle;
            record.weight = target->weight;
            record.controlWeight = target->controlWeight;
            record.attachPosition = target->attachPosition;
            // Restored items are placed before they hang on the model again.
            record.matrix = target->model->localMatrix() * matrix();
        }
    }
    record.rotationCenter = m_rotationCenter;
    record.visible = m_visible;
    record.locked = m_locked;
    record.effectorWeight = m_effectorWeight;
    record.interlayerTargetModelIndex = indexOf(m_interlayerTarget);
    record.interlayerOrder = m_interlayerOrder;
    record.wrapTargetModelIndex = indexOf(m_wrapTarget);
    record.wrapOrder = m_wrapOrder;
    if (m_model != nullptr)
    {
        record.reverseHorizontal = m_model->isReverseHorizontal();
        record.reverseVertical = m_model->isReverseVertical();
        record.actExpIndices = m_model->activeExpressionIndices();
        record.motions = m_model->motionRecords();
        record.actMtnIndices = m_model->runningLoopIndices();
    }
    else if (m_image != nullptr)
    {
        record.reverseHorizontal = m_image->isReverseHorizontal();
        record.reverseVertical = m_image->isReverseVertical();
        if (m_image->isAnimation())
            record.animationFps = static_cast<int>(std::lround(m_image->fps()));
    }
    return record;
}

void Item::setCollaboration(int linkId, Model* parentModel)
{
    m_linkId = linkId;
    setCollaborationParentModel(parentModel);
}

void Item::setCollaborationParentModel(Model* parentModel)
{
    m_collaborationParent = parentModel;
}

Framework::ModelId Item::collaborationParentModelId() const
{
    return m_collaborationParent != nullptr ? m_collaborationParent->id() : Framework::ModelId();
}

int Item::relativeOrder() const
{
    if (m_relativeOrder)
        return *m_relativeOrder;
    const Model* parent = parentModel();
    return parent != nullptr ? drawOrder() - parent->drawOrder() : 0;
}

void Item::update(steady_clock::time_point now)
{
    if (m_lastUpdateTime == steady_clock::time_point{})
        m_lastUpdateTime = now;
    const auto elapsed = duration_cast<milliseconds>(now - m_lastUpdateTime);
    if (m_model != nullptr)
        m_model->update(now, system_clock::now());
    else if (m_image != nullptr)
        m_image->update(elapsed);
    m_lastUpdateTime = now;
    if (auto* behavior = Framework::ItemHelper::findItemBehavior(sceneObject()))
        behavior->update(m_effectorWeight);
}

} // namespace Tavrin::Selvo::Vevo
