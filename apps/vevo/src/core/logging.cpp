/*
 * Routes log messages to their destinations. Qt's messages enter at messageHandler, which picks
 * the script log or the log file and then passes them on to the earlier handler or stderr. The
 * model SDK's lines enter at vantorMessageHandler, which logs them again under their own category,
 * so they take the same route once messageHandler is installed. The start-up report is made of
 * ordinary log calls and travels that way too.
 */
#include "core/logging.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/build_id.hpp"
#include "develop/file_logger.hpp"
#include "tracking/camera.hpp"

#include <framework/script/script_log_pool.hpp>
#include <vantor_file.hpp>
#include <vantor_log_parser.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QSurfaceFormat>
#include <QSysInfo>

#include <archive.h>
#include <spdlog/version.h>

namespace Tavrin::Selvo::Vevo
{

// Debug messages of both categories are off unless logging rules turn them on.
Q_LOGGING_CATEGORY(MainProcess, "selvo.main", QtInfoMsg)
Q_LOGGING_CATEGORY(VantorLog, "selvo.vantor", QtInfoMsg)

std::atomic<Log::FileLogger*> logger{nullptr};
QtMessageHandler defaultMessageHandler = nullptr;

namespace
{

// Both branches of messageHandler end here, so a message reaches the console whether it went to
// the script log or to the file.
void forward(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (defaultMessageHandler)
    {
        defaultMessageHandler(type, context, message);
        return;
    }
    // Qt's own handler, reached by installing none for the moment of one message, would race
    // other threads; writing the formatted line to stderr is what it does here.
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

// Can run on whichever thread logs, several at once. The category may be null and is tested before
// the comparison; a "js" message counts as a user script's when its file is not under "qrc:/".
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Console output of a user script belongs to the script log; our own QML's goes to the file.
    if (context.category && qstrcmp(context.category, "js") == 0 &&
        !QString::fromUtf8(context.file).startsWith(QLatin1String("qrc:/")))
    {
        Framework::ScriptLogPool::instance()->append(
            {type, message, QString::fromUtf8(context.file), context.line, true});
        forward(type, context, message);
        return;
    }
    // Loaded once into a local, so that the test and the calls use the same logger even if another
    // thread clears the pointer in between. Null before start-up sets it and after a fatal
    // message; messages then go to the console alone.
    if (auto* file = logger.load())
    {
        file->messageHandler(type, context, message);
        // Closed before the message is forwarded, because Qt aborts the process after a fatal
        // message and nothing later could finish the file.
        if (type == QtFatalMsg)
        {
            file->close();
            logger = nullptr;
        }
    }
    forward(type, context, message);
}

void vantorMessageHandler(const char* line)
{
    const Vantor::Framework::Ex::MessageParser parser(line);
    const auto view = parser.message();
    // The length is passed along because a view need not end in a null character.
    const auto text = QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
    using Level = Vantor::Framework::Ex::MessageParser::Level;
    switch (parser.type())
    {
    case Level::Verbose:
    case Level::Debug:
    case Level::Info:
        // The three lowest levels all become debug messages, below the category's information
        // threshold, so even the SDK's information lines stay hidden by default.
        qCDebug(VantorLog).noquote() << text;
        break;
    case Level::Warning:
        qCWarning(VantorLog).noquote() << text;
        break;
    case Level::Error:
        qCCritical(VantorLog).noquote() << text;
        break;
    default:
        // A level the parser does not map to a known one is logged as critical rather than
        // dropped, with a second line that marks it.
        qCCritical(VantorLog).noquote() << text;
        qCritical() << "Unknown Vantor Message";
        break;
    }
}

void dumpInfo()
{
    qInfo() << "--- " << QCoreApplication::applicationName() << " ---";
    qInfo() << QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    qInfo() << "Version:" << QCoreApplication::applicationVersion();
    qInfo() << "Platform:" << QSysInfo::prettyProductName();
    qDebug() << "Architecture: " << QSysInfo::currentCpuArchitecture();
    qDebug() << "git:" << BuildId::commitHash() << "";
    qDebug() << "Qt:" << qVersion();
    qDebug() << "spdlog:"
             << QStringLiteral("%1.%2.%3").arg(SPDLOG_VER_MAJOR).arg(SPDLOG_VER_MINOR).arg(SPDLOG_VER_PATCH);
    qDebug() << "libarchive:" << ARCHIVE_VERSION_NUMBER;
    // The macro is fixed when this is compiled and the function answers from the library loaded at
    // run time, so a difference means that another libarchive was picked up. It is only warned of,
    // and the report goes on.
    if (archive_version_number() != ARCHIVE_VERSION_NUMBER)
        qWarning() << QStringLiteral("libarchive mismatch version! dynamic:%1, header:%2")
                          .arg(QString::fromLatin1(archive_version_string()),
                               QStringLiteral(ARCHIVE_VERSION_ONLY_STRING));
    qDebug() << "Vantor:" << QString::fromStdString(Vantor::Framework::Ex::vantorSdkCoreVersion());
    // Shows the default format as it stands at this call; one set later is not in the report.
    const auto format = QSurfaceFormat::defaultFormat();
    qDebug() << "surface:" << format << format.renderableType();
    qDebug() << "Camera backend:" << Camera::backendName();
    CollaborationManager::showVersionLog();
    qDebug() << "--- --- ---";
}

} // namespace Tavrin::Selvo::Vevo
