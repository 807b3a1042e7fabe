#pragma once

// A tracking source's calibration: per source id, the user's neutral value (subtracted by shift,
// put back by unshift) and two gains that stretch values below and above the source's resting
// value (adjust). Circular sources are only shifted and wrapped, never scaled. Ids without an
// item pass unchanged. A value type of its source, GUI thread.

#include "framework/pipeline/source_parameters.hpp"

#include <QHash>
#include <QString>

namespace Tavrin::Selvo::Framework
{

// SourceParametersAdjuster::AdjustItem; declared first so that the adjuster can be its map.
struct SourceParametersAdjustItem
{
    float defaultValue = 0.0f;
    float lowerScale = 1.0f; // at or below the resting value
    float upperScale = 1.0f; // above it
};

class SourceParametersAdjuster : public QHash<QString, SourceParametersAdjustItem>
{
public:
    using AdjustItem = SourceParametersAdjustItem;
    using QHash::QHash;

    // Not the eye-open and mouth ids, whose neutral position the source itself fixes.
    static bool shiftable(const QString& id);
    // The results are never NaN: a non-finite value on a circular id, like a NaN anywhere, gives
    // the id's resting value, and non-finite parts of an item are not applied.
    static float shift(float value, const QString& id, const AdjustItem& item);
    static float unshift(float value, const QString& id, const AdjustItem& item);
    static float adjust(float value, const QString& id, const AdjustItem& item);

    // Copies with every value that has an item replaced; nothing is added.
    SourceParameters shift(const SourceParameters& values) const;
    SourceParameters unshift(const SourceParameters& values) const;
    SourceParameters adjust(const SourceParameters& values) const;
};

} // namespace Tavrin::Selvo::Framework
