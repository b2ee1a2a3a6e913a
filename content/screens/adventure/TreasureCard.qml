import QtQuick
import kit

// A treasure's card with its description below. "SelectText" is the back, which covers the face.
Toggle {
    width: 320
    height: 900

    Item {
        objectName: "Item"
        anchors.fill: parent

        Picture {
            id: face
            objectName: "Bg1"
            width: parent.width
            height: 480
            sprite: "Kit[PanelInk]"

            Picture { x: 10; y: 40; width: 300; height: width; color: Theme.gold; opacity: 0.5; sprite: "Kit[Glow]" }
            Picture { objectName: "IconBg"; x: 55; y: 85; width: 210; height: width }
            Picture { objectName: "Icon"; x: 72; y: 102; width: 176; height: width; fit: Picture.Contain }
            Divider { x: 40; y: 320; width: 240 }
        }
        Item {
            objectName: "Bg2"
            anchors.fill: parent

            Picture {
                objectName: "SelectText"
                width: face.width
                height: face.height
                sprite: "Kit[CardBack]"

                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 32 }
                    color: Theme.muted
                    size: Theme.small
                    text: "机缘未明"
                }
            }
            Item {
                objectName: "Detail"
                anchors.fill: parent
                visible: false

                Label {
                    objectName: "Desc1"
                    x: 16
                    y: 356
                    width: parent.width - 2 * x
                    height: 80
                    centered: true
                    shrinks: true
                    size: Theme.heading
                }
                Label {
                    objectName: "Desc2"
                    anchors { fill: parent; margins: 10; topMargin: face.height + 32 }
                    horizontalAlignment: Text.AlignHCenter
                    shrinks: true
                    size: Theme.small
                }
            }
            Picture {
                objectName: "Select"
                x: -16
                y: -16
                width: face.width + 32
                height: face.height + 32
                sprite: "Kit[Highlight]"
                visible: false

                Picture { x: parent.width - 76; y: -4; width: 72; height: width; sprite: "Kit[Check]" }
            }
        }
    }
}
