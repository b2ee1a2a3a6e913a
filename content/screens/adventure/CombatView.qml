import QtQuick
import kit
import "../home"

View {
    hideOtherViewWhenThisOnTop: true

    Backdrop { sprite: "Battle" }

    Item {
        anchors.centerIn: parent
        width: parent.width
        height: 2160

        CombatSide { objectName: "DefenderTeam"; y: 640; teamIndex: 2; fightNum: 3; barsY: -270 }
        CombatSide { objectName: "AttackTeam"; y: 1200; teamIndex: 1; fightNum: 6; barsY: 652 }
    }
    RolePanel {}

    VideoButton {
        id: speedUp
        objectName: "BtnSpeedUp"
        anchors { right: parent.right; rightMargin: 70; bottom: parent.bottom; bottomMargin: 26 }
        width: 340
        height: 108
        size: Theme.body
        text: "双倍速度"
    }
    Label {
        id: leftTime
        objectName: "SpeedUpLeftTime"
        anchors { right: speedUp.left; rightMargin: Theme.gap; verticalCenter: speedUp.verticalCenter }
        width: 132
        color: Theme.gold
        wrapMode: Text.NoWrap
    }
    Label {
        anchors { right: leftTime.left; rightMargin: 16; verticalCenter: speedUp.verticalCenter }
        color: Theme.muted
        size: Theme.small
        text: "加速剩余"
    }

    Item {
        objectName: "Effects"
        anchors.fill: parent

        Item { objectName: "FXRoot"; anchors.fill: parent }
        Item { objectName: "ShootTextRoot"; anchors.fill: parent }
        Template { objectName: "ShootTextCommonDamage"; FloatingNumber {} }
        Template { objectName: "ShootTextCritDamage"; FloatingNumber { critical: true; ink: "#FFC93C" } }
        Template { objectName: "ShootTextRecoverHp"; FloatingNumber { sign: "+"; ink: Theme.gain; size: 68 } }
        Template { objectName: "ShootTextRecoverShield"; FloatingNumber { sign: "+"; ink: "#7FD0FF"; size: 68 } }
    }
    Skeleton {
        objectName: "StartCombatSpine"
        anchors.centerIn: parent
        scale: parent.width / 1080
        skeleton: "PGFX_403_SkeletonData"
        visible: false
    }
}
