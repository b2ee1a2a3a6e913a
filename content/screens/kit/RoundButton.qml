import QtQuick

// An ink disc with a short caption, its child "Text".
IconButton {
    property alias text: label.text
    property alias size: label.size

    width: 152
    height: 152
    sprite: "Kit[ButtonRound]"

    Label { id: label; objectName: "Text"; anchors.centerIn: parent; centered: true }
}
