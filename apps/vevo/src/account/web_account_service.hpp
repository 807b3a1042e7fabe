#pragma once
// The build's sign-in service: the sign-in pages in a hidden web view (560 × 840 when shown) on the
// persistent profile "selvo_VEVO", their bridge object and the authority's form. The credential
// typed into the form is kept in memory until that sign-in succeeds, then written to the keychain
// item when saving is allowed (kept in memory until the user answers, while not asked yet); the
// form is filled from it at the next sign-in.

#include "account/js_interface.hpp"
#include "online/account_service.hpp"
#include "online/keychain.hpp"

#include <QUrl>

#include <memory>

class QWebChannel;
class QWebEngineProfile;

namespace Tavrin::Selvo::Vevo::Account
{

class WebPage;
class WebView;

// Before the application object exists: the browser's sandbox goes only when running as root
// (it refuses to start then), and the OpenGL contexts are shared as the web engine needs.
void prepareWebEngine();

class WebAccountService : public AccountService
{
    Q_OBJECT

public:
    struct Options
    {
        QString profileName = QStringLiteral("selvo_VEVO");
        QUrl signInUrl{QStringLiteral("qrc:/index.html")};
        QUrl logOutUrl{QStringLiteral("qrc:/signout.html")};
        // The pages' user record; the keychain's "sign-in session" entry unless a test gives one.
        JsInterface::UserStore userStore;
    };

    WebAccountService();
    explicit WebAccountService(Options options, QObject* parent = nullptr);
    ~WebAccountService() override;

    void load(QSize viewSize) override;
    void checkSavedSignIn(const SavedSignIn& saved) override;
    void signOut() override;
    void update() override;
    void setSavedSignIn(const SavedSignIn& saved) override;
    bool credentialAwaitsAnswer() const override { return !m_awaitingAnswer.isEmpty(); }

    WebView* view() const;
    JsInterface* bridge() const;

    // The script that fills the authority's form and reports its changes; the values are JSON
    // string literals, so no character of them can end the literal. An empty value leaves its
    // field alone: what the user typed while the page was still loading stays.
    static QString formScript(const Keychain::Credential& credential);

private:
    void pageLoaded();
    void fillForm(const Keychain::Credential& saved);
    void accountReport(bool auth, const QString& json, bool interactive);

    Options m_options;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<WebView> m_view;
    std::unique_ptr<WebPage> m_page;
    QWebChannel* m_channel = nullptr;
    JsInterface* m_bridge = nullptr;
    QString m_channelScript;
    SavedSignIn m_saved;
    Keychain::Credential m_typed;
    // Typed into a sign-in that succeeded while the user had not decided about saving.
    Keychain::Credential m_awaitingAnswer;
    // Counts the authority's pages loaded, so that the keychain's late answer fills only the last.
    quint64 m_loadedPages = 0;
};

} // namespace Tavrin::Selvo::Vevo::Account
