import QtQuick
import kit

View {
    sortingLayer: View.UILoading
    mask: View.Custom
    raycastTarget: true

    Picture {
        objectName: "Spinner"
        anchors.centerIn: parent
        width: 160
        height: 160
        sprite: "Kit[Spinner]"
    }
}
