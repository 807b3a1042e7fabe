#pragma once
// Source values laid over a model's kept values for as long as they are given again (the
// plug-ins' overwriting values). The kept values only ever have entries overwritten, so a value
// laid over them would otherwise stay for good; the overlay remembers, per id, what lies beneath
// it in each kept set, and when the id is given no more puts that back, or takes the id out where
// nothing lay beneath. Work per frame follows the ids laid over, not the kept sets; containers
// grow only when new ids come. GUI thread only.

#include <framework/pipeline/source_parameters.hpp>

#include <QHash>
#include <QString>

#include <array>
#include <optional>

namespace Tavrin::Selvo::Vevo
{

class SourceValueOverlay
{
public:
    // The kept sets the overlay lies over: what scripts see, and the model's final values.
    enum Layer
    {
        Tracked,
        Final,
        LayerCount
    };
    using Layers = std::array<Framework::SourceParameters*, LayerCount>;

    // Starts a frame whose overlay is given: ids no longer in it get back what lay beneath them
    // in every layer; ids new to it have what lies beneath them now remembered. The given values
    // themselves go into the layers with the rest of the frame, as before.
    void begin(const Framework::SourceParameters& given, const Layers& layers);
    // Values that go into one layer this frame beneath the overlay: for the ids laid over they are
    // what comes back when the overlay goes. NaNs are skipped, as the layers skip them.
    void beneath(const Framework::SourceParameters& values, Layer layer);

    bool isEmpty() const { return m_beneath.isEmpty(); }

private:
    QHash<QString, std::array<std::optional<float>, LayerCount>> m_beneath;
};

} // namespace Tavrin::Selvo::Vevo
