/*
 * Builds in memory the two inputs of the motion-sync tests: the settings as JSON text and audio as
 * raw floats in native byte order, without a header.
 */
#pragma once

// A motion-sync settings file: one mouth setting over the engine's six audio parameters,
// driving ParamMouthOpenY, analysed sixty times a second.

#include "model_fixture.hpp"

#include <QJsonArray>

#include <cstring>

namespace fwtest
{

inline QByteArray motionSyncFile()
{
    const char* ids[] = {"A", "I", "U", "E", "O", "Silence"};
    const double open[] = {1.0, 0.3, 0.3, 0.6, 0.7, 0.0};
    QJsonArray audio;
    QJsonArray mappings;
    // The two lists are paired by index, and each id goes into both arrays, so every mapping has
    // its audio parameter. "A" opens the mouth to 1.0, "Silence" closes it to 0.0.
    for (int a = 0; a < 6; ++a)
    {
        audio.append(QJsonObject{{"Id", ids[a]}, {"Scale", 1.0}, {"Enabled", true}});
        mappings.append(
            QJsonObject{{"Type", "Shape"},
                        {"Id", ids[a]},
                        {"Targets", QJsonArray{QJsonObject{{"Id", "ParamMouthOpenY"}, {"Value", open[a]}}}}});
    }
    const QJsonObject setting{
        {"Id", "m"},
        {"AnalysisType", "CRI"},
        {"UseCase", "Mouth"},
        {"VantorParameters",
         QJsonArray{QJsonObject{{"Id", "ParamMouthOpenY"}, {"Damper", 0.0}, {"Smooth", 10}}}},
        {"AudioParameters", audio},
        {"Mappings", mappings},
        {"PostProcessing", QJsonObject{{"BlendRatio", 0.0}, {"Smoothing", 2}, {"SampleRate", 60}}}};
    // SettingCount must agree with the single entry in Settings, and the id "m" ties the
    // dictionary entry to it.
    return jsonText(QJsonObject{
        {"Version", 1},
        {"Meta", QJsonObject{{"SettingCount", 1},
                             {"Dictionary", QJsonArray{QJsonObject{{"Id", "m"}, {"Name", "m"}}}}}},
        {"Settings", QJsonArray{setting}}});
}

inline QByteArray samples(std::initializer_list<float> values)
{
    // Sized in bytes, not samples: three values give 12 bytes.
    QByteArray bytes(static_cast<qsizetype>(values.size() * sizeof(float)), '\0');
    std::memcpy(bytes.data(), values.begin(), static_cast<std::size_t>(bytes.size()));
    return bytes;
}

} // namespace fwtest
