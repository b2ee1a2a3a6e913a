import QtQuick
import kit

View {
    mask: View.CustomInteractable
    useOpenAnimation: true

    Panel {
        objectName: "Panel"
        anchors.centerIn: parent
        width: 900
        height: description.y + description.height + 80

        Glow { anchors.centerIn: icon; width: 340; color: Theme.jade; opacity: 0.55 }
        Picture { id: icon; x: 80; y: 68; width: 176; height: 176; sprite: "Kit[IconBook]" }
        Label { objectName: "Name"; x: 304; y: 84; size: Theme.title }
        Label { x: 304; y: 172; color: Theme.gold; size: Theme.small; text: "心法" }
        Divider { x: 72; y: 268; width: parent.width - 2 * x }
        Label { id: description; objectName: "Desc"; x: 80; y: 324; width: parent.width - 2 * x; lineHeight: 1.25 }
        DismissHint {}
    }
}
