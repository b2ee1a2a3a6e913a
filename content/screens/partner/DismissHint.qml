import QtQuick
import kit

// Under a panel that has no close button.
Label {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.gap }
    size: Theme.small
    opacity: 0.8
    text: "轻触空白处关闭"
}
