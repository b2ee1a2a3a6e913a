import QtQuick
import kit

View {
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    Dialog {
        objectName: "Panel"
        titled: false
        closable: false
        width: 880
        height: attrs.y + attrs.height + 248

        Banner { anchors.horizontalCenter: parent.horizontalCenter; y: -36; look: "Cinnabar"; text: "渡劫失败" }
        Picture { anchors.centerIn: bolt; width: 520; height: 520; color: Theme.cinnabar; sprite: "Kit[Glow]" }
        Picture {
            id: bolt
            anchors.horizontalCenter: parent.horizontalCenter
            y: 116
            width: 200
            height: 200
            sprite: "CommonAtlas[Dujie_Shandian_1_3]"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            centered: true
            lineHeight: 1.2
            text: "天雷加身，道基受损\n就此退下，今年便不能再渡"
        }
        Divider { x: 72; y: 476; width: parent.width - 2 * x }
        Grid { id: attrs; objectName: "Attrs"; anchors.horizontalCenter: parent.horizontalCenter; y: 528; columns: 3 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
            spacing: 40

            Button { objectName: "BtnConfirm"; text: "确定" }
            VideoButton { objectName: "BtnResurrection"; text: "复活" }
        }
    }

    Template {
        objectName: "AttrItem"

        Label { width: 240; height: 80; centered: true; color: Theme.loss; size: 46 }
    }
}
