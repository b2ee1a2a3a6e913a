import QtQuick
import kit

// Shown in place of a rewarded video.
View {
    Plate { anchors.fill: parent; opacity: 0.92 }
    Dialog {
        objectName: "Card"
        height: 760
        title: "静候片刻"

        Label {
            objectName: "Seconds"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            color: Theme.gold
            size: 220
        }
        Bar { objectName: "Progress"; anchors.horizontalCenter: parent.horizontalCenter; y: 440; width: 720; look: "Gold" }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 530
            centered: true
            lineHeight: 1.2
            text: "倒计时结束后即可获得奖励\n提前关闭则没有奖励"
        }
    }
}
