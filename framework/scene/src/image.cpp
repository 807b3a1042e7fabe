/*
 * Combines what an image knows of itself with what its settings and renderer know. User movement,
 * mirroring, depth and proportions are kept here and form the local matrix, while final matrices,
 * visibility and the shown frame are asked of the delegate on each call. The frame rate goes
 * through the settings child, which is looked up afresh each time. setFiles loads everything in
 * one go and relies on the order of its steps.
 */
#include "framework/scene/image.hpp"

#include "framework/model/model.hpp"
#include "framework/pipeline/vevo_settings.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace
{

// The rate an interval falls back to when the document names none.
constexpr float fallbackFps = 30.0f;

// Null when the image has no settings child, so callers check the result before using it.
VevoSettings* settingsOf(const QObject* image)
{
    return image->findChild<VevoSettings*>(QString(), Qt::FindChildrenRecursively);
}

} // namespace

QMatrix4x4 ImageTransform::parameterMatrix() const
{
    // Arguments run row by row. Only x is stretched: a 400×200 picture has ratio 2, so the corner
    // (1, 1) lands on (2, 1), or on (-2, 1) when mirrored horizontally.
    return QMatrix4x4(horizontalSign * aspectRatio, 0.0f, 0.0f, 0.0f, //
                      0.0f, verticalSign, 0.0f, 0.0f,                 //
                      0.0f, 0.0f, 1.0f, renderPositionZ,              //
                      0.0f, 0.0f, 0.0f, 1.0f);
}

QMatrix4x4 ImageTransform::matrix() const
{
    // The right-hand matrix acts on a point first, so the user's rotation turns a picture that
    // already has its proportions; the other way round it would be skewed.
    return userControl.matrix() * parameterMatrix();
}

Image::Image(QObject* parent) : QObject(parent)
{
    // Connected first, so userControlMatrixChanged is emitted before localMatrixChanged for the
    // same change.
    connect(&m_transform.userControl, &InterpolatedTransform2D::matrixChanged, this,
            &Image::userControlMatrixChanged);
    connect(&m_transform.userControl, &InterpolatedTransform2D::matrixChanged, this,
            [this] { Q_EMIT localMatrixChanged(localMatrix()); });
}

Image::~Image() = default;

QString Image::name() const
{
    return QStringLiteral("[[dummy image name]]");
}

QString Image::homeDir() const
{
    if (m_path.isEmpty())
        return {};
    const QFileInfo info(m_path);
    // This asks the file system: a path that is no existing directory is taken as a file and loses
    // its last part, as "a/b.png" gives "a".
    if (info.isDir())
        return m_path;
    return info.path();
}

void Image::setFiles(const ImageFiles& files)
{
    setImages(files.images);
    // The document must be in place before the interval is applied, because setInterval writes the
    // rate into it; the other order would let the new document replace that rate.
    if (VevoSettings* settings = settingsOf(this))
        settings->setDocument(files.vevoSettings);
    if (files.interval)
        setInterval(std::chrono::milliseconds(*files.interval));
    m_path = files.path;
}

void Image::setImages(const QList<QImage>& images)
{
    m_images = images;
    // The first frame speaks for all. The casts keep fractions, so 300×200 gives 1.5 and not 1,
    // and the height test avoids dividing by zero.
    m_transform.aspectRatio =
        images.isEmpty() || images.first().height() == 0
            ? 1.0f
            : static_cast<float>(images.first().width()) / static_cast<float>(images.first().height());
    Q_EMIT imagesChanged(m_images);
}

int Image::width() const
{
    return m_images.isEmpty() ? 0 : m_images.first().width();
}

int Image::height() const
{
    return m_images.isEmpty() ? 0 : m_images.first().height();
}

void Image::setDrawOrder(int drawOrder)
{
    if (m_drawOrder == drawOrder)
        return;
    m_drawOrder = drawOrder;
    Q_EMIT drawOrderChanged(drawOrder);
}

float Image::fps() const
{
    const VevoSettings* settings = settingsOf(this);
    // 0 stands for no rate, which interval() replaces by its fallback.
    return settings ? settings->itemFps() : 0.0f;
}

