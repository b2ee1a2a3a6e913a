import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true

    Backdrop { sprite: "Afterlife" }
    Shade { height: 1000 }
    // Written on the moon, so it grows with the backdrop.
    Stage {
        scale: parent.coverScale

        Label {
            x: 340
            y: 420
            width: 400
            height: 400
            centered: true
            color: Theme.darkText
            font.letterSpacing: 6
            size: 104
            text: "此生\n已了"
        }
    }
    Stage {
        Card { anchors.fill: farewell; opacity: 0.9 }
        Label {
            id: farewell
            x: 120
            y: rewards.y - height - Theme.gap
            width: 840
            height: 180
            centered: true
            lineHeight: 1.2
            size: 46
            text: "风把书吹回了第一页。\n写下的年月，来世都还算数。"
        }
        Row {
            id: rewards
            objectName: "Rewards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1806
            spacing: 40

            LifeReward { objectName: "ZhenYuanItem"; icon: "IconAtlas[1001]" }
            LifeReward { objectName: "BloodStoneItem"; icon: "IconAtlas[1002]" }
        }
        Button { objectName: "BtnConfirm"; x: 120; y: 1980; width: 400; text: "入轮回" }
        VideoButton { objectName: "BtnWatchAd"; x: 560; y: 1980; width: 400; text: "三倍真元" }
    }
}
