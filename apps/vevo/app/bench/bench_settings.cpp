// Writes one JSON object into a settings file under a key, as the program stores such values, so
// that the program benchmark can start the program with a state a person would have made in its
// windows (e.g. the last scene's effect layers).
//
//   vevo_bench_settings FILE KEY JSON
//
// Exits 1 with a message when the arguments are missing or JSON is not an object.

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
    {
        std::fprintf(stderr, "usage: vevo_bench_settings FILE KEY JSON\n");
        return 1;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(arguments.at(3).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
    {
        std::fprintf(stderr, "vevo_bench_settings: the value is not a JSON object: %s\n",
                     qPrintable(error.errorString()));
        return 1;
    }
    QSettings settings(arguments.at(1), QSettings::IniFormat);
    settings.setValue(arguments.at(2), document.object());
    settings.sync();
    if (settings.status() != QSettings::NoError)
    {
        std::fprintf(stderr, "vevo_bench_settings: %s could not be written\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
