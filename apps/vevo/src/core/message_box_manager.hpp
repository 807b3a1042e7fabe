#pragma once
// The modal error box of a start-up that could not set up its logging.

#include <QObject>

namespace Tavrin::Selvo::Vevo
{

class MessageBoxManager : public QObject
{
    Q_OBJECT

public:
    // Returns when the user has closed the box.
    static void logSetupError();
};

} // namespace Tavrin::Selvo::Vevo
