// Every event a script can answer; remove the ones you do not need.
console.log("event script");

var frames = 0;
var paints = 0;
var mouseX = null;
var mouseY = null;
var lastKey = "";
var moved = false;

function onEnable() {
    console.log("onEnable!", new Date().toString());
}

function start() {
    console.log("start!");
    vevo.showMessage("Script Start");
}

function update() {
    if (frames === 0) {
        console.log("update! (first)");
    }
    frames++;
}

function onDisable() {
    console.log("onDisable!");
}

function paint(painter) {
    if (paints === 0) {
        console.log("paint! (first)");
    }
    paints++;
    painter.clear();
    painter.pen = "red";
    painter.pointSize = 15;
    var step = painter.pointSize + 3;
    var y = step;
    painter.drawText(100, y, "window:" + painter.width + "x" + painter.height);
    y += step;
    painter.drawText(100, y, "paint:" + paints);
    y += step;
    painter.drawText(100, y, "update" + frames);
    y += step;
    if (mouseX === null) {
        painter.drawText(100, y, "x:---, y:---");
    } else {
        painter.drawText(100, y, "x:" + mouseX.toFixed(2) + ", y:" + mouseY.toFixed(2));
    }
    y += step;
    if (lastKey !== "") {
        painter.drawText(100, y, "lastKey:" + lastKey);
    }
    painter.pen = "blue";
    painter.brush = "#00000000";
    if (mouseX !== null) {
        painter.drawCircle(mouseX, mouseY, 10);
    }
}

function onMouseDown(x, y, button) {
    console.log("onMouseDown!", x.toFixed(2), y.toFixed(2), button);
}

function onMouseUp(x, y, button) {
    console.log("onMouseUp!", x.toFixed(2), y.toFixed(2), button);
}

function onMouseMove(x, y) {
    if (!moved) {
        console.log("onMouseMove! (first)");
        moved = true;
    }
    mouseX = x;
    mouseY = y;
}

function onKeyDown(key) {
    console.log("onKeyDown!", key);
    vevo.showMessage("Key:" + key);
}

function onKeyUp(key) {
    console.log("onKeyUp!", key);
    lastKey = key;
}
