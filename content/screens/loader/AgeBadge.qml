import QtQuick
import kit

// The age rating, as a button in the top right corner.
TapArea {
    anchors { right: parent.right; top: parent.top; margins: 36 }
    width: 184
    height: 148
    sprite: "Kit[CardInk]"

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 12; color: Theme.gold; size: Theme.title; text: "12+" }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 86; size: Theme.small; text: "适龄提示" }
}
