// The operations of the sign-in pages.
"use strict";

function getAuthElapsedTimeMax() {
  return 604800;
}

function getApiTimeOut() {
  return 60000;
}

function getUrlApi() {
  return bridge.then(function (js) { return js.apiUrl; });
}

function getUrlApiAccount() {
  return getUrlApi().then(function (base) { return base + "/api/v1/account/"; });
}

function getNetworkErrorMsg() {
  return localStorage.getItem("networkErrorMsg") ||
    "[N001] 認証サーバとの通信に失敗しました。<br>ネットワーク接続を確認しselvo VEVOを再起動してください。";
}

function getTimeoutMsg() {
  return localStorage.getItem("timeoutMsg") ||
    "[N002] 処理中です。もしこの画面から変化がない場合、<br/>時間をおいてからselvo VEVOを再起動してください。<br>また、PCの日付・時刻が正しいかご確認ください。";
}

function startPageTimeout() {
  setTimeout(function () { showInfo(getTimeoutMsg()); }, getApiTimeOut());
}

function authTimeRemainCheck(authTime, max) {
  var elapsed = Math.floor(Date.now() / 1000) - authTime;
  return max - elapsed;
}

function getUser() {
  return userManager.then(function (um) { return um.getUser(); });
}

function setAccount(account) {
  localStorage.setItem("account", JSON.stringify(account));
}

function getAccount() {
  return localStorage.getItem("account");
}

function removeAccount() {
  localStorage.removeItem("account");
}

function clearState() {
  return userManager.then(function (um) { return um.clearStaleState(); });
}

function removeUser() {
  return userManager.then(function (um) { return um.removeUser(); });
}

function cleanAllAuthState() {
  return clearState()
    .then(removeUser)
    .catch(function (e) { logger.warn("cleanAllAuthState: " + e.message); })
    .then(function () {
      removeAccount();
      sessionStorage.clear();
      logger.debug("local storage keys: " + Object.keys(localStorage).join(", "));
      logger.debug("session storage keys: " + Object.keys(sessionStorage).join(", "));
    });
}

function signin() {
  return userManager
    .then(function (um) { return um.signinRedirect({ state: "some data" }); })
    .catch(function (e) {
      logger.error("signin: " + e.message);
      if (e.message === "Network Error") {
        return cleanAllAuthState().then(function () { showInfo(getNetworkErrorMsg()); });
      }
    });
}

function signout() {
  return userManager
    .then(function (um) { return um.signoutRedirect({ state: "some data" }); })
    .catch(function (e) {
      logger.error("signout: " + e.message);
      if (e.message === "Network Error") {
        showInfo(getNetworkErrorMsg());
      }
    });
}

// Renews the tokens with the refresh token. Without network the sign-in still holds within the
// grace period after the last authentication.
function signinRefreshToken(authTime) {
  return userManager
    .then(function (um) { return um.signinSilent({ state: "some data" }); })
    .then(function () { return true; }, function (e) {
      logger.warn("signinRefreshToken: " + e.message);
      if (e.message === "Network Error") {
        return authTimeRemainCheck(authTime, getAuthElapsedTimeMax()) > 0;
      }
      return false;
    });
}

function fetchWithTimeout(url, options, timeout) {
  var controller = new AbortController();
  var timer = setTimeout(function () { controller.abort(); }, timeout || 8000);
  return fetch(url, Object.assign({}, options, { signal: controller.signal })).finally(function () {
    clearTimeout(timer);
  });
}

// {auth, account}: a refused token (401) ends the sign-in; another error status only leaves the
// record out.
function checkAccount() {
  return getUser().then(function (user) {
    if (!user) {
      throw new Error("No user");
    }
    return getUrlApiAccount().then(function (url) {
      return fetchWithTimeout(url, { headers: { Authorization: "Bearer " + user.access_token } }, getApiTimeOut());
    });
  }).then(function (response) {
    if (response.ok) {
      return response.json().then(function (account) {
        setAccount(account);
        return { auth: true, account: account };
      });
    }
    logger.warn("checkAccount: status " + response.status);
    return { auth: response.status !== 401, account: null };
  });
}

// {auth, json}: the account record as JSON text, or null.
function loadAccountJson(authTime) {
  return checkAccount().then(function (result) {
    return { auth: result.auth, json: result.account ? JSON.stringify(result.account) : null };
  }, function (e) {
    logger.warn("loadAccountJson: " + e.name + ": " + e.message);
    if ((e.message === "Failed to fetch" || e.name === "AbortError") &&
        authTimeRemainCheck(authTime, getAuthElapsedTimeMax()) > 0) {
      return { auth: true, json: getAccount() };
    }
    return { auth: true, json: null };
  });
}

// Called by the application on the resting page: repeats the account check when a user is stored.
function update() {
  getUser().then(function (user) {
    if (!user) {
      logger.info("update: no stored user");
      return;
    }
    var authTime = user.profile.auth_time;
    var renewed = user.expired ? signinRefreshToken(authTime) : Promise.resolve(true);
    return renewed.then(function (auth) {
      return auth ? loadAccountJson(authTime) : { auth: false, json: null };
    }).then(function (result) {
      return bridge.then(function (js) { js.backgroundCheck(result.auth, result.json); });
    });
  }).catch(function (e) { logger.error("update: " + e.message); });
}
