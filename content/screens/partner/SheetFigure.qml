import QtQuick
import kit

// The character on the partner sheet: its portrait between its four slots, and its bar.
Item {
    width: 1000
    height: 520

    Glow { anchors.centerIn: portrait; width: 860; height: 640; color: Theme.jade; opacity: 0.5 }
    Portrait {
        id: portrait
        objectName: "Portrait"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 360
    }
    Picture { x: 214; y: 250; width: 200; height: 110; fit: Picture.Contain; sprite: "Kit[Cloud]" }
    Picture { x: 620; y: 56; width: 150; height: 84; fit: Picture.Contain; opacity: 0.85; sprite: "Kit[Cloud]" }
    Banner { objectName: "Name"; anchors.horizontalCenter: parent.horizontalCenter; y: 322; height: 96; look: "Paper" }
    Grid {
        objectName: "Equipments"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        columns: 2
        columnSpacing: 616
        rowSpacing: 32
    }
    Picture {
        id: bar

        property real value: 0
        property bool interactable: false

        objectName: "Bar"
        x: 232
        y: 444
        width: 752
        height: 52
        sprite: "Kit[BarTrack]"
        widgets: "Image Slider"

        Picture { objectName: "XpFill"; anchors.fill: parent; fill: bar.value; sprite: "Kit[BarFill]" }
        Picture {
            objectName: "FavourFill"
            anchors.fill: parent
            fill: bar.value
            sprite: "Kit[BarFillRose]"
            visible: false
        }
        Rectangle {
            anchors { fill: progress; margins: 2; leftMargin: -20; rightMargin: -20 }
            color: Theme.ink
            opacity: 0.6
            radius: height / 2
        }
        Label { id: progress; objectName: "Progress"; anchors.centerIn: parent; size: Theme.small }
    }
    Row {
        objectName: "XpBadge"
        anchors.verticalCenter: bar.verticalCenter
        x: 28
        spacing: 16

        Label { color: Theme.gold; text: "等级" }
        Label { objectName: "Text" }
    }
    Row {
        objectName: "FavourBadge"
        anchors.verticalCenter: bar.verticalCenter
        x: 28
        spacing: 16
        visible: false

        Label { color: Theme.rose; text: "好感" }
        Label { objectName: "Text" }
    }
}
