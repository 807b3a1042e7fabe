#pragma once
// The camera window's four fixed lists of adjuster rows, one per kind of monitoring source (face
// analyser, hands analyser, phone, motion-capture sensor), with the way each row's edit reaches the
// settings and each stored change comes back.
//
// Each list stores under the source key that its storage function gives at the moment (the key
// changes with the monitoring sources, and the owner calls reload() after such a change); a row
// edited while its key is not available keeps the edit in the row only. Two windows on the same
// plug-in and camera share the key: an edit is stored once and reaches the other window's row
// through the settings' change signal. GUI thread only.

#include "framework/pipeline/source_parameters.hpp"
#include "qml/camera/adjuster_storage.hpp"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace Tavrin::Selvo::Vevo::Qml
{

class AdjusterItem;

class CameraAdjusterRows : public QObject
{
    Q_OBJECT

public:
    enum Kind
    {
        Face,
        Hands,
        Mobile,
        Mocopi,
    };
    using StorageOf = std::function<AdjusterStorage(Kind)>;

    // The plug-in names of the phone and motion-capture keys.
    static inline const char* const mobilePluginName = "mobile";
    static inline const char* const mocopiPluginName = "mocopi";

    // Builds the rows (children of this object), loads their stored values and listens to the
    // settings; settings may be null, then nothing is ever stored or loaded.
    CameraAdjusterRows(Settings* settings, const QStringList& mocopiIds, StorageOf storageOf,
                       QObject* parent);

    const QList<AdjusterItem*>& rows(Kind kind) const;
    // The first row of that list with that id, or null.
    AdjusterItem* row(Kind kind, const QString& id) const;
    AdjusterStorage storage(Kind kind) const;

    // Every row takes its stored values under its list's current key.
    void reload();

    // Live values, shifted but not scaled. A face or phone id missing from the set shows 0; a
    // hands or motion-capture id missing keeps the row's last value.
    void setFaceValues(const Framework::SourceParameters& shifted);
    void setHandsValues(const Framework::SourceParameters& shifted);
    void setMobileValues(const Framework::SourceParameters& shifted);
    void setMocopiValues(const Framework::SourceParameters& shifted);

private:
    void build(Kind kind, const QStringList& ids, const QList<int>& indexes);
    void storeRow(Kind kind, const AdjusterItem* row) const;
    void onStoredChange(const QString& pluginName, const QString& cameraId,
                        const Ini::Adjuster::Parameter& parameter);
    // Pushes stored values into a row without writing them back: the row's setters emit one
    // triple member at a time, and an echo would store a half-updated triple and again the whole.
    void apply(AdjusterItem* row, const Ini::Adjuster::Parameter& parameter);

    QPointer<Settings> m_settings;
    StorageOf m_storageOf;
    QList<AdjusterItem*> m_rows[4];
    bool m_applying = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
