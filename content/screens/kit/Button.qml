import QtQuick

// A button with a caption, its child "Text".
TapArea {
    id: button

    // Gold, Jade, Cinnabar, Ink, Paper or Grey.
    property string look: "Gold"
    property alias text: label.text
    property alias size: label.size
    readonly property string shownLook: interactable ? look : "Grey"

    width: 320
    height: 120
    sprite: "Kit[Button" + shownLook + "]"

    Attach { type: "ButtonEffect"; optional: true }
    Label {
        id: label
        objectName: "Text"
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: 4 }
        centered: true
        color: ["Gold", "Paper", "Grey"].includes(button.shownLook) ? Theme.darkText : Theme.text
        fontSizeMode: Text.HorizontalFit
        opacity: button.interactable ? 1 : 0.65
        size: Theme.heading
        wrapMode: Text.NoWrap
    }
}
