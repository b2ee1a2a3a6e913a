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

        Glow { anchors.centerIn: icon; width: 380; opacity: 0.45 }
        Picture { id: icon; objectName: "Icon"; x: 72; y: 64; width: 208; height: 208; fit: Picture.Contain }
        StarRow { anchors { horizontalCenter: icon.horizontalCenter; top: icon.bottom } size: 56 }
        Label { id: name; objectName: "Name"; x: 336; y: 100; size: Theme.title }
        Label {
            objectName: "Level"
            anchors { left: name.right; leftMargin: Theme.gap; baseline: name.baseline }
            color: Theme.gold
        }
        Banner { objectName: "School"; x: 316; y: 200; width: 320; height: 84; look: "Paper"; size: Theme.body }
        Divider { x: 72; y: 344; width: parent.width - 2 * x }
        Label { id: description; objectName: "Desc"; x: 80; y: 400; width: parent.width - 2 * x; lineHeight: 1.25 }
        DismissHint {}
    }
}
