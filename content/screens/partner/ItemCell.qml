import QtQuick
import kit

// An item: a button whose own image is the quality frame, with the children "Icon", "Icon/LightSpine" and "Num".
TapArea {
    id: cell

    width: 160
    height: width

    Picture { anchors.fill: parent; z: -1; sprite: "Kit[Cell]" }
    Picture {
        objectName: "Icon"
        anchors { fill: parent; margins: parent.width / 11 }
        fit: Picture.Contain

        LightSpine { scale: cell.width / 160 }
    }
    Rectangle {
        anchors { fill: count; leftMargin: -10; rightMargin: -10 }
        color: Theme.ink
        opacity: 0.8
        radius: 10
        visible: count.text !== ""
    }
    Label {
        id: count
        objectName: "Num"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16; bottomMargin: 6 }
        size: Theme.small
    }
}
