#pragma once

// An image item of a scene: a still picture or an animation of several frames, placed on the
// canvas like a model. The frame rate lives in the item's settings document, reached through a
// VevoSettings child; whatever needs the renderer (final matrices, visibility, the frame shown,
// hanging the image under a model) goes through the delegate that the image renderer installs,
// and answers neutrally until there is one.

#include "framework/base/id.hpp"
#include "framework/geometry/interpolated_transform.hpp"
#include "framework/loading/image_files.hpp"
#include "framework/model/layer_option.hpp"

#include <QImage>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVector2D>

#include <chrono>
#include <memory>

namespace Tavrin::Selvo::Framework
{

class ImageRendererDelegate
{
public:
    virtual ~ImageRendererDelegate() = default;
    virtual QMatrix4x4 projectionMatrix() const = 0;
    virtual QMatrix4x4 viewMatrix() const = 0;
    virtual QMatrix4x4 worldMatrix() const = 0;
    virtual QMatrix4x4 mvpMatrix() const = 0;
    virtual void setParentModelEntity(ModelId id) = 0;
    virtual void clearParentEntity() = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual int animationIndex() const = 0;
    virtual void setAnimationIndex(int index) = 0;
};

struct ImageTransform
{
    InterpolatedTransform2D userControl;
    float renderPositionZ = 0.0f;
    float horizontalSign = 1.0f;
    float verticalSign = 1.0f;
    float aspectRatio = 1.0f;

    // The unit square stretched to the picture's proportions, flipped and moved along z.
    QMatrix4x4 parameterMatrix() const;
    // userControl's matrix × parameterMatrix().
    QMatrix4x4 matrix() const;
};

class Image : public QObject
{
    Q_OBJECT

public:
    explicit Image(QObject* parent = nullptr);
    ~Image() override;

    virtual QString name() const;

    ImageId id() const { return m_id; }
    QString imagePath() const { return m_path; }
    QString homeDir() const;

    void setFiles(const ImageFiles& files);
    // An empty list leaves the aspect ratio at 1, so the unit square stays a square.
    void setImages(const QList<QImage>& images);
    QList<QImage> images() const { return m_images; }
    qsizetype depth() const { return m_images.size(); }
    bool isAnimation() const { return m_images.size() > 1; }
    int width() const;
    int height() const;

    int drawOrder() const { return m_drawOrder; }
    void setDrawOrder(int drawOrder);

    float fps() const;
    void setFps(float fps);
    // Without a usable rate (none stored, or 0 and below) the interval of 30 frames per second,
    // so a timer driven by it never spins at 0 ms.
    std::chrono::milliseconds interval() const;
    // A 0 ms interval (many GIFs state one) names no rate and leaves the rate as it is.
    void setInterval(std::chrono::milliseconds interval);

    void update(std::chrono::milliseconds elapsed);

    InterpolatedTransform2D& userControlTransform() { return m_transform.userControl; }
    const InterpolatedTransform2D& userControlTransform() const { return m_transform.userControl; }

    QMatrix4x4 localMatrix() const { return m_transform.matrix(); }
    // Without a delegate the identity, as the mappings treat it.
    QMatrix4x4 mvpMatrix() const;
    QMatrix4x4 worldMatrix() const;
    QVector2D mapToParent(const QVector2D& point) const;
    QVector2D mapToScreen(const QVector2D& point) const;
    QVector2D mapFromScreen(const QVector2D& point) const;
    QRectF boundingRect() const { return QRectF(-1.0, -1.0, 2.0, 2.0); }

    float renderPositionZ() const { return m_transform.renderPositionZ; }
    void setRenderPositionZ(float z) { m_transform.renderPositionZ = z; }
    bool isReverseHorizontal() const { return m_transform.horizontalSign == -1.0f; }
    void setReverseHorizontal(bool reverse) { m_transform.horizontalSign = reverse ? -1.0f : 1.0f; }
    bool isReverseVertical() const { return m_transform.verticalSign == -1.0f; }
    void setReverseVertical(bool reverse) { m_transform.verticalSign = reverse ? -1.0f : 1.0f; }

    bool isVisible() const;
    void setVisible(bool visible);
    int animationIndex() const;
    void setAnimationIndex(int index);
    void setParentModelEntity(ModelId id);
    void clearParentEntity();
    void setRendererDelegate(std::unique_ptr<ImageRendererDelegate> delegate);
    ImageRendererDelegate* rendererDelegate() const { return m_rendererDelegate.get(); }

    LayerOption& interlayerOption() { return m_interlayerOption; }
    void setInterlayerTargetModelId(ModelId id);
    void setInterlayerOrder(int order);
    // Images do not wrap around models: one shared record that stays invalid.
    LayerOption& wrapOption();
    void setWrapTargetModelId(ModelId) {}
    void setWrapOrder(int) {}

Q_SIGNALS:
    void drawOrderChanged(int drawOrder);
    void localMatrixChanged(const QMatrix4x4& matrix);
    void userControlMatrixChanged(const QMatrix4x4& matrix);
    void fpsChanged(float fps);
    void imagesChanged(const QList<QImage>& images);
    void interlayerOrderChanged();
    void interlayerTargetModelIdChanged();

private:
    IdLease<ImageId> m_id;
    QString m_path;
    int m_drawOrder = 1;
    QList<QImage> m_images;
    ImageTransform m_transform;
    std::unique_ptr<ImageRendererDelegate> m_rendererDelegate;
    LayerOption m_interlayerOption;
};

} // namespace Tavrin::Selvo::Framework
