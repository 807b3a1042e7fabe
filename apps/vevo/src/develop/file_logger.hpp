#pragma once
// The rotating log file that receives every message of the process: "log/log.txt" in the
// application data folder, rotated at 1 MiB through "log.1.txt" (newest) ... "log.5.txt" and
// flushed every second by spdlog's flusher thread, and at once after a warning or an error, so that
// a run that is killed keeps them. Safe to call from any thread.

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

namespace Tavrin::Selvo::Log
{

class FileLogger
{
public:
    // The time that the flood rule measures its seconds by; tests pass their own.
    using Clock = std::function<std::chrono::milliseconds()>;

    // Logs into the application data folder (QStandardPaths::AppDataLocation).
    FileLogger();
    // Logs into another data folder (tests). Throws std::runtime_error "Failed to make path!"
    // when the data folder cannot be made, "Failed to make path!!" for its "log" folder; a file
    // that cannot be opened throws spdlog's exception.
    explicit FileLogger(const QString& dataFolder, Clock clock = {});
    // Writes what the run of repeats still holds and closes the file.
    ~FileLogger();

    FileLogger(const FileLogger&) = delete;
    FileLogger& operator=(const FileLogger&) = delete;

    // Formats the message with the process message pattern and writes it. A run of identical
    // messages (type and text) is written once at once; when the run ends, one repeat writes the
    // first line again and N > 1 repeats write it with " [suppress N logs]".
    // A flood cannot push the older lines out of the files: messages of one kind (type, category
    // and text but for its digits) are written 50 a second; the rest of that second, and the whole
    // next second while the flood goes on, are counted and written as one line, the first counted
    // message with " [suppress N similar logs]". All kinds together write from a bucket of 2000
    // lines that refills by 50 a second; what finds it empty is counted the same way, written as
    // " [suppress N further logs]". A fatal message is always written.
    void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // Ends writing for good while other threads may still be inside messageHandler: they finish
    // their line, later calls write nothing. The object stays valid, so a fatal message can close
    // the file without freeing what a writer holds.
    void close();
    bool isClosed() const;

    static constexpr const char* filePath = "log/log.txt";

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Log
