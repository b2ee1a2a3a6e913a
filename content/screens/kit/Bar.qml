import QtQuick

// A gauge from 0 to 1, bound as a Slider, with the child "Fill".
Picture {
    id: bar

    // Empty for jade, or Red, Blue, Gold or Rose.
    property string look: ""
    property real value: 0
    property bool interactable: false

    width: 480
    height: 40
    sprite: "Kit[BarTrack]"
    widgets: "Image Slider"

    Picture { objectName: "Fill"; anchors.fill: parent; fill: bar.value; sprite: "Kit[BarFill" + bar.look + "]" }
}
