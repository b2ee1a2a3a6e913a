import QtQuick
import kit

// Describes a treasure over the whole screen; bound as a TreasureTips or a TipsHandler.
TipsOverlay {
    visible: false

    Panel {
        objectName: "Tip"
        anchors.centerIn: parent
        width: 860
        height: description.y + description.height + 80
        paper: true

        Picture {
            objectName: "Frame"
            x: 72
            y: 72
            width: 192
            height: 192

            Picture { objectName: "Icon"; anchors { fill: parent; margins: 18 } fit: Picture.Contain }
        }
        Label { objectName: "Name"; x: 304; y: 92; color: Theme.darkText; size: Theme.title; font.bold: true }
        Label { objectName: "Quality"; x: 284; y: 186; color: Theme.darkText }
        Divider { x: 72; y: 284; width: parent.width - 2 * x }
        Label {
            id: description
            objectName: "Desc"
            x: 80
            y: 340
            width: parent.width - 2 * x
            color: Theme.darkText
            lineHeight: 1.25
        }
        DismissHint {}
    }
}
