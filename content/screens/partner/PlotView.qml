import QtQuick
import kit

// A hanging scroll. The reward toasts rise from the middle of the screen, so that is where the painting is,
// and the words keep below it.
View {
    mask: View.Transparency
    raycastTarget: true
    useOpenAnimation: true

    // The role panel stays in the light, since the story changes it.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.14; color: "#200B1417" }
            GradientStop { position: 0.18; color: "#B00B1417" }
            GradientStop { position: 1; color: "#D80B1417" }
        }
    }

    Picture {
        objectName: "Page"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 704
        width: 1040
        height: plot.y + plot.height + (options.visible ? 84 : 144)
        sprite: "Kit[Scroll]"

        Item {
            id: scene
            x: 64
            y: 60
            width: parent.width - 2 * x
            height: 740
            clip: true

            // Of a tall backdrop it shows the upper part, where the subject is.
            Picture {
                objectName: "Scene"
                y: (parent.height - height) * 0.3
                width: parent.width
                height: Math.max(parent.height, width * implicitHeight / Math.max(implicitWidth, 1))
                fit: Picture.Cover
            }
            Picture { anchors.fill: parent; sprite: "Kit[SceneMist]" }
        }
        Portrait {
            objectName: "Speaker"
            anchors { horizontalCenter: scene.horizontalCenter; bottom: scene.bottom; bottomMargin: 24 }
            width: 440
        }
        Banner { objectName: "Title"; anchors.horizontalCenter: parent.horizontalCenter; y: 72 }
        Label {
            id: plot
            objectName: "Plot"
            anchors { top: scene.bottom; topMargin: 20; horizontalCenter: parent.horizontalCenter }
            width: 820
            height: Math.max(implicitHeight, 270)
            color: Theme.darkText
            lineHeight: 1.28
            size: 43
        }
        Label {
            objectName: "TextNext"
            anchors { right: plot.right; rightMargin: 44; bottom: parent.bottom; bottomMargin: 84 }
            color: Theme.darkMuted
            size: Theme.small
            text: "轻触继续"

            Picture {
                anchors { left: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                width: 40
                height: 40
                sprite: "Kit[Pointer]"
            }
        }
        Column {
            id: options
            objectName: "Options"
            anchors { top: parent.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            spacing: 14
        }
    }
    TapArea { objectName: "BtnNext"; anchors.fill: parent }

    Template {
        objectName: "ItemOption"

        Button {
            width: 980
            height: Math.max(124, words.height + 44)
            look: "Paper"

            Row {
                objectName: "Content"
                anchors { centerIn: parent; verticalCenterOffset: -3 }
                spacing: 16

                Label {
                    id: words
                    objectName: "Text"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 860 - (cost.visible ? cost.width + parent.spacing : 0))
                    centered: true
                    color: Theme.darkText
                    size: 40
                }
                Row {
                    id: cost
                    objectName: "Res"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: false

                    Picture { objectName: "Icon"; width: 64; height: 64 }
                    Label { objectName: "Num"; anchors.verticalCenter: parent.verticalCenter; size: 40 }
                }
            }
        }
    }
}
