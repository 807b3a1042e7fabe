#pragma once
// The script-side objects of a scene, of its items and of its images: what the global object
// lists and a model script finds as its global "scene". Content changes go through the
// application's delegate and act on the current scene; the view transforms act on the binding's
// own scene. GUI thread.

#include <framework/base/id.hpp>

#include <QJSValue>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QVector2D>

namespace Tavrin::Selvo::Framework
{

class Image;
class Model;
class Scene;
class ScriptImage;
class ScriptModel;
class ScriptSceneEffect;

class ScriptImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    ScriptImage(Image* image, QObject* parent);

    // std::runtime_error "Image is null" once the image is gone.
    Image* src() const;

    QString id() const;
    QString name() const;
    int width() const;
    int height() const;
    // The keys of a model's move; false without a delegate.
    Q_INVOKABLE bool move(const QJSValue& json);

private:
    QPointer<Image> m_image;
};

// A model placed as an item, or an image.
class ScriptItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Framework::ScriptModel* model READ model CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Framework::ScriptImage* image READ image CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    explicit ScriptItem(QObject* parent = nullptr);
    ScriptItem(Image* image, QObject* parent);
    ScriptItem(Model* model, QObject* parent);

    void setModel(Model* model);
    void setImage(Image* image);
    // The live model, else the live image, else null.
    QObject* abstractObject() const;
    // The model this item is attached to; the invalid id when none.
    ModelId attachTarget() const;

    QString id() const;
    // "Tavrin" for a model, "Animated" or "Still" for an image.
    QString type() const;
    ScriptModel* model() const;
    ScriptImage* image() const;
    // "Unknown" once both objects are gone.
    QString name() const;
    Q_INVOKABLE bool move(const QJSValue& json);

private:
    QPointer<Model> m_model;
    QPointer<Image> m_image;
};

class ScriptScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptModel*> models READ models)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptItem*> items READ items)
    Q_PROPERTY(QMatrix4x4 matrix READ matrix CONSTANT)
    Q_PROPERTY(QString currentModelId READ currentModelId)
    Q_PROPERTY(QObject* effect READ effect CONSTANT)
    Q_PROPERTY(QObject* painter READ painter CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    // The scene is taken from the parent when that is a framework scene.
    explicit ScriptScene(QObject* parent = nullptr);
    // Without a parent the scene adopts the binding.
    ScriptScene(Scene* scene, QObject* parent);
    ~ScriptScene() override;

    // The scene bindings that exist, in the order they were made.
    static QList<ScriptScene*> instances();

    // std::runtime_error "Scene is null" once the scene is gone.
    Scene* src() const;
    // The invalid id once the scene is gone.
    SceneId nativeId() const;

    QString id() const;
    // The bindings of the models that are not items, in the scene's order.
    QList<ScriptModel*> models() const;
    // Every item binding under the scene, attached ones too, in tree order.
    QList<ScriptItem*> items() const;
    QMatrix4x4 matrix() const;
    // The stored number in decimal; empty without a delegate.
    QString currentModelId() const;
    QObject* effect() const;
    // The canvas of the context that ran script code last, and its size (-1 without one).
    QObject* painter() const;
    int width() const;
    int height() const;

    Q_INVOKABLE bool addModel(const QString& path);
    Q_INVOKABLE bool addItem(const QString& path);
    Q_INVOKABLE bool changeModel(const QString& modelId, const QString& path);
    Q_INVOKABLE bool removeModel(const QString& modelId);
    Q_INVOKABLE bool removeItem(const QString& itemId);
    Q_INVOKABLE void translate(float x, float y);
    Q_INVOKABLE void zoom(float value, const QVector2D& center);
    Q_INVOKABLE void rotate(float degree, const QVector2D& center);
    Q_INVOKABLE bool loadEffectTemplate(Tavrin::Selvo::Framework::SceneId id, const QString& path);
    Q_INVOKABLE bool loadEffectPreset(Tavrin::Selvo::Framework::SceneId id, const QString& path);
    Q_INVOKABLE void showMessage(const QString&);

private:
    QPointer<Scene> m_scene;
    QPointer<ScriptSceneEffect> m_effect;
};

} // namespace Tavrin::Selvo::Framework
