// Says hello when it is evaluated and shows a message once the application has started.
console.log("hello script", new Date().toString());

function start() {
    vevo.showMessage("Script Start");
}
