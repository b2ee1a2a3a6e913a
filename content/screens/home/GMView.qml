import QtQuick
import kit

View {
    component Field: InputField { anchors.verticalCenter: parent.verticalCenter; width: 300; size: Theme.small }

    // A line of fields, and the button that acts on them.
    component Command: Item {
        default property alias fields: row.data
        property alias action: button.text
        property alias hint: first.placeholder
        property alias fieldWidth: first.width

        width: 880
        height: 112

        Row {
            id: row
            height: parent.height
            spacing: 12

            Field { id: first; objectName: "InputField"; width: 564; visible: placeholder !== "" }
        }
        Button { id: button; objectName: "Button"; x: 580; width: 300; height: 112; size: Theme.body }
    }

    alwaysShow: true

    // Dims the game while the console is open, as every other pop-up does.
    Rectangle { anchors.fill: parent; color: "#B3000000"; visible: panel.visible }
    RoundButton { objectName: "BtnOpen"; x: 16; y: parent.height / 2 + 660; width: 112; height: 112; text: "GM" }
    Dialog {
        id: panel
        objectName: "Panel"
        width: 1000
        height: 1240
        title: "调试"
        visible: false

        Column {
            x: 60
            y: panel.contentTop
            spacing: 16

            Command { objectName: "Item1"; action: "加经验"; hint: "经验" }
            Command {
                objectName: "Item2"
                action: "加好感"
                fieldWidth: 180
                hint: "伙伴"

                Field { objectName: "InputField2"; width: 180; placeholder: "好感" }
                Field { objectName: "InputField3"; width: 180; placeholder: "血脉" }
            }
            Command { objectName: "Item3"; action: "加宝物"; hint: "宝物编号" }
            Command { objectName: "Item4"; action: "改年份"; hint: "年份" }
            Command { objectName: "Item5"; action: "加属性"; hint: "力道、根骨、气血各加" }
            Command { objectName: "Item6"; action: "加装备"; hint: "件数" }
            Command { objectName: "Item7"; action: "加真元"; hint: "真元" }
            Command { objectName: "Item8"; action: "通过难度" }
            Label { objectName: "Error"; width: 880; color: Theme.loss; size: Theme.small }
        }
    }
}
