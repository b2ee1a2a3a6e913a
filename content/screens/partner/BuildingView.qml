import QtQuick
import kit
import "../home"

View {
    hideOtherViewWhenThisOnTop: true
    // The next building has another picture, which a cached screen would show a frame late.
    destroyDelay: 0

    // The building's own picture is chosen as the screen is made: the paper would be decoded for nothing.
    Backdrop { objectName: "BgIcon"; sprite: "" }
    Skeleton {
        objectName: "BuildingSpine"
        anchors.centerIn: parent
        scale: parent.coverScale
    }
    Shade { height: 560; opacity: 0.7 }

    RolePanel {}
    Banner { id: name; objectName: "Name"; anchors.horizontalCenter: parent.horizontalCenter; y: 372; size: Theme.title }
    BackButton { objectName: "BtnClose"; anchors.verticalCenter: name.verticalCenter; x: 36 }

    Row {
        objectName: "Partners"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 432 }
        spacing: 40
    }
    Row {
        objectName: "SubBuildings"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
        spacing: 44
    }

    Template {
        objectName: "ItemPartner"

        Item {
            width: 280
            height: 324

            TapArea {
                objectName: "IconBg"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 224
                height: width
                sprite: "Kit[PortraitGround]"

                Attach { type: "ButtonEffect"; optional: true }
                Picture { objectName: "Image"; anchors { fill: parent; margins: 7 } }
                Picture { anchors.fill: parent; sprite: "Kit[PortraitRing]" }
            }
            Banner { objectName: "Name"; y: 204; width: parent.width; height: 84; size: Theme.body }
            Picture {
                objectName: "Favorite"
                x: 76
                y: 288
                width: 180
                height: 32
                sprite: "Kit[BarTrack]"

                Picture { objectName: "FavoriteV"; anchors.fill: parent; sprite: "Kit[BarFillRose]" }
            }
            Picture {
                objectName: "FavoriteLevel"
                x: 12
                y: 264
                width: 84
                height: 84
                sprite: "Kit[IconFavour]"

                Label {
                    objectName: "Text"
                    anchors { centerIn: parent; verticalCenterOffset: -3 }
                    color: Theme.darkText
                    font.bold: true
                    size: Theme.small
                }
            }
        }
    }
    Template {
        objectName: "ItemSubBuilding"

        // A hanging tablet, lettered from the top down.
        TapArea {
            width: 140
            height: 292
            sprite: "Kit[PlateUpright]"

            Attach { type: "ButtonEffect"; optional: true }
            Label {
                objectName: "Text"
                anchors.centerIn: parent
                width: 72
                centered: true
                lineHeight: text.length > 3 ? 0.95 : 1.1
                size: text.length > 3 ? 48 : 54
            }
            RedDot { x: parent.width - 32; y: -12 }
        }
    }
}
