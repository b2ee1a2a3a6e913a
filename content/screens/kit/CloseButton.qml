import QtQuick

IconButton {
    width: 104
    height: 104
    sprite: "Kit[Close]"
}
