import QtQuick
import kit

View {
    // Bound as a SettingItemController. The whole row is the switch.
    component SwitchRow: Item {
        property string textName
        property string imageOpen: "Kit[SwitchOn]"
        property string imageClose: "Kit[SwitchOff]"

        width: parent.width
        height: 136

        TapArea {
            objectName: "Button"
            anchors.fill: parent
            sprite: "Kit[CardInk]"

            Label { objectName: "Text"; anchors.verticalCenter: parent.verticalCenter; x: 40; size: 46 }
            Item {
                objectName: "BgToggle"
                anchors { right: knob.left; verticalCenter: parent.verticalCenter }
                width: 88

                Label { objectName: "Open"; anchors.centerIn: parent; color: Theme.jade; text: "开" }
                Label { objectName: "Close"; anchors.centerIn: parent; color: Theme.muted; text: "关" }
            }
            Picture {
                id: knob
                objectName: "Image"
                anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                width: 160
                height: Theme.tap
                fit: Picture.Contain
            }
        }
    }

    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        id: frame
        objectName: "Frame"
        height: rows.y + rows.height + 64
        title: "设置"

        Column {
            id: rows
            x: 72
            y: frame.contentTop
            width: parent.width - 2 * x
            spacing: Theme.gap

            Picture { width: parent.width; height: 300; fit: Picture.Cover; sprite: "Spring" }
            SwitchRow { objectName: "Music"; textName: "音乐" }
            SwitchRow { objectName: "MusicEffect"; textName: "音效" }
            Row {
                objectName: "Redeem"
                spacing: 16

                InputField {
                    objectName: "Input"
                    anchors.verticalCenter: parent.verticalCenter
                    width: rows.width - 256
                    height: 112
                    maximumLength: 64
                    placeholder: "请输入兑换码"
                }
                Button { objectName: "BtnUse"; width: 240; text: "兑换" }
            }
            Divider {}
            Button { objectName: "BtnDown"; anchors.horizontalCenter: parent.horizontalCenter; width: 420; look: "Cinnabar" }
            Column {
                width: parent.width
                spacing: 8

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    Label { color: Theme.muted; size: Theme.small; text: "用户ID：" }
                    Label { objectName: "RoleId"; size: Theme.small }
                }
                Label { objectName: "Version"; width: parent.width; centered: true; color: Theme.muted; size: Theme.small }
            }
        }
    }
}
