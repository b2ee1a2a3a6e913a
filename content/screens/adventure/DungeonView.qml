import QtQuick
import kit
import "../home"

View {
    hideOtherViewWhenThisOnTop: true

    component Counter: Item {
        property alias icon: picture.sprite

        width: count.x + count.width
        height: 72

        Picture { id: picture; objectName: "Icon"; width: 68; height: 68; fit: Picture.Contain }
        Label { id: count; objectName: "Text"; x: 72; anchors.verticalCenter: parent.verticalCenter; size: Theme.small }
    }
    component MenuButton: IconButton {
        property alias text: caption.text

        anchors.verticalCenter: footer.verticalCenter
        anchors.verticalCenterOffset: -22
        width: 112
        height: 112

        // The caption is part of the button: a tap on the word must not fall through to the footer.
        Label {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
            raycastTarget: true
            size: Theme.small
        }
    }

    Backdrop { objectName: "Backdrop"; sprite: "Dungeon_1" }

    ScrollView {
        objectName: "Map"
        property bool isShowAll: false
        anchors { left: parent.left; right: parent.right; top: status.bottom; bottom: footer.top; topMargin: -12; bottomMargin: -12 }

        Grid {
            objectName: "MapRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 48
            columns: 4
            topPadding: 48
        }
        Template { objectName: "ItemMap"; MapCell {} }
        Template { objectName: "SpineOpen"; Skeleton { anchors.centerIn: parent; skeleton: "PGFX_105_SkeletonData" } }
    }

    RolePanel {}
    Panel {
        id: status
        anchors { left: parent.left; right: parent.right; margins: 16 }
        y: 400
        height: 320

        Banner { objectName: "Title"; anchors.horizontalCenter: parent.horizontalCenter; y: -46; height: 100; look: "Gold" }
        PoolBars { anchors.horizontalCenter: parent.horizontalCenter; y: 72; width: parent.width - 112 }
        Row {
            objectName: "StatusLiudao"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 204
            spacing: 28

            Counter { objectName: "MovePoint"; icon: "Kit[IconSteps]" }
            Rectangle { y: 12; width: 2; height: 48; color: Theme.gold; opacity: 0.5 }
            Row { objectName: "RootElement"; spacing: 32 }
        }
        Label {
            objectName: "Detail"
            anchors { fill: parent; margins: 56; topMargin: 190; bottomMargin: 26 }
            centered: true
            color: Theme.muted
            shrinks: true
            size: Theme.small
        }
    }

    Panel {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: 228
    }
    MenuButton { objectName: "BtnItem"; x: 84; sprite: "Kit[IconBag]"; text: "行囊" }
    MenuButton { objectName: "BtnPartner"; x: 264; sprite: "Kit[IconPartners]"; text: "伙伴" }
    MenuButton { objectName: "BtnTips"; x: 444; sprite: "Kit[IconBook]"; text: "规则" }
    Button {
        objectName: "BtnExit"
        anchors { right: footer.right; rightMargin: 60; verticalCenter: footer.verticalCenter }
        text: "逃离"
    }

    Template { objectName: "ItemElement"; Counter {} }
}
