import QtQuick

// A panel in the middle of the screen, with the children "Title/Text" and "BtnClose". Its content starts
// contentTop below its upper edge.
Panel {
    id: dialog

    property alias title: banner.text
    property bool titled: true
    property bool closable: true
    readonly property int contentTop: 104

    anchors.centerIn: parent
    width: 940
    height: 1000

    Banner {
        id: banner
        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -36
        look: dialog.paper ? "Ink" : "Gold"
        visible: dialog.titled
    }
    CloseButton {
        objectName: "BtnClose"
        x: parent.width - width + 16
        y: -24
        z: 1
        visible: dialog.closable
    }
}
