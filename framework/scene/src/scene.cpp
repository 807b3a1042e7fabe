/*
 * Holds a flat list of typed handles to models and images and gives them one shared draw order.
 * Adding an object makes the scene its QObject parent and hooks its destroyed signal, so a deleted
 * object drops out of the list by itself. Queries filter and sort a copy of the list; moving and
 * normalizing write new draw orders into the objects and leave the list order alone. View calls go
 * to the renderer delegate, and until one is set they answer with a neutral value or do nothing.
 */
#include "framework/scene/scene.hpp"

#include "framework/model/model.hpp"
#include "framework/scene/image.hpp"
#include "framework/scene/items.hpp"

#include <QDebug>

#include <algorithm>
#include <tuple>

namespace Tavrin::Selvo::Framework
{

namespace SceneObjectHelper
{

SceneObjectId getId(const SceneObject& object)
{
    // The id is read through the pointer, so the handle must not hold null, as the one
    // sceneObject() returns for an unknown id does.
    return std::visit([](auto* p) { return SceneObjectId(p->id()); }, object);
}

QObject* toQObject(const SceneObject& object)
{
    // The return type is spelled out because std::visit needs one common type, while the bare
    // lambda would give a different pointer type per kind. A null pointer stays null.
    return std::visit([](auto* p) -> QObject* { return p; }, object);
}

int getDrawOrder(const SceneObject& object)
{
    return std::visit([](auto* p) { return p->drawOrder(); }, object);
}

void setDrawOrder(const SceneObject& object, int drawOrder)
{
    std::visit([drawOrder](auto* p) { p->setDrawOrder(drawOrder); }, object);
}

} // namespace SceneObjectHelper

namespace
{

using SceneObjectHelper::getDrawOrder;
using SceneObjectHelper::toQObject;

// An object counts as an item when an ItemBehavior is found below it; findChild searches the whole
// subtree, not just direct children.
bool passes(const QObject* object, Scene::Filter filter)
{
    switch (filter)
    {
    case Scene::ExcludeItems:
        return object->findChild<ItemBehavior*>() == nullptr;
    case Scene::ItemsOnly:
        return object->findChild<ItemBehavior*>() != nullptr;
    default:
        return true;
    }
}

// This and the overload below, like the drawOrderOf pair, let selected() work on lists of plain
// pointers and on lists of variant handles.
template <class T> QObject* asQObject(T* p)
{
    return p;
}
QObject* asQObject(const SceneObject& object)
{
    return toQObject(object);
}

template <class T> int drawOrderOf(T* p)
{
    return p->drawOrder();
}
int drawOrderOf(const SceneObject& object)
{
    return getDrawOrder(object);
}

template <class T> QList<T> selected(const QList<T>& list, Scene::SortType sort, Scene::Filter filter)
{
    QList<T> result;
    for (const T& entry : list)
    {
        if (passes(asQObject(entry), filter))
            result.append(entry);
    }
    switch (sort)
    {
    case Scene::Ascending:
        std::stable_sort(result.begin(), result.end(),
                         [](const T& a, const T& b) { return drawOrderOf(a) < drawOrderOf(b); });
        break;
    case Scene::Descending:
        // Ties keep list order here too, so this is not the exact reverse of Ascending: A and B,
        // both at 1, come out as A, B either way.
        std::stable_sort(result.begin(), result.end(),
                         [](const T& a, const T& b) { return drawOrderOf(a) > drawOrderOf(b); });
        break;
    case Scene::Reversed:
        // Turns the list order round without looking at draw orders.
        std::reverse(result.begin(), result.end());
        break;
    default:
        break;
    }
    return result;
}

template <class T> QList<T*> objectsOf(const QList<SceneObject>& objects)
{
    QList<T*> result;
    for (const SceneObject& o : objects)
    {
        if (std::holds_alternative<T*>(o))
            result.append(std::get<T*>(o));
    }
    return result;
}

// The first entry of the object's kind with its id goes; false when there is none.
template <class T> bool removeFirst(QList<SceneObject>& objects, const T* object)
{
    // The match is by kind and id, not by address. The kind is tested first because std::get
    // throws on the wrong alternative.
    const auto found =
        std::find_if(objects.begin(), objects.end(),
                     [object](const SceneObject& o)
                     { return std::holds_alternative<T*>(o) && std::get<T*>(o)->id() == object->id(); });
    if (found == objects.end())
        return false;
    objects.erase(found);
    return true;
}

// Draw orders 0, 1, 2, ... in the order of the keys; equal keys keep list order.
template <class Key> void renumber(QList<std::pair<Key, SceneObject>> pairs)
{
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Gaps and duplicates vanish: keys 5, 2, 5 give the draw orders 1, 0, 2.
    int order = 0;
    for (const auto& [key, object] : pairs)
        SceneObjectHelper::setDrawOrder(object, order++);
}

} // namespace

Scene::Scene(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<SceneObject>("SceneObject");
}

Scene::~Scene()
{
    // The children are deleted here, not left to the QObject destructor, while the scene and its
    // members are still alive: each added object's destroyed handler runs on m_objects, which is
    // already empty by then.
    m_rendererDelegate.reset();
    m_objects.clear();
    // Works on a copy, since a deleted child takes itself out of the parent's own list during the
    // loop.
    const QObjectList children = this->children();
    for (QObject* child : children)
        delete child;
}

void Scene::addObject(const SceneObject& object)
{
    QObject* qobject = toQObject(object);
    // From here the scene owns the object and deletes it in its destructor. Nothing checks for
    // duplicates: a second add appends a second entry.
    qobject->setParent(this);
    m_objects.append(object);
    // Runs when the object is deleted from elsewhere. It drops all entries with that address and
    // emits no countChanged.
    connect(qobject, &QObject::destroyed, this,
            [this](QObject* gone)
            {
                // The object is half gone: compare addresses only (each kind's QObject base is
                // its only base).
                const void* address = gone;
                m_objects.removeIf(
                    [address](const SceneObject& o) {
                        return std::visit([](auto* p) { return static_cast<const void*>(p); }, o) == address;
                    });
            });
    // Emitted after the append, so a slot that queries the scene already finds the object and the
    // new count.
    Q_EMIT added(object);
    Q_EMIT countChanged(count(All));
}

void Scene::add(Model* model)
{
    addObject(SceneObject(model));
}

void Scene::add(Image* image)
{
    addObject(SceneObject(image));
}

void Scene::remove(Model* model)
{
    // Takes the entry off the list but neither deletes the object nor changes its parent, so it
    // still dies with the scene. An object that is not listed causes no signal.
    if (removeFirst(m_objects, model))
        Q_EMIT countChanged(count(All));
}

void Scene::remove(Image* image)
{
    if (removeFirst(m_objects, image))
        Q_EMIT countChanged(count(All));
}

QList<QObject*> Scene::abstractSceneObjects() const
{
    return findAbstractSceneObject(Unsorted, All);
}

QList<Model*> Scene::_models() const
{
    return objectsOf<Model>(m_objects);
}

QList<Image*> Scene::images() const
{
    return objectsOf<Image>(m_objects);
}

QList<SceneObject> Scene::findSceneObject(SortType sort, Filter filter) const
{
    return selected(m_objects, sort, filter);
}

QList<QObject*> Scene::findAbstractSceneObject(SortType sort, Filter filter) const
{
    QList<QObject*> result;
    for (const SceneObject& o : findSceneObject(sort, filter))
        result.append(toQObject(o));
    return result;
}

QList<Model*> Scene::findModels(SortType sort, Filter filter) const
{
    return selected(_models(), sort, filter);
}

QList<Image*> Scene::findImages(SortType sort, Filter filter) const
{
    return selected(images(), sort, filter);
}

int Scene::count(Filter filter) const
{
    return filter == All ? static_cast<int>(m_objects.size()) : modelCount(filter) + imageCount(filter);
}

int Scene::modelCount(Filter filter) const
{
    return static_cast<int>(findModels(Unsorted, filter).size());
}

int Scene::imageCount(Filter filter) const
{
    return static_cast<int>(findImages(Unsorted, filter).size());
}

SceneObject Scene::sceneObject(SceneObjectId id) const
{
    for (const SceneObject& o : m_objects)
    {
        if (SceneObjectHelper::getId(o) == id)
            return o;
    }
    // The default variant holds its first alternative with a null pointer. Test it through
    // toQObject() before reading an id or a draw order from it.
    return {};
}

QObject* Scene::abstractSceneObject(SceneObjectId id) const
{
    // A missing id gives the empty handle, whose object is null.
    return toQObject(sceneObject(id));
}

Image* Scene::image(ImageId id) const
{
    for (Image* image : images())
    {
        if (image->id() == id)
            return image;
    }
    return nullptr;
}

int Scene::foregroundDrawOrder() const
{
    if (m_objects.isEmpty())
        return -1;
    // Starts from a real entry, not from 0, so negative orders work: -5 and -3 give -3. The -1 for
    // an empty scene can therefore also be a genuine draw order.
    int result = getDrawOrder(m_objects.front());
    for (const SceneObject& o : m_objects)
        result = std::max(result, getDrawOrder(o));
    return result;
}

int Scene::backgroundDrawOrder() const
{
    if (m_objects.isEmpty())
        return -1;
    int result = getDrawOrder(m_objects.front());
    for (const SceneObject& o : m_objects)
        result = std::min(result, getDrawOrder(o));
    return result;
}

void Scene::moveDrawOrder(int from, int to)
{
    // Works on order values, not on objects. With orders 0, 1, 2, 3, moving 1 to 3 turns 1 into 3,
    // 2 into 1 and 3 into 2, while 0 stays. The loop runs over a copy, and each order is read
    // before it is rewritten.
    for (const SceneObject& o : findSceneObject(Ascending, All))
    {
        const int a = getDrawOrder(o);
        if (a == from)
            SceneObjectHelper::setDrawOrder(o, to);
        else if (from < a && a <= to)
            SceneObjectHelper::setDrawOrder(o, a - 1);
        else if (to <= a && a < from)
            SceneObjectHelper::setDrawOrder(o, a + 1);
    }
    // Emitted even when nothing changed, for example when from equals to.
    Q_EMIT objectOrderChanged();
}

void Scene::moveDrawOrder(int from, int to, std::set<int> group)
{
    // The moved block sits just after the whole number `to`, in its own draw order; every other
    // object keeps a whole key. As a tuple this stays exact where to + a × 0.001 in floats would
    // merge neighbouring blocks (from draw orders of about 1000 on).
    using Key = std::tuple<std::int64_t, int, std::int64_t>;
    QList<std::pair<Key, SceneObject>> pairs;
    for (const SceneObject& o : m_objects)
    {
        // Widened to 64 bits so that a - 1 and a + 1 below cannot overflow at the ends of int.
        const std::int64_t a = getDrawOrder(o);
        Key key;
        // Tested before the shifts, so a group member lying between from and to joins the block
        // and is not shifted. Example: A to E at 0 to 4, from 1, to 3, group {2}. B and C get (3,
        // 1, 1) and (3, 1, 2), D gets (2, 0, 0), and the result is A, D, B, C, E.
        if (a == from || group.count(static_cast<int>(a)) != 0)
            key = {to, 1, a};
        else if (from < a && a <= to)
            key = {a - 1, 0, 0};
        else if (to <= a && a < from)
            key = {a + 1, 0, 0};
        else
            key = {a, 0, 0};
        pairs.append({key, o});
    }
    // Renumbers the whole scene from 0, so objects outside the moved range can get new orders as
    // well when there were gaps.
    renumber(pairs);
    Q_EMIT objectOrderChanged();
}

void Scene::moveDrawOrder(SceneObjectId from, SceneObjectId to)
{
    moveDrawOrder(from, to, std::set<SceneObjectId>{});
}

void Scene::moveDrawOrder(SceneObjectId from, SceneObjectId to, std::set<SceneObjectId> group)
{
    // Has to be read before from and to join the set, which happens only so that the loop below
    // can check them with the others.
    const bool withGroup = !group.empty();
    group.insert(from);
    group.insert(to);
    for (const SceneObjectId& id : group)
    {
        // All ids are checked before any order is written, so one unknown id leaves the scene
        // untouched.
        if (abstractSceneObject(id) == nullptr)
        {
            qWarning().noquote() << "moveDrawOrder: no object" << id.toPrettyString()
                                 << "in the scene; nothing moved";
            return;
        }
    }
    const int f = getDrawOrder(sceneObject(from));
    const int t = getDrawOrder(sceneObject(to));
    if (!withGroup)
    {
        moveDrawOrder(f, t);
        return;
    }
    // The target must not travel with the block that is placed next to it, even if the caller
    // listed it in the group.
    group.erase(to);
    std::set<int> orders;
    for (const SceneObjectId& id : group)
    {
        if (!(id == from))
            orders.insert(getDrawOrder(sceneObject(id)));
    }
    moveDrawOrder(f, t, orders);
}

void Scene::normalizeDrawOrders()
{
    // First pass: closes gaps and splits ties, so the remaining objects have whole numbers as keys
    // in the second pass.
    int order = 0;
    for (const SceneObject& o : findSceneObject(Ascending, All))
        SceneObjectHelper::setDrawOrder(o, order++);

    const auto isRemoteItem = [](const SceneObject& o)
    {
        const QObject* q = toQObject(o);
        return q->findChild<RemoteBehavior*>() != nullptr && q->findChild<ItemBehavior*>() != nullptr;
    };
    if (std::none_of(m_objects.begin(), m_objects.end(), isRemoteItem))
        return;
    QList<std::pair<float, SceneObject>> pairs;
    for (const SceneObject& o : m_objects)
    {
        if (!isRemoteItem(o))
        {
            pairs.append({static_cast<float>(getDrawOrder(o)), o});
            continue;
        }
        const RemoteBehavior* remote = toQObject(o)->findChild<RemoteBehavior*>();
        if (remote == nullptr)
        {
            qWarning() << "Failed to get remote component!!";
            continue;
        }
        // A remote item is sorted by its calculated value among those whole numbers. With A at 0,
        // B at 1 and a remote item at 0.5, the result is A, remote item, B, numbered 0, 1, 2.
        pairs.append({remote->calculatedDrawOrder(), o});
    }
    renumber(pairs);
}

QMatrix4x4 Scene::mvpMatrix() const
{
    // A default QMatrix4x4 is the identity.
    return m_rendererDelegate ? m_rendererDelegate->mvpMatrix() : QMatrix4x4();
}

QMatrix4x4 Scene::localMatrix() const
{
    return m_rendererDelegate ? m_rendererDelegate->localMatrix() : QMatrix4x4();
}

void Scene::emitLocalMatrix()
{
    // Sends the matrix read back from the delegate, which need not be the one a caller passed in.
    Q_EMIT localMatrixChanged(localMatrix());
}

void Scene::setLocalMatrix(const QMatrix4x4& matrix)
{
    // The matrix is not remembered without a delegate, so one set later does not receive it.
    if (!m_rendererDelegate)
        return;
    m_rendererDelegate->setLocalMatrix(matrix);
    emitLocalMatrix();
}

void Scene::move(const QVector2D& delta)
{
    if (!m_rendererDelegate)
        return;
    m_rendererDelegate->move(delta);
    emitLocalMatrix();
}

void Scene::zoom(float factor, const QVector2D& centre)
{
    if (!m_rendererDelegate)
        return;
    m_rendererDelegate->zoom(factor, centre);
    emitLocalMatrix();
}

void Scene::rotate(float degrees, const QVector2D& centre)
{
    if (!m_rendererDelegate)
        return;
    m_rendererDelegate->rotate(degrees, centre);
    emitLocalMatrix();
}

QVector2D Scene::mapFromScreen(const QVector2D& point) const
{
    // Without a delegate the answer is (0, 0), not the given point.
    return m_rendererDelegate ? m_rendererDelegate->mapFromScreen(point) : QVector2D();
}

QVector2D Scene::mapToScreen(const QVector2D& point) const
{
    return m_rendererDelegate ? m_rendererDelegate->mapToScreen(point) : QVector2D();
}

QVector2D Scene::mapToParent(const QVector2D& point) const
{
    return m_rendererDelegate ? m_rendererDelegate->mapToParent(point) : QVector2D();
}

QColor Scene::backgroundColor() const
{
    return m_rendererDelegate ? m_rendererDelegate->backgroundColor() : QColor();
}

void Scene::setBackgroundColor(const QColor& color)
{
    // An unchanged colour emits nothing, which also ends a loop between two properties bound to
    // each other.
    if (!m_rendererDelegate || backgroundColor() == color)
        return;
    m_rendererDelegate->setBackgroundColor(color);
    Q_EMIT backgroundColorChanged(color);
}

void Scene::setRendererDelegate(std::unique_ptr<SceneRendererDelegate> delegate)
{
    // Takes ownership and destroys the previous delegate. Null is allowed and brings back the
    // neutral answers; no signal tells listeners that the matrices may differ.
    m_rendererDelegate = std::move(delegate);
}

} // namespace Tavrin::Selvo::Framework
