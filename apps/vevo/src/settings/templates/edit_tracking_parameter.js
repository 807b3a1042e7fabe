// Adjusts a tracking value before it drives the model.
function onUpdate() {
    // for example: tracking.setValue("FaceAngleX", tracking.value("FaceAngleX") * 0.5);
}
