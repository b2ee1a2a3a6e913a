import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true
    destroyDelay: 0

    Backdrop { sprite: "Story" }
    PageTurner { objectName: "BtnContinue"; paper: true }
    Stage {
        Label {
            objectName: "PlotContent"
            x: 116
            y: 620
            width: 848
            color: Theme.darkText
            lineHeight: 1.35
            size: 52
        }
    }
    Button {
        objectName: "BtnSkip"
        anchors { right: parent.right; top: parent.top; margins: 44 }
        width: 220
        height: Theme.tap
        look: "Paper"
        size: Theme.body
        text: "跳过"
    }
}
