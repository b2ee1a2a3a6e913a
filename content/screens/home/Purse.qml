import QtQuick
import kit

// A currency in the top right corner: its icon, then the labels that are put in.
Rectangle {
    default property alias labels: row.data
    property alias icon: picture.sprite

    objectName: "Purse"
    anchors { right: parent.right; rightMargin: 40 }
    y: 60
    width: Math.max(280, row.width + 136)
    height: 80
    border { color: Theme.gold; width: 2 }
    color: "#E6101C21"
    radius: height / 2

    data: [
        Picture { id: picture; x: -10; y: -10; width: 100; height: 100 },
        Row { id: row; anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter } }
    ]
}
