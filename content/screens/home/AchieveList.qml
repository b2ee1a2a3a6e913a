import QtQuick
import kit

// Achievements, for the book and for the pop-up that announces them.
ScrollList {
    spacing: 0
    padding: 8
    cell: Item {
        width: parent.width
        height: Math.max(rewards.height + 64, terms.y + terms.height + 36)

        component ObtainedMark: Picture {
            objectName: "goImage"
            x: parent.width - 48
            y: -16
            width: 64
            height: 64
            sprite: "Kit[Check]"
        }

        Card { id: ground; anchors { fill: parent; margins: 10; leftMargin: 16; rightMargin: 16 } }
        Picture { objectName: "miaobian"; anchors { fill: ground; margins: -12 } sprite: "Kit[Highlight]" }
        Picture { objectName: "Icon"; anchors.verticalCenter: parent.verticalCenter; x: 36; width: 136; height: 136 }
        Label { objectName: "name"; x: 188; y: 30; color: Theme.paleGold; size: 46 }
        Label { id: terms; objectName: "label"; x: 188; y: 94; width: rewards.x - x - 16; size: Theme.small }
        Column {
            id: rewards
            objectName: "Reward"
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - 176
            spacing: 12

            Picture {
                objectName: "goods"
                width: 128
                height: 128

                Picture { objectName: "goodsIcon"; anchors { fill: parent; margins: 12 } }
                Label {
                    objectName: "label"
                    anchors { right: parent.right; rightMargin: 10; bottom: parent.bottom; bottomMargin: 4 }
                    size: Theme.small
                    style: Text.Outline
                    styleColor: Theme.ink
                }
                ObtainedMark {}
            }
            Picture {
                objectName: "headPortraitBg"
                width: 128
                height: 128
                sprite: "CommonAtlas[Ty_Touxiang_1_2]"

                Picture { objectName: "headPortrait"; anchors { fill: parent; margins: 8 } }
                ObtainedMark {}
            }
        }
        Rectangle {
            objectName: "Mask"
            anchors { fill: ground; margins: 3 }
            color: "#5C1B2A30"
            radius: 12

            Picture { anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 44 } x: 104; width: 52; height: 52; fit: Picture.Contain; sprite: "Kit[Lock]" }
        }
    }
}
