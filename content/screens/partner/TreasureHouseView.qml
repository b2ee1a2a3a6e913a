import QtQuick
import kit

View {
    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        title: "藏宝阁"
        height: treasures.y + treasures.height + 72

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.contentTop + 16
            text: "本次秘境藏着其中一件，轻触可看详情"
        }
        ScrollGrid {
            id: treasures
            objectName: "Treasures"
            x: 64
            y: 216
            width: parent.width - 2 * x
            height: 384

            cell: TapArea {
                width: 176
                height: 176

                Picture { objectName: "Icon"; anchors { fill: parent; margins: 16 } fit: Picture.Contain }
            }
        }
    }
    TreasureTips { objectName: "TreasureTips" }
}
