import QtQuick

// A value from 0 to 1 that the player drags.
Item {
    id: slider

    property string widgets: "Slider"
    property real value: 0
    property bool interactable: true
    property bool pressed: false
    // How far the knob's travel stops short of each end.
    readonly property real inset: knob.width / 2

    width: 480
    height: Theme.tap
    opacity: interactable ? 1 : 0.45

    Picture {
        anchors { left: parent.left; right: parent.right; margins: slider.inset; verticalCenter: parent.verticalCenter }
        height: 32
        sprite: "Kit[BarTrack]"

        Picture { anchors.fill: parent; fill: slider.value; sprite: "Kit[BarFill]" }
    }
    Picture {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: slider.value * (slider.width - width)
        color: slider.pressed ? Theme.pressed : "white"
        sprite: "Kit[Knob]"
    }
}
