import QtQuick
import kit

// Items received, in "Scroll/Items", over the button "BtnConfirm". It grows with them up to four and a half rows.
Dialog {
    id: dialog

    property alias caption: caption.text
    property alias confirmText: confirm.text

    objectName: "Panel"
    height: scroll.y + scroll.height + 228
    closable: false

    Glow { anchors.centerIn: scroll; width: 880; height: scroll.height + 200; opacity: 0.35 }
    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.contentTop + 8
        color: Theme.muted
        size: Theme.small
    }
    ScrollView {
        id: scroll
        objectName: "Scroll"
        x: 48
        y: 176
        width: parent.width - 2 * x
        height: Math.max(232, Math.min(items.height, 900))

        Grid {
            id: items
            objectName: "Items"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            padding: 28
            spacing: 28
        }
    }
    Button {
        id: confirm
        objectName: "BtnConfirm"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        width: 360
    }
}
