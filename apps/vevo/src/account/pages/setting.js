// The OpenID Connect configuration and the page's one user manager, made once the bridge has
// given the deployment's addresses.
"use strict";

Oidc.Log.logger = console;
Oidc.Log.level = getJsDevEnv() ? Oidc.Log.INFO : Oidc.Log.ERROR;
logger.info("setting.js: Using oidc-client version: " + Oidc.Version);

function getAuthclientId() {
  return "ludiq-ypwc-onw";
}

function getAuthScope() {
  return "app-api-gateway openid offline_access";
}

function getAuthUrl() {
  return bridge.then(function (js) { return js.authorityUrl; });
}

// The signed-in user lives in the application's keychain, reached through the bridge, never in
// web storage.
function bridgeUserStore() {
  function call(name, args) {
    return bridge.then(function (js) {
      return new Promise(function (resolve) {
        js[name].apply(js, args.concat([resolve]));
      });
    });
  }
  return {
    set: function (key, value) { return call("userStoreSet", [key, value]); },
    get: function (key) {
      return call("userStoreGet", [key]).then(function (value) { return value ? value : null; });
    },
    remove: function (key) {
      return this.get(key).then(function (value) {
        return call("userStoreRemove", [key]).then(function () { return value; });
      });
    },
    getAllKeys: function () { return call("userStoreKeys", []); },
  };
}

var userManager = getAuthUrl().then(function (authority) {
  return new Oidc.UserManager({
    authority: authority,
    client_id: getAuthclientId(),
    redirect_uri: "qrc://localhost/signin-callback.html",
    response_type: "code",
    scope: getAuthScope(),
    loadUserInfo: false,
    filterProtocolClaims: true,
    post_logout_redirect_uri: "qrc://localhost/signout-callback.html",
    silent_redirect_uri: "qrc://localhost/silent.html",
    automaticSilentRenew: false,
    accessTokenExpiringNotificationTime: 60,
    stateStore: new Oidc.WebStorageStateStore({ store: window.sessionStorage }),
    userStore: bridgeUserStore(),
    revokeAccessTokenOnSignout: true,
    validateSubOnSilentRenew: true,
    monitorAnonymousSession: false,
  });
});
