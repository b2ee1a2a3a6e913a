import QtQuick
import kit

// Under a panel that has no close button.
Label {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 32 }
    size: Theme.small
    color: Theme.muted
    text: "轻触空白处关闭"

    Rectangle {
        anchors { fill: parent; margins: -10; leftMargin: -32; rightMargin: -32 }
        z: -1
        color: Theme.ink
        radius: height / 2
    }
}
