import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true

    // A grade and what it gives.
    component Grade: Card {
        property color accent: Theme.darkText

        y: 104
        width: 380
        height: 200
        paper: true

        Label { objectName: "Grade"; y: 28; width: parent.width; centered: true; color: parent.accent; size: Theme.title }
        Label { objectName: "Effect"; y: 118; width: parent.width; centered: true; color: parent.accent; size: 40 }
    }

    Backdrop { sprite: "Night"; anchors.topMargin: -800 }
    ScreenHeader { title: "轮回" }
    Purse {
        icon: "IconAtlas[1001]"

        Label { objectName: "Owned"; size: 46 }
    }
    Stage {
        Picture {
            id: wheel
            objectName: "Map"
            x: 40
            y: 220
            width: 1000
            height: 1000
            sprite: "Wheel"

            Item { objectName: "LiDao"; x: 500; y: 120 }
            Item { objectName: "WeiWang"; x: 500; y: 880 }
            Item { objectName: "CenterPoint"; x: 500; y: 500 }
            Template {
                objectName: "Item"

                TapArea {
                    id: star
                    width: 208
                    height: 208

                    Item {
                        objectName: "Content"
                        anchors.fill: parent

                        Picture { anchors.fill: parent; color: star.color; sprite: "Kit[ButtonRound]" }
                        Picture {
                            objectName: "Icon"
                            anchors { fill: parent; margins: -64 }
                            color: Theme.paleGold
                            sprite: "Kit[Glow]"

                            Rectangle {
                                anchors { fill: parent; margins: 68 }
                                border { color: Theme.paleGold; width: 6 }
                                color: "#9C3D2C"
                                radius: width / 2
                            }
                        }
                        Label { objectName: "Text"; x: 22; y: 48; width: 164; height: 60; centered: true; fontSizeMode: Text.HorizontalFit; size: 48; wrapMode: Text.NoWrap }
                        Label { objectName: "TextNum"; y: 112; width: parent.width; centered: true; color: Theme.paleGold; size: Theme.small }
                    }
                }
            }
        }
        Item { objectName: "Effects"; anchors.fill: wheel }
        Label { x: 56; y: 1250; height: 96; centered: true; opacity: 0.7; size: Theme.small; text: "真元所铸，世世相随" }
        Button { objectName: "BtnReset"; x: 740; y: 1250; width: 300; height: 96; look: "Ink"; size: 40; text: "重置返还" }
        Panel {
            objectName: "Sheet"
            x: 40
            y: 1430
            width: 1000
            height: 670
            paper: true

            Banner { objectName: "Title"; anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 440; look: "Cinnabar" }
            Grade { objectName: "Now"; x: 70 }
            Picture { x: 468; y: 172; width: 64; height: 64; fit: Picture.Contain; sprite: "Kit[Arrow]" }
            Grade { objectName: "Next"; x: 550; accent: "#23905D" }
            Banner { objectName: "Highest"; x: 550; y: 148; width: 380; look: "Gold"; text: "已臻圆满"; visible: false }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 346

                Label { height: 76; centered: true; color: Theme.darkMuted; rightPadding: 16; text: "所需真元" }
                Picture { width: 76; height: 76; sprite: "IconAtlas[1001]" }
                Label { objectName: "Owned"; height: 76; centered: true; leftPadding: 8; size: Theme.heading }
                Label { objectName: "Price"; height: 76; centered: true; color: Theme.darkText; size: Theme.heading }
            }
            Button {
                objectName: "BtnWatchAd"
                x: 70
                y: 466
                width: 410
                height: 128

                Item {
                    objectName: "ShowNum"
                    anchors.fill: parent

                    Picture { objectName: "Icon"; x: 56; y: 32; width: 60; height: 60; fit: Picture.Contain; sprite: "Kit[Video]" }
                    Picture { x: 130; y: 26; width: 72; height: 72; sprite: "IconAtlas[1001]" }
                    Label { objectName: "Reward"; x: 206; height: 124; centered: true; color: Theme.darkText; size: Theme.heading }
                    Rectangle {
                        x: parent.width - 136
                        y: -24
                        width: 140
                        height: 54
                        border { color: Theme.gold; width: 2 }
                        // The count turns from light to dark when it runs out.
                        color: remaining.text === "0" ? Theme.paper : Theme.ink
                        radius: 27

                        Label { x: 26; height: 52; centered: true; color: remaining.color; size: Theme.small; text: "余" }
                        Label { id: remaining; objectName: "Remaining"; x: 64; width: 56; height: 52; centered: true; size: Theme.small }
                    }
                }
                Item {
                    objectName: "LengQue"
                    anchors.fill: parent
                    visible: false

                    Label { objectName: "Text"; anchors.centerIn: parent; color: Theme.darkText; size: Theme.heading }
                }
            }
            Button { objectName: "BtnUpgrade"; x: 520; y: 466; width: 410; height: 128; size: 56; text: "提升" }
        }
    }
    Template {
        objectName: "Effect"
        Skeleton {}
    }
}
