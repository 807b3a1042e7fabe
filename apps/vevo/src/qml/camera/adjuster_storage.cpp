/*
 * Ties adjuster rows to the settings under one plug-in name and camera id. Writes read the stored
 * parameter first and change only some of its fields, so an unavailable key yields an empty id
 * that store() then drops. In the other direction, updateAdjusterItem() passes a stored parameter
 * through the row's own setters.
 */
#include "qml/camera/adjuster_storage.hpp"

#include "qml/camera/adjuster_item.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

AdjusterStorage::AdjusterStorage(Settings* settings, const QString& pluginName, const QString& cameraId,
                                 bool available)
    : m_settings(settings), m_pluginName(pluginName), m_cameraId(cameraId), m_available(available)
{
}

bool AdjusterStorage::isAvailable() const
{
    // m_settings is a QPointer, so the storage also becomes unavailable once the settings object
    // is destroyed.
    return m_available && m_settings;
}

Ini::Adjuster::Parameter AdjusterStorage::parameter(const QString& id) const
{
    if (!isAvailable())
    {
        return {};
    }
    return m_settings->adjusterParameter(m_pluginName, m_cameraId, id);
}

void AdjusterStorage::store(const Ini::Adjuster::Parameter& parameter) const
{
    if (isAvailable() && !parameter.id.isEmpty())
    {
        m_settings->setAdjusterParameter(m_pluginName, m_cameraId, parameter);
    }
}

void AdjusterStorage::storeRow(const AdjusterItem& row) const
{
    Ini::Adjuster::Parameter stored = parameter(row.id());
    stored.defaultValue = row.defaultValue();
    stored.lowerScale = row.lowerScale();
    stored.upperScale = row.upperScale();
    store(stored);
}

void AdjusterStorage::storeDefaultValue(const QString& id, float value) const
{
    Ini::Adjuster::Parameter stored = parameter(id);
    stored.defaultValue = value;
    store(stored);
}

void updateAdjusterItem(AdjusterItem* row, const Ini::Adjuster::Parameter& parameter)
{
    // The id check also rejects the unavailable parameter, whose empty id matches no named row;
    // the row then keeps its numbers.
    if (!row || row->id() != parameter.id)
    {
        return;
    }
    row->setDefaultValue(parameter.defaultValue);
    row->setLowerScale(parameter.lowerScale);
    row->setUpperScale(parameter.upperScale);
}

} // namespace Tavrin::Selvo::Vevo::Qml
