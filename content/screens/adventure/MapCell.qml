import QtQuick
import kit

// A cell of the dungeon map. Each road is the near half of a paving stone that lies across the cell's edge.
Item {
    id: cell

    width: 236
    height: 236

    component Road: Picture {
        property int across: 0
        property int down: 0

        x: (cell.width * (1 + across) - width) / 2
        y: (cell.height * (1 + down) - height) / 2
        width: 72
        height: 72
        fill: 0.5
    }

    Road { objectName: "North"; down: -1; fillFrom: Qt.BottomEdge }
    Road { objectName: "South"; down: 1; fillFrom: Qt.TopEdge }
    Road { objectName: "West"; across: -1; fillFrom: Qt.RightEdge }
    Road { objectName: "East"; across: 1; fillFrom: Qt.LeftEdge }

    // A cell within reach shines, and one that is passed lies in shade.
    TapArea {
        objectName: "Btn"
        anchors.centerIn: parent
        width: 184
        height: 184
        color: pressed || !interactable ? "#A8A8A8" : "white"

        Picture { anchors { fill: parent; margins: -14 } sprite: "Kit[Highlight]"; visible: parent.interactable }
    }
    Picture { objectName: "Icon"; anchors { centerIn: parent; verticalCenterOffset: -4 } width: 144; height: 144; fit: Picture.Contain }
    Skeleton { objectName: "IconFx"; anchors { centerIn: parent; verticalCenterOffset: -4 } }
}
