import QtQuick
import kit

// A learnt technique, for an ink ground; bound as a GongFaItem.
TapArea {
    id: cell

    width: 200
    height: 256

    Picture {
        objectName: "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 164
        height: 164
        color: cell.color
        fit: Picture.Contain
    }
    StarRow { anchors.horizontalCenter: parent.horizontalCenter; y: 160 }
    Label { objectName: "Name"; anchors.horizontalCenter: parent.horizontalCenter; y: 208; size: Theme.small }
}
