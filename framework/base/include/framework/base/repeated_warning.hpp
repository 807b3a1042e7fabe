#pragma once

// A warning that others can make the program repeat without end, such as one for each bad
// datagram that arrives from the network. The first occurrence is written in full; those that
// follow are counted and written as one line at most once an interval while they go on, so that a
// flood adds a line a second to the log instead of one for each occurrence. The last count comes
// one interval after the flood ends, and after an interval without any the next occurrence is
// written in full again. For a thread with an event loop (the count waits on a timer).

#include <QString>
#include <QTimer>

#include <chrono>

namespace Tavrin::Selvo::Framework
{

class RepeatedWarning
{
public:
    // `countLine` is the warning that tells the count, with "%1" where the number goes.
    explicit RepeatedWarning(QString countLine, std::chrono::milliseconds interval = std::chrono::seconds(1));
    // Writes what is still counted.
    ~RepeatedWarning();

    RepeatedWarning(const RepeatedWarning&) = delete;
    RepeatedWarning& operator=(const RepeatedWarning&) = delete;

    // One more occurrence: true when the caller writes it in full now, false when it was counted.
    bool admit();
    // Whether an interval runs, in which occurrences are counted.
    bool isCounting() const { return m_timer.isActive(); }

private:
    // The interval is over: writes its count, or stops after a quiet one.
    void endInterval();

    QString m_countLine;
    QTimer m_timer;
    qint64 m_counted = 0;
};

} // namespace Tavrin::Selvo::Framework
