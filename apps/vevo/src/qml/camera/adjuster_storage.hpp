#pragma once
// Where one list of adjuster rows keeps its input adjustments: the settings' parameters of one
// source key (a tracking plug-in name and a camera id). A key that is not available (no settings,
// or no valid source behind the rows) reads every id as the unavailable parameter, whose id is
// empty, and drops every write, so that an edit then stays in the row only. GUI thread only.

#include "settings/ini_settings.hpp"

#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class Settings;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class AdjusterItem;

class AdjusterStorage
{
public:
    AdjusterStorage() = default;
    // Available when settings is not null and available is true.
    AdjusterStorage(Settings* settings, const QString& pluginName, const QString& cameraId,
                    bool available = true);

    bool isAvailable() const;
    const QString& pluginName() const { return m_pluginName; }
    const QString& cameraId() const { return m_cameraId; }

    // The stored parameter of id, (id, 0, 1, 1) when none is stored; with an empty id when the key
    // is not available.
    Ini::Adjuster::Parameter parameter(const QString& id) const;
    // Nothing for an unavailable key or a parameter without an id.
    void store(const Ini::Adjuster::Parameter& parameter) const;
    // Stores the row's triple under its id.
    void storeRow(const AdjusterItem& row) const;
    // Stores value as the default of id, keeping its scales.
    void storeDefaultValue(const QString& id, float value) const;

private:
    QPointer<Settings> m_settings;
    QString m_pluginName;
    QString m_cameraId;
    bool m_available = false;
};

// Pushes a stored parameter into the row of the same id; a null row, another id or the unavailable
// parameter change nothing, and unchanged values emit nothing, so the echo of a row's own edit ends
// here.
void updateAdjusterItem(AdjusterItem* row, const Ini::Adjuster::Parameter& parameter);

} // namespace Tavrin::Selvo::Vevo::Qml
