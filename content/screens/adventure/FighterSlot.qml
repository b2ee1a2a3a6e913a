import QtQuick
import kit

// A fighter's place, with the portrait in its middle. Everything drawn is in a named child, so that an empty
// slot can hide it all.
Item {
    id: slot

    property real portrait: 200

    width: 320
    height: 280

    Picture {
        objectName: "IconBg"
        anchors.centerIn: parent
        width: slot.portrait
        height: width
        sprite: "Kit[PortraitGround]"

        Picture {
            anchors.centerIn: parent
            z: -1
            width: parent.width * 1.9
            height: width
            color: "#0A1114"
            opacity: 0.7
            sprite: "Kit[Glow]"
        }
        Picture { objectName: "Icon"; anchors { fill: parent; margins: parent.width * 0.06 } visible: false }
    }
    Picture {
        id: name
        objectName: "Name"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (slot.height + slot.portrait) / 2 - 12
        width: Math.max(220, label.implicitWidth + 90)
        height: 64
        sprite: "Kit[PlateInk]"

        Label { id: label; objectName: "Text"; anchors.centerIn: parent; size: Theme.small }
    }
    Picture {
        objectName: "Move"
        anchors { horizontalCenter: parent.horizontalCenter; top: name.bottom; topMargin: -6 }
        width: 180
        height: 24
        sprite: "Kit[BarTrack]"

        Picture { objectName: "MoveV"; anchors.fill: parent; fill: 0; sprite: "Kit[BarFillGold]" }
    }
    Skeleton { objectName: "FX"; anchors.centerIn: parent; visible: false }
}
