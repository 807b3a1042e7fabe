#pragma once
// The cameras that feed the tracking sources.

#include <QString>

namespace Tavrin::Selvo::Vevo
{

class Camera
{
public:
    // The multimedia backend the cameras are read through, for the start-up report.
    static QString backendName();
};

} // namespace Tavrin::Selvo::Vevo
