import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true
    destroyDelay: 0

    Backdrop { sprite: "Night" }
    PageTurner { objectName: "BtnNext" }
    Stage {
        Picture {
            anchors { fill: page; margins: -96; topMargin: -120; bottomMargin: -110 }
            sprite: "Kit[PanelPaper]"

            Banner { anchors.horizontalCenter: parent.horizontalCenter; y: -48; look: "Cinnabar"; text: "终章" }
        }
        Label {
            id: page
            objectName: "TextContent"
            anchors.centerIn: parent
            width: 768
            height: Math.max(implicitHeight, 640)
            color: Theme.darkText
            lineHeight: 1.35
            size: 48
            verticalAlignment: Text.AlignVCenter
        }
    }
}
