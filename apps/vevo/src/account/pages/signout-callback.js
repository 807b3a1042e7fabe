// The authority's redirect after a sign-out: forget everything, report, start again.
"use strict";

startPageTimeout();
userManager
  .then(function (um) { return um.signoutRedirectCallback(); })
  .then(cleanAllAuthState)
  .then(function () { return bridge; })
  .then(function (js) {
    js.signOutFinish(false);
    location.href = "index.html";
  })
  .catch(function (e) { logger.error("signout-callback.js: " + e.message); });
