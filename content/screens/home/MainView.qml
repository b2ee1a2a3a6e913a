import QtQuick
import kit

View {
    property string spLuPin: "Kit[ButtonRound]"
    property string spLuPining: "Kit[RedDot]"

    // A medallion with a picture, and a caption on a brush stroke beneath it.
    component MenuButton: IconButton {
        property alias icon: picture.sprite
        property alias caption: label.text

        width: 168
        height: 168
        sprite: "Kit[ButtonRound]"

        Picture { id: picture; anchors { fill: parent; margins: 24; topMargin: 14; bottomMargin: 34 } }
        // The stroke reaches below the medallion and is tapped as part of it.
        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -8 }
            width: 190
            height: 78
            raycastTarget: true
            sprite: "Kit[PlatePaper]"

            Label { id: label; anchors.centerIn: parent; color: Theme.darkText; size: 38 }
        }
    }
    component Badge: RedDot {
        x: parent.width - width + 4
        y: -4
        width: 44
        height: 44
    }

    // Nothing of one life may linger into the next.
    destroyDelay: 0
    hideOtherViewWhenThisOnTop: true

    Backdrop { sprite: "Map" }

    Item {
        objectName: "Map"
        anchors.fill: parent

        // The positions stretch with the screen's shape; on a wide one the rim would be cut off.
        Item { objectName: "MapRoot"; anchors.fill: parent; scale: Math.min(1, 0.5 + 0.25 * height / width) }
        Skeleton { objectName: "BgFx"; anchors.centerIn: parent; visible: false }
        Template {
            objectName: "ItemMap"

            Item {
                width: 300
                height: 300

                IconButton {
                    objectName: "Building"
                    anchors.centerIn: parent
                    width: 320
                    height: 320
                }
                TapArea {
                    objectName: "Name"
                    anchors.centerIn: parent
                    width: 72
                    height: name.height + 40
                    sprite: "Kit[PlateUpright]"

                    Label { id: name; objectName: "Text"; anchors.centerIn: parent; width: 48; centered: true; size: 40 }
                    Badge { anchors.horizontalCenter: parent.right; y: -18 }
                }
                Picture { objectName: "Arrow"; anchors.centerIn: parent; width: 80; height: 80; sprite: "Kit[Pointer]" }
                Attach { type: "ArrowMove" }
            }
        }
    }

    RolePanel { id: role }
    Banner {
        id: year
        objectName: "Year"
        anchors { top: role.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        size: Theme.title
    }
    Row {
        anchors { left: parent.left; leftMargin: 32; verticalCenter: year.verticalCenter }
        spacing: 20

        IconButton { objectName: "BtnSetting"; width: 104; height: 104; sprite: "Kit[Gear]" }
        IconButton { objectName: "BtnRule"; width: 104; height: 104; sprite: "Kit[Question]"; Badge {} }
    }
    RoundButton {
        objectName: "LuPinDouYin"
        anchors { right: parent.right; rightMargin: 32; top: role.bottom; topMargin: 12 }
        size: Theme.small
        text: "录屏"
        visible: false
    }

    Shade { height: 320; opacity: 0.7 }
    Row {
        anchors { left: parent.left; leftMargin: 44; bottom: parent.bottom; bottomMargin: 64 }
        spacing: 32

        MenuButton { objectName: "BtnShowPartner"; caption: "伙伴"; icon: "Kit[IconPartners]"; Badge {} }
        MenuButton { objectName: "BtnShowRumours"; caption: "传闻"; icon: "Kit[IconRumours]" }
        MenuButton { objectName: "BtnMoreGame"; caption: "更多"; icon: "Kit[IconGift]"; visible: false }
    }
    Button {
        id: nextYear
        objectName: "BtnNextYear"
        anchors { right: parent.right; rightMargin: 40; bottom: parent.bottom; bottomMargin: 56 }
        width: 400
        height: 152
        size: Theme.title
        text: "下一年"
    }
    VideoButton {
        objectName: "BtnAddEnergy"
        anchors { right: nextYear.right; bottom: nextYear.top; bottomMargin: 16 }
        width: 290
        height: 104
        visible: false

        Row {
            objectName: "Res"
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
            x: 108

            Picture { width: 60; height: 60; sprite: "IconAtlas[1004]" }
            Label { objectName: "Text"; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Picture { objectName: "Curtain"; anchors.fill: parent }
}
