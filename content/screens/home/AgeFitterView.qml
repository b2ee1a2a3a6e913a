import QtQuick
import kit

View {
    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        objectName: "Panel"
        height: words.y + words.height + 80
        paper: true
        titled: false

        Picture {
            anchors { right: words.right; rightMargin: 40; top: words.top; topMargin: -16 }
            width: 132
            height: 132
            rotation: 8
            sprite: "Kit[Seal]"

            Label { anchors.centerIn: parent; color: Theme.cinnabar; size: 46; text: "12+" }
        }
        Label {
            id: words
            objectName: "Words"
            x: 80
            y: 84
            width: parent.width - 2 * x
            color: Theme.darkText
            lineHeight: 1.2
            size: 40
        }
    }
}
