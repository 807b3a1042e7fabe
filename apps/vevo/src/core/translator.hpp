#pragma once
// The user interface language: installs the Qt translation file of the chosen language into the
// application, with the English one beneath it for the texts its catalogue lacks. Japanese is the
// source language and needs none. GUI thread.

#include <QPointer>
#include <QString>
#include <QTranslator>

class QQmlEngine;

namespace Tavrin::Selvo::Vevo
{
class Settings;
}

class Translator
{
public:
    Translator() = default;
    // Removes and frees the translator: the process ends after this object.
    ~Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    // One of the ten codes: "ja" removes the translator, the nine others install "tr_<code>.qm";
    // any other code is refused with the warning "Unknown Language". Qt's own catalogue of the
    // language (the file dialogs' and standard buttons' texts) lies beneath, where Qt has one.
    void setLanguage(const QString& code);
    // A file of that name in the working folder wins over the one at the root of the resources.
    void changeTranslator(const QString& fileName);
    void clearTranslator();

    // The translator reused for every change (null until the first one).
    QTranslator* translator() const { return m_translator; }

private:
    // Qt's catalogue of the language in place of the one before, or none for English.
    void changeQtTranslator(const QString& code);

    // Made on first use without a parent; removing a language keeps it for the next one.
    QPointer<QTranslator> m_translator;
    // English, installed beneath every other language; made on the first such change.
    QPointer<QTranslator> m_english;
    // Qt's own catalogue of the language, beneath the program's; made on the first language Qt
    // translates.
    QPointer<QTranslator> m_qt;
};

// Applies the saved language, and every later change of it at once: the QML engine re-evaluates
// its translated texts, and its uiLanguage (Qt.uiLanguage) names the language's code. The
// translator and the engine must outlive the settings' signal.
void followLanguage(Translator& translator, Tavrin::Selvo::Vevo::Settings& settings, QQmlEngine& engine);
