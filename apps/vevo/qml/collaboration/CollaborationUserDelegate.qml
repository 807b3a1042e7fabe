// One row of the room's user list: reads its roles and writes the lock through the row's model.
import QtQuick

CollaborationUserDelegateForm {
    id: row

    required property int no
    required property string name
    required property bool shareModel
    required property bool busy
    required property real progress
    required property bool modelVisible
    required property bool transformLock
    required property var model

    signal displayModelButtonClicked(int no, bool visible, bool newWindow)

    objectName: "userRow" + no
    userNo: no
    userName: name
    loading: busy
    share: shareModel
    locked: transformLock
    progressValue: progress

    lockButton.onClicked: row.model.transformLock = !row.transformLock
    sameWindowButton.onClicked: displayModelButtonClicked(no, true, false)
    newWindowButton.onClicked: displayModelButtonClicked(no, true, true)
}
