import QtQuick
import kit
import "../home"

View {
    RolePanel {}
    SidePanel {
        id: panel
        height: contentTop + (confirm.visible ? 316 : 32)
        scene: "Ascension"
        sceneTop: 500

        Divider { x: 56; y: panel.contentTop - 12; width: parent.width - 2 * x; visible: confirm.visible }
        Label {
            objectName: "AttrDemand"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.contentTop + 40
        }
        TapArea {
            id: confirm
            objectName: "BtnConfirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
            width: 460
            height: 128

            Attach { type: "ButtonEffect"; optional: true }
            Row {
                anchors { centerIn: parent; verticalCenterOffset: -2 }

                Label { objectName: "Text"; anchors.verticalCenter: parent.verticalCenter; rightPadding: 28; size: Theme.heading; text: "渡劫" }
                Picture { width: 64; height: 64; sprite: "IconAtlas[Huobi_1004]" }
                Label { objectName: "Energy"; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
