import QtQuick

// The badge of a RedDotUI, hidden until its node is lit.
Picture {
    objectName: "RedDot"
    sprite: "Kit[RedDot]"
    visible: false
}
