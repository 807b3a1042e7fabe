#pragma once
// The parent of every scene of the application, "Scene Manager". GUI thread only.

#include <QObject>

namespace Tavrin::Selvo::Vevo
{

class SceneManager : public QObject
{
    Q_OBJECT

public:
    explicit SceneManager(QObject* parent);
};

} // namespace Tavrin::Selvo::Vevo
