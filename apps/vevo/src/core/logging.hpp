#pragma once
// The process's logging: the two categories of the start-up code, the message handler that sends
// every message to the log file except the console output of user scripts, the receiver of the
// model SDK's log lines and the start-up report.

#include <QLoggingCategory>
#include <QString>

#include <atomic>

namespace Tavrin::Selvo::Log
{
class FileLogger;
}

namespace Tavrin::Selvo::Vevo
{

// "selvo.main" and "selvo.vantor", both from the information level on.
const QLoggingCategory& MainProcess();
const QLoggingCategory& VantorLog();

// Set by the start-up before any other thread logs; a fatal message closes the logger and clears
// this (the object itself stays, since other threads may be writing through it).
extern std::atomic<Log::FileLogger*> logger;
extern QtMessageHandler defaultMessageHandler;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The model SDK's log function: its level letter chooses the message type.
void vantorMessageHandler(const char* line);

// Versions of the program, the platform and the libraries it was built against.
void dumpInfo();

} // namespace Tavrin::Selvo::Vevo
