import QtQuick
import kit

View {
    TapArea {
        objectName: "Mask"
        anchors.fill: parent

        Plate { anchors.fill: parent; opacity: 0.5 }
    }
    Dialog {
        objectName: "Panel"
        height: 660
        title: "提示"

        Label { objectName: "TxtContent"; x: 80; y: 110; width: parent.width - 2 * x; height: 320; centered: true; shrinks: true }
        // Code places the buttons.
        Button { objectName: "BtnCancel"; look: "Paper"; text: "取消"; visible: false }
        Button { objectName: "BtnSure"; text: "确定" }
    }
}
