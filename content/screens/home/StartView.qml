import QtQuick
import kit
import "../loader"

View {
    hideOtherViewWhenThisOnTop: true

    Backdrop { sprite: "Title" }
    Skeleton {
        objectName: "Weather"
        anchors.centerIn: parent
        animation: "idle"
        scale: parent.coverScale
        skeleton: "TitleFx_SkeletonData"
    }
    AgeBadge {
        objectName: "BtnAge"
        anchors { left: parent.left; right: undefined }

        Attach { type: "AgeNoticeButton" }
    }
    IconButton {
        objectName: "BtnSettings"
        anchors { right: parent.right; top: parent.top; margins: 44 }
        width: 104
        height: 104
        sprite: "Kit[Gear]"
    }
    Stage {
        Picture { x: 60; y: 190; sprite: "Logo" }
        Button { objectName: "BtnEnter"; x: 100; y: 1700; width: 520; height: 156; size: 68; text: "开始游戏" }
        Row {
            objectName: "Menu"
            x: 360 - width / 2
            y: 1904
            spacing: 28

            MenuEntry { objectName: "BtnStrength"; icon: "Kit[IconUpgrades]"; text: "轮回" }
            MenuEntry { objectName: "BtnAchievement"; icon: "Kit[IconAchievements]"; text: "成就" }
            MenuEntry { objectName: "BtnNotice"; icon: "Kit[IconNotice]"; text: "公告" }
            MenuEntry { objectName: "BtnMoreGame"; icon: "Kit[IconGift]"; text: "更多"; visible: false }
        }
    }
}
