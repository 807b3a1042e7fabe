#pragma once
// The script-side object of one model: what a script receives for it (for example in
// "onModelAdd"). A child of the application's model, found there by type. GUI thread.

#include <QObject>

namespace Tavrin::Selvo::Framework
{

class ScriptModel : public QObject
{
    Q_OBJECT

public:
    explicit ScriptModel(QObject* parent = nullptr);
};

} // namespace Tavrin::Selvo::Framework
