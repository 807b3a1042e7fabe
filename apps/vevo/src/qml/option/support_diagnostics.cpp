/*
 * Gathers the text and file lists of a support request. writeEnvironmentLog builds its report in
 * memory from the small helpers above it and writes it in one go. The candidate functions name
 * files that may exist, expandLogFiles keeps those that do, and packingCopies then replaces the
 * shared files with filtered or frozen copies. The steps are joined only by path strings: the
 * settings files are recognised by comparing paths, so a path must keep its spelling from one step
 * to the next. Failures are logged or leave an item out.
 */
#include "qml/option/support_diagnostics.hpp"

#include "input/sound_server_connection.hpp"
#include "settings/settings.hpp"

#include <framework/base/file_writing.hpp>

#include <QCameraDevice>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTextStream>

namespace Tavrin::Selvo::Vevo::Qml::SupportDiagnostics
{

namespace
{

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Returns at most 1 MiB (1 << 20 bytes), and an empty array when the file cannot be opened, so the
// callers parse an empty text instead of handling an error.
QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(1 << 20);
}

// Brand, physical and logical core counts on three lines, read from the kernel rather than from a
// command, so that the report never waits on another program.
QString cpuText()
{
    const QString info = QString::fromUtf8(readSmallFile(QStringLiteral("/proc/cpuinfo")));
    QString brand;
    int logical = 0;
    // Holds one "physical id/core id" pair per real core. Two logical processors on package 0,
    // core 3 both give "0/3" and count once, while core 3 of package 1 gives "1/3" and counts
    // separately.
    QSet<QString> cores;
    // Carried from line to line: a "core id" line is paired with the last "physical id" read
    // before it, so the order of the lines within a processor's block matters.
    QString physicalId;
    for (const QString& line : info.split(u'\n'))
    {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (name == u"processor")
            ++logical;
        else if (name == u"model name" && brand.isEmpty())
            brand = value;
        else if (name == u"physical id")
            physicalId = value;
        else if (name == u"core id")
            cores.insert(physicalId + u'/' + value);
    }
    // Some processors list no core ids; the logical count then stands in for the physical one.
    const int physical = cores.isEmpty() ? logical : int(cores.size());
    // Trimming matters when no brand was found: the text would otherwise start with an empty line,
    // and the report then shows just the two counts.
    return QStringLiteral("%1\n%2\n%3").arg(brand).arg(physical).arg(logical).trimmed();
}

// The memory lines a user would quote: total, free and available memory and swap.
QString memoryText()
{
    static const QStringList wanted{QStringLiteral("MemTotal"), QStringLiteral("MemFree"),
                                    QStringLiteral("MemAvailable"), QStringLiteral("SwapTotal"),
                                    QStringLiteral("SwapFree")};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(readSmallFile(QStringLiteral("/proc/meminfo"))).split(u'\n'))
    {
        // Compares the whole name before the colon, so "SwapCached" is not taken for a swap line.
        // simplified() then shrinks the column padding to single spaces.
        if (wanted.contains(line.section(u':', 0, 0)))
            lines << line.simplified();
    }
    return lines.join(u'\n').trimmed();
}

// Creates a throwaway OpenGL context on an offscreen surface, because the driver's strings can be
// read only while a context is current. Returns an empty string when any step fails, and
// writeEnvironmentLog then leaves the GPU line out. The surface is declared before the context so
// that it outlives it.
QString gpuLine()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return {};
    QOpenGLFunctions* gl = context.functions();
    const auto text = [gl](GLenum name)
    { return QString::fromLatin1(reinterpret_cast<const char*>(gl->glGetString(name))); };
    const QString line =
        QStringLiteral("GPU: %1 %2 (OpenGL: %3)").arg(text(GL_VENDOR), text(GL_RENDERER), text(GL_VERSION));
    context.doneCurrent();
    return line;
}

