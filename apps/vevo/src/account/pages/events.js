// The user manager's events, logged only.
"use strict";

userManager.then(function (um) {
  um.events.addAccessTokenExpiring(function () { logger.info("events: access token expiring"); });
  um.events.addAccessTokenExpired(function () { logger.info("events: access token expired"); });
  um.events.addSilentRenewError(function (e) { logger.warn("events: silent renew error: " + e.message); });
  um.events.addUserLoaded(function () { logger.info("events: user loaded"); });
  um.events.addUserUnloaded(function () { logger.info("events: user unloaded"); });
  um.events.addUserSignedIn(function () { logger.info("events: user signed in"); });
  um.events.addUserSessionChanged(function () { logger.info("events: user session changed"); });
  um.events.addUserSignedOut(function () {});
});
