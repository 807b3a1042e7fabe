// The camera adjusters: per tracking plug-in and camera, the user's scaling of each tracked
// parameter and the plug-in's own calibration data.

#include "settings.hpp"
#include "settings_impl.hpp"

#include <QJsonDocument>

namespace Tavrin::Selvo::Vevo
{

namespace
{

using AdjusterKey = QPair<QString, QString>;

// The first stored parameter with the id; null when there is none.
template <class Adjuster> auto* findParameter(Adjuster& adjuster, const QString& id)
{
    for (auto& parameter : adjuster.parameters)
    {
        if (parameter.id == id)
        {
            return &parameter;
        }
    }
    return decltype(&adjuster.parameters.front())(nullptr);
}

} // namespace

Ini::Adjuster Settings::adjuster(const QString& pluginName, const QString& cameraId) const
{
    return d->ini.adjusters.value(AdjusterKey(pluginName, cameraId));
}

QStringList Settings::adjusterParameterIds(const QString& pluginName, const QString& cameraId) const
{
    QStringList ids;
    for (const Ini::Adjuster::Parameter& parameter : adjuster(pluginName, cameraId).parameters)
    {
        ids.append(parameter.id);
    }
    return ids;
}

Ini::Adjuster::Parameter Settings::adjusterParameter(const QString& pluginName, const QString& cameraId,
                                                     const QString& id) const
{
    const auto found = d->ini.adjusters.constFind(AdjusterKey(pluginName, cameraId));
    if (found != d->ini.adjusters.constEnd())
    {
        if (const Ini::Adjuster::Parameter* parameter = findParameter(*found, id))
        {
            return *parameter;
        }
    }
    Ini::Adjuster::Parameter fallback;
    fallback.id = id;
    return fallback;
}

void Settings::setAdjusterParameter(const QString& pluginName, const QString& cameraId,
                                    const Ini::Adjuster::Parameter& parameter)
{
    Ini::Adjuster& stored = d->edit().adjusters[AdjusterKey(pluginName, cameraId)];
    if (Ini::Adjuster::Parameter* existing = findParameter(stored, parameter.id))
    {
        *existing = parameter;
    }
    else
    {
        stored.parameters.append(parameter);
    }
    emit adjusterParameterChanged(pluginName, cameraId, parameter);
}

void Settings::setAdjusterPluginJson(const QString& pluginName, const QString& cameraId,
                                     const QJsonObject& json)
{
    const auto found = d->ini.adjusters.constFind(AdjusterKey(pluginName, cameraId));
    const QJsonObject earlier = found != d->ini.adjusters.constEnd() ? found->pluginJson : QJsonObject();
    // Objects keep their keys sorted, so the compact texts are alike whatever order the keys came in.
    if (QJsonDocument(earlier).toJson(QJsonDocument::Compact) ==
        QJsonDocument(json).toJson(QJsonDocument::Compact))
    {
        return;
    }
    d->edit().adjusters[AdjusterKey(pluginName, cameraId)].pluginJson = json;
    emit adjusterPluginJsonChanged(pluginName, cameraId, json);
}

} // namespace Tavrin::Selvo::Vevo
