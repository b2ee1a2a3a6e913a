import QtQuick
import kit

// A side's health and shield: the bars "Hp" and "Shield", each with its "Text".
Column {
    id: bars

    objectName: "Bars"
    width: 860
    spacing: 8

    component Pool: Bar {
        property alias caption: name.text

        x: 96
        width: bars.width - x
        height: 52

        Label {
            id: name
            anchors { right: parent.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            color: Theme.gold
            size: Theme.small
        }
        Label {
            objectName: "Text"
            anchors.centerIn: parent
            size: Theme.small
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    Pool { objectName: "Hp"; caption: "生命"; look: "Red" }
    Pool { objectName: "Shield"; caption: "护盾"; look: "Blue" }
}
