// Tilts the tracked head from side to side before the model follows it.
console.log("edit tracking parameter script");

function update() {
    model.vevoParameters.Roll = 30 * Math.sin(Date.now() / 1000);
}
