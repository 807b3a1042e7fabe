/*
 * Answers questions about one mesh of a loaded model by building a short-lived handle from the
 * user model and the stored index, so geometry, opacity and colours are looked up again on each
 * call. The outline loops are the exception: they are computed once at construction and joined
 * with the current positions in polygon. Related drawables, parts and parameters are searched
 * among the parent object's children, so those lookups need a parent. findTriangle yields the
 * corners that calcWeight and calcPosition take, which lets a point be tied to a triangle and
 * followed as the mesh deforms.
 */
#include "framework/model/drawable.hpp"

#include "blend_vocabulary.hpp"
#include "element_text.hpp"
#include "framework/geometry/polygon.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"

#include <vantor_user_model.hpp>

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace Ex = Vantor::Framework::Ex;

QVector2D toQVector2D(const vtrVector2& v)
{
    return QVector2D(v.x, v.y);
}

QColor toQColor(const vtrVector4& v)
{
    return QColor::fromRgbF(v.x, v.y, v.z, v.w);
}

QColor toQColor(const VantorTextureColor& c)
{
    return QColor::fromRgbF(c.R, c.G, c.B, c.A);
}

VantorTextureColor toVantorColor(const QColor& c)
{
    return VantorTextureColor(static_cast<float>(c.redF()), static_cast<float>(c.greenF()),
                              static_cast<float>(c.blueF()), static_cast<float>(c.alphaF()));
}

QVector4D toQVector4D(const VantorTextureColor& c)
{
    return QVector4D(c.R, c.G, c.B, c.A);
}

namespace
{

// Copies the indices into an owned list; a null pointer or a count of zero or less gives an empty
// list, so the pointer range is never formed from them.
QList<unsigned short> indexList(const Ex::VantorCoreDrawable& drawable)
{
    const std::uint16_t* indices = drawable.indicesPtr();
    const int count = drawable.indexCount();
    if (indices == nullptr || count <= 0)
        return {};
    return QList<unsigned short>(indices, indices + count);
}

} // namespace

