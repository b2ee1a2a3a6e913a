import QtQuick

// The smallest canvas, in the middle of the real one: what is laid out on it keeps its place on the backdrop.
Item {
    anchors.centerIn: parent
    width: 1080
    height: 2160
}