void Image::setFps(float fps)
{
    VevoSettings* settings = settingsOf(this);
    if (!settings)
    {
        qWarning() << "Failed to set fps!";
        return;
    }
    const float current = settings->itemFps();
    // An unchanged rate is neither written nor announced.
    if (current == fps)
        return;
    settings->setItemFps(fps);
    Q_EMIT fpsChanged(fps);
}

std::chrono::milliseconds Image::interval() const
{
    const float rate = fps();
    const float usable = rate > 0.0f ? rate : fallbackFps;
    // The fraction is cut off: 30 frames per second give 33 ms, 60 give 16 ms.
    return std::chrono::milliseconds(static_cast<std::int64_t>(1000.0f / usable));
}

void Image::setInterval(std::chrono::milliseconds interval)
{
    if (interval.count() == 0)
        return;
    // 40 ms become 25 frames per second. The test above also keeps this division away from zero.
    setFps(1000.0f / static_cast<float>(interval.count()));
}

void Image::update(std::chrono::milliseconds elapsed)
{
    m_transform.userControl.update(static_cast<float>(elapsed.count()));
}

QMatrix4x4 Image::mvpMatrix() const
{
    return m_rendererDelegate ? m_rendererDelegate->mvpMatrix() : QMatrix4x4();
}

QMatrix4x4 Image::worldMatrix() const
{
    return m_rendererDelegate ? m_rendererDelegate->worldMatrix() : QMatrix4x4();
}

QVector2D Image::mapToParent(const QVector2D& point) const
{
    // Needs no delegate, as the local matrix is made of the image's own values.
    return mapPoint(localMatrix(), point);
}

QVector2D Image::mapToScreen(const QVector2D& point) const
{
    return m_rendererDelegate ? mapPoint(m_rendererDelegate->mvpMatrix(), point) : point;
}

QVector2D Image::mapFromScreen(const QVector2D& point) const
{
    // Qt's inverted() answers the identity for a matrix without an inverse, so no failure is
    // reported here.
    return m_rendererDelegate ? mapPoint(m_rendererDelegate->mvpMatrix().inverted(), point) : point;
}

bool Image::isVisible() const
{
    return m_rendererDelegate && m_rendererDelegate->isVisible();
}

void Image::setVisible(bool visible)
{
    // Without a delegate the wish is dropped, not remembered for one installed later.
    if (m_rendererDelegate)
        m_rendererDelegate->setVisible(visible);
}

int Image::animationIndex() const
{
    // A still picture answers 0 whatever the delegate holds.
    return isAnimation() && m_rendererDelegate ? m_rendererDelegate->animationIndex() : 0;
}

void Image::setAnimationIndex(int index)
{
    if (isAnimation() && m_rendererDelegate)
        m_rendererDelegate->setAnimationIndex(index);
}

void Image::setParentModelEntity(ModelId id)
{
    if (m_rendererDelegate)
        m_rendererDelegate->setParentModelEntity(id);
}

void Image::clearParentEntity()
{
    if (m_rendererDelegate)
        m_rendererDelegate->clearParentEntity();
}

void Image::setRendererDelegate(std::unique_ptr<ImageRendererDelegate> delegate)
{
    // The image owns the delegate and destroys the previous one here, so pointers taken earlier
    // from rendererDelegate() must not be kept across this call.
    m_rendererDelegate = std::move(delegate);
}

void Image::setInterlayerTargetModelId(ModelId id)
{
    if (m_interlayerOption.targetModelId == id)
        return;
    m_interlayerOption.targetModelId = id;
    Q_EMIT interlayerTargetModelIdChanged();
}

void Image::setInterlayerOrder(int order)
{
    if (m_interlayerOption.order == order)
        return;
    m_interlayerOption.order = order;
    Q_EMIT interlayerOrderChanged();
}

LayerOption& Image::wrapOption()
{
    // Reset on every call, as a caller may have written to it; one record per thread, because
    // render threads of several windows ask for it at the same time.
    thread_local LayerOption none;
    none = LayerOption();
    // Images on one thread share this record, so a reference from an earlier call shows the reset
    // values too.
    return none;
}

} // namespace Tavrin::Selvo::Framework
