import QtQuick
import kit

// A bloodline's name plate beside what it does.
Card {
    width: parent ? parent.width : 0
    height: Math.max(136, description.height + 40)

    Picture {
        objectName: "BloodName"
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: 320
        height: 90

        Picture { objectName: "Text"; anchors.centerIn: parent; width: 288; height: 77 }
        Skeleton {
            objectName: "Spine"
            anchors.centerIn: parent
            scale: 0.8
            skeleton: "PGFX_601_SkeletonData"
            visible: false
        }
    }
    Item {
        objectName: "BloodDesc"
        anchors { fill: parent; leftMargin: 356; rightMargin: Theme.gap }

        Label {
            id: description
            objectName: "Text"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            lineHeight: 1.1
            size: Theme.small
        }
    }
}
