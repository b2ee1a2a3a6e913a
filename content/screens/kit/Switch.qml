import QtQuick

Toggle {
    width: 160
    height: Theme.tap
    fit: Picture.Contain
    opacity: interactable ? 1 : 0.45
    sprite: isOn ? "Kit[SwitchOn]" : "Kit[SwitchOff]"
}