// Puts all the mounted volumes on one line. Sizes are whole units of 1024^3 bytes, cut off rather
// than rounded: 1.9 units free reads as 1GB, and a volume below one unit as 0GB.
QString storageLine()
{
    constexpr qint64 gigabyte = 1073741824;
    QString line = QStringLiteral("storage:");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    {
        // A volume that is not ready has no meaningful sizes to report.
        if (!volume.isValid() || !volume.isReady())
            continue;
        line += QStringLiteral("%1 (%2): %3GB (available) / %4GB (total)")
                    .arg(volume.displayName(), volume.rootPath())
                    .arg(volume.bytesAvailable() / gigabyte)
                    .arg(volume.bytesTotal() / gigabyte);
    }
    return line.trimmed();
}

void writeLine(QTextStream& out, const QString& line)
{
    out << line << '\n';
    out.flush();
}

// Numbers the devices from 1 within their kind, so two microphones give "microphone1:" and
// "microphone2:", each followed by its name on the next line. An empty list writes nothing, not
// even a heading.
void writeDevices(QTextStream& out, const QStringList& names, const char* kind)
{
    int number = 1;
    for (const QString& name : names)
    {
        writeLine(out, QStringLiteral("%1%2:").arg(QLatin1String(kind)).arg(number++));
        writeLine(out, QStringLiteral(" device Name:") + name);
    }
}

} // namespace

QString logFolder()
{
    return appDataFolder() + QStringLiteral("/log");
}

// Must run on the GUI thread, as the offscreen surface and the screen list need it. The path comes
// back even when writing failed; expandLogFiles later drops it if no such file exists.
QString writeEnvironmentLog(const QString& folder, const SoundServerConnection* sound)
{
    const QString path = QDir(folder).filePath(QStringLiteral("environment.log"));
    QString text;
    QTextStream out(&text);
    writeLine(out, QStringLiteral("CPU:") + cpuText());
    if (const QString gpu = gpuLine(); !gpu.isEmpty())
        writeLine(out, gpu);
    writeLine(out, QStringLiteral("memory: ") + memoryText());
    writeLine(out, storageLine());
    int number = 1;
    for (const QScreen* screen : QGuiApplication::screens())
    {
        writeLine(out, QStringLiteral("display%1:").arg(number++));
        writeLine(out, QStringLiteral(" Name:") + screen->name());
        const QSize size = screen->size();
        writeLine(out, QStringLiteral(" Resolution(px):%1,%2").arg(size.width()).arg(size.height()));
        const QSizeF mm = screen->physicalSize();
        out << " Physical size(mm):" << mm.width() << ',' << mm.height() << '\n';
        out << " Scale factor:" << screen->devicePixelRatio() << '\n';
        out << " DPI:" << screen->logicalDotsPerInch() << '\n';
        out.flush();
    }
    writeLine(out, QStringLiteral("Platform:") + QSysInfo::prettyProductName());
    QStringList microphones;
    // Without a sound server connection the microphone and speaker parts are simply missing; the
    // rest of the report does not depend on it.
    for (const SoundSource& source : sound ? sound->sources() : QList<SoundSource>())
        microphones.append(source.description);
    writeDevices(out, microphones, "microphone");
    writeDevices(out, sound ? sound->speakers() : QStringList(), "speaker");
    QStringList cameras;
    for (const QCameraDevice& camera : QMediaDevices::videoInputs())
        cameras.append(camera.description());
    writeDevices(out, cameras, "camera");
    // The stream writes into `text`, so it is flushed before that string is read.
    out.flush();
    if (const Framework::FileWriteResult written = Framework::writeFileWhole(path, text.toUtf8()); !written)
        qWarning() << "can't open file" << path << written.reason;
    return path;
}

QStringList logZipCandidates(const QString& folder)
{
    const QDir dir(folder);
    QStringList candidates{dir.filePath(QStringLiteral("log.txt"))};
    for (int i = 1; i <= 5; ++i)
        candidates << dir.filePath(QStringLiteral("log.%1.txt").arg(i));
    candidates << dir.filePath(QStringLiteral("crash.txt")) << dir.filePath(QStringLiteral("*.dmp"))
               << dir.filePath(QStringLiteral("event*.xml"))
               << dir.filePath(QStringLiteral("environment.log")) << settingsFiles();
    return candidates;
}

QStringList crashLogCandidates(const QString& folder)
{
    QStringList candidates = logZipCandidates(folder);
    // removeAll compares whole strings, so these two patterns must be built exactly as in
    // logZipCandidates. If one side changes alone, the dumps or event files stay in the upload's
    // list.
    candidates.removeAll(QDir(folder).filePath(QStringLiteral("*.dmp")));
    candidates.removeAll(QDir(folder).filePath(QStringLiteral("event*.xml")));
    return candidates;
}

