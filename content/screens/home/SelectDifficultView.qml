import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true
    destroyDelay: 0

    Backdrop { sprite: "Ascension"; anchors.topMargin: -600 }
    ScreenHeader { title: "选择难度"; paper: true }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: start.top; bottomMargin: 32 }
        width: 1000
        height: 1060

        Label {
            y: 48
            width: parent.width
            centered: true
            color: Theme.muted
            size: Theme.small
            text: "通关当前最高难度，即可解锁下一重"
        }
        ScrollList {
            objectName: "List"
            anchors { fill: parent; margins: 36; topMargin: 112; bottomMargin: 48 }
            spacing: 4
            padding: 8
            cell: Item {
                width: parent.width
                height: 132

                TapArea {
                    id: row
                    objectName: "BtnSelect"
                    anchors { fill: parent; margins: 8; leftMargin: 16; rightMargin: 16 }
                    opacity: interactable ? 1 : 0.5
                    sprite: interactable ? "Kit[CardPaper]" : "Kit[CardInk]"
                }
                Picture { x: 44; y: 34; width: 64; height: 64; sprite: "Kit[CheckBox]"; visible: row.interactable }
                Picture { objectName: "Unlock"; x: 44; y: 34; width: 64; height: 64; fit: Picture.Contain; sprite: "Kit[Lock]" }
                Item {
                    objectName: "Check"
                    anchors.fill: row

                    Picture { anchors { fill: parent; margins: -12 } sprite: "Kit[Highlight]" }
                    Picture { x: 26; y: 16; width: 76; height: 76; sprite: "Kit[Check]" }
                }
                Label {
                    objectName: "TextContent"
                    x: 136
                    height: parent.height
                    color: row.interactable ? Theme.darkText : Theme.muted
                    size: 44
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    Button {
        id: start
        objectName: "BtnStart"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 560
        height: 140
        size: Theme.title
        text: "启程"
    }
}
