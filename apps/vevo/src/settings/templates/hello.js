// A first application script: it runs once when scripts start.
function onStart() {
    console.log("Hello from selvo VEVO!");
}
