import QtQuick
import kit

View {
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        width: 1076
        height: empty.visible ? 560 : 1240
        closable: false

        Row {
            objectName: "TreasuresRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.contentTop + 24
            spacing: 14

            Attach { type: "ToggleGroup" }
        }
        Label {
            id: empty
            objectName: "Empty"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            color: Theme.muted
            size: 46
            text: "此处的法宝，已尽在你囊中"
        }
        VideoButton { objectName: "BtnWatchAd"; anchors.centerIn: ok; width: 420; text: "全部翻开" }
        Button {
            id: ok
            objectName: "BtnOk"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
            text: "确定"
        }
    }
    Template { objectName: "ItemTreasure"; TreasureCard {} }
    Template { objectName: "Spine"; Skeleton {} }
}
