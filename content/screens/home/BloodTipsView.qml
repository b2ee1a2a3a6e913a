import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true
    destroyDelay: 0

    component QualityTab: Tab {
        width: 192
        sprite: isOn ? "CommonAtlas[Ty_Anniu_1_4]" : "CommonAtlas[Ty_Anniu_1_5]"
    }

    Backdrop { sprite: "Night"; anchors.topMargin: -800 }
    ScreenHeader { title: "血脉图鉴" }
    Row {
        objectName: "Tabs"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        spacing: 10

        Attach { type: "ToggleGroup" }
        QualityTab { objectName: "All"; text: "全部" }
        QualityTab { objectName: "B"; text: "凡品" }
        QualityTab { objectName: "A"; text: "灵品" }
        QualityTab { objectName: "S"; text: "玄品" }
        QualityTab { objectName: "SS"; text: "仙品" }
    }
    ScrollGrid {
        objectName: "Grid"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 304; bottom: detail.top; bottomMargin: 24 }
        width: 1016
        columns: 2
        spacing: 16
        padding: 16
        cell: Toggle {
            id: entry
            width: 476
            height: 208
            sprite: "Kit[CardInk]"

            Picture { anchors { fill: parent; margins: -12 } sprite: "Kit[Highlight]"; visible: entry.isOn }
            Item {
                objectName: "Views"
                anchors.fill: parent

                BloodInfo { x: 38; y: 22 }
            }
        }
    }
    Panel {
        id: detail
        objectName: "Detail"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 1000
        height: 480

        BloodInfo { x: 72; y: 60 }
        Label { objectName: "TextName"; x: 500; y: 60; width: 440; height: 168; centered: true; color: Theme.paleGold; size: Theme.title }
        Divider { x: 60; y: 238; width: 880 }
        Label { objectName: "TextDes"; x: 72; y: 276; width: 856; height: 180; lineHeight: 1.1; shrinks: true }
    }
}
