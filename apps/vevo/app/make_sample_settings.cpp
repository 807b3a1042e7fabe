// Writes the settings file the program's sample character carries beside it: the default
// connections for its parameters, and hand connections to its arms, which the defaults leave
// without a source, so that the character raises its arms with the hands and waves back.
#include "framework/pipeline/parameter_settings.hpp"
#include "framework/pipeline/vevo_settings.hpp"

#include <modelkit/sample.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

using namespace Tavrin::Selvo::Framework;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s MODEL-NAME OUT.vevo.json\n", argv[0]);
        return 2;
    }
    QList<ParameterInfo> infos;
    for (const modelkit::Parameter& p : modelkit::sampleCharacter().parameters)
        infos.append({QString::fromStdString(p.id), p.minimum, p.maximum, p.defaultValue});

    ParameterSettings parameters;
    parameters.setupWith(infos);
    // Each hand's height lifts the upper arm of its side, its tilt the forearm.
    const char* const arms[][2] = {{"HandLeftPositionY", "ParamArmLA"},
                                   {"HandRightPositionY", "ParamArmRA"},
                                   {"HandLeftAngleZ", "ParamArmLB"},
                                   {"HandRightAngleZ", "ParamArmRB"}};
    for (const auto& [source, control] : arms)
    {
        for (const ParameterInfo& info : infos)
        {
            if (info.id != QLatin1String(control) || parameters.findTrackingConnection(info.id))
                continue;
            // The arms' defaults (mirrored, a tenth of the source) suit the head's turn; a hand
            // drives its arm at full scale.
            auto connection = ParameterSettings::TrackingConnection::create(QLatin1String(source), info);
            connection.invert = false;
            connection.scale = 1.0f;
            parameters.trackingConnections.append(connection);
        }
    }

    VevoSettings settings(nullptr);
    settings.setupDefault();
    settings.setModelName(QString::fromLocal8Bit(argv[1]));
    settings.setParameterSettings(parameters);
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray json = settings.toJson();
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size() || !out.commit())
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
