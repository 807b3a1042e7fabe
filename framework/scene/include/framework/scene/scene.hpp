#pragma once

// The models and images shown together in one window, in the order they were added, with
// their draw orders (larger in front). The view transform and background colour live in the
// scene renderer, reached through its delegate; without one they answer defaults.

#include "framework/scene/scene_object.hpp"

#include <QColor>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QVector2D>

#include <memory>
#include <set>

namespace Tavrin::Selvo::Framework
{

class SceneRendererDelegate
{
public:
    virtual ~SceneRendererDelegate() = default;
    virtual QVector2D mapFromScreen(const QVector2D& point) const = 0;
    virtual QVector2D mapToScreen(const QVector2D& point) const = 0;
    virtual QVector2D mapToParent(const QVector2D& point) const = 0;
    virtual QMatrix4x4 projectionMatrix() const = 0;
    virtual QMatrix4x4 viewMatrix() const = 0;
    virtual QMatrix4x4 worldMatrix() const = 0;
    virtual QMatrix4x4 mvpMatrix() const = 0;
    virtual QMatrix4x4 localMatrix() const = 0;
    virtual void setLocalMatrix(const QMatrix4x4& matrix) = 0;
    virtual void move(const QVector2D& delta) = 0;
    virtual void zoom(float factor, const QVector2D& centre) = 0;
    virtual void rotate(float degrees, const QVector2D& centre) = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual QColor backgroundColor() const = 0;
};

class Scene : public QObject
{
    Q_OBJECT

public:
    enum SortType
    {
        Unsorted = 0,
        Ascending = 1,
        Descending = 2,
        Reversed = 4,
    };
    enum Filter
    {
        All = 0,
        ExcludeItems = 1,
        ItemsOnly = 2,
    };

    explicit Scene(QObject* parent = nullptr);
    ~Scene() override;

    SceneId id() const { return m_id; }

    void add(Model* model);
    void add(Image* image);
    void remove(Model* model);
    void remove(Image* image);

    QList<SceneObject> sceneObjects() const { return m_objects; }
    QList<QObject*> abstractSceneObjects() const;
    QList<Model*> _models() const;
    QList<Image*> images() const;
    // Draw-order sorts are stable: objects of equal draw order keep their list order.
    QList<SceneObject> findSceneObject(SortType sort, Filter filter) const;
    QList<QObject*> findAbstractSceneObject(SortType sort, Filter filter) const;
    QList<Model*> findModels(SortType sort, Filter filter) const;
    QList<Image*> findImages(SortType sort, Filter filter) const;
    int count(Filter filter) const;
    int modelCount(Filter filter) const;
    int imageCount(Filter filter) const;
    SceneObject sceneObject(SceneObjectId id) const;
    QObject* abstractSceneObject(SceneObjectId id) const;
    Image* image(ImageId id) const;
    int foregroundDrawOrder() const;
    int backgroundDrawOrder() const;

    void moveDrawOrder(int from, int to);
    void moveDrawOrder(int from, int to, std::set<int> group);
    // Identifiers that name no object of this scene move nothing (a warning says which).
    void moveDrawOrder(SceneObjectId from, SceneObjectId to);
    void moveDrawOrder(SceneObjectId from, SceneObjectId to, std::set<SceneObjectId> group);
    void normalizeDrawOrders();

    QMatrix4x4 mvpMatrix() const;
    QMatrix4x4 localMatrix() const;
    void setLocalMatrix(const QMatrix4x4& matrix);
    void move(const QVector2D& delta);
    void zoom(float factor, const QVector2D& centre);
    void rotate(float degrees, const QVector2D& centre);
    // Without a delegate the zero vector.
    QVector2D mapFromScreen(const QVector2D& point) const;
    QVector2D mapToScreen(const QVector2D& point) const;
    QVector2D mapToParent(const QVector2D& point) const;
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);
    void setRendererDelegate(std::unique_ptr<SceneRendererDelegate> delegate);

Q_SIGNALS:
    void added(Tavrin::Selvo::Framework::SceneObject object);
    void countChanged(int count);
    void localMatrixChanged(const QMatrix4x4& matrix);
    void backgroundColorChanged(const QColor& color);
    void objectOrderChanged();

private:
    void addObject(const SceneObject& object);
    void emitLocalMatrix();

    IdLease<SceneId> m_id;
    QList<SceneObject> m_objects;
    std::unique_ptr<SceneRendererDelegate> m_rendererDelegate;
};

} // namespace Tavrin::Selvo::Framework
