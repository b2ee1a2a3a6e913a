import QtQuick
import kit

View {
    id: view
    // Seconds that the cursor takes from end to end.
    property real speed: 1
    // How much the backdrop is enlarged to cover the screen.
    readonly property real zoom: Math.max(width / 1080, height / 2160)
    hideOtherViewWhenThisOnTop: true

    Backdrop { sprite: "Tribulation" }
    Item {
        // On the figure in the backdrop.
        anchors { centerIn: parent; verticalCenterOffset: 165 * view.zoom }
        scale: view.zoom

        Skeleton { objectName: "SpineThunder"; skeleton: "PGFX_502_SkeletonData" }
        Skeleton { objectName: "SpineResult" }
    }

    Banner { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 56; look: "Gold"; size: Theme.title; text: "天劫" }
    IconButton {
        objectName: "BtnRule"
        anchors { right: parent.right; rightMargin: 40; verticalCenter: title.verticalCenter }
        sprite: "Kit[Question]"
    }

    Panel {
        id: board
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        width: 1040
        height: 580
    }
    Item {
        objectName: "ThunderGroup"
        anchors { horizontalCenter: parent.horizontalCenter; top: board.top; topMargin: 48 }

        Row { objectName: "ThunderRoot"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 4 }
        Template {
            objectName: "ThunderItem"

            Picture { width: 96; height: 96 }
        }
    }
    Picture {
        id: track
        objectName: "Track"
        anchors { horizontalCenter: parent.horizontalCenter; top: board.top; topMargin: 192 }
        width: 920
        sprite: "Kit[StrikeTrack]"

        Picture { objectName: "Blue"; anchors.centerIn: parent; sprite: "Kit[StrikeBlue]" }
        Picture { objectName: "Gold"; anchors.centerIn: parent; sprite: "Kit[StrikeGold]" }
        Picture { objectName: "Vernier"; anchors.centerIn: parent; sprite: "Kit[StrikeCursor]" }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: track.bottom; topMargin: 44 }
        color: Theme.muted
        size: Theme.small
        text: "停在蓝色处可渡，停在金色处所得更多"
    }
    Button {
        objectName: "BtnConfirm"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: board.bottom; bottomMargin: 56 }
        width: 520
        height: 140
        size: Theme.title
        text: "迎雷"
    }
    VideoButton {
        objectName: "BtnWatchAd"
        anchors { right: board.right; rightMargin: 8; bottom: board.top; bottomMargin: 12 }
        width: 330
        height: 104
        captionEnd: 44
        size: Theme.body
        text: "金区翻倍"
    }
}
