#pragma once

// Step-by-step report of one model load and the warnings it collected. Serves one load; lives on
// the GUI thread, owned by whoever created it (the live-model layer derives its timing log from
// it).

#include "framework/pipeline/vevo_settings_document.hpp"

#include <QObject>
#include <QString>

#include <vantor_file.hpp>
#include <vantor_model_setting.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Tavrin::Selvo::Framework
{

class ModelLoadProgress : public QObject
{
    Q_OBJECT

public:
    explicit ModelLoadProgress(QObject* parent = nullptr);

    // loadedSize / totalSize as a fraction; 1 while the total is 0. It can end below 1: a file
    // that both the model3.json and the .vevo.json name counts twice but is read once.
    float progressValue() const;

    std::size_t loadedSize() const { return m_loadedSize; }
    std::size_t totalSize() const { return m_totalSize; }
    const std::vector<Vantor::Framework::Ex::FileInfo>& warnings() const { return m_warnings; }

    // Replaces the total by the sizes of the files that the setting names, under home.
    void setupModelSettings(const QString& home, const Vantor::Framework::Ex::ModelSetting& setting);
    // Adds the sizes of the document's motions, expressions, icon and scripts, under home.
    void setupVevoSettings(const QString& home, const VevoSettingsDocument& document);
    void addWarning(const std::string& path, Vantor::Framework::Ex::FileError error,
                    Vantor::Framework::Ex::FileType type);

Q_SIGNALS:
    // Re-emitted for every one of the per-file signals below, before any receiver that a user of
    // the object connected.
    void fileLoaded(const QString& path, std::size_t size);
    void modelJsonLoaded(const QString& path, std::size_t size);
    void mocLoaded(const QString& path, std::size_t size);
    void textureLoaded(const QString& path, std::size_t size);
    void physicsJsonLoaded(const QString& path, std::size_t size);
    void poseJsonLoaded(const QString& path, std::size_t size);
    void vdiJsonLoaded(const QString& path, std::size_t size);
    void userDataJsonLoaded(const QString& path, std::size_t size);
    void motionJsonLoaded(const QString& path, std::size_t size);
    void vevoMotionJsonLoaded(const QString& path, std::size_t size);
    void expressionJsonLoaded(const QString& path, std::size_t size);
    void vevoExpressionJsonLoaded(const QString& path, std::size_t size);
    void motionSyncJsonLoaded(const QString& path, std::size_t size);
    void vevoJsonLoaded(const QString& path, std::size_t size);
    void iconLoaded(const QString& path, std::size_t size);
    void scriptLoaded(const QString& path, std::size_t size);
    void optionFileLoadFailed(const QString& path);
    void progressValueChanged(float percentage);
    void completed();

private:
    void countLoaded(const QString& path, std::size_t size);

    std::size_t m_loadedSize = 0;
    std::size_t m_totalSize = 0;
    std::vector<Vantor::Framework::Ex::FileInfo> m_warnings;
};

} // namespace Tavrin::Selvo::Framework
