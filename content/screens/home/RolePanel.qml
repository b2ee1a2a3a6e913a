import QtQuick
import kit

// The character panel, bound as a MainViewRole. It places itself at the top of a screen and ends 350 below it.
Panel {
    id: panel
    objectName: "RolePanel"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 16
    width: parent.width - 32
    height: 334

    Portrait { objectName: "Portrait"; x: 40; y: 32; width: 168 }
    Picture { objectName: "Period"; x: 140; y: 112; width: 96; height: 96; fit: Picture.Contain }
    Label {
        objectName: "Name"
        anchors { left: parent.left; leftMargin: 244; right: res.left; rightMargin: 16; verticalCenter: res.verticalCenter }
        fontSizeMode: Text.HorizontalFit
        size: Theme.heading
        wrapMode: Text.NoWrap
    }
    Row {
        id: res
        objectName: "Res"
        anchors { right: parent.right; rightMargin: 44 }
        y: 28
        spacing: 8
    }

    Row {
        id: level
        x: 244
        anchors.verticalCenter: bar.verticalCenter
        spacing: 4

        Label { objectName: "Level"; color: Theme.gold }
        Label { color: Theme.gold; text: "级" }
    }
    Bar {
        id: bar
        objectName: "Progress"
        anchors { left: level.right; leftMargin: 20; right: exp.left; rightMargin: 20 }
        y: 142
        height: 32
    }
    Label {
        id: exp
        objectName: "Exp"
        anchors { right: parent.right; rightMargin: 56; verticalCenter: bar.verticalCenter }
        color: Theme.muted
        size: Theme.small
    }

    Rectangle { x: 56; y: 210; width: parent.width - 2 * x; height: 2; color: Theme.gold; opacity: 0.25 }
    Row { id: attrs; objectName: "Attrs"; x: 36; y: 214; width: parent.width - 2 * x }

    Template {
        objectName: "ItemAttr"

        TapArea {
            width: attrs.width / 6
            height: Theme.tap
            opacity: pressed ? 0.6 : 1

            Label {
                objectName: "Name"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                color: Theme.muted
                size: Theme.small
            }
            Label { objectName: "Value"; anchors.horizontalCenter: parent.horizontalCenter; y: 44 }
        }
    }
    Template {
        objectName: "ItemRes"

        TapArea {
            width: amount.x + Math.max(amount.width, 72) + 20
            height: Theme.tap
            opacity: pressed ? 0.6 : 1

            Rectangle { x: 24; y: 20; width: parent.width - x; height: 56; color: "#60000000"; radius: 28 }
            Picture { objectName: "Icon"; y: 12; width: 72; height: 72; fit: Picture.Contain }
            Label {
                id: amount
                objectName: "Value"
                anchors.verticalCenter: parent.verticalCenter
                x: 80
                size: Theme.small
            }
        }
    }
}
