import QtQuick

// A square frame around the child "Icon".
Picture {
    property alias icon: picture.sprite

    width: 160
    height: 160
    sprite: "Kit[Cell]"

    Picture {
        id: picture
        objectName: "Icon"
        anchors { fill: parent; margins: parent.width / 12 }
        fit: Picture.Contain
    }
}
