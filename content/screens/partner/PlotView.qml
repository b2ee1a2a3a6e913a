import QtQuick
import kit

View {
    mask: View.Custom
    useOpenAnimation: true

    Panel {
        objectName: "Page"
        anchors.centerIn: parent
        width: 980
        height: 1200
        paper: true

        Portrait { objectName: "Speaker"; y: -200 }
        Banner { objectName: "Title" }
        Label { objectName: "Plot"; x: 80; y: 140; width: 820; color: Theme.darkText }
        Column { objectName: "Options"; x: 80; y: 700 }
        Label { objectName: "TextNext"; x: 400; y: 1080; color: Theme.darkMuted; text: "点击继续" }
    }
    TapArea { objectName: "BtnNext"; anchors.fill: parent }
    Template {
        objectName: "ItemOption"

        Button {
            width: 820
            look: "Paper"

            Row {
                objectName: "Content"
                anchors.centerIn: parent

                Label { objectName: "Text"; color: Theme.darkText }
                Row {
                    objectName: "Res"

                    Picture { objectName: "Icon"; width: 56; height: 56 }
                    Label { objectName: "Num" }
                }
            }
        }
    }
}
