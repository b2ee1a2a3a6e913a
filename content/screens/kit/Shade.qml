import QtQuick

// Darkens the foot of a backdrop, under the controls that stand there.
Picture {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    sprite: "Kit[Shade]"
}
