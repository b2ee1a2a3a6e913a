import QtQuick

// A toggle with no look of its own: bind its sprite or its decoration to isOn. Toggles are exclusive below an
// item with `Attach { type: "ToggleGroup" }`.
TapArea {
    property bool isOn: false

    widgets: "Image Toggle"
}
