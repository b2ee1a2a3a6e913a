import QtQuick
import kit

// A side's health and shield: the bars "Hp" and "Shield", each with its "Text".
Column {
    id: bars

    objectName: "Bars"
    width: 860
    spacing: 16

    component Pool: Bar {
        property alias caption: name.text

        x: 96
        width: bars.width - x - 232
        height: 44

        Label {
            id: name
            anchors { right: parent.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            color: Theme.gold
            size: Theme.small
        }
        Label {
            objectName: "Text"
            anchors { left: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 220
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignRight
            size: Theme.small
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
    }

    Pool { objectName: "Hp"; caption: "生命"; look: "Red" }
    Pool { objectName: "Shield"; caption: "护盾"; look: "Blue" }
}
