import QtQuick
import kit

// A bloodline's plate, with its price below and, while it is locked, what unlocks it.
Picture {
    id: info

    property color textColor: Theme.text

    objectName: "BloodInfo"
    width: 400
    height: 112

    Picture { objectName: "TextBloodName"; anchors.centerIn: parent; width: 360; height: 96; opacity: lock.visible ? 0.55 : 1 }
    Row {
        objectName: "Stone"
        x: lock.visible ? -8 : (parent.width - width) / 2
        y: 116

        Picture { width: 52; height: 52; sprite: "IconAtlas[1002]" }
        Label { objectName: "TextCostStone"; height: 52; centered: true; color: info.textColor; size: Theme.small }
    }
    Item {
        id: lock
        objectName: "Unlock"
        anchors.fill: parent

        Picture { x: parent.width - 48; y: -8; width: 60; height: 60; fit: Picture.Contain; sprite: "Kit[Lock]" }
        Label { objectName: "TextUnlockDes"; anchors.right: parent.right; y: 116; height: 52; centered: true; color: "#E08A6E"; size: Theme.small }
    }
}
