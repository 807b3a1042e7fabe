#pragma once

// Turns an image item request into decoded frames and the item's document, or an image load
// error. Synchronous, on the caller's (GUI) thread. Decoding stops at the frame limits of
// defaultLoadLimits(), checked before each frame is decoded and charged with each decoded
// frame's real size: the frames that fit are kept, with a warning, and the load succeeds.

#include "framework/loading/image_files.hpp"
#include "framework/loading/image_load_progress.hpp"
#include "framework/loading/image_load_request.hpp"

#include <QObject>
#include <QUrl>

#include <stdex/expected.hpp>
#include <vantor_file.hpp>

namespace Tavrin::Selvo::Framework
{

using ImageLoadResult = stdex::expected<ImageFiles, Vantor::Framework::Ex::ImageLoadError>;

class ImageLoadManager : public QObject
{
    Q_OBJECT

public:
    explicit ImageLoadManager(QObject* parent = nullptr);

    // Emits loadingBegan, then loads.
    ImageLoadResult load(const ImageLoadRequest& request, ImageLoadProgress* progress);
    // An existing folder is a frame folder; otherwise a name ending in ".zip" (any case) an
    // archive, anything else a single picture.
    ImageLoadResult load(const QString& path, ImageLoadProgress* progress);
    ImageLoadResult load(const QUrl& url, ImageLoadProgress* progress);
    ImageLoadResult load(const QByteArray& zip, ImageLoadProgress* progress);

Q_SIGNALS:
    void loadingBegan(const Tavrin::Selvo::Framework::ImageLoadRequest&,
                      Tavrin::Selvo::Framework::ImageLoadProgress*);
};

} // namespace Tavrin::Selvo::Framework