QStringList expandLogFiles(const QStringList& candidates)
{
    QStringList files;
    for (const QString& candidate : candidates)
    {
        const QFileInfo info(candidate);
        const QString name = info.fileName();
        // Only the last path component is searched for wildcards; one in a folder name is taken
        // literally. A pattern without matches adds nothing.
        if (name.contains(u'*') || name.contains(u'?'))
        {
            const QDir dir = info.dir();
            for (const QString& match : dir.entryList({name}, QDir::Files, QDir::Unsorted))
                files << dir.absoluteFilePath(match);
        }
        else if (info.exists())
        {
            // Added exactly as given, not made absolute or canonical, because packingCopies finds
            // the settings files by comparing these strings with settingsFiles().
            files << candidate;
        }
    }
    return files;
}

// The case of the letters matters in the format: MM is the month and mm the minute. Two names made
// within the same second are equal.
QString logZipName(const QDateTime& now)
{
    return QStringLiteral("log") + now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".zip");
}

// Looks only at the part after the last slash or backslash, in lower case. "account\AccessToken"
// is secret because it contains "token", and "user/Email" because the name is exactly "email";
// "emailVisible" is not, since "email" and "password" must match in full.
bool isSecretKey(const QString& key)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QString name = key.trimmed().split(separators).last().toLower();
    return name == u"email" || name == u"password" || name.contains(u"token");
}

QStringList settingsFiles()
{
    // The default QSettings object takes its file from the application's organisation and name, so
    // those must be set before this is called.
    return {Settings::path(), QSettings().fileName()};
}

// `folder` must not be the one holding the originals: a copy keeps its file name and would
// overwrite its source with the filtered text. The order of `files` is kept, and files needing no
// copy are passed through by their own path.
QStringList packingCopies(const QStringList& files, const QString& folder)
{
    const QStringList settings = settingsFiles();
    QStringList result;
    for (const QString& file : files)
    {
        const bool secrets = settings.contains(file);
        if (!secrets && QFileInfo(file).fileName() != u"environment.log")
        {
            result << file;
            continue;
        }
        // When a settings file cannot be read or its copy written, it is left out altogether;
        // falling back to the original would pack its secret keys.
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
        {
            qWarning() << "Failed to copy for the log:" << file;
            continue;
        }
        QByteArray kept;
        while (!source.atEnd())
        {
            const QByteArray line = source.readLine();
            const qsizetype equals = line.indexOf('=');
            // Only "key=value" lines of a settings file are tested. Group headings, comments and
            // lines without a key are kept as they are, and so is every line of the environment
            // report, even one with an equals sign.
            const bool entry = secrets && equals > 0 && !line.startsWith('[') && !line.startsWith(';');
            if (!entry || !isSecretKey(QString::fromUtf8(line.left(equals))))
                kept += line;
        }
        const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
        if (const Framework::FileWriteResult written = Framework::writeFileWhole(copy, kept); !written)
        {
            qWarning() << "Failed to copy for the log:" << file << written.reason;
            continue;
        }
        result << copy;
    }
    return result;
}

bool logFolderFound(const char* caller)
{
    if (QDir(logFolder()).exists())
        return true;
    qWarning().noquote() << caller << "log directory not found." << appDataFolder();
    return false;
}

void dropReport(const char* caller, const std::exception& error, const QString& report)
{
    qWarning().noquote() << caller << "exception caught:" << error.what();
    // The error may have come before there was a report, so an empty or missing path is passed
    // over here instead of drawing a second warning from removeLogFile.
    if (!report.isEmpty() && QFile::exists(report))
        removeLogFile(report);
}

void removeLogFile(const QString& path)
{
    if (!QFile::exists(path))
        qWarning() << "Failed to remove. File does not exist:" << path;
    else if (QFile::remove(path))
        qInfo() << "Removed" << path;
    else
        qWarning() << "Failed to remove" << path;
}

} // namespace Tavrin::Selvo::Vevo::Qml::SupportDiagnostics
