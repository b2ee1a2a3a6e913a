import QtQuick
import kit

View {
    sortingLayer: View.UIPopupBelowLoading
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Panel"
        width: 980
        height: contentTop + scroll.height + bottom.height + 112

        ScrollView {
            id: scroll
            objectName: "Scroll"
            x: 80
            y: panel.contentTop
            width: parent.width - 2 * x
            height: Math.min(content.height, 900)

            Label {
                id: content
                objectName: "Content"
                width: parent.width
                height: Math.max(implicitHeight, 240)
                centered: true
                lineHeight: 1.25
                size: 46
            }
        }
        Row {
            id: bottom
            objectName: "Bottom"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
            height: 120
            spacing: 16

            Button { objectName: "BtnLeft"; look: "Jade"; width: 280 }
            VideoButton { objectName: "BtnWatchAd"; width: 300 }
            VideoButton {
                objectName: "BtnLife"
                width: 440
                captionEnd: 130
                text: "复活"

                Label {
                    objectName: "MoveNum"
                    anchors { right: parent.right; rightMargin: 60; verticalCenter: parent.verticalCenter }
                    color: Theme.text
                    size: Theme.heading
                }
            }
            Button { objectName: "BtnConfirm"; width: 280 }
        }
    }
}
