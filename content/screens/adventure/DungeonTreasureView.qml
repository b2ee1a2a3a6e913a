import QtQuick
import kit

View {
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    // The descriptions stand on the dimmed screen itself, which the mask alone leaves too busy.
    Rectangle { anchors.fill: parent; color: "#0A1114"; opacity: 0.8 }
    Item {
        objectName: "Panel"
        anchors.centerIn: parent
        width: 1080
        height: empty.visible ? 560 : 1280

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -200
            width: 1500
            height: 1240
            color: Theme.gold
            opacity: 0.35
            sprite: "Kit[Glow]"
        }
        Banner { objectName: "Title"; anchors.horizontalCenter: parent.horizontalCenter; look: "Gold" }
        Row {
            objectName: "TreasuresRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            spacing: 24

            Attach { type: "ToggleGroup" }
        }
        Label {
            id: empty
            objectName: "Empty"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            color: Theme.muted
            size: 46
            text: "此处的法宝，已尽在你囊中"
        }
        VideoButton { objectName: "BtnWatchAd"; anchors.centerIn: ok; width: 420; text: "全部翻开" }
        Button {
            id: ok
            objectName: "BtnOk"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "确定"
        }
    }
    Template { objectName: "ItemTreasure"; TreasureCard {} }
    Template { objectName: "Spine"; Skeleton {} }
}
