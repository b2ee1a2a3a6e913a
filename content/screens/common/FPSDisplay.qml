import QtQuick
import kit

Label {
    anchors.fill: parent
    color: "white"
    horizontalAlignment: Text.AlignHCenter
    size: 15
}
