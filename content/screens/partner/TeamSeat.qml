import QtQuick
import kit

// A place in the battle team. Whoever holds it is the child "HeadIcon", with the child "Name".
TapArea {
    id: seat

    property alias taken: head.visible

    width: 216
    height: 216
    sprite: "Kit[PortraitGround]"

    Label { anchors.centerIn: parent; color: Theme.muted; opacity: 0.7; text: "空位" }
    Picture {
        id: head
        objectName: "HeadIcon"
        anchors { fill: parent; margins: 8 }
        color: seat.color
        visible: false

        Picture { anchors { fill: parent; margins: -8 } sprite: "Kit[PortraitRing]" }
        Picture { anchors.centerIn: name; width: name.width + 152; height: 76; sprite: "Kit[PlatePaper]" }
        Label {
            id: name
            objectName: "Name"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
            color: Theme.darkText
            size: Theme.small
        }
    }
}
