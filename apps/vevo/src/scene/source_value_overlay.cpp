/*
 * Keeps one entry in m_beneath per id laid over and settles the entries frame by frame. begin()
 * has to run before the given values reach the layers, since it reads there what lies beneath.
 * beneath() then refreshes entries that exist and adds none.
 */
#include "scene/source_value_overlay.hpp"

#include <cmath>

namespace Tavrin::Selvo::Vevo
{

void SourceValueOverlay::begin(const Framework::SourceParameters& given, const Layers& layers)
{
    for (auto it = m_beneath.begin(); it != m_beneath.end();)
    {
        if (given.contains(it.key()))
        {
            ++it;
            continue;
        }
        for (int layer = 0; layer < LayerCount; ++layer)
        {
            // With 0.3 remembered for Tracked and nothing for Final, Tracked gets 0.3 back and
            // Final loses the id.
            const std::optional<float>& under = (*it)[layer];
            if (under)
                layers[layer]->insert(it.key(), *under);
            else
                layers[layer]->remove(it.key());
        }
        it = m_beneath.erase(it);
    }
    if (given.isEmpty())
        return;
    const QHash<QString, float> values = given.values();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        // The layers may already hold last frame's overlay value for this id; reading them again
        // would remember that as what lies beneath.
        if (m_beneath.contains(it.key()))
            continue;
        std::array<std::optional<float>, LayerCount> under;
        for (int layer = 0; layer < LayerCount; ++layer)
        {
            if (layers[layer]->contains(it.key()))
                under[layer] = layers[layer]->value(it.key());
        }
        m_beneath.insert(it.key(), under);
    }
}

void SourceValueOverlay::beneath(const Framework::SourceParameters& values, Layer layer)
{
    if (m_beneath.isEmpty() || values.isEmpty())
        return;
    // Through the smaller of the two: a few tracked ids under many laid over, or the reverse.
    const QHash<QString, float> all = values.values();
    if (all.size() <= m_beneath.size())
    {
        for (auto it = all.cbegin(); it != all.cend(); ++it)
        {
            const auto found = m_beneath.find(it.key());
            if (found != m_beneath.end() && !std::isnan(it.value()))
                (*found)[layer] = it.value();
        }
        return;
    }
    for (auto it = m_beneath.begin(); it != m_beneath.end(); ++it)
    {
        const auto found = all.constFind(it.key());
        if (found != all.cend() && !std::isnan(*found))
            (*it)[layer] = *found;
    }
}

} // namespace Tavrin::Selvo::Vevo
