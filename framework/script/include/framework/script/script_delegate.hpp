#pragma once
// How script contexts reach the application they run in; the application derives its own.

#include <QObject>

namespace Tavrin::Selvo::Framework
{

class ScriptDelegate : public QObject
{
    Q_OBJECT

public:
    explicit ScriptDelegate(QObject* parent = nullptr);
};

} // namespace Tavrin::Selvo::Framework
