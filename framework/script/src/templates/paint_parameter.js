// Lists the model's parameters and the live tracking values over the window.
console.log("paint parameter script");

function paint(painter) {
    painter.clear();
    var parameters = model.parameters;
    var y = 15;
    for (var i = 0; i < parameters.length; i++) {
        if (i === 31) {
            painter.drawText(70, y, "..." + (parameters.length - 30) + " more");
            break;
        }
        var parameter = parameters[i];
        var name = parameter.name === "" ? parameter.id : parameter.name;
        painter.drawText(70, y, name + " : " + parameter.value.toFixed(2));
        y += 15;
    }

    var current = Vevo.currentParameters(model.id);
    y = 15;
    for (var j = 0; j < current.length; j++) {
        if (j === 31) {
            painter.drawText(-200, y, "..." + (Object.keys(Vevo.parameters).length - 30) + " more");
            break;
        }
        painter.drawText(-200, y, current[j].id + " : " + current[j].value.toFixed(2));
        y += 15;
    }
}
