import QtQuick
import kit

View {
    Picture {
        id: track
        objectName: "SliderBg"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 220 }
        width: 1024
        height: 40
        sprite: "Kit[BarTrack]"
    }
    Picture { objectName: "SliderFg"; anchors.fill: track; sprite: "Kit[BarFillGold]"; transformOrigin: Item.Left }
    Item {
        objectName: "Person"
        x: track.x
        y: track.y

        // Half a stride ahead of the point it marks, so that at the start it stands whole on the bar.
        Skeleton { objectName: "Walker"; x: 44; skeleton: "LoaderWalker_SkeletonData"; animation: "Walk" }
    }
    Banner {
        anchors { horizontalCenter: parent.horizontalCenter; top: track.bottom; topMargin: Theme.gap }
        width: tips.width + 200
        visible: tips.visible
    }
    Label {
        id: tips
        objectName: "TextTips"
        anchors { horizontalCenter: parent.horizontalCenter; top: track.bottom; topMargin: 54 }
    }
    AgeBadge { objectName: "AgeBtn" }
    LoaderPage { objectName: "AgeFitter"; text: "本游戏建议十二周岁及以上的玩家游玩。未成年人请在家长的陪伴与同意下游玩，并合理安排时间。" }
}
