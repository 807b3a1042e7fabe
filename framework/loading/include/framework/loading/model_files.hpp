#pragma once

// The result of one model load: the parsed model3.json, the model's .vevo.json document, where
// both came from, and the bytes of every file that was read, keyed by the relative path under
// which the model names it. Framework::Model builds a model from it without touching the disk.

#include "framework/pipeline/vevo_settings_document.hpp"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

#include <vantor_model_setting.hpp>

namespace Tavrin::Selvo::Framework
{

struct ModelFiles
{
    Vantor::Framework::Ex::ModelSetting setting;
    VevoSettingsDocument vevoSettings;
    QUrl modelJsonUrl;
    QUrl vevoJsonUrl;
    // Prefix of every relative path: empty, or ending in "/" (":" for a resource root).
    QString home;
    QMap<QString, QByteArray> entries;

    // The bytes stored under path, or else under its normalisation form C, D, KC or KD, in that
    // order: names stored in one Unicode form are found under another. Empty when absent.
    QByteArray findEntry(const QString& path) const;
};

} // namespace Tavrin::Selvo::Framework
