import QtQuick
import kit

// A piece of equipment in detail. It is bound as an EquipCard.
Panel {
    id: card

    // The room left free at the foot, for a button.
    property real footer: 0
    readonly property real contentHeight: attributes.y + attributes.height + 56

    width: 720
    height: contentHeight + footer
    paper: true

    Card { x: 36; y: 36; width: parent.width - 2 * x; height: 208 }
    Picture { anchors.fill: frame; sprite: "Kit[Cell]" }
    Picture { id: frame; objectName: "BG"; x: 60; y: 60; width: 160; height: 160 }
    Picture {
        objectName: "Icon"
        anchors { fill: frame; margins: 14 }
        fit: Picture.Contain

        LightSpine {}
    }
    Label {
        objectName: "Name"
        anchors { left: frame.right; leftMargin: Theme.gap; verticalCenter: frame.verticalCenter }
        size: Theme.heading
        font.bold: true
    }
    Column {
        id: attributes
        x: 40
        y: 260
        width: parent.width - 2 * x
        spacing: 8

        Column { objectName: "MainAttr"; width: parent.width }
        Column { objectName: "SecondaryAttr"; width: parent.width; spacing: 6 }
    }
    Template { objectName: "AttrRow"; EquipAttrRow {} }
}
