#pragma once
// A file dialog asked about one model. It returns at once; the file chosen goes to that model,
// whichever model the window that asked shows by the time the answer comes. When the model has
// left its scene meanwhile (a plug-in, a script or a saved scene's key replaced or removed it),
// nothing is done with the file and a box says so; a cancel does nothing. GUI thread.

#include "develop/dialogs.hpp"

#include <QString>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
class Model;
}

namespace Tavrin::Selvo::Vevo::Qml
{

// Nothing is asked without a model.
void askForFileAbout(Model* model, const QtEx::FileQuestion& question,
                     std::function<void(Model& model, const QString& path)> chosen);

} // namespace Tavrin::Selvo::Vevo::Qml
