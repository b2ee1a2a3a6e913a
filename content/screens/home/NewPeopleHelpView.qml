import QtQuick
import kit

View {
    mask: View.Custom
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        width: 1000
        height: 1300
        closable: false
        paper: true
        title: "师父的叮嘱"

        Picture {
            id: picture
            objectName: "BgIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.contentTop + 8
            width: 860
            height: 620
        }
        Label {
            objectName: "Content"
            anchors { top: picture.bottom; bottom: button.top; margins: 32; horizontalCenter: parent.horizontalCenter }
            width: 840
            color: Theme.darkText
            lineHeight: 1.3
            shrinks: true
            size: 44
            verticalAlignment: Text.AlignVCenter
        }
        Button {
            id: button
            objectName: "Button"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 68 }
            width: 400
        }
    }
}
