// What the model is made of: its canvas, its counts, its parameters, parts, drawables,
// offscreens, motions and expressions by index or id, its textures, and its extent.
#include "model_private.hpp"

#include "framework/model/expression.hpp"
#include "framework/model/motion.hpp"
#include "framework/model/motion_sync.hpp"
#include "framework/model/offscreen.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"
#include "framework/model/physics.hpp"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

// The result is borrowed from the user model and may be null, which is why every caller in this
// file tests it before reading a size or a count.
const Ex::VantorCoreEx* coreOf(const Ex::VantorUserModelEx& user)
{
    return user.core.get();
}

// Turns a bad index into null instead of reaching QList's operator[], which must not be called out
// of range. With 3 elements, both -1 and 3 give null.
template <class T> T* at(const QList<T*>& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

// The hash answers first with the position recorded for the id, and that position is trusted only
// if the element found there still has the id. An id the hash does not know gives null at once,
// without a search of the list.
template <class T> T* byId(const QList<T*>& list, const QHash<QString, int>& index, const QString& id)
{
    const auto found = index.constFind(id);
    if (found == index.constEnd())
        return nullptr;
    // Positions move when an element is deleted from outside; the id still finds it.
    T* element = at(list, *found);
    if (element != nullptr && element->id() == id)
        return element;
    // Say "a" was at 0 and "b" at 1, and "a" is gone: the hash still gives 1 for "b", which is now
    // past the end, and this scan finds it at 0. If the element itself is gone, the scan ends in
    // null.
    const auto match = std::find_if(list.begin(), list.end(), [&](const T* e) { return e->id() == id; });
    return match == list.end() ? nullptr : *match;
}

} // namespace

QSizeF Model::canvasPixelSize() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? QSizeF() : QSizeF(core->sizeInPixels.x, core->sizeInPixels.y);
}

// Size in model units: 2000 pixels at 1000 pixels per unit make 2. The zero test keeps the
// division from giving infinite or NaN sizes.
QSizeF Model::canvasSize() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr || core->pixelsPerUnit == 0.0f)
        return QSizeF();
    return QSizeF(core->sizeInPixels.x / core->pixelsPerUnit, core->sizeInPixels.y / core->pixelsPerUnit);
}

// Read from the core's origin as it stands, in pixels; it is not worked out as half of the canvas
// size.
QPointF Model::canvasCenter() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? QPointF() : QPointF(core->originInPixels.x, core->originInPixels.y);
}

float Model::pixelsPerUnit() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0.0f : core->pixelsPerUnit;
}

// The factor that makes the canvas 2 units high, whatever its pixel size. With 4000 pixels at 1000
// per unit the canvas is 4 units high, the factor is 2 * 1000 / 4000 = 0.5, and 4 * 0.5 = 2.
// Without a core or a height, 1 leaves sizes unchanged and avoids dividing by zero.
float Model::alignHeightScale() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr || core->sizeInPixels.y == 0.0f)
        return 1.0f;
    return 2.0f * core->pixelsPerUnit / core->sizeInPixels.y;
}

int Model::vertexCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->drawables.vertexCount());
}

int Model::triangleCount() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr)
        return 0;
    int sum = 0;
    for (std::uint64_t i = 0; i < core->drawables.count; ++i)
        sum += core->drawables.indexCount(i);
    return sum;
}

int Model::parameterCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->parameters.count);
}

int Model::partCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->parts.count);
}

int Model::drawableCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->drawables.count);
}

int Model::offscreenCount() const
{
    const auto* core = coreOf(d->userModel);
    return core == nullptr ? 0 : static_cast<int>(core->offscreen.count);
}

Parameter* Model::parameter(int index) const
{
    return at(d->parameters, index);
}

Parameter* Model::parameter(const QString& id) const
{
    return byId(d->parameters, d->parameterIndex, id);
}

// Finds the position through the user model's own map of handles, not through parameterIndex, so
// no id text is compared here. An unknown handle, or a position beyond the list, gives null.
Parameter* Model::parameter(const Vantor::Framework::VantorId* id) const
{
    const auto& map = d->userModel.parameterIndexByHandle;
    const auto found = map.find(id);
    return found == map.end() ? nullptr : at(d->parameters, found->second);
}

bool Model::hasParameter(const QString& id) const
{
    return parameter(id) != nullptr;
}

Part* Model::part(int index) const
{
    return at(d->parts, index);
}

