import QtQuick
import kit
import "../partner"

View {
    mask: View.Custom
    raycastTarget: true

    Panel {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 100 }
        width: 880
        height: rewards.children.length > 0 && win.visible ? 780 : 540
    }
    Item {
        id: win
        objectName: "Win"
        anchors.fill: panel

        Skeleton { objectName: "Spine"; x: parent.width / 2; y: -30; skeleton: "PGFX_401_SkeletonData" }
        Label {
            objectName: "Xp"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            color: Theme.gain
            size: Theme.title
        }
        Divider {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 296
            width: 640
            visible: rewards.children.length > 0
        }
        Row {
            id: rewards
            objectName: "RewardRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            spacing: 40
        }
    }
    Item {
        objectName: "Lost"
        anchors.fill: panel

        Skeleton { objectName: "Spine"; x: parent.width / 2; y: -30; skeleton: "PGFX_402_SkeletonData" }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 210
            color: Theme.muted
            size: 46
            text: "力有不逮，败下阵来"
        }
    }
    Button {
        objectName: "BtnConform"
        anchors { horizontalCenter: panel.horizontalCenter; bottom: panel.bottom; bottomMargin: 72 }
        text: "确定"
    }
    Template { objectName: "ItemReward"; ItemCell { raycastTarget: false } }
}
