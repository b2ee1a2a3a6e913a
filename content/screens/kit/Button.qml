import QtQuick

// A button with a caption, its child "Text".
TapArea {
    id: button

    // Gold, Jade, Cinnabar, Ink, Paper or Grey.
    property string look: "Gold"
    property alias text: label.text
    property alias size: label.size
    // The room left free beside the caption.
    property real captionStart: Theme.gap
    property real captionEnd: Theme.gap
    readonly property string shownLook: interactable ? look : "Grey"

    width: 320
    height: 120
    sprite: "Kit[Button" + shownLook + "]"

    Attach { type: "ButtonEffect"; optional: true }
    Label {
        id: label
        objectName: "Text"
        anchors { fill: parent; leftMargin: button.captionStart; rightMargin: button.captionEnd; bottomMargin: 4 }
        centered: true
        color: ["Gold", "Paper", "Grey"].includes(button.shownLook) ? Theme.darkText : Theme.text
        fontSizeMode: Text.HorizontalFit
        opacity: button.interactable ? 1 : 0.65
        size: Theme.heading
        wrapMode: Text.NoWrap
    }
}
