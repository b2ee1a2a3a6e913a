import QtQuick
import kit

// A sheet over a building that leaves its row of places in reach, with the children "BuildingIcon", "Name",
// "Desc" and "BtnClose". Its content starts contentTop below its upper edge.
Panel {
    id: panel
    // A backdrop, of which a strip is shown above the heading, and how far down in it that strip begins.
    property string scene
    property int sceneTop: 0
    readonly property int contentTop: Math.max(icon.y + icon.height, desc.y + desc.height) + 28

    objectName: "Panel"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 384 }
    width: 1016
    paper: true

    Item {
        id: strip
        x: 44
        y: 44
        width: parent.width - 2 * x
        height: panel.scene ? 520 : 0
        clip: true

        Picture { y: -panel.sceneTop; width: parent.width; height: 2 * width; sprite: panel.scene }
        Rectangle { anchors.fill: parent; border { color: Theme.gold; width: 3 } color: "transparent" }
    }
    Picture {
        id: icon
        objectName: "BuildingIcon"
        x: 48
        y: strip.y + strip.height + 20
        width: 250
        height: 250
        fit: Picture.Contain
    }
    Label { id: name; objectName: "Name"; x: 320; y: icon.y + 4; color: Theme.darkText; size: Theme.title }
    Label {
        id: desc
        objectName: "Desc"
        x: name.x
        y: name.y + 88
        width: parent.width - x - 60
        color: Theme.darkMuted
        lineHeight: 1.15
        size: Theme.small
    }
    CloseButton { objectName: "BtnClose"; x: parent.width - width + 16; y: -24; z: 1 }
}
