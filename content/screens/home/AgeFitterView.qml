import QtQuick
import kit

View {
    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        height: words.y + words.height + 88
        paper: true
        title: "适龄提示"

        Picture {
            id: seal
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.contentTop + 8
            width: 300
            height: 140
            sprite: "Kit[PlateCinnabar]"

            Label { anchors.centerIn: parent; size: 72; text: "12+" }
        }
        Label {
            id: words
            anchors { top: seal.bottom; topMargin: 36; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 160
            color: Theme.darkText
            lineHeight: 1.3
            size: 40
            text: "本游戏是一款修仙题材的单人角色扮演游戏，适合年满12周岁的玩家。建议未成年人在家长的陪伴下游玩。\n\n"
                + "故事与人物均属虚构，含有生死离别的情节。战斗自动进行，没有写实的暴力画面，也不与其他玩家交流。\n\n"
                + "山中一年不过片刻，也请记得歇歇眼睛。"
        }
    }
}
