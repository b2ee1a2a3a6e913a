import QtQuick
import kit

// One attribute of a piece of equipment.
Plate {
    width: parent ? parent.width : 0
    height: 76
    color: "transparent"
    radius: 10
    raycastTarget: false

    Picture { objectName: "Icon"; anchors.verticalCenter: parent.verticalCenter; x: 12; width: 48; height: 48 }
    Label {
        id: name
        objectName: "Name"
        anchors.verticalCenter: parent.verticalCenter
        x: 68
        size: 38
    }
    Label {
        objectName: "Value"
        anchors { left: name.right; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignRight
        size: 38
        wrapMode: Text.NoWrap
    }
}
