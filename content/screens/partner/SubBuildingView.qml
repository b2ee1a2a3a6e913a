import QtQuick
import kit
import "../home"

View {
    RolePanel {}
    SidePanel {
        id: panel
        height: scroll.y + scroll.height + 56

        ScrollView {
            id: scroll
            objectName: "Scroll"
            x: 56
            y: panel.contentTop
            width: parent.width - 2 * x
            height: Math.min(Math.max(rows.height, 132), 720)

            Column { id: rows; objectName: "Rows"; width: parent.width; spacing: 12 }
        }
        Card {
            objectName: "NothingToDo"
            anchors.fill: scroll
            paper: true
            visible: false

            Label { anchors.centerIn: parent; color: Theme.darkMuted; text: "今年此处已无事可做" }
        }
        Column {
            objectName: "TowerUsed"
            anchors.centerIn: parent
            spacing: Theme.gap
            visible: false

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 160
                fit: Picture.Contain
                sprite: "Kit[Lock]"
            }
            Label { color: Theme.darkText; size: Theme.heading; text: "轮回塔一年只能挑战一次！" }
        }
    }

    Template {
        objectName: "ItemSubBuildingPlot"

        TapArea {
            width: rows.width
            height: Math.max(132, title.height + 40)
            sprite: "Kit[ButtonPaper]"

            Item {
                objectName: "Task"
                anchors { fill: parent; leftMargin: 64; rightMargin: 60; bottomMargin: 4 }

                Label {
                    id: title
                    objectName: "Text"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - res.width - (reward.visible ? reward.width + 20 : 0)
                    color: Theme.darkText
                    // A title with a condition after it should still keep to one line.
                    size: rich ? Theme.small : Theme.body
                }
                Row {
                    id: res
                    objectName: "Res"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 132

                    Picture { objectName: "Icon"; width: 64; height: 64; sprite: "IconAtlas[Huobi_1004]" }
                    Label { objectName: "Text"; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Rectangle {
                id: reward
                objectName: "Reward"
                anchors { right: parent.right; rightMargin: 212; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
                width: kind.width + 68
                height: 60
                color: "#2F7563"
                radius: 30
                visible: false

                Label { id: kind; objectName: "Text"; anchors.verticalCenter: parent.verticalCenter; x: 20; size: Theme.small }
                Label { anchors { left: kind.right; leftMargin: 4; verticalCenter: parent.verticalCenter } size: Theme.small; text: "+" }
            }
        }
    }
}
