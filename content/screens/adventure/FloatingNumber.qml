import QtQuick
import kit

// A number over a fighter. The label only holds the text; its children draw it, with a sign in front.
Label {
    id: number

    property color ink: "#FFF6E0"
    property string sign
    // A critical hit's text starts with a mark, which is drawn as a seal.
    property bool critical: false
    property real burst: critical ? 2.2 : 1.6

    color: "transparent"
    size: critical ? 92 : 76

    component Digits: Label {
        font.bold: true
        size: number.size
        text: number.sign + number.text.substring(number.critical ? 1 : 0)
    }

    Attach { type: "ShootText" }
    Picture {
        anchors.centerIn: parent
        width: figure.width + 140
        height: 150
        color: "black"
        opacity: 0.55
        sprite: "Kit[Glow]"
    }
    Row {
        id: figure
        anchors.centerIn: parent
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            border { color: Theme.text; width: 3 }
            color: Theme.cinnabar
            radius: 10
            rotation: -10
            visible: number.critical

            Label { anchors.centerIn: parent; font.bold: true; size: 54; text: "暴" }
        }
        Digits {
            color: number.ink
            style: Text.Outline
            styleColor: "#140A06"

            Digits { x: 4; y: 5; z: -1; color: "#140A06" }
        }
    }
}
