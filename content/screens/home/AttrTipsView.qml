import QtQuick
import kit

// Just below the role panel. A tap anywhere, on the tip too, reaches the mask.
View {
    mask: View.TransparencyInteractable
    useOpenAnimation: true

    Panel {
        objectName: "Bg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 356
        width: Math.max(des.contentWidth + 140, 400)
        height: des.height + 120
        paper: true
        raycastTarget: false

        Label {
            id: des
            objectName: "Des"
            anchors.centerIn: parent
            width: 860
            centered: true
            color: Theme.darkText
            lineHeight: 1.2
        }
    }
}
