#pragma once
// The catalogue a stand-in offers when it is given none: the generated sample character, a
// background picture and a small plug-in whose catalogue entry names its SHA-256, under one
// catalogue version. Written once into an empty folder.

#include <QString>

namespace Tavrin::Selvo::OnlineStandin
{

// Nothing when folder already holds an "info/version.json"; false when it cannot be written.
bool writeDefaultCatalogue(const QString& folder, const QString& sampleModelDir);

} // namespace Tavrin::Selvo::OnlineStandin
