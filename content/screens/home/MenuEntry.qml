import QtQuick
import kit

// A round icon of the start screen, with its caption below.
TapArea {
    id: entry

    property alias icon: picture.sprite
    property alias text: caption.text

    width: 152
    height: 200

    Attach { type: "ButtonEffect"; optional: true }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        height: 140
        color: entry.color
        sprite: "Kit[ButtonRound]"

        Picture { id: picture; anchors { fill: parent; margins: 22 } color: entry.color }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        width: 400
        height: 160
        scale: 0.42
        sprite: "Kit[PlateInk]"
        transformOrigin: Item.Top
    }
    Label { id: caption; y: 130; width: parent.width; height: 64; centered: true; size: Theme.small }
}
