import QtQuick
import kit
import "../partner"

View {
    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        width: 1000
        height: 1160
        title: "此行所获"

        ScrollView {
            objectName: "Scroll"
            anchors { fill: parent; margins: 52; topMargin: panel.contentTop }

            Grid { objectName: "Package"; columns: 5; padding: 16; spacing: 16 }
        }
        Column {
            objectName: "Empty"
            anchors.centerIn: parent
            spacing: Theme.gap

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: width
                opacity: 0.5
                sprite: "Kit[IconBag]"
            }
            Label { color: Theme.muted; text: "行囊尚空，击败敌人可得装备" }
        }
    }
    RewardEquipTips { objectName: "RewardTips" }
    Template { objectName: "ItemEquip"; ItemCell {} }
}
