#pragma once
// The script-side object of one model: what a script receives for it (its global "model", the
// argument of "onModelAdd"). A child of the framework model it stands for; it makes the wrappers
// of the model's parameters, parts, drawables, motions, expressions and physics once, as its own
// children. A locked binding (a model loaded from memory) hides the model's contents. GUI thread.

#include <framework/base/id.hpp>
#include <framework/script/script_motion.hpp>
#include <framework/script/script_parameter.hpp>
#include <framework/script/script_vevo_parameter_values.hpp>

#include <QColor>
#include <QHash>
#include <QJSValue>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector2D>

namespace Tavrin::Selvo::Framework
{

class Drawable;
class Model;

class ScriptModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString iconPath READ iconPath CONSTANT)
    Q_PROPERTY(QList<QObject*> items READ items)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptParameter*> parameters READ parameters CONSTANT)
    Q_PROPERTY(QStringList parameterIds READ parameterIds CONSTANT)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptPart*> parts READ parts CONSTANT)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptPart*> rootParts READ rootParts CONSTANT)
    Q_PROPERTY(QStringList partIds READ partIds CONSTANT)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptDrawable*> drawables READ drawables CONSTANT)
    Q_PROPERTY(QStringList drawableIds READ drawableIds CONSTANT)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptMotion*> motions READ motions CONSTANT)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptExpression*> expressions READ expressions CONSTANT)
    Q_PROPERTY(QObject* physics READ physics CONSTANT)
    Q_PROPERTY(QString vevoJson READ vevoJson CONSTANT)
    Q_PROPERTY(QString vevoJsonPath READ vevoJsonPath CONSTANT)
    Q_PROPERTY(QString modelJsonPath READ modelJsonPath CONSTANT)
    Q_PROPERTY(QString mocPath READ mocPath CONSTANT)
    Q_PROPERTY(QStringList texturePaths READ texturePaths CONSTANT)
    Q_PROPERTY(QString physicsJsonPath READ physicsJsonPath CONSTANT)
    Q_PROPERTY(QString poseJsonPath READ poseJsonPath CONSTANT)
    Q_PROPERTY(QString vdiJsonPath READ vdiJsonPath CONSTANT)
    Q_PROPERTY(QString vevoJsonFilename READ vevoJsonFilename CONSTANT)
    Q_PROPERTY(QString modelJsonFilename READ modelJsonFilename CONSTANT)
    Q_PROPERTY(QString mocFilename READ mocFilename CONSTANT)
    Q_PROPERTY(QStringList textureFilenames READ textureFilenames CONSTANT)
    Q_PROPERTY(QString physicsJsonFilename READ physicsJsonFilename CONSTANT)
    Q_PROPERTY(QString poseJsonFilename READ poseJsonFilename CONSTANT)
    Q_PROPERTY(QString vdiJsonFilename READ vdiJsonFilename CONSTANT)
    Q_PROPERTY(QString homeDir READ homeDir CONSTANT)
    Q_PROPERTY(QStringList motionPaths READ motionPaths CONSTANT)
    Q_PROPERTY(QStringList motionFilenames READ motionFilenames CONSTANT)
    Q_PROPERTY(QStringList expressionPaths READ expressionPaths CONSTANT)
    Q_PROPERTY(QStringList expressionFilenames READ expressionFilenames CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QColor multiplyColor READ multiplyColor WRITE setMultiplyColor NOTIFY multiplyColorEdited)
    Q_PROPERTY(QColor screenColor READ screenColor WRITE setScreenColor NOTIFY screenColorEdited)
    Q_PROPERTY(QMatrix4x4 matrix READ matrix CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Framework::ScriptVevoParameterValues* vevoParameters READ vevoParameters NOTIFY
                   vevoParametersChanged)
    Q_PROPERTY(
        QList<Tavrin::Selvo::Framework::ScriptDrawable*> userDataDrawables READ userDataDrawables CONSTANT)
    Q_PROPERTY(QString interlayerTargetModel READ interlayerTargetModel WRITE setInterlayerTargetModel NOTIFY
                   interlayerTargetModelChanged)
    Q_PROPERTY(
        int interlayerOrder READ interlayerOrder WRITE setInterlayerOrder NOTIFY interlayerOrderChanged)

