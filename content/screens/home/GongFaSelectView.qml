import QtQuick
import kit

View {
    component StarMark: Picture {
        property int number

        objectName: "Star" + number + "Bg"
        width: 56
        height: 56
        sprite: "CommonAtlas[Ty_Xingxing_1_2]"

        Picture { objectName: "Star" + parent.number; anchors.fill: parent; sprite: "CommonAtlas[Ty_Xingxing_1_1]" }
    }

    raycastTarget: true
    useOpenAnimation: true

    Backdrop { sprite: "Night" }
    Item {
        objectName: "Offer"
        anchors.centerIn: parent
        width: 980
        height: 1700

        Glow { anchors.centerIn: title; width: 1000; height: 520; opacity: 0.5 }
        Picture { anchors { right: title.left; rightMargin: -30; bottom: title.bottom } width: 200; height: 88; sprite: "Kit[Cloud]" }
        Picture { anchors { left: title.right; leftMargin: -30; top: title.top } width: 200; height: 88; sprite: "Kit[Cloud]" }
        Banner {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 144
            look: "Gold"
            size: 72
            text: "修为精进"
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 176; text: "心有所悟，请择一门功法修习" }
        Column { objectName: "Cards"; anchors { centerIn: parent; verticalCenterOffset: 40 } spacing: 32 }
        Button {
            objectName: "BtnRefresh"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 420
            look: "Jade"
            text: "换一批"
        }
    }

    Template {
        objectName: "ItemGongFa"

        Toggle {
            width: 980
            height: 380
            sprite: "Kit[PanelInk]"

            Item {
                objectName: "Bg1"
                x: 56
                y: 52
                width: 208
                height: 276

                Picture { objectName: "Icon"; width: 208; height: 208; fit: Picture.Contain }
                Row {
                    objectName: "StarGroup"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

                    StarMark { number: 1 }
                    StarMark { number: 2 }
                    StarMark { number: 3 }
                }
            }
            Item {
                objectName: "Bg2"
                anchors { fill: parent; margins: 40; leftMargin: 296; rightMargin: 56 }

                Item {
                    objectName: "Detail"
                    anchors.fill: parent

                    Picture {
                        objectName: "Desc1Bg"
                        x: -16
                        width: Math.max(340, name.width + 140)
                        height: 88
                        sprite: "Kit[PlatePaper]"

                        Label { id: name; objectName: "Desc1"; anchors.centerIn: parent; color: "#0B1417"; size: 46 }
                    }
                    Label {
                        objectName: "Desc2"
                        anchors { fill: parent; topMargin: 100 }
                        lineHeight: 1.15
                        shrinks: true
                        size: 38
                    }
                }
            }
        }
    }
}
