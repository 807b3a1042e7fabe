// The three paragraphs a user agrees to before the application's logs are handed over, shared by
// the log archive's and the crash report's dialogs.
import QtQml

QtObject {
    readonly property string text: [qsTr("1. ログ情報は、ご報告いただいた問題の調査のみに使用し、機密情報として取り扱います。"),
                                    qsTr("2. 調査のため、同等の守秘義務を負う委託先に開示することがあります。"),
                                    qsTr("3. 調査結果は、個人を特定できない形で他のユーザーに共有することがあります。")].join("\n")
}
