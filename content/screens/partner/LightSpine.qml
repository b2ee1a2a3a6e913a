import QtQuick
import kit

// The light round an item of the highest quality. It lies on the item's icon, hidden until code shows it.
Picture {
    objectName: "LightSpine"
    anchors { fill: parent; margins: -parent.width / 5 }
    sprite: "Kit[Highlight]"
    visible: false
}
