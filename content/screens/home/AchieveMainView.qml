import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true

    component GroupTab: TapArea {
        property alias text: caption.text

        width: 238
        height: Theme.tap

        Label { id: caption; objectName: "label"; anchors.centerIn: parent }
    }

    Backdrop { sprite: "Story" }
    ScreenHeader { title: "成就"; paper: true }
    Panel {
        objectName: "Level"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        width: 1016
        height: 410
        paper: true

        Picture { x: 52; y: 44; width: 128; height: 128; sprite: "Kit[IconAchievements]" }
        Label { x: 192; y: 44; height: 128; centered: true; color: Theme.darkText; size: Theme.heading; text: "成就等级" }
        Label { objectName: "LevelText"; x: 410; y: 44; height: 128; centered: true; color: Theme.cinnabar; size: 96 }
        Label { objectName: "ProgressText"; anchors { right: parent.right; rightMargin: 56 } y: 124; color: Theme.darkText }
        Rectangle {
            x: 51
            y: 190
            width: 914
            height: 18
            clip: true
            color: "#C9BFA6"

            Rectangle { objectName: "Progress"; height: 18; color: "#3F9C80"; transformOrigin: Item.Left }
        }
        Label { objectName: "CurLevelText"; x: 60; y: 252; width: 440; centered: true; color: Theme.darkText; size: Theme.small }
        Rectangle { x: 507; y: 248; width: 2; height: 104; color: Theme.gold }
        Label { objectName: "PreLevelText"; x: 516; y: 252; width: 440; centered: true; color: Theme.darkText; size: Theme.small }
    }
    Row {
        objectName: "Tabs"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 636
        spacing: 16

        GroupTab { objectName: "All"; text: "全部" }
        GroupTab { objectName: "Cultivation"; text: "修行" }
        GroupTab { objectName: "Friendship"; text: "尘缘" }
        GroupTab { objectName: "Years"; text: "岁时" }
    }
    AchieveList {
        objectName: "List"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 748; bottom: parent.bottom }
        width: 1036
    }
}
