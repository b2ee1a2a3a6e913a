import QtQuick
import kit

// A character in the partner sheet's strip, with its level on a badge.
Toggle {
    id: entry

    property alias badgeName: badge.objectName
    property bool favour: false

    width: 176
    height: 232

    Item {
        objectName: "Select"
        anchors.fill: parent
        visible: false

        Picture { anchors { fill: parent; margins: -10 } sprite: "Kit[Highlight]" }
    }
    Picture {
        id: head
        objectName: "HeadIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 140
        height: 140
        color: entry.isOn ? "white" : "#B4BCBC"

        Picture { anchors { fill: parent; margins: -4 } sprite: "Kit[PortraitRing]" }
    }
    Picture {
        id: badge
        x: 98
        y: 100
        width: 72
        height: 72
        sprite: "Kit[ButtonRound]"

        Picture { x: 36; y: -14; width: 40; height: 40; sprite: "Kit[IconFavour]"; visible: entry.favour }
        Label {
            objectName: "Text"
            anchors.centerIn: parent
            size: Theme.small
        }
    }
    Item {
        objectName: "Name"
        x: 12
        y: 168
        width: parent.width - 2 * x
        height: 48

        Label {
            objectName: "Text"
            anchors.fill: parent
            centered: true
            color: entry.isOn ? Theme.text : Theme.muted
            fontSizeMode: Text.HorizontalFit
            size: Theme.small
            wrapMode: Text.NoWrap
        }
    }
}
