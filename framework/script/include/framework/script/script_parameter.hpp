#pragma once
// What scripts see of one parameter, part or drawable of a model. Each wrapper is a child of its
// model binding and holds its framework object weakly: once that object is gone every member
// reports through the bindings' guard. GUI thread.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class Drawable;
class Parameter;
class Part;
class ScriptDrawable;
class ScriptPart;

// The script value is what the model script component applies once per model update; NaN means
// that the script sets none. Writing NaN to a stage value switches that stage off.
class ScriptParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(float value READ value WRITE setValue)
    Q_PROPERTY(float max READ max CONSTANT)
    Q_PROPERTY(float min READ min CONSTANT)
    Q_PROPERTY(float defaultValue READ defaultValue CONSTANT)
    Q_PROPERTY(QString parameterGroupId READ parameterGroupId CONSTANT)
    Q_PROPERTY(QString combinedParameterId READ combinedParameterId CONSTANT)
    Q_PROPERTY(int keyCount READ keyCount CONSTANT)
    Q_PROPERTY(bool autoReset READ autoReset WRITE setAutoReset)
    Q_PROPERTY(float baseValue READ baseValue WRITE setBaseValue)
    Q_PROPERTY(float overrideValue READ overrideValue WRITE setOverrideValue)
    Q_PROPERTY(float prePhysicsValue READ prePhysicsValue WRITE setPrePhysicsValue)
    Q_PROPERTY(float vantorValue READ vantorValue WRITE setVantorValue)
    Q_PROPERTY(float scriptValue READ scriptValue WRITE setScriptValue)

public:
    ScriptParameter(Parameter* parameter, QObject* parent);

    // std::runtime_error "Parameter is null" once the parameter is gone.
    Parameter* src() const;

    QString id() const;
    QString name() const;
    float value() const;
    void setValue(float value);
    float max() const;
    float min() const;
    float defaultValue() const;
    QString parameterGroupId() const;
    QString combinedParameterId() const;
    int keyCount() const;
    bool autoReset() const;
    void setAutoReset(bool on);
    float baseValue() const;
    void setBaseValue(float value);
    float overrideValue() const;
    void setOverrideValue(float value);
    float prePhysicsValue() const;
    void setPrePhysicsValue(float value);
    float vantorValue() const;
    void setVantorValue(float value);
    float scriptValue() const;
    void setScriptValue(float value);

    Q_INVOKABLE void reset();
    Q_INVOKABLE float keyValue(int keyIndex);

private:
    QPointer<Parameter> m_parameter;
    bool m_autoReset = true;
    float m_scriptValue;
};

class ScriptPart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(float opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(Tavrin::Selvo::Framework::ScriptPart* parentPart READ parentPart CONSTANT)
    Q_PROPERTY(QColor multiplyColor READ userMultiplyColor WRITE setUserMultiplyColor)
    Q_PROPERTY(QColor screenColor READ userScreenColor WRITE setUserScreenColor)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptDrawable*> drawables READ drawables CONSTANT)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptPart*> parts READ parts CONSTANT)

public:
    ScriptPart(Part* part, QObject* parent);

    // std::runtime_error "Part is null" once the part is gone.
    Part* src() const;
    // Null for a part at the top of the tree.
    QString parentPartId() const;

    QString id() const;
    QString name() const;
    float opacity() const;
    // The model core takes only finite opacities: others are refused with "Invalid Value!!".
    void setOpacity(float opacity);
    ScriptPart* parentPart() const;
    QColor userMultiplyColor() const;
    void setUserMultiplyColor(const QColor& color);
    QColor userScreenColor() const;
    void setUserScreenColor(const QColor& color);
    QList<ScriptDrawable*> drawables() const;
    QList<ScriptPart*> parts() const;

private:
    QPointer<Part> m_part;
};

class ScriptDrawable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(float opacity READ opacity)
    Q_PROPERTY(int drawOrder READ drawOrder)
    Q_PROPERTY(int renderOrder READ renderOrder)
    Q_PROPERTY(bool isCulling READ isCulling)
    Q_PROPERTY(bool isVisible READ isVisible)
    Q_PROPERTY(QColor multiplyColor READ userMultiplyColor WRITE setUserMultiplyColor)
    Q_PROPERTY(QColor screenColor READ userScreenColor WRITE setUserScreenColor)
    Q_PROPERTY(QColor mocMultiplyColor READ multiplyColor CONSTANT)
    Q_PROPERTY(QColor mocScreenColor READ screenColor CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Framework::ScriptPart* parentPart READ parentPart CONSTANT)
    Q_PROPERTY(QString userData READ userData CONSTANT)

public:
    ScriptDrawable(Drawable* drawable, QObject* parent);

    // std::runtime_error "Drawable is null" once the drawable is gone.
    Drawable* src() const;
    QString parentPartId() const;

    QString id() const;
    float opacity() const;
    int drawOrder() const;
    int renderOrder() const;
    bool isCulling() const;
    bool isVisible() const;
    QColor userMultiplyColor() const;
    void setUserMultiplyColor(const QColor& color);
    QColor userScreenColor() const;
    void setUserScreenColor(const QColor& color);
    QColor multiplyColor() const;
    QColor screenColor() const;
    ScriptPart* parentPart() const;
    QString userData() const;

private:
    QPointer<Drawable> m_drawable;
};

} // namespace Tavrin::Selvo::Framework
