#pragma once

// One expression file (exp3.json) of a loaded model: parameter targets with a value and a blend
// each, faded in by start and out by reset. The SDK expression lives in the user model's
// expression store and plays in its own queue. Also writes an expression back out as a file.
//
// Lives on the GUI thread; the model is its parent.

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace Vantor::Framework::Ex
{
class VantorExpressionMotionEx;
class VantorUserModelEx;
} // namespace Vantor::Framework::Ex

namespace Tavrin::Selvo::Framework
{

class Expression : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(QString fileName READ fileName)
    Q_PROPERTY(int index READ index)

public:
    enum class BlendType : int
    {
        Add = 0,
        Multiply = 1,
        Overwrite = 2,
    };
    Q_ENUM(BlendType)

    // originIndex: the position in the model setting's expression list, -1 when not listed.
    // The user model is not owned and must outlive every call.
    Expression(const QString& path, Vantor::Framework::Ex::VantorUserModelEx* userModel, int originIndex,
               const QString& relativePath, QObject* parent);
    ~Expression() override;

    // Binds the store entry of path, parsed from data only when no living expression holds
    // it. Data that is not JSON gives an expression without parameters whose fades read -1.
    void load(const QByteArray& data, const QString& path);

    QString path() const;
    QString relativePath() const;
    QString fileName() const;
    QString name() const;
    int originIndex() const;
    int index() const;

    // False, changing nothing, without an SDK expression, when the state already is what
    // they would make it, or when the queue refuses the playback.
    bool start();
    bool reset();
    bool playing() const;

    float fadeInSecond() const;
    float fadeOutSecond() const;
    std::chrono::milliseconds fadeIn() const;
    std::chrono::milliseconds fadeOut() const;
    // NaN is ignored; the SDK would carry it into every parameter the expression touches.
    void setFadeInSecond(float seconds);
    void setFadeOutSecond(float seconds);
    void setFadeIn(std::chrono::milliseconds fade);
    void setFadeOut(std::chrono::milliseconds fade);

    int parameterCount() const;
    // Throws std::invalid_argument for an index outside 0 to parameterCount() - 1.
    QString parameterId(int index) const;
    bool contains(const QString& id) const;
    // Each throws std::invalid_argument when no entry has the id.
    float value(const QString& id) const;
    void setValue(const QString& id, float value);
    BlendType blendType(const QString& id) const;
    void setBlendType(const QString& id, BlendType blend);
    // std::runtime_error when the id is there already (append) or is not there (remove).
    void appendParameter(const QString& id, float value, BlendType blend);
    void removeParameter(const QString& id);

    // The expression file text, indented by the toolkit's writer.
    QByteArray toJson(const QString& description) const;

    // Null before load.
    Vantor::Framework::Ex::VantorExpressionMotionEx* vantorExpression() const;

Q_SIGNALS:
    void playingChanged(bool playing);
    void fadeInChanged(std::chrono::milliseconds fade);
    void fadeOutChanged(std::chrono::milliseconds fade);

private:
    Vantor::Framework::Ex::VantorExpressionMotionEx& requireExpression() const;
    int requireIndex(const QString& id) const;
    void setPlaying(bool playing);

    struct Impl;
    std::unique_ptr<Impl> d;
};

// The expression file object: "Type", the fades unless exactly 1, "Parameters" in list order
// and "Description" unless empty.
QJsonObject toJsonObject(const Vantor::Framework::Ex::VantorExpressionMotionEx& expression,
                         const QString& description);

} // namespace Tavrin::Selvo::Framework
