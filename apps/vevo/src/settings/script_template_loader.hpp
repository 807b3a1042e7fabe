#pragma once
// The starting scripts that a new application script folder receives. A stand-in with the
// script host's interface until the script host itself is built; the resources live at
// ":sfw/template/".

#include <QByteArray>

namespace Tavrin::Selvo::Framework
{

class ScriptTemplateLoader
{
public:
    // The whole file, or an empty array when the resource cannot be opened.
    static QByteArray loadHelloJs();
    static QByteArray loadEventJs();
    static QByteArray loadPaintParameterJs();
    static QByteArray loadEditVantorParameterJs();
    static QByteArray loadEditTrackingParameterJs();
};

} // namespace Tavrin::Selvo::Framework
