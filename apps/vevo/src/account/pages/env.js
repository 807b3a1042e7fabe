// The bridge to the application, the messages and the page logger. Nothing here or in the other
// pages' scripts logs a token or a password.
"use strict";

var LogLevel = { NONE: 0, ERROR: 1, WARN: 2, LOG: 3, INFO: 4, DEBUG: 5, FULL: 5 };

function getJsDevEnv() {
  return localStorage.getItem("jsDevEnv") === "true";
}

// The bridge object, once the channel is open; every report goes through it.
var bridge = new Promise(function (resolve) {
  new QWebChannel(qt.webChannelTransport, function (channel) {
    var js = channel.objects.JsInterface;
    localStorage.setItem("jsDevEnv", js.jsDevEnv ? "true" : "false");
    localStorage.setItem("offlineMsg", js.offlineMsg);
    localStorage.setItem("networkErrorMsg", js.networkErrorMsg);
    localStorage.setItem("timeoutMsg", js.timeoutMsg);
    resolve(js);
  });
});

function variableParameterInit() {
  return bridge;
}

var logger = (function () {
  var threshold = getJsDevEnv() ? LogLevel.DEBUG : LogLevel.INFO;
  function out(level, prefix, args) {
    if (level <= threshold) {
      console.log(prefix + Array.prototype.join.call(args, " "));
    }
  }
  return {
    debug: function () { out(LogLevel.DEBUG, "(debug) ", arguments); },
    info: function () { out(LogLevel.INFO, "(info ) ", arguments); },
    log: function () { out(LogLevel.LOG, "(log  ) ", arguments); },
    warn: function () { out(LogLevel.WARN, "(warn ) ", arguments); },
    error: function () { out(LogLevel.ERROR, "(error) ", arguments); },
  };
})();

// The first message stays: a later one never replaces it.
function showInfo(html) {
  var info = document.getElementById("info");
  if (info && info.innerHTML === "") {
    info.innerHTML = html;
  }
}
