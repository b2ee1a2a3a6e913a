import QtQuick
import kit

View {
    raycastTarget: true
    useOpenAnimation: true

    Rectangle { anchors.fill: parent; color: "#B3000000" }
    Dialog {
        id: panel
        objectName: "Panel"
        height: 1300
        title: "更多游戏"

        ScrollView {
            objectName: "Scroll"
            anchors { fill: parent; margins: 72; topMargin: panel.contentTop + 16 }
            widgets: "AutoScrollRect"

            Grid { objectName: "Content"; columns: 3; spacing: 20 }
        }
        Template {
            objectName: "Item"

            Card {
                width: 252
                height: 364

                Picture { objectName: "Icon"; x: 20; y: 20; width: 212; height: 212; sprite: "Kit[IconGift]" }
                Button { objectName: "BtnPlay"; x: 16; y: 252; width: 220; height: Theme.tap; size: Theme.body; text: "去玩" }
            }
        }
    }
}
