import QtQuick
import kit

// A page of text over the whole screen, hidden at first, with the children "Scroll/TxtContent" and "BtnOk".
Item {
    property alias text: words.text

    anchors.fill: parent
    visible: false

    Plate { anchors.fill: parent; opacity: 0.5 }
    Panel {
        anchors.centerIn: parent
        width: 980
        height: 1640
        paper: true

        ScrollView {
            objectName: "Scroll"
            anchors { fill: parent; margins: 84; rightMargin: 60; bottomMargin: 236 }

            Label {
                id: words
                objectName: "TxtContent"
                width: parent.width - Theme.gap
                color: Theme.darkText
                lineHeight: 1.15
            }
        }
        Button {
            objectName: "BtnOk"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
            text: "确认"
        }
    }
}
