#include "framework/model/expression.hpp"

#include "framework/model/vantor_time.hpp"
#include "listed_entry.hpp"
#include "sdk_input.hpp"
#include "store_entry.hpp"

#include <Motion/VantorMotionManager.hpp>
#include <vantor_expression.hpp>
#include <vantor_user_model.hpp>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Vantor::Framework::Ex::VantorExpressionMotionEx;
using Vantor::Framework::Ex::VantorUserModelEx;
using SdkBlend = VantorExpressionMotionEx::BlendType;

// The queue priority of an explicit start.
constexpr int startPriority = 3;

// Both directions: a value outside the three kinds is reported and taken as Add.
int checkedBlend(int blend)
{
    if (blend < 0 || blend > 2)
    {
        qWarning("Unknown expression blend type!!");
        return 0;
    }
    return blend;
}

Expression::BlendType fromSdk(SdkBlend blend)
{
    return static_cast<Expression::BlendType>(checkedBlend(static_cast<int>(blend)));
}

SdkBlend toSdk(Expression::BlendType blend)
{
    return static_cast<SdkBlend>(checkedBlend(static_cast<int>(blend)));
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

struct Expression::Impl
{
    VantorUserModelEx* userModel = nullptr;
    int originIndex = -1;
    QString path;
    QString relativePath;
    bool playing = false;
    VantorExpressionMotionEx* expression = nullptr;
    StoreEntryLease lease;
};

Expression::Expression(const QString& path, VantorUserModelEx* userModel, int originIndex,
                       const QString& relativePath, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    d->userModel = userModel;
    d->originIndex = originIndex;
    d->path = path;
    d->relativePath = relativePath;
}

Expression::~Expression() = default;

void Expression::load(const QByteArray& data, const QString& path)
{
    using Store = decltype(VantorUserModelEx::expressions);
    VantorUserModelEx::ExpressionPointer& entry = bindStoreEntry(
        d->userModel->expressions, utf8(path), d->lease,
        [&data](Store& store, const std::string& key)
        {
            // Given no bytes, the reader makes the expression of a file that is not JSON: no
            // parameters, fades unset.
            const bool readable = fitsSdkReader(data) && isJsonObject(data);
            store.emplace(key, VantorUserModelEx::ExpressionPointer(VantorExpressionMotionEx::Create(
                                   reinterpret_cast<const vtrByte*>(data.constData()),
                                   readable ? static_cast<vtrUint32>(data.size()) : 0u)));
        });
    d->expression = entry.data();
}

QString Expression::path() const
{
    return d->path;
}

QString Expression::relativePath() const
{
    return d->relativePath;
}

QString Expression::fileName() const
{
    return QFileInfo(d->path).fileName();
}

QString Expression::name() const
{
    const auto* entry = listedEntry(d->userModel->modelSetting.expressions, d->originIndex);
    return entry != nullptr && entry->name.has_value() ? QString::fromStdString(*entry->name) : QString();
}

int Expression::originIndex() const
{
    return d->originIndex;
}

int Expression::index() const
{
    return indexAmongSiblings(this);
}

bool Expression::start()
{
    if (d->expression == nullptr || d->playing)
        return false;
    const auto handle =
        d->expression->motionManager().data()->StartMotionPriority(d->expression, false, startPriority);
    if (handle == Vantor::Framework::InvalidMotionQueueEntryHandleValue)
        return false;
    setPlaying(true);
    return true;
}

bool Expression::reset()
{
    if (d->expression == nullptr || !d->playing)
        return false;
    // The empty default expression fades out whatever plays in this queue.
    const auto handle = d->expression->motionManager().data()->StartMotionPriority(
        d->userModel->defaultExpression.data(), false, startPriority);
    if (handle == Vantor::Framework::InvalidMotionQueueEntryHandleValue)
        return false;
    setPlaying(false);
    return true;
}

bool Expression::playing() const
{
    return d->playing;
}

float Expression::fadeInSecond() const
{
    return d->expression != nullptr ? d->expression->GetFadeInTime() : -1.0f;
}

float Expression::fadeOutSecond() const
{
    return d->expression != nullptr ? d->expression->GetFadeOutTime() : -1.0f;
}

std::chrono::milliseconds Expression::fadeIn() const
{
    return fromVantorSecond(fadeInSecond());
}

std::chrono::milliseconds Expression::fadeOut() const
{
    return fromVantorSecond(fadeOutSecond());
}

void Expression::setFadeInSecond(float seconds)
{
    if (d->expression == nullptr || std::isnan(seconds) || seconds == fadeInSecond())
        return;
    d->expression->SetFadeInTime(seconds);
    Q_EMIT fadeInChanged(fadeIn());
}

void Expression::setFadeOutSecond(float seconds)
{
    if (d->expression == nullptr || std::isnan(seconds) || seconds == fadeOutSecond())
        return;
    d->expression->SetFadeOutTime(seconds);
    Q_EMIT fadeOutChanged(fadeOut());
}

void Expression::setFadeIn(std::chrono::milliseconds fade)
{
    setFadeInSecond(toVantorSecond(fade));
}

void Expression::setFadeOut(std::chrono::milliseconds fade)
{
    setFadeOutSecond(toVantorSecond(fade));
}

int Expression::parameterCount() const
{
    return d->expression != nullptr ? d->expression->GetParameterCount() : 0;
}

QString Expression::parameterId(int index) const
{
    if (index < 0 || index >= parameterCount())
        throw std::invalid_argument("Invalid expression parameter index!!");
    return QString::fromStdString(d->expression->GetIdString(index));
}

bool Expression::contains(const QString& id) const
{
    return d->expression != nullptr && d->expression->Contains(utf8(id));
}

float Expression::value(const QString& id) const
{
    const int index = requireIndex(id);
    return d->expression->GetValue(index);
}

void Expression::setValue(const QString& id, float value)
{
    const int index = requireIndex(id);
    d->expression->SetValue(index, value);
}

Expression::BlendType Expression::blendType(const QString& id) const
{
    const int index = requireIndex(id);
    return fromSdk(d->expression->GetBlendType(index));
}

void Expression::setBlendType(const QString& id, BlendType blend)
{
    const int index = requireIndex(id);
    d->expression->SetBlendType(index, toSdk(blend));
}

void Expression::appendParameter(const QString& id, float value, BlendType blend)
{
    requireExpression().AppendParameter(utf8(id), value, toSdk(blend));
}

void Expression::removeParameter(const QString& id)
{
    requireExpression().RemoveParameter(utf8(id));
}

QByteArray Expression::toJson(const QString& description) const
{
    return QJsonDocument(toJsonObject(requireExpression(), description)).toJson(QJsonDocument::Indented);
}

VantorExpressionMotionEx* Expression::vantorExpression() const
{
    return d->expression;
}

VantorExpressionMotionEx& Expression::requireExpression() const
{
    if (d->expression == nullptr)
        throw std::logic_error("Invalid VantorExpressionMotion!");
    return *d->expression;
}

// Also guards the dereference of the expression: callers take the index first.
int Expression::requireIndex(const QString& id) const
{
    const int index = d->expression != nullptr ? d->expression->GetIndex(utf8(id)) : -1;
    if (index < 0)
        throw std::invalid_argument("Unknown expression parameter!!");
    return index;
}

void Expression::setPlaying(bool playing)
{
    d->playing = playing;
    Q_EMIT playingChanged(playing);
}

QJsonObject toJsonObject(const VantorExpressionMotionEx& expression, const QString& description)
{
    QJsonObject object;
    object.insert(QStringLiteral("Type"), QStringLiteral("Tavrin Expression"));
    // 1 second is what readers assume for a fade the file leaves out.
    const float fadeIn = expression.GetFadeInTime();
    const float fadeOut = expression.GetFadeOutTime();
    if (fadeIn != 1.0f)
        object.insert(QStringLiteral("FadeInTime"), static_cast<double>(fadeIn));
    if (fadeOut != 1.0f)
        object.insert(QStringLiteral("FadeOutTime"), static_cast<double>(fadeOut));

    QJsonArray parameters;
    for (int i = 0; i < expression.GetParameterCount(); ++i)
    {
        QJsonObject parameter;
        parameter.insert(QStringLiteral("Id"), QString::fromStdString(expression.GetIdString(i)));
        parameter.insert(QStringLiteral("Value"), static_cast<double>(expression.GetValue(i)));
        parameter.insert(
            QStringLiteral("Blend"),
            QString::fromStdString(Vantor::Framework::Ex::toJsonFormatString(
                static_cast<SdkBlend>(checkedBlend(static_cast<int>(expression.GetBlendType(i)))))));
        parameters.append(parameter);
    }
    object.insert(QStringLiteral("Parameters"), parameters);
    if (!description.isEmpty())
        object.insert(QStringLiteral("Description"), description);
    return object;
}

} // namespace Tavrin::Selvo::Framework
