import QtQuick

// A round portrait, the child "Icon", in a gold ring.
Picture {
    property alias icon: picture.sprite

    width: 192
    height: width
    sprite: "Kit[PortraitGround]"

    Picture { id: picture; objectName: "Icon"; anchors { fill: parent; margins: parent.width / 32 } }
    Picture { anchors.fill: parent; sprite: "Kit[PortraitRing]" }
}
