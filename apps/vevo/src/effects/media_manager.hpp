#pragma once
// The screen and window capture service. GUI thread.

#include <QObject>

namespace Tavrin::Selvo
{

class MediaManager : public QObject
{
    Q_OBJECT

public:
    explicit MediaManager(QObject* parent = nullptr);
};

} // namespace Tavrin::Selvo
