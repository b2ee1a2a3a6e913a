import QtQuick

// One of a row of tabs, with the child "Text".
Toggle {
    id: tab

    property alias text: label.text
    property alias size: label.size

    width: 220
    height: Theme.tap
    sprite: isOn ? "Kit[ButtonGold]" : "Kit[ButtonInk]"

    Label {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        color: tab.isOn ? Theme.darkText : Theme.text
    }
}
