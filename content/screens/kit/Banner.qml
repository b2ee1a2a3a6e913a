import QtQuick

// A brush stroke with a heading, its child "Text".
Picture {
    id: banner

    // Ink, Cinnabar, Jade, Gold or Paper.
    property string look: "Ink"
    property alias text: label.text
    property alias size: label.size

    width: Math.max(360, label.implicitWidth + 200)
    height: 112
    sprite: "Kit[Plate" + look + "]"

    Label {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        color: banner.look === "Gold" || banner.look === "Paper" ? Theme.darkText : Theme.text
        size: Theme.heading
    }
}
