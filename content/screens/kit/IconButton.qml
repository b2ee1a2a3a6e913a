import QtQuick

// A button that is just a picture, such as Kit[Gear] or Kit[Question].
TapArea {
    width: Theme.tap
    height: Theme.tap
    fit: Picture.Contain
    opacity: interactable ? 1 : 0.45

    Attach { type: "ButtonEffect"; optional: true }
}
