/*
 * Builds the four lists of rows and moves their triples between rows and settings. An edit makes a
 * row emit, the connected lambda stores the whole triple under the list's current key, and a
 * stored change comes back through onStoredChange() to the matching row. Values coming from the
 * settings go through apply(), whose flag m_applying keeps storeRow() from writing them again.
 * Live values take a separate path that never touches the settings.
 */
#include "qml/camera/camera_adjuster_rows.hpp"

#include "interfaces/face_parameters.hpp"
#include "interfaces/hands_parameters.hpp"
#include "qml/camera/adjuster_item.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

using Framework::FaceParameters;
using Framework::HandsParameters;
using Framework::SourceParameters;

namespace
{

QStringList faceIds()
{
    QStringList ids;
    // MouthSpread is the last id wanted, hence the + 1; in handsIds() None is an end marker and
    // stays out.
    for (int i = 0; i < FaceParameters::MouthSpread + 1; ++i)
    {
        ids.append(FaceParameters::toString(FaceParameters::Type(i)));
    }
    return ids;
}

QStringList handsIds()
{
    QStringList ids;
    for (int i = 0; i < HandsParameters::None; ++i)
    {
        ids.append(HandsParameters::toString(HandsParameters::Type(i)));
    }
    return ids;
}

// Counts from 1: counting(3) gives 1, 2, 3.
QList<int> counting(int count)
{
    QList<int> indexes;
    for (int i = 1; i <= count; ++i)
    {
        indexes.append(i);
    }
    return indexes;
}

void setValues(const QList<AdjusterItem*>& rows, const SourceParameters& values, bool missingIsZero)
{
    for (AdjusterItem* row : rows)
    {
        if (missingIsZero || values.contains(row->id()))
        {
            row->setValue(values.value(row->id()));
        }
    }
}

} // namespace

CameraAdjusterRows::CameraAdjusterRows(Settings* settings, const QStringList& mocopiIds, StorageOf storageOf,
                                       QObject* parent)
    : QObject(parent), m_settings(settings), m_storageOf(std::move(storageOf))
{
    build(Face, faceIds(), counting(15));
    build(Hands, handsIds(), counting(HandsParameters::None));
    // The phone's own four values keep the numbers they have in the phone's full list.
    build(Mobile,
          faceIds() + QStringList{QStringLiteral("EyeSmileLeft"), QStringLiteral("EyeSmileRight"),
                                  QStringLiteral("EyeWide"), QStringLiteral("MouthX")},
          counting(15) + QList<int>{23, 24, 25, 26});
    build(Mocopi, mocopiIds, counting(int(mocopiIds.size())));
    // The rows are already connected to storeRow() here, so loading relies on apply() to hold the
    // writes back.
    reload();
    if (m_settings)
    {
        connect(m_settings, &Settings::adjusterParameterChanged, this, &CameraAdjusterRows::onStoredChange);
    }
}

// Pairs ids and indexes by position, so indexes must be at least as long as ids. In the phone's
// list EyeSmileLeft gets 23 only if faceIds() yields exactly 15 ids.
void CameraAdjusterRows::build(Kind kind, const QStringList& ids, const QList<int>& indexes)
{
    for (int i = 0; i < ids.size(); ++i)
    {
        auto* row = new AdjusterItem(indexes.at(i), ids.at(i), this);
        // Shared by all three signals, as each of them stores the full triple. minChanged and
        // maxChanged need no connection, since a scale signal precedes them.
        auto write = [this, kind, row] { storeRow(kind, row); };
        connect(row, &AdjusterItem::defaultValueChanged, this, write);
        connect(row, &AdjusterItem::lowerScaleChanged, this, write);
        connect(row, &AdjusterItem::upperScaleChanged, this, write);
        m_rows[kind].append(row);
    }
}

const QList<AdjusterItem*>& CameraAdjusterRows::rows(Kind kind) const
{
    return m_rows[kind];
}

AdjusterItem* CameraAdjusterRows::row(Kind kind, const QString& id) const
{
    for (AdjusterItem* row : m_rows[kind])
    {
        if (row->id() == id)
        {
            return row;
        }
    }
    return nullptr;
}

// Asks the function anew at each call, so a changed key takes effect at once. Without settings or
// a function the result is a default storage, which is unavailable.
AdjusterStorage CameraAdjusterRows::storage(Kind kind) const
{
    if (!m_settings || !m_storageOf)
    {
        return {};
    }
    return m_storageOf(kind);
}

void CameraAdjusterRows::storeRow(Kind kind, const AdjusterItem* row) const
{
    if (!m_applying)
    {
        storage(kind).storeRow(*row);
    }
}

void CameraAdjusterRows::apply(AdjusterItem* row, const Ini::Adjuster::Parameter& parameter)
{
    // Only the outermost call clears the flag. If a listener of a row's signal leads to another
    // apply(), the inner one returns with the flag still set, and the outer row's remaining
    // setters still write nothing.
    const bool outer = !m_applying;
    m_applying = true;
    updateAdjusterItem(row, parameter);
    if (outer)
    {
        m_applying = false;
    }
}

void CameraAdjusterRows::reload()
{
    for (Kind kind : {Face, Mobile, Hands, Mocopi})
    {
        const AdjusterStorage stored = storage(kind);
        for (AdjusterItem* row : m_rows[kind])
        {
            // Under an unavailable key the parameter has an empty id, so the row keeps the numbers
            // it had.
            apply(row, stored.parameter(row->id()));
        }
    }
}

void CameraAdjusterRows::onStoredChange(const QString& pluginName, const QString& cameraId,
                                        const Ini::Adjuster::Parameter& parameter)
{
    // The first list whose plug-in name matches decides; a matching name on another camera ends
    // the search.
    for (Kind kind : {Face, Hands, Mobile})
    {
        const AdjusterStorage stored = storage(kind);
        if (pluginName == stored.pluginName())
        {
            if (cameraId == stored.cameraId())
            {
                // An id not in the list gives a null row, which updateAdjusterItem() ignores. When
                // a row's own edit comes back, its triple is equal and nothing is emitted.
                apply(row(kind, parameter.id), parameter);
            }
            return;
        }
    }
    // Matched by plug-in name alone; the camera id plays no part for this list.
    if (pluginName == QLatin1String(mocopiPluginName))
    {
        apply(row(Mocopi, parameter.id), parameter);
    }
}

void CameraAdjusterRows::setFaceValues(const SourceParameters& shifted)
{
    setValues(m_rows[Face], shifted, true);
}

void CameraAdjusterRows::setHandsValues(const SourceParameters& shifted)
{
    // A hands id missing from the set emits nothing, so a sampling row gains no sample, where a
    // face row would gain a 0.
    setValues(m_rows[Hands], shifted, false);
}

void CameraAdjusterRows::setMobileValues(const SourceParameters& shifted)
{
    setValues(m_rows[Mobile], shifted, true);
}

void CameraAdjusterRows::setMocopiValues(const SourceParameters& shifted)
{
    setValues(m_rows[Mocopi], shifted, false);
}

} // namespace Tavrin::Selvo::Vevo::Qml
