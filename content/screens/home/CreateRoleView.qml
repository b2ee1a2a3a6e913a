import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true

    // Raised, so that its circle closes round the name and leaves the cards clear.
    Backdrop { sprite: "Creation"; anchors { topMargin: -160; bottomMargin: 160 } }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 480
        gradient: Gradient {
            GradientStop { position: 0; color: "#00111D22" }
            GradientStop { position: 0.65; color: "#111D22" }
        }
    }
    ScreenHeader { title: "入世" }
    Purse {
        icon: "IconAtlas[1002]"

        Label { objectName: "Owned"; size: 46 }
        Label { objectName: "Promised"; size: 46 }
    }
    Stage {
        Picture { x: 160; y: 190; sprite: "Arrival" }
        Label { y: 770; width: parent.width; centered: true; color: Theme.paleGold; text: "“这回叫什么名字？”" }
        InputField {
            objectName: "InputRoleName"
            x: 320
            y: 840
            width: 440
            height: 112
            centered: true
            maximumLength: 6
            placeholder: "写下名字"
            size: Theme.title
        }
        IconButton { objectName: "BtnRandomName"; x: 776; y: 840; width: 112; height: 112; sprite: "Kit[Dice]" }

        Label { x: 48; y: 1020; height: 96; size: Theme.heading; text: "先天血脉"; verticalAlignment: Text.AlignVCenter }
        Label { x: 272; y: 1024; height: 96; opacity: 0.7; size: Theme.small; text: "轻触择定，至多三种"; verticalAlignment: Text.AlignVCenter }
        Button { objectName: "BtnBloodTips"; x: 748; y: 1020; width: 300; height: 96; look: "Ink"; size: 40; text: "血脉图鉴" }
        Row { objectName: "PanelBlood"; x: 32; y: 1180; spacing: 22 }

        Button {
            objectName: "BtnRefreshBlood"
            x: 70
            y: 1834
            width: 450
            height: 108
            captionEnd: 170
            look: "Paper"
            size: 44
            text: "换一批"

            Picture { x: 262; y: 20; width: 64; height: 64; sprite: "IconAtlas[1002]" }
            Label { objectName: "Price"; x: 330; height: 104; size: 44; verticalAlignment: Text.AlignVCenter }
        }
        VideoButton {
            id: ad
            objectName: "BtnWatchAd"

            readonly property color captionColor: interactable ? Theme.text : Theme.darkMuted

            x: 560
            y: 1834
            width: 450
            height: 108

            Row {
                x: 108
                height: 104

                Picture { y: 20; width: 64; height: 64; sprite: "IconAtlas[1002]" }
                Label { objectName: "Reward"; height: 104; centered: true; color: ad.captionColor; rightPadding: 16; size: 44 }
                Label { objectName: "Remaining"; height: 104; centered: true; color: ad.captionColor; size: Theme.small }
                Label { height: 104; centered: true; color: ad.captionColor; size: Theme.small; text: "5)" }
            }
        }
        Button { objectName: "BtnForward"; x: 260; y: 1976; width: 560; height: 140; size: Theme.title; text: "踏入仙途" }
    }
    Template {
        objectName: "BloodItem"
        BloodCard {}
    }
}
