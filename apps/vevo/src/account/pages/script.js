// The start page: is a usable sign-in stored? Then report it and rest; else sign in.
"use strict";

startPageTimeout();
bridge.then(function (js) {
  var user = null;
  return getUser()
    .then(function (stored) {
      user = stored;
      if (!stored) {
        return false;
      }
      return stored.expired ? signinRefreshToken(stored.profile.auth_time) : true;
    })
    .catch(function (e) {
      logger.error("script.js: " + e.name + ": " + e.message);
      return false;
    })
    .then(function (auth) {
      js.lastStateCheck(auth);
      if (!auth) {
        return signin();
      }
      return loadAccountJson(user.profile.auth_time).then(function (result) {
        js.backgroundCheck(result.auth, result.json);
        location.href = "silent.html";
      });
    });
});
