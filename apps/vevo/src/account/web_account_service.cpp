/*
 * Runs the sign-in in a web view and turns what its pages report into the account service's
 * signals. The constructor ties profile, page, view, channel and bridge together, and load() then
 * opens the sign-in page. When an authority page has loaded, its form is filled from the keychain
 * and hooked, so that edits arrive in m_typed. An account report ends the round: it decides
 * whether m_typed is saved, held in m_awaitingAnswer or dropped, and hides the view.
 */
#include "account/web_account_service.hpp"

#include "account/web_page.hpp"
#include "account/web_view.hpp"
#include "settings/secret_store.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QWebChannel>
#include <QWebEngineProfile>

#include <unistd.h>

namespace Tavrin::Selvo::Vevo::Account
{

Q_DECLARE_LOGGING_CATEGORY(AccountCheck)

namespace
{

using namespace std::chrono_literals;

const QString sessionEntry = QStringLiteral("sign-in session");

// Both functions share one store object, which lives as long as any copy of them. An entry that
// cannot be read gives an empty string, which the bridge takes as no records.
JsInterface::UserStore keychainUserStore()
{
    std::shared_ptr<SecretStore> store = makeKeychainSecretStore(Keychain::key, 10s);
    return {[store] { return store->read(sessionEntry).value_or(QString()); },
            [store](const QString& value) { store->startWrite(sessionEntry, value, nullptr, {}); }};
}

// Turns text into a quoted script literal by way of a JSON array, whose brackets are then cut off:
// a"b becomes ["a\"b"] and then "a\"b", with its quotes.
QString literal(const QString& text)
{
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    json = json.mid(1, json.size() - 2);
    // JSON allows these two inside strings; older script engines end a line at them.
    return json.replace(QChar(0x2028), QStringLiteral("\\u2028"))
        .replace(QChar(0x2029), QStringLiteral("\\u2029"));
}

} // namespace

// Has to run before the QApplication is created, since Qt reads the attribute set here at that
// point.
void prepareWebEngine()
{
    // Chromium does not start as root with its sandbox on. Flags already in the variable are kept,
    // and a second call adds nothing; trimming removes the leading space when there were none.
    if (geteuid() == 0)
    {
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
        {
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
        }
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

WebAccountService::WebAccountService() : WebAccountService(Options{}) {}

WebAccountService::WebAccountService(Options options, QObject* parent)
    : AccountService(parent), m_options(std::move(options))
{
    // Only the reader is looked at: a store that has just a writer is replaced by the keychain as
    // well.
    if (!m_options.userStore.read)
    {
        m_options.userStore = keychainUserStore();
    }
    m_profile = std::make_unique<QWebEngineProfile>(m_options.profileName);
    qCDebug(AccountCheck) << "WebEngine Storage:" << m_profile->persistentStoragePath();
    m_profile->setHttpAcceptLanguage(QLocale().language() == QLocale::Japanese ? QStringLiteral("ja")
                                                                               : QStringLiteral("en"));
    m_view = std::make_unique<WebView>();
    m_page = std::make_unique<WebPage>(m_profile.get());
    m_view->setPage(m_page.get());
    // The page owns the channel and the channel owns the bridge, so both go when the page is
    // destroyed. The bridge is registered before load() so that the first page finds it.
    m_channel = new QWebChannel(m_page.get());
    m_page->setWebChannel(m_channel);
    m_bridge = new JsInterface(m_page.get(), m_options.userStore, m_channel);
    m_channel->registerObject(QStringLiteral("JsInterface"), m_bridge);

    connect(m_bridge, &JsInterface::lastStateChecked, this,
            [this](bool auth)
            {
                qCDebug(AccountCheck) << "lastStateChecked" << auth;
                // Emitted for either answer, and before the signal that tells which one it was. A
                // stored sign-in is reported with an empty string and leaves the view hidden.
                Q_EMIT ready();
                if (auth)
                {
                    Q_EMIT signedIn(QString());
                    return;
                }
                m_view->show();
                Q_EMIT signInShown();
            });
    connect(m_bridge, &JsInterface::backgroundChecked, this,
            [this](bool auth, const QString& json) { accountReport(auth, json, false); });
    connect(m_bridge, &JsInterface::guiChecked, this,
            [this](bool auth, const QString& json) { accountReport(auth, json, true); });
    connect(m_bridge, &JsInterface::formChanged, this,
            [this](const QString& email, const QString& password)
            {
                // Each report replaces the one before, so m_typed holds the fields as they last
                // stood. Nothing is kept while the user does not want it remembered.
                if (m_saved.remember)
                {
                    m_typed = {email, password};
                }
            });

    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (script.open(QIODevice::ReadOnly))
    {
        m_channelScript = QString::fromUtf8(script.readAll());
    }
    connect(m_view.get(), &QWebEngineView::loadFinished, this, [this] { pageLoaded(); });
}

WebAccountService::~WebAccountService()
{
    // The page goes before its profile.
    m_view.reset();
    m_page.reset();
}

void WebAccountService::load(QSize viewSize)
{
    m_view->resize(viewSize);
    m_view->load(m_options.signInUrl);
}

void WebAccountService::checkSavedSignIn(const SavedSignIn& saved)
{
    // The pages check the stored sign-in themselves; only the user's choice is needed here.
    setSavedSignIn(saved);
}

// Refusing drops both what was typed and what waits for an answer. Agreeing writes the waiting
// credential once and clears it, while an undecided user leaves it waiting.
void WebAccountService::setSavedSignIn(const SavedSignIn& saved)
{
    m_saved = saved;
    if (!m_saved.remember)
    {
        m_typed = {};
        m_awaitingAnswer = {};
    }
    else if (m_saved.decided && !m_awaitingAnswer.isEmpty())
    {
        Keychain::write(Keychain::credentialRecord(m_awaitingAnswer));
        m_awaitingAnswer = {};
    }
}

void WebAccountService::signOut()
{
    m_view->load(m_options.logOutUrl);
    m_view->show();
}

void WebAccountService::update()
{
    m_page->runJavaScript(QStringLiteral("update()"));
}

WebView* WebAccountService::view() const
{
    return m_view.get();
}

JsInterface* WebAccountService::bridge() const
{
    return m_bridge;
}

QString WebAccountService::formScript(const Keychain::Credential& credential)
{
    // The two-value arg() fills both places in one pass, so a %2 inside the email stays text.
    // Setting a field's value from a script fires no input event, so changed() is called once by
    // hand; otherwise a filled form submitted untouched would never reach m_typed.
    return QStringLiteral("(function () {"
                          "  var email = %1, password = %2;"
                          "  new QWebChannel(qt.webChannelTransport, function (channel) {"
                          "    var js = channel.objects.JsInterface;"
                          "    var e = document.getElementById('Input_Email');"
                          "    var p = document.getElementById('Input_Password');"
                          "    if (e && email !== '') { e.value = email; }"
                          "    if (p && password !== '') { p.value = password; }"
                          "    if (e && p) {"
                          "      var changed = function () { js.formChange(e.value, p.value); };"
                          "      e.onchange = changed; p.onchange = changed;"
                          "      e.oninput = changed; p.oninput = changed;"
                          "      if (e.value !== '' || p.value !== '') { changed(); }"
                          "    }"
                          "  });"
                          "})();")
        .arg(literal(credential.email), literal(credential.password));
}

void WebAccountService::pageLoaded()
{
    if (!WebPage::isAuthorityPage(m_view->url()))
    {
        return;
    }
    // Numbers the authority pages: if page 2 has loaded when the answer for page 1 arrives, 1 != 2
    // and that answer is dropped.
    const quint64 load = ++m_loadedPages;
    if (!m_saved.remember)
    {
        // An empty credential leaves the fields as they are but still hooks them.
        fillForm({});
        return;
    }
    // The keychain answers later; by then another page may have loaded, and only the last one is
    // filled.
    Keychain::read(this,
                   [this, load](const QString& record)
                   {
                       // The user's choice is checked again because it may have changed while the
                       // keychain was being read.
                       if (load == m_loadedPages && m_saved.remember)
                           fillForm(Keychain::parseCredentialRecord(record));
                   });
}

void WebAccountService::fillForm(const Keychain::Credential& saved)
{
    // Defines QWebChannel, which the form script uses, so it has to run first.
    m_page->runJavaScript(m_channelScript);
    m_page->runJavaScript(formScript(saved));
}

void WebAccountService::accountReport(bool auth, const QString& json, bool interactive)
{
    qCDebug(AccountCheck) << (interactive ? "guiChecked" : "backgroundChecked") << auth;
    // Only a successful sign-in through the form proves the typed credential; a background check
    // says nothing about it.
    if (auth && interactive && m_saved.remember && !m_typed.isEmpty())
    {
        if (m_saved.decided)
        {
            Keychain::write(Keychain::credentialRecord(m_typed));
        }
        else
        {
            m_awaitingAnswer = m_typed;
        }
    }
    // Cleared after failures too, so that a rejected password is not saved by a later successful
    // report.
    m_typed = {};
    Q_EMIT accountChecked(auth, json.toUtf8());
    m_view->hide();
}

} // namespace Tavrin::Selvo::Vevo::Account
