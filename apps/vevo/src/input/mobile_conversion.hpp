#pragma once
// The phone's face records in the application's source ids: 52 blend-shape weights as
// "ARKit<key>" plus "MouthX", and the phone's own 17 face values under the common face ids.
// Values pass unchanged (no scale, offset or clamp). Also the key texts of the phone's buttons.

#include "framework/pipeline/source_parameters.hpp"
#include "input/phone_wire/tracker_protocol.hpp"

#include <QKeyCombination>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>

namespace Tavrin::Selvo::Vevo::MobileConversion
{

// "ARKit" followed by the key of a blend-shape index.
QString blendShapeSourceId(int index);
// Registers the 52 blend-shape ids once per process; later calls do nothing.
void registerBlendShapeSources();

// 53 entries: the 52 weights and MouthX = (MouthLeft - MouthRight) * (1 - TongueOut).
Framework::SourceParameters fromBlendShapes(const std::array<float, Mobile::Index::blendShapes>& weights);
// 17 entries; the phone's TongueOut value is not used.
Framework::SourceParameters fromParameters(const std::array<float, Mobile::Index::parameters>& values);

// Hands on the first key combination of each text, in order; an empty or unreadable text is
// skipped with the warning "Invalid hotkey received from mobile:" in its place in the list.
void forEachKey(const QStringList& texts, const std::function<void(QKeyCombination)>& hand);

} // namespace Tavrin::Selvo::Vevo::MobileConversion
