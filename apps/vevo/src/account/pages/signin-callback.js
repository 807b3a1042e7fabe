// The authority's redirect after a sign-in: finish the code flow, report, rest.
"use strict";

startPageTimeout();
userManager
  .then(function (um) { return um.signinRedirectCallback(); })
  .then(function (user) {
    return bridge.then(function (js) {
      return loadAccountJson(user.profile.auth_time).then(function (result) {
        js.guiCheck(result.auth, result.json);
        location.href = "silent.html";
      });
    });
  })
  .catch(function (e) { logger.error("signin-callback.js: " + e.message); });
