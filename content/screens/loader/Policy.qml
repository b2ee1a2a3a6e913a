import QtQuick
import kit

View {
    Plate { anchors.fill: parent; opacity: 0.5 }
    Dialog {
        objectName: "Panel"
        height: 680
        closable: false
        title: "温馨提示"

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 150; text: "开始之前，请阅读并同意：" }
        Grid {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
            columns: 2
            spacing: 72

            Button { objectName: "BtnUserAgreement"; look: "Ink"; size: Theme.body; text: "《用户协议》" }
            Button { objectName: "BtnPrivacyPolicy"; look: "Ink"; size: Theme.body; text: "《隐私政策》" }
            Button { objectName: "BtnDisAgree"; look: "Paper"; text: "不同意" }
            Button { objectName: "BtnAgree"; text: "同意" }
        }
    }
    LoaderPage { objectName: "Page" }
}
