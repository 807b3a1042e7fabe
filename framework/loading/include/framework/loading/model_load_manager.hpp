#pragma once

// Turns a model load request into a model file set or a load error, reporting each step through
// an optional progress object. The load runs to its end inside the call, on the caller's (GUI)
// thread, and every signal fires before it returns.
//
// Required files (the model3.json, the moc, the textures) fail the load; every other file that is
// missing, empty or unreadable becomes a warning. Every path that a model3.json or .vevo.json
// names is opened through resolveInside under the model's home, as a regular file within
// defaultLoadLimits().fileBytes. The model3.json is read by the SDK's JSON reader, so the SDK must
// be started (SelvoFramework::startUp) before the first load.

#include "framework/loading/archive.hpp"
#include "framework/loading/model_files.hpp"
#include "framework/loading/model_load_progress.hpp"
#include "framework/loading/model_load_request.hpp"

#include <QObject>

#include <stdex/expected.hpp>
#include <vantor_file.hpp>

namespace Tavrin::Selvo::Framework
{

using ModelLoadResult = stdex::expected<ModelFiles, Vantor::Framework::Ex::ModelLoadError>;

class ModelLoadManager : public QObject
{
    Q_OBJECT

public:
    explicit ModelLoadManager(QObject* parent = nullptr);

    // Emits loadingBegan, then loads. progress may be null: nothing is reported then and warnings
    // are not kept. An archive that cannot be read throws what unzipOnMemory throws.
    ModelLoadResult load(const ModelLoadRequest& request, ModelLoadProgress* progress);
    // A path ending in ".zip" (any case) is an archive; anything else a model3.json.
    ModelLoadResult load(const QString& path, ModelLoadProgress* progress);
    // Archive bytes.
    ModelLoadResult load(const QByteArray& zip, ModelLoadProgress* progress);

Q_SIGNALS:
    void loadingBegan(const Tavrin::Selvo::Framework::ModelLoadRequest&,
                      Tavrin::Selvo::Framework::ModelLoadProgress*);
};

// The model of an unpacked archive: the first "*.model3.json" entry gives the setting and the
// home folder, the first .vevo.json entry that parses the document; the entries under home go in
// with home cut off. Sends no per-file signal; warns only of unreadable .vevo.json entries.
ModelLoadResult zipModelLoad(const QList<ArchiveEntry>& entries, ModelLoadProgress* progress);

} // namespace Tavrin::Selvo::Framework
