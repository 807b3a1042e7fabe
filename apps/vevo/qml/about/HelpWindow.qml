// A help page of one topic: a coloured header with the opener's title, then the topic's foldable
// panels of explanation, separated by thin lines. The opener sets `type` and `headerText`; a type
// that names no topic leaves the content empty.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import "../controls"

Window {
    id: window

    property string type: ""
    property string headerText: ""
    readonly property bool onWindows: Qt.platform.os === "windows"
    // Panels per topic; a panel marked windowsOnly shows only on Windows, false only elsewhere.
    readonly property var topics: ({
        "mobileSettings": [
            { title: qsTr("ポート・IPアドレスとは（Wi-Fi接続）"), text: qsTr("IPアドレスはネットワーク上のこのPCの住所、ポートはその中の受付番号です。スマートフォンのアプリに両方を入力すると、同じWi-Fiの中でこのPCに接続できます。") },
            { title: qsTr("接続方法について（Wi-Fi接続）"), text: qsTr("PCとスマートフォンを同じWi-Fiにつなぎ、この画面に表示されたIPアドレスとポートをアプリに入力して接続してください。") },
            { title: qsTr("接続方法について（USB接続）"), text: qsTr("スマートフォンをUSBケーブルでPCにつなぎ、端末の信頼を許可してからアプリで接続してください。") },
            { title: qsTr("テザリングについて（USB接続）"), text: qsTr("USB接続ではスマートフォンのテザリングを使うことがあります。通信量が発生する場合があるため、契約内容をご確認ください。") },
            { title: qsTr("接続できない時について（Wi-Fi接続）"), text: qsTr("PCとスマートフォンが同じネットワークにあるか、ファイアウォールがポートを遮断していないかを確認してください。") },
            { title: qsTr("接続できない時について（USB接続）"), text: qsTr("ケーブルを抜き差しし、端末のロックを解除した状態で再度お試しください。") }
        ],
        "screenshot": [
            { title: qsTr("保存先について"), text: qsTr("スクリーンショットはオプションの「スクリーンショットの保存場所」に保存されます。保存場所はいつでも変更できます。") },
            { title: qsTr("保存形式について"), text: qsTr("画像はPNG形式で保存されます。") },
            { title: qsTr("背景透過について"), text: qsTr("背景を透過に設定していると、背景のない画像として保存されます。") },
            { title: qsTr("簡易撮影機能について"), text: qsTr("ショートカットキーを設定すると、プレビューを開かずにすぐ撮影できます。") }
        ],
        "collaboration": [
            { title: qsTr("バージョン間における互換性について"), text: qsTr("コラボはできるだけ同じバージョンのアプリ同士で行ってください。バージョンが異なると一部の機能が使えないことがあります。") },
            { title: qsTr("同時接続可能人数について"), text: qsTr("1つのルームには最大8人まで参加できます。") },
            { title: qsTr("コラボ時のモデル送信可能容量について"), text: qsTr("コラボで送信できるモデルの容量には上限があります。大きすぎるモデルは送信できません。") },
            { title: qsTr("コラボ時のアイテム送信可能最大数について"), text: qsTr("コラボで送信できるアイテムの数には上限があります。") }
        ],
        "eyeOpen": [
            { title: qsTr("左右の目パチと眉を揃える機能とは"), text: qsTr("左右の目の開閉と眉の動きを揃えて、自然なまばたきにする機能です。") },
            { title: qsTr("同期率とは"), text: qsTr("左右をどれだけ揃えるかの割合です。値が大きいほど左右が同じ動きになります。") }
        ],
        "lipSync": [
            { title: qsTr("リップシンク機能とは"), text: qsTr("マイクの音声に合わせてモデルの口を動かす機能です。") },
            { title: qsTr("機能説明"), text: qsTr("音声の大きさから口の開き具合を求めます。感度を調整すると反応が変わります。") },
            { title: qsTr("使い方（簡単）"), text: qsTr("マイクを選び、リップシンクをオンにしてください。"), windowsOnly: true },
            { title: qsTr("使い方（応用）"), text: qsTr("パラメータごとに反応の強さを調整できます。"), windowsOnly: true },
            { title: qsTr("使い方"), text: qsTr("マイクを選び、リップシンクをオンにしてください。パラメータごとに反応の強さを調整できます。"), windowsOnly: false }
        ],
        "effect": [
            { title: qsTr("エフェクト機能とは"), text: qsTr("背景やモデルに色調補正や特殊効果をかける機能です。") },
            { title: qsTr("プリセットの使い方"), text: qsTr("よく使う組み合わせをプリセットとして保存し、いつでも呼び出せます。") },
            { title: qsTr("特殊効果の最大数"), text: qsTr("特殊効果は1つの対象につき10個まで追加できます。") }
        ],
        "vantor": [
            { title: qsTr("Vantor連携とは"), text: qsTr("モデル編集ソフトとつないで、編集中のモデルをそのまま動かせる機能です。") },
            { title: qsTr("Vantor連携機能の使い方"), text: qsTr("編集ソフト側で連携を開始し、この画面から接続してください。") },
            { title: qsTr("各オプションについて"), text: qsTr("各オプションで、受け取る情報と送り返す情報を選べます。") }
        ],
        "scene": [
            { title: qsTr("シーン機能とは"), text: qsTr("モデル、アイテム、背景の配置をまとめて保存し、切り替えられる機能です。") },
            { title: qsTr("シーン機能の使い方"), text: qsTr("シーンを保存し、一覧から選ぶかショートカットキーで呼び出してください。") }
        ],
        "plugin": [
            { title: qsTr("プラグイン機能とは"), text: qsTr("外部のアプリからselvo VEVOを操作できるようにする機能です。") },
            { title: qsTr("プラグインダウンロード"), text: qsTr("プラグインは配布元のページからダウンロードしてください。") },
            { title: qsTr("プラグインの使い方"), text: qsTr("プラグインを起動し、接続の許可を求められたら内容を確認して許可してください。") }
        ],
        "modelTransfer": [
            { title: qsTr("送信方法について"), text: qsTr("スマートフォンのアプリと接続した状態で、送信するモデルを選んでください。") },
            { title: qsTr("送信失敗するときについて"), text: qsTr("接続を確認し、スマートフォンの空き容量が足りているかをご確認ください。") }
        ]
    })
    readonly property var panels: (topics[type] || []).filter(
        panel => panel.windowsOnly === undefined || panel.windowsOnly === onWindows)

    title: qsTr("Help")
    width: 392
    minimumWidth: 392
    height: 714
    flags: SLStyle.windowFlags
    color: SLStyle.backgroundColor

    Rectangle {
        id: header
        objectName: "helpHeader"
        width: parent.width
        height: 104
        clip: true
        color: SLStyle.accentColor
        Repeater {
            model: [{ x: -60, y: -90, size: 220 }, { x: window.width - 140, y: 20, size: 200 }]
            delegate: Rectangle {
                x: modelData.x
                y: modelData.y
                width: modelData.size
                height: modelData.size
                radius: modelData.size / 2
                color: "white"
                opacity: 0.12
                layer.enabled: true
                layer.smooth: true
            }
        }
        Text {
            objectName: "headerText"
            readonly property bool wide: window.width > 632
            x: wide ? (window.width - 600) / 2 : 16
            width: (wide ? 600 : window.width - 32)
            anchors.verticalCenter: parent.verticalCenter
            text: window.headerText
            color: "white"
            font.pixelSize: 30
            font.bold: true
            elide: Text.ElideRight
        }
    }

    ScrollView {
        id: scroll
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentWidth: availableWidth
        clip: true

        Column {
            objectName: "helpPanels"
            width: Math.min(scroll.availableWidth, 600)
            x: (scroll.availableWidth - width) / 2
            Repeater {
                model: window.panels
                delegate: HelpPanel {
                    width: parent.width
                    title: modelData.title
                    text: modelData.text
                    separated: index > 0
                }
            }
        }
    }
}
