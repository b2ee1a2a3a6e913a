import QtQuick

// A framed sheet of ink or paper. Taps do not pass through it.
Picture {
    property bool paper: false

    raycastTarget: true
    sprite: paper ? "Kit[PanelPaper]" : "Kit[PanelInk]"
}
