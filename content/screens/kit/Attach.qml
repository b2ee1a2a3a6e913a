import QtQuick

// Attaches a registered component to the nearest named item. Properties declared here are its settings.
QtObject {
    readonly property bool attachesComponent: true
    required property string type
    // No error when the program has no such component.
    property bool optional: false
}
