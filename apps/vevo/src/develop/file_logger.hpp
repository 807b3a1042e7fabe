#pragma once
// The rotating log file that receives every message of the process: "log.txt" in the "log"
// folder of the application data folder, rotated at 1 MiB through "log.1.txt" ... "log.5.txt" and
// flushed every five seconds. Safe to call from any thread.

#include <QString>
#include <QtGlobal>

#include <memory>

namespace Tavrin::Selvo::Log
{

class FileLogger
{
public:
    // Makes the log folder (throws std::runtime_error "Failed to make path!!" when it cannot) and
    // opens the log file.
    FileLogger();
    // The folder is given by tests; the product uses logFolder().
    explicit FileLogger(const QString& folder);
    // Writes what the suppression still holds and closes the file.
    ~FileLogger();

    FileLogger(const FileLogger&) = delete;
    FileLogger& operator=(const FileLogger&) = delete;

    // Formats the message with the process message pattern and writes it. A run of identical
    // messages is written once, then once more with " [suppress N logs]" when the run ends.
    void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // Ends writing for good while other threads may still be inside messageHandler: they finish
    // their line, later calls write nothing. The object stays valid, so a fatal message can close
    // the file without freeing what a writer holds.
    void close();
    bool isClosed() const;

    static QString logFolder();
    static constexpr const char* fileName = "log.txt";

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Log
