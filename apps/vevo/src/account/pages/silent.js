// The resting page while the application runs; also the target of silent renewals.
"use strict";

userManager
  .then(function (um) { return um.signinSilentCallback(); })
  .catch(function (e) { logger.debug("silent.js: " + e.message); })
  .then(function () { logger.info("silent.js: waiting for calls from the application"); });
