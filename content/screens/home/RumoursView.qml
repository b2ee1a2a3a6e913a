import QtQuick
import kit

View {
    // Its list points into the stories of this life.
    destroyDelay: 0
    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        width: 1000
        height: 1680
        paper: true
        title: "传闻"

        ScrollList {
            objectName: "List"
            anchors { fill: parent; leftMargin: 64; rightMargin: 52; topMargin: panel.contentTop + 8; bottomMargin: 228 }
            spacing: 36
            cell: Item {
                width: parent.width
                height: words.height

                Rectangle { x: 6; y: 16; width: 16; height: 16; color: Theme.cinnabar; rotation: 45 }
                Rectangle { x: 13; y: 52; width: 2; height: parent.height - 24; color: Theme.gold; opacity: 0.5 }
                Label {
                    id: words
                    objectName: "Text"
                    x: 48
                    width: parent.width - x - 20
                    color: Theme.darkText
                    lineHeight: 1.25
                    size: 40
                }
            }
        }
        Divider { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 216; width: 840 }
        Label {
            id: year
            objectName: "Year"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 84 }
            color: Theme.darkText
            size: Theme.title
        }
        Button {
            objectName: "BtnPre"
            anchors { left: parent.left; margins: 72; verticalCenter: year.verticalCenter }
            width: 260
            height: 108
            look: "Jade"
            size: Theme.body
            text: "前一年"
        }
        Button {
            objectName: "BtnNext"
            anchors { right: parent.right; margins: 72; verticalCenter: year.verticalCenter }
            width: 260
            height: 108
            look: "Jade"
            size: Theme.body
            text: "后一年"
        }
    }
}
