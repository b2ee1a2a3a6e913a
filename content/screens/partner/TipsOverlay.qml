import QtQuick
import kit

// A button over the whole screen that dims it behind a tips panel.
TapArea {
    anchors.fill: parent

    Rectangle { anchors { fill: parent; margins: -400 } color: "black"; opacity: 0.62 }
}
