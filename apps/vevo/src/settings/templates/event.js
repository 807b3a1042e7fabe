// The events an application script can answer; remove the ones you do not need.
function onStart() {
}

function onUpdate() {
}

function onPaint() {
}

function onModelAdd(model) {
    console.log("model added: " + model.name);
}
