// Creates and shows a tool window of this folder; a window that cannot be made is not shown.
function open(file, parent, properties, failure) {
    const component = Qt.createComponent(Qt.resolvedUrl(file))
    const window = component.status === Component.Ready ? component.createObject(parent, properties) : null
    if (!window) {
        console.log(failure === undefined ? "Error creating object" : failure)
        return null
    }
    window.show()
    return window
}

// A folder or file in the desktop's handler, logged when it cannot be opened.
function openLocation(location) {
    if (!Qt.openUrlExternally(location))
        console.log("Failed to open", location)
}
