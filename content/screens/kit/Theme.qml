pragma Singleton
import QtQuick

// Ink wash on paper. Lengths are canvas units: the canvas is at least 1080 x 2160.
QtObject {
    readonly property color paper: "#EFE6D0"
    readonly property color ink: "#1B2A30"
    readonly property color gold: "#C9A45C"
    readonly property color jade: "#5FB59A"
    readonly property color cinnabar: "#C8553D"
    readonly property color paleGold: "#F6E2A4"
    readonly property color rose: "#F2A0B0"

    // Text on ink, and text on paper.
    readonly property color text: "#F4E9CF"
    readonly property color muted: "#9DB3AE"
    readonly property color gain: "#48FF89"
    readonly property color loss: "#FF4342"
    readonly property color darkText: ink
    readonly property color darkMuted: "#5B6663"
    readonly property color darkCinnabar: "#A8432D"

    // The tint of something held down.
    readonly property color pressed: "#C4C4C4"

    readonly property string font: "LXGW WenKai"
    readonly property int small: 36
    readonly property int body: 42
    readonly property int heading: 50
    readonly property int title: 60

    readonly property int tap: 96
    readonly property int gap: 24
    readonly property int margin: 48
}
