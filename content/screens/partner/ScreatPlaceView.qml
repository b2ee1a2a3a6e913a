import QtQuick
import kit
import "../home"

View {
    hideOtherViewWhenThisOnTop: true

    Backdrop { sprite: "SecretPlace" }
    RolePanel {}
    BackButton { objectName: "BtnBack"; x: 36; y: 372 }

    Panel {
        id: board
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 196 }
        width: 1000
        height: 1036
    }
    Banner {
        objectName: "Title"
        anchors { horizontalCenter: parent.horizontalCenter; top: board.top; topMargin: -48 }
        look: "Gold"
        text: "推开一扇门，探寻宝物"
    }
    ScrollGrid {
        objectName: "Grids"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: board.bottom; bottomMargin: 56 }
        width: 900
        height: 900
        clip: false
        columns: 5
        padding: 4
        spacing: 8

        cell: TapArea {
            property string excluded: "Kit[DigExcluded]"
            property string dug: "Kit[DigOpen]"
            property string untouched: "Kit[DigCovered]"
            width: 172
            height: 172

            Picture { objectName: "Dis"; anchors { centerIn: parent; verticalCenterOffset: -4 } width: 112; height: 112 }
            Template {
                objectName: "DigEffect"

                Skeleton { anchors.centerIn: parent; skeleton: "PGFX_105_SkeletonData" }
            }
            Template {
                objectName: "TreasureEffect"

                TapArea {
                    anchors.fill: parent

                    Skeleton { objectName: "Chest"; anchors.centerIn: parent; skeleton: "PGFX_104_SkeletonData" }
                }
            }
        }
    }

    Card {
        id: purse
        objectName: "Purse"
        anchors { left: board.left; leftMargin: 12; top: board.bottom; topMargin: 28 }
        width: 620
        height: 108

        Card { id: lacking; objectName: "Short"; anchors.fill: parent; paper: true; visible: false }
        Row {
            anchors.centerIn: parent
            spacing: 12

            Label { anchors.verticalCenter: parent.verticalCenter; color: stone.color; text: "持有/消耗" }
            Picture { width: 72; height: 72; sprite: "IconAtlas[Huobi_1003]" }
            Label {
                id: stone
                objectName: "Stone"
                anchors.verticalCenter: parent.verticalCenter
                color: lacking.visible ? Theme.darkText : Theme.text
                size: 46
            }
        }
    }
    Button {
        objectName: "BtnTips"
        anchors { right: board.right; rightMargin: 8; verticalCenter: purse.verticalCenter }
        look: "Jade"
        text: "藏宝阁"
    }
}