public:
    // The model is taken from the parent when that is a framework model.
    explicit ScriptModel(QObject* parent = nullptr);
    // Without a parent the model adopts the binding.
    ScriptModel(Model* model, QObject* parent);

    // std::runtime_error "Model is null" once the model is gone.
    Model* src() const;
    // Null once the model is gone; never throws.
    Model* model() const;
    // Throws like src().
    ModelId nativeId() const;
    QVariant toVariant();
    void setLocked(bool locked);
    bool locked() const { return m_locked; }

    ScriptVevoParameterValues* vevoParameters() const;
    // Parameter id to script value, for every finite script value; empty while locked.
    QHash<QString, float> parameterValues() const;
    // Clears the script values of the auto-reset parameters.
    void refreshParameters();
    bool rootEnabled() const;
    QString scriptPath() const;
    QString scriptFilename() const;

    QString id() const;
    QString iconPath() const;
    QList<QObject*> items() const;
    QList<ScriptParameter*> parameters() const;
    QStringList parameterIds() const;
    QList<ScriptPart*> parts() const;
    QList<ScriptPart*> rootParts() const;
    QStringList partIds() const;
    QList<ScriptDrawable*> drawables() const;
    QStringList drawableIds() const;
    QList<ScriptMotion*> motions() const;
    QList<ScriptExpression*> expressions() const;
    QObject* physics() const;
    QString vevoJson() const;
    QString vevoJsonPath() const;
    QString modelJsonPath() const;
    QString mocPath() const;
    QStringList texturePaths() const;
    QString physicsJsonPath() const;
    QString poseJsonPath() const;
    QString vdiJsonPath() const;
    QString vevoJsonFilename() const;
    QString modelJsonFilename() const;
    QString mocFilename() const;
    QStringList textureFilenames() const;
    QString physicsJsonFilename() const;
    QString poseJsonFilename() const;
    QString vdiJsonFilename() const;
    QString homeDir() const;
    QStringList motionPaths() const;
    QStringList motionFilenames() const;
    QStringList expressionPaths() const;
    QStringList expressionFilenames() const;
    QString name() const;
    QColor multiplyColor() const;
    void setMultiplyColor(const QColor& color);
    QColor screenColor() const;
    void setScreenColor(const QColor& color);
    QMatrix4x4 matrix() const;
    QList<ScriptDrawable*> userDataDrawables() const;
    QString interlayerTargetModel() const;
    void setInterlayerTargetModel(const QString& id);
    int interlayerOrder() const;
    void setInterlayerOrder(int order);

    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptParameter* parameter(const QString& idOrName) const;
    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptPart* part(const QString& idOrName) const;
    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptDrawable* drawable(const QString& id) const;
    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptMotion* motion(const QString& pathOrName) const;
    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptExpression* expression(const QString& pathOrName) const;
    Q_INVOKABLE void stopAllMotions();
    Q_INVOKABLE void stopAllExpressions();
    Q_INVOKABLE void translate(float x, float y);
    Q_INVOKABLE void zoom(float value, const QVector2D& center);
    Q_INVOKABLE void rotate(float value, const QVector2D& center);
    // Refused (false) without a delegate, and for a key that is no finite number.
    Q_INVOKABLE bool move(const QJSValue& json);
    Q_INVOKABLE void stopMotion() const;

Q_SIGNALS:
    void multiplyColorEdited();
    void screenColorEdited();
    void vevoParametersChanged();
    void interlayerTargetModelChanged();
    void interlayerOrderChanged();

private:
    // The body with the model, under the guard; the neutral value while locked.
    template <typename Body> auto unlocked(Body&& body) const -> decltype(body(std::declval<Model*>()));
    // The first drawable's user colour; invalid without one.
    QColor firstDrawableColor(std::optional<QColor> (Drawable::*color)() const) const;
    // False while locked or after a failure: nothing to announce then.
    bool setDrawableColors(void (Drawable::*setColor)(const QColor&), const QColor& color);

    QPointer<Model> m_model;
    QList<ScriptParameter*> m_parameters;
    QList<ScriptPart*> m_parts;
    QList<ScriptDrawable*> m_drawables;
    QPointer<ScriptPhysics> m_physics;
    bool m_locked = false;
    QPointer<ScriptVevoParameterValues> m_vevoParameters;
};

} // namespace Tavrin::Selvo::Framework
