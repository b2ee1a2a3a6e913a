import QtQuick

// Leaves a full screen.
IconButton {
    width: 112
    height: width
    sprite: "Kit[Back]"
}
