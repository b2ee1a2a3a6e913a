import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true
    destroyDelay: 0

    Backdrop { sprite: "Night" }
    Skeleton { objectName: "Scene"; anchors.centerIn: parent; scale: parent.coverScale }
    Shade { height: 1000 }
    CloseButton { objectName: "BtnClose"; anchors { right: parent.right; top: parent.top; margins: 44 } }
    Stage {
        Banner { objectName: "Title"; x: 240; y: 150; width: 600; height: 148; look: "Cinnabar"; size: 76 }
        Card { x: 60; y: 1390; width: 960; height: 370; opacity: 0.85 }
        Label {
            objectName: "TextContent"
            x: 108
            y: 1410
            width: 864
            height: 330
            centered: true
            lineHeight: 1.25
            shrinks: true
        }
        Row { objectName: "Rewards"; anchors.horizontalCenter: parent.horizontalCenter; y: 1790; spacing: 40 }
        Button { objectName: "BtnConfirm"; x: 120; y: 1970; width: 400; text: "领取" }
        VideoButton { objectName: "BtnWatchAd"; x: 560; y: 1970; width: 400; text: "三倍真元" }
    }
    Template {
        objectName: "Reward"
        LifeReward {}
    }
}
