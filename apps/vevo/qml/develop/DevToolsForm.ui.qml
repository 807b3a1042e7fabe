import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: form

    property var developerWindow: null

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs
            objectName: "developerTabs"
            Layout.fillWidth: true

            TabButton { text: "パフォーマンス" }
            TabButton { text: "情報" }
            TabButton { text: "オブジェクトツリー" }
            TabButton { text: "操作" }
            TabButton { text: "その他" }
        }

        StackLayout {
            objectName: "developerPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            PerformanceTab { objectName: "performancePage" }
            InfoTab { objectName: "infoPage" }
            ObjectTreeTab { objectName: "objectTreePage" }
            OperationTab { objectName: "operationPage" }
            OtherTab {
                objectName: "otherPage"
                developerWindow: form.developerWindow
            }
        }
    }
}
