// Sets a model parameter after tracking has been applied.
function onUpdate() {
    // for example: model.setParameterValue("ParamAngleX", 0);
}
