import QtQuick
import kit

// A bloodline on offer to a new character. It rises and is sealed when it is picked.
Toggle {
    id: card

    width: 324
    height: 620

    Item {
        y: card.isOn ? -16 : 0
        width: parent.width
        height: parent.height

        Picture { anchors { fill: parent; margins: -18 } sprite: "Kit[Highlight]"; visible: card.isOn }
        Picture { anchors.fill: parent; color: card.pressed ? Theme.pressed : card.isOn ? "white" : "#E2E4DE"; sprite: "Kit[PanelPaper]" }
        Picture { x: 20; y: parent.height - height - 20; sprite: "Kit[CardHills]" }
        Picture {
            objectName: "BloodName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            width: 400
            height: 112
            scale: 0.83

            Picture { objectName: "Text"; anchors.centerIn: parent; width: 360; height: 96 }
            Skeleton { objectName: "Effect"; anchors.centerIn: parent; skeleton: "PGFX_601_SkeletonData"; visible: false }
        }
        Item {
            objectName: "BloodDesc"
            x: 38
            y: 164
            width: 254
            height: 340

            Label { objectName: "Text"; anchors.fill: parent; color: Theme.darkText; lineHeight: 1.1; shrinks: true; size: 40 }
        }
        Row {
            objectName: "BloodStone"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 516
            spacing: 4

            Picture { width: 64; height: 64; sprite: "IconAtlas[1002]" }
            Label { objectName: "Text"; height: 64; centered: true; color: Theme.darkText; size: 46 }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -34
            width: 76
            height: 76
            border { color: Theme.gold; width: 3 }
            color: card.isOn ? Theme.cinnabar : Theme.ink
            radius: 38
            visible: !back.visible

            Label { anchors.centerIn: parent; color: card.isOn ? Theme.text : Theme.muted; text: card.isOn ? "定" : "择" }
        }
    }
    Picture { id: back; objectName: "Back"; anchors { fill: parent; margins: -4 } sprite: "Kit[CardBack]"; visible: false }
}
