import QtQuick
import kit

// Stands in the middle of a list that has nothing in it.
Column {
    property alias icon: picture.sprite
    property alias text: label.text

    anchors.centerIn: parent
    spacing: 16

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 144; height: 144; opacity: 0.4 }
    Label { id: label; color: Theme.muted }
}
