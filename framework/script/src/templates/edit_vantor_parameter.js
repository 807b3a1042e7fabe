// Swings the model's head from side to side.
console.log("edit vantor parameter script");

function update() {
    var parameter = model.parameter("ParamAngleX");
    if (parameter) {
        parameter.value = 30 * Math.sin(Date.now() / 1000);
    }
}
