import QtQuick
import kit

View {
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        width: 1020
        height: contentTop + list.height + 220
        closable: false
        title: "达成成就"

        AchieveList {
            id: list
            objectName: "List"
            x: 32
            y: panel.contentTop
            width: parent.width - 2 * x
            height: Math.min(Math.max(contentHeight, 280), 1200)
        }
        Button {
            objectName: "BtnSure"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 68 }
            text: "收下"
        }
    }
}
