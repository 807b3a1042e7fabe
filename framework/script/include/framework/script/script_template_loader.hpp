#pragma once
// The five built-in starting scripts, resources of the module "sfw_script" at ":sfw/template/";
// the settings copy them into a new user template folder.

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
