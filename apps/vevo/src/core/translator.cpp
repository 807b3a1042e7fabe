#include "core/translator.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

#include "settings/settings.hpp"

#include <array>
#include <utility>

namespace
{

// The same codes, in the same order, as the settings' language list.
constexpr std::array<std::pair<int, const char*>, 10> languages{{
    {0, "ja"},
    {1, "en"},
    {2, "zh-Hans"},
    {3, "ko"},
    {4, "zh-Hant"},
    {5, "th"},
    {6, "id"},
    {7, "es"},
    {8, "pt"},
    {9, "vi"},
}};

} // namespace

Translator::~Translator()
{
    clearTranslator();
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt);
    delete m_translator;
    delete m_english;
    delete m_qt;
}

void Translator::setLanguage(const QString& code)
{
    for (const auto& [index, name] : languages)
    {
        if (code != QLatin1String(name))
            continue;
        // First, so that the program's own catalogues, installed after it, are searched first.
        changeQtTranslator(code);
        if (index == 0)
            clearTranslator();
        else
            changeTranslator(QStringLiteral("tr_%1.qm").arg(code));
        return;
    }
    qWarning() << "Unknown Language" << code;
}

void Translator::changeQtTranslator(const QString& code)
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt);
    // English is Qt's own language; for the others Qt's catalogue ("qt_<language>.qm", which
    // loads those of its modules) comes from where Qt is installed (on Debian the package
    // qt6-translations-l10n), and a language it does not translate stays English.
    if (code == QLatin1String("en"))
        return;
    if (!m_qt)
        m_qt = new QTranslator;
    if (!m_qt->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        qDebug() << "No Qt catalogue for" << code;
        return;
    }
    QCoreApplication::installTranslator(m_qt);
}

void Translator::changeTranslator(const QString& fileName)
{
    clearTranslator();
    // The application searches the translator installed last first: English lies beneath every
    // other language, so a text that language's catalogue lacks shows in English rather than in
    // the Japanese source.
    if (fileName != QLatin1String("tr_en.qm"))
    {
        if (!m_english)
            m_english = new QTranslator;
        if (m_english->isEmpty() && !m_english->load(QStringLiteral(":/tr_en.qm")))
            qWarning() << "Failed to load the English fallback .qm! (qrc)";
        QCoreApplication::installTranslator(m_english);
    }
    if (!m_translator)
        m_translator = new QTranslator;
    if (QFileInfo::exists(fileName))
    {
        if (!m_translator->load(fileName))
            qWarning() << "Failed to load .qm";
    }
    else if (!m_translator->load(QStringLiteral(":/") + fileName))
    {
        qWarning() << "Failed to load .qm! (qrc)";
    }
    QCoreApplication::installTranslator(m_translator);
}

void Translator::clearTranslator()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    if (m_english)
        QCoreApplication::removeTranslator(m_english);
}

void followLanguage(Translator& translator, Tavrin::Selvo::Vevo::Settings& settings, QQmlEngine& engine)
{
    QObject::connect(&settings, &Tavrin::Selvo::Vevo::Settings::languageChanged, &engine,
                     [&translator, &engine](const QString& code)
                     {
                         translator.setLanguage(code);
                         // What QML reads of the language once (the effect names) reads it again.
                         engine.setUiLanguage(code);
                         engine.retranslate();
                     });
    translator.setLanguage(settings.language());
    engine.setUiLanguage(settings.language());
}
