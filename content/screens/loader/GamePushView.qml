import QtQuick
import kit

View {
    mask: View.CustomInteractable

    Attach { type: "GamePushViewController" }
    Dialog {
        objectName: "Frame"
        height: 1300
        title: "更多游戏"

        ScrollView {
            objectName: "Games"
            anchors { fill: parent; margins: 70; topMargin: 120 }
            widgets: "AutoScrollRect"

            Grid { objectName: "Content"; columns: 3; spacing: 34 }
        }
    }
    Template {
        objectName: "Item"

        TapArea {
            width: 240
            height: 240
            sprite: "Kit[Cell]"

            Picture { objectName: "Icon"; anchors { fill: parent; margins: 16 } fit: Picture.Contain }
        }
    }
}
