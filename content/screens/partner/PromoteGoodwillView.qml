import QtQuick
import kit

View {
    component Stat: Card {
        property alias name: label.text

        width: 272
        height: 96
        paper: true

        Label { id: label; anchors.verticalCenter: parent.verticalCenter; x: 24; color: Theme.darkMuted; size: 38 }
        Label {
            objectName: "Value"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            color: Theme.darkCinnabar
            size: 46
        }
    }
    component Heading: Label {
        width: parent.width
        centered: true
        color: Theme.gold

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 320; sprite: "Kit[Divider]" }
        Picture {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 320
            sprite: "Kit[Divider]"
        }
    }

    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        objectName: "Panel"
        width: 980
        height: sections.y + sections.height + 64
        anchors.verticalCenterOffset: -20
        closable: false
        // At its fullest it leaves little of the mask to tap, so taps pass through it.
        raycastTarget: false
        title: "好感提升"

        Glow { anchors.centerIn: portrait; width: 480; height: 440; color: Theme.rose; opacity: 0.5 }
        Portrait { id: portrait; objectName: "Portrait"; x: 72; y: 112; width: 300 }
        Banner {
            objectName: "JoinTeam"
            anchors.horizontalCenter: portrait.horizontalCenter
            y: 364
            width: 320
            height: 80
            look: "Cinnabar"
            size: Theme.body
            text: "加入队伍"
        }
        Label { objectName: "Name"; x: 428; y: 148; size: 68 }
        Picture { x: 424; y: 260; width: 60; height: 60; sprite: "Kit[IconFavour]" }
        Label { id: caption; x: 496; y: 266; color: Theme.rose; text: "好感等级" }
        Label {
            objectName: "FavoriteLevel"
            anchors { left: caption.right; leftMargin: 20; baseline: caption.baseline }
            size: Theme.title
        }
        Picture { id: track; x: 424; y: 340; width: 484; height: 40; sprite: "Kit[BarTrack]" }
        Picture { objectName: "FavoriteProgress"; anchors.fill: track; sprite: "Kit[BarFillRose]" }

        Column {
            id: sections
            x: 60
            y: 476
            width: parent.width - 2 * x
            spacing: 28

            Row {
                spacing: 22

                Stat { objectName: "LiDao"; name: "力道" }
                Stat { objectName: "GenGu"; name: "根骨" }
                Stat { objectName: "QiXue"; name: "气血" }
            }
            Heading { text: "习得功法"; visible: gongfas.children.length > 0 }
            Grid {
                id: gongfas
                objectName: "GongfaRoot"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: children.length > 4 ? 3 : 4
                spacing: 16
            }
            Column {
                objectName: "Blood"
                width: parent.width
                spacing: 20

                Heading { text: "身负血脉"; visible: bloods.children.length > 0 }
                Column { id: bloods; objectName: "BloodRoot"; width: parent.width; spacing: 12 }
            }
        }
        DismissHint {}
    }
    Template { objectName: "GongfaItem"; GongFaCell {} }
    Template { objectName: "BloodItem"; BloodEntry {} }
}
