// Changes a model parameter on every painted frame.
var angle = 0;

function onPaint() {
    angle = (angle + 1) % 360;
}
