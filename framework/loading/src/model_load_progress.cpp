/*
 * Measures a load by bytes: file sizes taken from disk form the total, and each loaded signal adds
 * the size it carries. The signals for single files are all forwarded to fileLoaded, which drives
 * countLoaded, so a new kind of file needs only one more connection. setupModelSettings must run
 * before setupVevoSettings, because the first assigns the total and the second adds to it.
 */
#include "framework/loading/model_load_progress.hpp"

#include "model_paths.hpp"

#include <QFileInfo>

namespace Tavrin::Selvo::Framework
{
namespace
{

// A missing file counts as 0, and so does a name that modelFilePath refuses. The lower bound of 0
// keeps a negative size from becoming a huge unsigned number in the cast.
std::size_t sizeOf(const QString& home, const QString& relative)
{
    const QString path = detail::modelFilePath(home, relative);
    return path.isEmpty() ? 0 : std::size_t(std::max<qint64>(QFileInfo(path).size(), 0));
}

std::size_t sizeOf(const QString& home, const std::string& relative)
{
    return sizeOf(home, QString::fromStdString(relative));
}

} // namespace

ModelLoadProgress::ModelLoadProgress(QObject* parent) : QObject(parent)
{
    // Registered by name so that queued connections can carry the size argument; the static makes
    // it happen once.
    static const int sizeType = qRegisterMetaType<std::size_t>("std::size_t");
    (void)sizeType;
    // Made before anyone else can connect, so the count is up to date in every later receiver.
    for (auto signal : {&ModelLoadProgress::modelJsonLoaded, &ModelLoadProgress::mocLoaded,
                        &ModelLoadProgress::textureLoaded, &ModelLoadProgress::physicsJsonLoaded,
                        &ModelLoadProgress::poseJsonLoaded, &ModelLoadProgress::vdiJsonLoaded,
                        &ModelLoadProgress::userDataJsonLoaded, &ModelLoadProgress::motionJsonLoaded,
                        &ModelLoadProgress::vevoMotionJsonLoaded, &ModelLoadProgress::expressionJsonLoaded,
                        &ModelLoadProgress::vevoExpressionJsonLoaded,
                        &ModelLoadProgress::motionSyncJsonLoaded, &ModelLoadProgress::vevoJsonLoaded,
                        &ModelLoadProgress::iconLoaded, &ModelLoadProgress::scriptLoaded})
        connect(this, signal, this, &ModelLoadProgress::fileLoaded);
    connect(this, &ModelLoadProgress::fileLoaded, this, &ModelLoadProgress::countLoaded);
}

// With 300 of 1200 bytes loaded this gives 0.25. A total of 0 means there is nothing to wait for,
// so it counts as done and the division by zero is avoided.
float ModelLoadProgress::progressValue() const
{
    if (m_totalSize == 0)
        return 1.0f;
    return float(m_loadedSize) / float(m_totalSize);
}

void ModelLoadProgress::setupModelSettings(const QString& home,
                                           const Vantor::Framework::Ex::ModelSetting& setting)
{
    std::size_t total = sizeOf(home, setting.moc);
    for (const std::string& texture : setting.textures)
        total += sizeOf(home, texture);
    for (const auto& optional : {setting.physics, setting.pose, setting.displayInfo, setting.userData})
    {
        if (optional)
            total += sizeOf(home, *optional);
    }
    // A file named by two motions is counted twice, which matches readFiles, where it is also read
    // and reported twice.
    for (const auto& motion : setting.motions)
        total += sizeOf(home, motion.file);
    for (const auto& expression : setting.expressions)
        total += sizeOf(home, expression.file);
    if (setting.motionSync)
        total += sizeOf(home, *setting.motionSync);
    m_totalSize = total;
    emit progressValueChanged(progressValue());
}

void ModelLoadProgress::setupVevoSettings(const QString& home, const VevoSettingsDocument& document)
{
    for (const MotionProperty& motion : document.motions)
        m_totalSize += sizeOf(home, motion.fileKey);
    for (const ExpressionProperty& expression : document.expressions)
        m_totalSize += sizeOf(home, expression.fileKey);
    m_totalSize += sizeOf(home, document.model.icon.isEmpty() ? document.item.icon : document.model.icon);
    for (const QString& script : document.scripts)
        m_totalSize += sizeOf(home, script);
    emit progressValueChanged(progressValue());
}

void ModelLoadProgress::addWarning(const std::string& path, Vantor::Framework::Ex::FileError error,
                                   Vantor::Framework::Ex::FileType type)
{
    // Stored before the signal is sent, because the signal carries only the path; a receiver finds
    // the error and the type in the stored warnings.
    m_warnings.push_back({path, error, type, std::string()});
    emit optionFileLoadFailed(QString::fromStdString(path));
}

void ModelLoadProgress::countLoaded(const QString&, std::size_t size)
{
    // A size of 0, as sent for the model3.json and vevo.json, leaves the value as it was but still
    // emits the change signal.
    m_loadedSize += size;
    emit progressValueChanged(progressValue());
}

} // namespace Tavrin::Selvo::Framework