Part* Model::part(const QString& id) const
{
    return byId(d->parts, d->partIndex, id);
}

Drawable* Model::drawable(int index) const
{
    return at(d->drawables, index);
}

Drawable* Model::drawable(const QString& id) const
{
    return byId(d->drawables, d->drawableIndex, id);
}

Motion* Model::motion(int index) const
{
    return at(d->motions, index);
}

Expression* Model::expression(int index) const
{
    return at(d->expressions, index);
}

// The returned list is an implicitly shared copy: cheap to make, and unchanged when the model
// later adds to or removes from its own list. The pointers in it are the model's elements
// themselves, not copies. The list getters below work the same way.
QList<Parameter*> Model::parameters() const
{
    return d->parameters;
}

QList<Part*> Model::parts() const
{
    return d->parts;
}

QList<Drawable*> Model::drawables() const
{
    return d->drawables;
}

QList<Offscreen*> Model::offscreens() const
{
    return d->offscreens;
}

QList<Motion*> Model::motions() const
{
    return d->motions;
}

QList<Expression*> Model::expressions() const
{
    return d->expressions;
}

// Highest render order first, so findHitDrawable can return the first hit it meets. The stable
// sort keeps list order between equals: orders 3, 7, 7 come out as the first 7, the second 7, then
// 3. The order is worked out anew on each call because render orders can change.
QList<Drawable*> Model::sortedDrawables() const
{
    QList<Drawable*> result = d->drawables;
    std::stable_sort(result.begin(), result.end(),
                     [](const Drawable* a, const Drawable* b)
                     { return a->renderOrder() > b->renderOrder(); });
    return result;
}

// Decodes the stored bytes on each call, so a caller that needs the image often should keep it. A
// bad index and bytes that are not a readable PNG both give a null image.
QImage Model::textureImage(int index) const
{
    if (index < 0 || index >= d->textures.size())
        return {};
    return QImage::fromData(d->textures[index], "PNG");
}

// The path must equal an entry of the model setting exactly. Its position there is then used as
// the index into the loaded textures, so both lists must keep the same order. An unknown path
// throws, unlike a bad index in the other overload.
QImage Model::textureImage(const QString& path) const
{
    const std::vector<std::string>& textures = d->userModel.modelSetting.textures;
    const auto found = std::find(textures.begin(), textures.end(), path.toStdString());
    if (found == textures.end())
    {
        qDebug().noquote() << "Invalid Texture ID: " + path;
        throw std::runtime_error("Invalid Texture ID!");
    }
    return textureImage(static_cast<int>(found - textures.begin()));
}

QList<QImage> Model::textureImages() const
{
    QList<QImage> result;
    for (int i = 0; i < d->textures.size(); ++i)
        result.append(textureImage(i));
    return result;
}

// An id is repeated for each drawable that uses the mask: two drawables sharing one mask list it
// twice. Callers that need distinct ids must remove the repeats.
QStringList Model::maskIds() const
{
    QStringList result;
    for (const Drawable* drawable : d->drawables)
    {
        for (const Drawable* mask : drawable->masks())
            result.append(mask->id());
    }
    return result;
}

QSet<Drawable::BlendMode> Model::totalBlendMode() const
{
    QSet<Drawable::BlendMode> result;
    for (const Drawable* drawable : d->drawables)
        result.insert(drawable->blendMode());
    return result;
}

Physics* Model::physics() const
{
    // The object is found through QObject parentage rather than a stored pointer, so it must be a
    // child or deeper descendant of the model. Null when there is none.
    return findChild<Physics*>();
}

MotionSync* Model::motionSync() const
{
    return findChild<MotionSync*>();
}

// ---- Extent ------------------------------------------------------------------------------

int Model::textureCount() const
{
    // Counts the textures the setting names, whereas textureImages walks the loaded data.
    return static_cast<int>(d->userModel.modelSetting.textures.size());
}

QRectF Model::boundingRect() const
{
    const auto* core = coreOf(d->userModel);
    if (core == nullptr)
        return {};
    const Ex::BoundingRect r = core->drawables.boundingRect();
    return QRectF(r.minX, r.minY, r.width(), r.height());
}

int Model::depth() const
{
    // One level for each drawable and each offscreen: 120 and 4 give 124. Both counts are 0
    // without a core.
    return drawableCount() + offscreenCount();
}

bool Model::isValid() const
{
    return d->userModel.model != nullptr;
}

} // namespace Tavrin::Selvo::Framework
