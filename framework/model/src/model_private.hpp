#pragma once
// The model's own state, shared by the files that implement it.
#include "framework/model/model.hpp"

#include <vantor_user_model.hpp>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <string>

namespace Tavrin::Selvo::Framework
{

namespace Ex = Vantor::Framework::Ex;

struct Model::Impl
{
    Ex::VantorUserModelEx userModel;
    QUrl modelJsonUrl;
    QList<QByteArray> textures;
    QList<Parameter*> parameters;
    QList<Part*> parts;
    QList<Drawable*> drawables;
    QList<Offscreen*> offscreens;
    QList<Motion*> motions;
    QList<Expression*> expressions;
    QHash<QString, int> parameterIndex;
    QHash<QString, int> partIndex;
    QHash<QString, int> drawableIndex;
    bool eventEnabled = false;
    ModelTransform transform;
    int drawOrder = 1;
    LayerOption interlayerOption;
    LayerOption wrapOption;
    std::unique_ptr<ModelRendererDelegate> rendererDelegate;
    RandomSource random;
    // Time below a millisecond that the model time has not taken yet.
    std::chrono::nanoseconds remainder{0};
};

namespace Detail
{

inline QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace Detail

} // namespace Tavrin::Selvo::Framework
