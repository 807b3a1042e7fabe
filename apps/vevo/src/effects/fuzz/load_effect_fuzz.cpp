// Bytes as the text of a scene effect object, applied to a scene's three targets and written
// back: whatever the JSON holds, nothing may crash, hang or leak.
#include "effects/effect.hpp"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "load_effect_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static QtMessageHandler quiet =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)quiet;

    using namespace Tavrin::Selvo::Vevo::Qml;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    {
        Effect background(nullptr), model(nullptr), overall(nullptr);
        loadSceneEffect(document.object(), &background, &model, &overall);
        // Twice, so that the second import runs onto the layers the first one made.
        loadSceneEffect(document.object(), &background, &model, &overall);
        for (const Effect* target : {&background, &model, &overall})
            (void)QJsonDocument(target->exportObj()).toJson();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
