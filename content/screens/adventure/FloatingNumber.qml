import QtQuick
import kit
import Qingya

// A number over a fighter. The label only holds the text; its children draw it, with a sign in front.
Label {
    id: number

    property color ink: "#FFF6E0"
    property string sign
    // A critical hit's text starts with a mark, which is drawn as a seal.
    property bool critical: false
    property real burst: critical ? 1.2 : 1.12
    // From 1 down to 0 as the number fades out. It fades its colours rather than itself, since text within a
    // fading item is many times slower to draw.
    property real strength: 1

    readonly property color dark: "#140A06"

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
        opacity: 0.55 * number.strength
        sprite: "Kit[Glow]"
    }
    // What it draws, which ShootText keeps clear of the other numbers.
    Row {
        id: figure
        objectName: "Figure"
        anchors.centerIn: parent
        spacing: 10

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            visible: number.critical

            Rectangle {
                anchors.fill: parent
                border { color: Theme.text; width: 3 }
                color: Theme.cinnabar
                opacity: number.strength
                radius: 10
                rotation: -10
            }
            Label {
                anchors.centerIn: parent
                color: Theme.text
                font.bold: true
                rotation: -10
                size: 54
                text: "暴"
                Fade.strength: number.strength
            }
        }
        Digits {
            color: number.ink
            style: Text.Outline
            styleColor: number.dark
            Fade.strength: number.strength

            Digits { x: 4; y: 5; z: -1; color: number.dark; Fade.strength: number.strength }
        }
    }
}
