#pragma once

// This library turns the toolkit's keyword macros off because the SDK's headers use "slots" as a
// name; some framework headers declare their signals with the keyword. Included right before
// such headers, this gives them back the one keyword they need, "signals", which the SDK does
// not use.

#include <QObject>

#if defined(QT_NO_KEYWORDS) && !defined(signals)
#define signals Q_SIGNALS
#endif
