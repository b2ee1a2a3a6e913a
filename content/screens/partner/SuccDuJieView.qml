import QtQuick
import kit

View {
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    Dialog {
        objectName: "Panel"
        title: "渡劫成功"
        closable: false
        width: 880
        height: attrs.y + attrs.height + 248

        Glow { anchors.centerIn: icon; width: 640 }
        Picture { x: 96; y: 260; width: 240; height: 120; fit: Picture.Contain; sprite: "Kit[Cloud]" }
        Picture { x: 556; y: 170; width: 220; height: 110; fit: Picture.Contain; sprite: "Kit[Cloud]" }
        Picture {
            id: icon
            objectName: "LevelIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            width: 260
            height: 260
        }
        Label { objectName: "LevelText"; anchors.horizontalCenter: parent.horizontalCenter; y: 400; color: Theme.gold; size: 96 }
        Row { objectName: "Thunders"; anchors.horizontalCenter: parent.horizontalCenter; y: 536; spacing: 64 }
        Divider { x: 72; y: 652; width: parent.width - 2 * x }
        Grid {
            id: attrs
            objectName: "Attrs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 708
            columns: 2
        }
        Button {
            objectName: "BtnConfirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
            text: "确定"
        }
    }

    Template {
        objectName: "ThunderItem"

        Row {
            Picture { objectName: "Icon"; width: 96; height: 96 }
            Label { objectName: "TextNum"; anchors.verticalCenter: parent.verticalCenter; size: Theme.title }
        }
    }
    Template {
        objectName: "AttrItem"

        Label { width: 340; height: 80; centered: true; color: Theme.gain; size: 46 }
    }
}
