import QtQuick

Picture {
    width: parent.width
    sprite: "Kit[Divider]"
}
