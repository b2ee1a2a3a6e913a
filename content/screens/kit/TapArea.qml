import QtQuick

// A button with no look of its own: give it a sprite or children, or lay it over something.
Picture {
    property bool interactable: true
    property bool pressed: false

    color: pressed ? Theme.pressed : "white"
    raycastTarget: true
    widgets: "Image Button"

    Attach { type: "ButtonAudioEffect"; optional: true }
}
