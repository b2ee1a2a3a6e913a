import QtQuick
import kit

// Turns the page of a story at a tap anywhere on the screen.
TapArea {
    id: turner

    property bool paper: false

    anchors.fill: parent

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 740 }
        width: 420
        height: 104
        color: turner.color
        scale: turner.pressed ? 0.95 : 1
        sprite: turner.paper ? "Kit[PlateInk]" : "Kit[PlatePaper]"

        Label { anchors.centerIn: parent; color: turner.paper ? Theme.text : Theme.darkText; text: "轻触继续" }
    }
}
