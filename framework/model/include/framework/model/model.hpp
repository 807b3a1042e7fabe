#pragma once

// One loaded puppet model: the SDK's extension user model under the application's objects for
// its parameters, parts, drawables, offscreens, motions and expressions, the installation of a
// loaded file set, and the frame update that drives it all into the core.
//
// GUI thread only. The renderer reads the drawables while the GUI thread waits.

#include "framework/base/id.hpp"
#include "framework/loading/model_files.hpp"

#include "framework/geometry/interpolated_transform.hpp"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVector2D>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "framework/model/drawable.hpp"
#include "framework/model/layer_option.hpp"

namespace Vantor::Framework
{
class VantorId;
class VantorModel;
class VantorMoc;
namespace Ex
{
class ModelLoadError;
class VantorUserModelEx;
} // namespace Ex
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Framework
{

class Expression;
class Motion;
class MotionSync;
class Offscreen;
class Parameter;
class Part;
class Physics;
class VevoSettings;

// The model's placement: the user-control transform with the tracking-driven position, depth
// and mirror scale on top.
class ModelTransform : public InterpolatedTransform2D
{
    Q_OBJECT

public:
    explicit ModelTransform(QObject* parent = nullptr);

    float renderPositionZ() const { return m_renderPositionZ; }
    float positionX() const { return m_positionX; }
    float positionY() const { return m_positionY; }
    float positionZ() const { return m_positionZ; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setRenderPositionZ(float z) { m_renderPositionZ = z; }
    void setPositionX(float x) { m_positionX = x; }
    void setPositionY(float y) { m_positionY = y; }
    void setPositionZ(float z) { m_positionZ = z; }
    void setScaleX(float x) { m_scaleX = x; }
    void setScaleY(float y) { m_scaleY = y; }

    // The user-control part alone.
    using InterpolatedTransform2D::matrix;
    // U · S(alignHeightScale) · S(scale x, scale y) · S(z × 0.5 + 1) · T(x, y, render z).
    QMatrix4x4 matrix(float alignHeightScale) const;

private:
    float m_renderPositionZ = 0.0f;
    float m_positionX = 0.0f;
    float m_positionY = 0.0f;
    float m_positionZ = 0.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
};

// The model's node in the scene renderer, installed by the renderer.
class ModelRendererDelegate
{
public:
    virtual ~ModelRendererDelegate() = default;
    virtual QMatrix4x4 projectionMatrix() const = 0;
    virtual QMatrix4x4 viewMatrix() const = 0;
    virtual QMatrix4x4 worldMatrix() const = 0;
    virtual QMatrix4x4 mvpMatrix() const = 0;
    virtual void setParentModelEntity(ModelId id) = 0;
    virtual void clearParentEntity() = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

// The model's icon picture.
class Icon : public QObject
{
    Q_OBJECT

public:
    explicit Icon(QObject* parent = nullptr);
    // Replaces the image only when the bytes are a picture some reader can read.
    void setBytes(QByteArray& bytes);
    bool isValid() const;
    QImage image() const;

private:
    QImage m_image;
};

class Model : public QObject
{
    Q_OBJECT

public:
    // Picks one of count candidates (0 to count - 1) for the idle rule.
    using RandomSource = std::function<int(int count)>;

    // std::logic_error "Failed to create selvo model! SelvoFramework not initialized!" before
    // SelvoFramework::startUp.
    explicit Model(QObject* parent = nullptr);
    ~Model() override;

    virtual QString name() const;
    virtual QUrl iconUrl() const;
    // Values of the user events that the model's motions fire.
    virtual void userMotionEvent(const QString& value);

    ModelId id() const;

    // Empty on success. A missing or broken optional file is a warning; a texture that is not a
    // PNG throws std::runtime_error "Failed to load texture! Unexpected format.", an invalid
    // document throws what VevoSettings::setDocument throws.
    std::optional<Vantor::Framework::Ex::ModelLoadError> setModelFiles(const ModelFiles& files);
    // 0 installed; 1 the SDK refused the moc; 2 no model; 3 newer than the core; 4 inconsistent.
    int setMoc(const QByteArray& bytes);
    bool addTexturePng(QByteArray bytes);

    Motion* addMotion(const QString& path, int index, const QString& relativePath);
    Motion* addMotion(const QString& path, const QString& relativePath, const QByteArray& bytes);
    Expression* addExpression(const QString& path, int index, const QString& relativePath);
    Expression* addExpression(const QString& path, const QString& relativePath, const QByteArray& bytes);
    bool hasMotion(const QString& relativePath) const;
    bool hasExpression(const QString& relativePath) const;
    bool removeMotion(const QString& path);
    bool removeExpression(const QString& path);
    QList<Motion*> eventMotions(const QString& name) const;
    Motion* findMotionFromRelativePath(const QString& relativePath) const;
    void setEventEnabled(bool enabled);
    bool eventEnabled() const;

    // Advances the model by dt. Time below a millisecond is carried to the next frame for the
    // model time, pose, motion sync and the user-control transform.
    void update(std::chrono::nanoseconds dt, float physicsRate);
    void resetParameters();
    void resetPose();
    void resetAllExpression();
    void stopMotion();
    // The idle rule's choice; Qt's global generator by default. An empty source restores it.
    void setRandomSource(RandomSource source);

    void setRendererDelegate(std::unique_ptr<ModelRendererDelegate> delegate);
    ModelRendererDelegate* rendererDelegate() const;

    Vantor::Framework::Ex::VantorUserModelEx& userModel();
    const Vantor::Framework::Ex::VantorUserModelEx& userModel() const;
    Vantor::Framework::VantorModel* vantorModel() const;
    Vantor::Framework::VantorMoc* vantorMoc() const;
    int mocVersion() const;
    QString mocVersionDescription() const;
    QUrl modelJsonUrl() const;

    QSizeF canvasPixelSize() const;
    QSizeF canvasSize() const;
    QPointF canvasCenter() const;
    float pixelsPerUnit() const;
    float alignHeightScale() const;
    int vertexCount() const;
    int triangleCount() const;
    int parameterCount() const;
    int partCount() const;
    int drawableCount() const;
    int offscreenCount() const;
    Parameter* parameter(int index) const;
    Parameter* parameter(const QString& id) const;
    Parameter* parameter(const Vantor::Framework::VantorId* id) const;
    bool hasParameter(const QString& id) const;
    Part* part(int index) const;
    Part* part(const QString& id) const;
    Drawable* drawable(int index) const;
    Drawable* drawable(const QString& id) const;
    Motion* motion(int index) const;
    Expression* expression(int index) const;
    QList<Parameter*> parameters() const;
    QList<Part*> parts() const;
    QList<Drawable*> drawables() const;
    QList<Offscreen*> offscreens() const;
    QList<Motion*> motions() const;
    QList<Expression*> expressions() const;
    QList<Drawable*> sortedDrawables() const;
    Expression* findExpressionFromName(const QString& name) const;
    Expression* findExpressionFromRelativePath(const QString& relativePath) const;
    Expression* findExpressionFromPath(const QString& path) const;
    QImage textureImage(int index) const;
    // std::runtime_error "Invalid Texture ID!" for a path the setting does not list.
    QImage textureImage(const QString& path) const;
    QList<QImage> textureImages() const;
    QStringList maskIds() const;
    QSet<Drawable::BlendMode> totalBlendMode() const;

    Physics* physics() const;
    MotionSync* motionSync() const;
    ModelTransform& userControlTransform();
    const ModelTransform& userControlTransform() const;
    QMatrix4x4 localMatrix() const;

    // ---- Extent, layers and draw order
    int textureCount() const;
    // In model space, at the drawables' current positions.
    QRectF boundingRect() const;
    // Drawables and offscreens: the layers the renderer draws ranges of.
    int depth() const;
    bool isValid() const;
    int drawOrder() const;
    void setDrawOrder(int order);
    // Drawn between the target's layers, or wrapped around the target; a changed value is
    // announced, an equal one is not.
    LayerOption& interlayerOption();
    void setInterlayerTargetModelId(ModelId id);
    void setInterlayerOrder(int order);
    LayerOption& wrapOption();
    void setWrapTargetModelId(ModelId id);
    void setWrapOrder(int order);

    // ---- Model-wide SDK switches; false and no effect before a moc is loaded
    bool overrideMultiplyColorsEnabled() const;
    void setOverrideMultiplyColorsEnabled(bool enabled);
    bool overrideScreenColorsEnabled() const;
    void setOverrideScreenColorsEnabled(bool enabled);
    bool overrideFlagForModelParameterRepeat() const;
    void setOverrideFlagForModelParameterRepeat(bool enabled);

    // ---- Hit testing, in model space
    // The topmost drawable (by render order) whose bounding box and mesh hold the point.
    Drawable* findHitDrawable(const QVector2D& point, bool skipHitAreas, bool visibleOnly,
                              bool userVisibleOnly) const;
    // Every such drawable, in index order.
    QList<Drawable*> findHitDrawables(const QVector2D& point, bool skipHitAreas, bool visibleOnly,
                                      bool userVisibleOnly) const;
    // The outlines of the drawables the renderer shows this frame (visible, user-visible and not
    // drawn into an offscreen composited at opacity 0), in index order.
    QList<QPolygonF> drawablePolygons(bool includeHitAreas) const;

    // ---- Placement; every setter announces the new local matrix, changed or not
    float positionXParameter() const;
    float positionYParameter() const;
    float positionZParameter() const;
    float scaleXParameter() const;
    float scaleYParameter() const;
    void setPositionXParameter(float x);
    void setPositionYParameter(float y);
    void setPositionZParameter(float z);
    void setScaleXParameter(float x);
    void setScaleYParameter(float y);
    bool isReverseHorizontal() const;
    bool isReverseVertical() const;
    // The scale becomes exactly -1 or 1, whatever magnitude it had.
    void setReverseHorizontal(bool reverse);
    void setReverseVertical(bool reverse);
    float renderPositionZ() const;
    void setRenderPositionZ(float z);
    // The renderer's matrices; the identity without a delegate.
    QMatrix4x4 mvpMatrix() const;
    QMatrix4x4 worldMatrix() const;
    QVector2D mapToParent(const QVector2D& point) const;
    // Without a delegate the point unchanged.
    QVector2D mapToScreen(const QVector2D& point) const;
    QVector2D mapFromScreen(const QVector2D& point) const;
    // Places this model to the right of other, kept on the screen.
    void alignRight(const Model* other);
    void setParentModelEntity(ModelId id);
    void clearParentEntity();
    bool isVisible() const;
    void setVisible(bool visible);

    // ---- File paths: homeDir() carries its own separator
    QString homeDir() const;
    QString mocPath() const;
    QStringList texturePaths() const;
    // std::out_of_range for an index outside the setting's list.
    QString texturePath(int index) const;
    QString motionPath(int index) const;
    QString expressionPath(int index) const;
    // Null when the setting names no such file.
    QString physicsPath() const;
    QString posePath() const;
    QString displayInfoPath() const;
    QString userDataPath() const;
    // std::runtime_error "Invalid URL!!" for a relative URL, "Invalid URL!" for an invalid one.
    void setModelJsonUrl(const QUrl& url);
    QString modelJsonPath() const;
    QString modelJsonFileName() const;
    // The model3.json's name up to its first ".", else the moc's.
    QString baseFileName() const;

    int motionCount() const;
    int expressionCount() const;
    Motion* findMotionFromPath(const QString& path) const;

Q_SIGNALS:
    void modelTimeChanged(std::chrono::milliseconds elapsed);
    void drawOrderChanged(int order);
    void motionCountChanged(int count);
    void motionAdded(Tavrin::Selvo::Framework::Motion* motion);
    void motionRemoved(const QString& path);
    void expressionCountChanged(int count);
    void expressionAdded(Tavrin::Selvo::Framework::Expression* expression);
    void expressionRemoved(const QString& path);
    void localMatrixChanged(const QMatrix4x4& matrix);
    void worldMatrixChanged(const QMatrix4x4& matrix);
    void interlayerOrderChanged();
    void interlayerTargetModelIdChanged();
    void wrapOrderChanged();
    void wrapTargetModelIdChanged();

private:
    void applyDocument(const VevoSettingsDocument& document);
    void installMotionEvents(const QString& path);
    void idleRule();

    IdLease<ModelId> m_id;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The bytes rewritten by the toolkit's JSON writer (indented); parse errors are not reported.
QByteArray encodeDecodeJson(const QByteArray& bytes);
// The point (x, y, 0) through the matrix, with the division by w; back to two dimensions.
QVector2D mapPoint(const QMatrix4x4& matrix, const QVector2D& point);
std::u8string toU8String(const QString& text);

} // namespace Tavrin::Selvo::Framework