Drawable::Drawable(std::size_t index, Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_userModel(userModel), m_index(index)
{
    // Both calls in this body go through vantorDrawable, so the user model and the index must
    // already be set. The loops are not computed again later, which relies on the triangle list
    // staying the same while the vertices move.
    m_outerIndices = trianglesToPolygons(indices());
    // The object name equals the id, so the drawable can be found with findChild by its id.
    setObjectName(id());
}

QString Drawable::id() const
{
    const std::string_view text = vantorDrawable().id();
    return fromUtf8View(text);
}

std::size_t Drawable::index() const
{
    return m_index;
}

Ex::VantorDrawable Drawable::vantorDrawable() const
{
    return Ex::VantorDrawable(m_userModel, m_index);
}

const Vantor::Framework::VantorId* Drawable::vantorIdHandle() const
{
    // The bounds-checked at throws for an index beyond the table instead of reading past its end.
    return m_userModel->drawableIdHandles.at(m_index);
}

int Drawable::vertexCount() const
{
    return vantorDrawable().vertexCount();
}

int Drawable::indexCount() const
{
    return vantorDrawable().indexCount();
}

int Drawable::triangleCount() const
{
    // Integer division drops an incomplete last triangle: 7 indices count as 2 triangles, the same
    // number that findTriangle visits.
    return indexCount() / 3;
}

QList<unsigned short> Drawable::indices() const
{
    return indexList(vantorDrawable());
}

QList<QVector2D> Drawable::uvs() const
{
    const Ex::VantorDrawable drawable = vantorDrawable();
    const vtrVector2* uvs = drawable.uvsPtr();
    QList<QVector2D> result;
    const int count = drawable.vertexCount();
    result.reserve(count);
    // Without a UV pointer the loop never runs and the list stays empty, whatever the vertex
    // count.
    for (int i = 0; uvs != nullptr && i < count; ++i)
        result.append(toQVector2D(uvs[i]));
    return result;
}

const vtrVector2* Drawable::positionPtr() const
{
    return vantorDrawable().positionsPtr();
}

QVector2D Drawable::vertex(int i) const
{
    if (i < 0 || i >= vertexCount())
        throw std::invalid_argument("Sfw::Drawable::vertex() invalid index!");
    return toQVector2D(positionPtr()[i]);
}

QRectF Drawable::boundingRect() const
{
    const Ex::BoundingRect r = vantorDrawable().boundingRect();
    return QRectF(r.minX, r.minY, r.width(), r.height());
}

QRectF Drawable::uvBoundingRect() const
{
    const QList<QVector2D> points = uvs();
    // Fewer than three points span no triangle, so the answer is a null rectangle; this also keeps
    // front from being called on an empty list below.
    if (points.size() < 3)
        return QRectF();
    float minX = points.front().x();
    float maxX = minX;
    float minY = points.front().y();
    float maxY = minY;
    for (const QVector2D& p : points)
    {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

QList<QList<unsigned short>> Drawable::outerIndices() const
{
    return m_outerIndices;
}

// Places the outline loops at the current vertex positions. Each loop gives one polygon, even an
// empty one, so entry n here belongs to entry n of outerIndices.
QList<QPolygonF> Drawable::polygon() const
{
    const vtrVector2* positions = positionPtr();
    const int count = vertexCount();
    QList<QPolygonF> result;
    result.reserve(m_outerIndices.size());
    for (const QList<unsigned short>& loop : m_outerIndices)
    {
        QPolygonF polygon;
        polygon.reserve(loop.size());
        for (const unsigned short i : loop)
        {
            // An index at or beyond the vertex count is left out, which shortens the polygon
            // instead of reading past the positions.
            if (i < count)
                polygon.append(QPointF(positions[i].x, positions[i].y));
        }
        result.append(polygon);
    }
    return result;
}

// Checks the counts alone: at least one triangle and three vertices. Whether the indices stay
// below the vertex count is tested where they are used.
bool Drawable::isValid() const
{
    return indexCount() >= 3 && vertexCount() >= 3;
}

int Drawable::textureIndex() const
{
    return vantorDrawable().textureIndex();
}

int Drawable::renderOrder() const
{
    return vantorDrawable().renderOrder();
}

int Drawable::drawOrder() const
{
    return vantorDrawable().drawOrder();
}

float Drawable::opacity() const
{
    return vantorDrawable().opacity();
}

bool Drawable::isVisible() const
{
    return vantorDrawable().isVisible();
}

bool Drawable::visibilityDidChange() const
{
    return vantorDrawable().visibilityDidChange();
}

bool Drawable::opacityDidChange() const
{
    return vantorDrawable().opacityDidChange();
}

bool Drawable::blendColorDidChange() const
{
    return m_userModel->core->drawables.blendColorDidChange(m_index);
}

bool Drawable::isCulling() const
{
    return vantorDrawable().isCulling();
}

bool Drawable::isInvertedMask() const
{
    return vantorDrawable().isInvertedMask();
}

int Drawable::maskCount() const
{
    return vantorDrawable().maskCount();
}

bool Drawable::hasMask() const
{
    return maskCount() != 0;
}

// Follows the order of the core's mask list. A mask without a matching drawable is logged and
// skipped, so the result can be shorter than maskCount, and it is empty without a parent.
QList<Drawable*> Drawable::masks() const
{
    QList<Drawable*> result;
    const QObject* model = parent();
    if (model == nullptr)
        return result;
    const QList<Drawable*> all = model->findChildren<Drawable*>();
    const Ex::VantorDrawable drawable = vantorDrawable();
    const std::int32_t* masks = drawable.masksPtr();
    const int count = drawable.maskCount();
    for (int m = 0; masks != nullptr && m < count; ++m)
    {
        const auto found =
            std::find_if(all.begin(), all.end(),
                         [&](const Drawable* d)
                         { return masks[m] >= 0 && d->index() == static_cast<std::size_t>(masks[m]); });
        if (found == all.end())
        {
            qWarning() << "Mask mesh not found!";
            continue;
        }
        result.append(*found);
    }
    return result;
}

// Null when the core reports a negative parent index, when the drawable has no parent object, or
// when no part with that index is among its children.
Part* Drawable::parentPart() const
{
    const QObject* model = parent();
    const int parentIndex = vantorDrawable().parentPartIndex();
    if (model == nullptr || parentIndex < 0)
        return nullptr;
    for (Part* part : model->findChildren<Part*>())
    {
        if (part->index() == static_cast<std::size_t>(parentIndex))
            return part;
    }
    return nullptr;
}

QList<Parameter*> Drawable::relatedParameters() const
{
    // The analysis fills a table shared by the whole user model, so it normally runs for the first
    // drawable asked. An empty table is the sign that it has not run; if the analysis finds
    // nothing, it is repeated on the next call.
    if (m_userModel->drawableParameterInfos.empty())
        m_userModel->analyzeDrawable();
    QList<Parameter*> result;
    const QObject* model = parent();
    const std::string_view own = vantorDrawable().id();
    for (const Ex::DrawableParameterInfo& info : m_userModel->drawableParameterInfos)
    {
        if (info.id != own)
            continue;
        for (const std::string_view parameterId : info.parameterIds)
        {
            const QString name = fromUtf8View(parameterId);
            // The lookup goes by object name, so it depends on parameters being named by their
            // ids. Without a parent each id ends in the warning and the list stays empty.
            Parameter* parameter = model == nullptr ? nullptr : model->findChild<Parameter*>(name);
            if (parameter == nullptr)
            {
                qWarning() << "Parameter not found!! ID:" << name;
                continue;
            }
            result.append(parameter);
        }
    }
    return result;
}

Drawable::ColorBlendType Drawable::colorBlendType() const
{
    return colorBlendTypeOf<ColorBlendType>(vantorDrawable().colorBlendType());
}

Drawable::AlphaBlendType Drawable::alphaBlendType() const
{
    return alphaBlendTypeOf<AlphaBlendType>(vantorDrawable().alphaBlendType());
}

// Reduces the blend type to add, multiply or normal. The compatible variants count as their plain
// forms; a core code such as 18 lies above the known 17, becomes Unknown and so reads as Normal.
Drawable::BlendMode Drawable::blendMode() const
{
    return blendModeOf<Drawable>(colorBlendType());
}

QString Drawable::blendModeName() const
{
    return keyName(blendMode());
}

QString Drawable::colorBlendTypeName() const
{
    return keyName(colorBlendType());
}

QString Drawable::alphaBlendTypeName() const
{
    return keyName(alphaBlendType());
}

QColor Drawable::multiplyColor() const
{
    return toQColor(vantorDrawable().multiplyColor());
}

QColor Drawable::screenColor() const
{
    return toQColor(vantorDrawable().screenColor());
}

// Empty unless the model's override flag for this drawable is set, which tells a user colour apart
// from the model's own. multiplyColorBuffer does not look at that flag and always gives a value.
std::optional<QColor> Drawable::userMultiplyColor() const
{
    const auto index = static_cast<vtrInt32>(m_index);
    if (!m_userModel->model->GetOverrideFlagForDrawableMultiplyColors(index))
        return std::nullopt;
    return toQColor(m_userModel->model->GetMultiplyColor(index));
}

std::optional<QColor> Drawable::userScreenColor() const
{
    const auto index = static_cast<vtrInt32>(m_index);
    if (!m_userModel->model->GetOverrideFlagForDrawableScreenColors(index))
        return std::nullopt;
    return toQColor(m_userModel->model->GetScreenColor(index));
}

// An invalid QColor means no user colour and ends the override, so callers can pass a
// default-constructed one to clear it.
void Drawable::setUserMultiplyColor(const QColor& color)
{
    if (color.isValid())
        vantorDrawable().setUserMultiplyColor(toVantorColor(color));
    else
        clearUserMultiplyColor();
}

void Drawable::setUserScreenColor(const QColor& color)
{
    if (color.isValid())
        vantorDrawable().setUserScreenColor(toVantorColor(color));
    else
        clearUserScreenColor();
}

void Drawable::clearUserMultiplyColor()
{
    vantorDrawable().resetUserMultiplyColor();
}

void Drawable::clearUserScreenColor()
{
    vantorDrawable().resetUserScreenColor();
}

QVector4D Drawable::multiplyColorBuffer() const
{
    return toQVector4D(vantorDrawable().userMultiplyColor());
}

QVector4D Drawable::screenColorBuffer() const
{
    return toQVector4D(vantorDrawable().userScreenColor());
}

bool Drawable::isUserVisible() const
{
    return m_userVisible;
}

// Stored for callers to read; isVisible still answers from the core, and findTriangle does not
// consult this switch.
void Drawable::setUserVisible(bool visible)
{
    m_userVisible = visible;
}

bool Drawable::itemAttachEnabled() const
{
    return m_itemAttachEnabled;
}

void Drawable::setItemAttachEnabled(bool enabled)
{
    m_itemAttachEnabled = enabled;
}

// Returns the vertex indices of the first triangle in index order that contains the point, so with
// overlapping triangles the earlier one wins. Visibility, opacity and masks play no part.
std::optional<std::array<int, 3>> Drawable::findTriangle(const QVector2D& p) const
{
    const Ex::VantorDrawable drawable = vantorDrawable();
    const int count = drawable.indexCount();
    const int vertices = drawable.vertexCount();
    const std::uint16_t* indices = drawable.indicesPtr();
    const vtrVector2* positions = drawable.positionsPtr();
    if (indices == nullptr || positions == nullptr)
        return std::nullopt;
    // The k + 2 bound keeps all three reads inside the list: with 7 indices k takes 0 and 3, and
    // the seventh index is ignored.
    for (int k = 0; k + 2 < count; k += 3)
    {
        const int i0 = indices[k];
        const int i1 = indices[k + 1];
        const int i2 = indices[k + 2];
        if (i0 >= vertices || i1 >= vertices || i2 >= vertices)
            continue;
        // Most triangles lie beside the point: their box rejects them without the full test.
        // Triangles without area keep the full test's answer.
        const vtrVector2& a = positions[i0];
        const vtrVector2& b = positions[i1];
        const vtrVector2& c = positions[i2];
        const bool outsideBox =
            (p.x() < a.x && p.x() < b.x && p.x() < c.x) || (p.x() > a.x && p.x() > b.x && p.x() > c.x) ||
            (p.y() < a.y && p.y() < b.y && p.y() < c.y) || (p.y() > a.y && p.y() > b.y && p.y() > c.y);
        // The two products are equal exactly when the computed area is zero. For corners (0,0),
        // (4,0), (0,4) and the point (5,1), x lies right of all corners and 16 differs from 0, so
        // the triangle is skipped; (3,3) is within the box and needs the full test to be rejected.
        if (outsideBox && (b.x - a.x) * (c.y - a.y) != (b.y - a.y) * (c.x - a.x))
            continue;
        if (isInsideTriangle(p, toQVector2D(positions[i0]), toQVector2D(positions[i1]),
                             toQVector2D(positions[i2])))
            return std::array<int, 3>{i0, i1, i2};
    }
    return std::nullopt;
}

bool Drawable::contains(const QVector2D& p) const
{
    return findTriangle(p).has_value();
}

// Checks all three indices before reading any position and throws on a bad one; calcWeight and
// calcPosition rely on this check.
std::array<QVector2D, 3> Drawable::triangle(const std::array<int, 3>& t) const
{
    const int count = vertexCount();
    for (const int i : t)
    {
        if (i < 0 || i >= count)
            throw std::invalid_argument("Sfw::Drawable::triangle() invalid indices!");
    }
    const vtrVector2* positions = positionPtr();
    return {toQVector2D(positions[t[0]]), toQVector2D(positions[t[1]]), toQVector2D(positions[t[2]])};
}

QVector3D Drawable::calcWeight(const std::array<int, 3>& t, const QVector2D& p) const
{
    const std::array<QVector2D, 3> corners = triangle(t);
    return Ex::weightOnBarycentricCoordinate<QVector2D, QVector3D>(corners[0], corners[1], corners[2], p);
}

// Finds the point that the weights describe at the triangle's current corners, so weights taken
// earlier with calcWeight follow the mesh after it has moved.
QVector2D Drawable::calcPosition(const std::array<int, 3>& t, const QVector3D& w) const
{
    const std::array<QVector2D, 3> corners = triangle(t);
    const bool finite = std::isfinite(w.x()) && std::isfinite(w.y()) && std::isfinite(w.z());
    // The weights must sum to 1 within 0.0001: 0.5, 0.3 and 0.2 pass, while 0.5, 0.3 and 0.1 miss
    // by 0.1 and throw. Negative weights are accepted if the sum holds, so a point outside the
    // triangle can be expressed too.
    if (!finite || !(std::abs(1.0f - (w.x() + w.y() + w.z())) < 0.0001f))
        throw std::invalid_argument("Sfw::Drawable::calcPosition() invalid weights!");
    return Ex::positionOnBarycentricCoordinate<QVector2D, QVector3D>(corners, w);
}

} // namespace Tavrin::Selvo::Framework
