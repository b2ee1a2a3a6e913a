import QtQuick

// One line of typed text.
Picture {
    id: field

    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property alias size: hint.size
    property alias centered: hint.centered
    property alias wantsFocus: input.focus
    readonly property bool editing: input.activeFocus

    width: 480
    height: Theme.tap
    sprite: "Kit[Input]"
    widgets: "Image InputField"

    Label {
        id: hint
        anchors.fill: input
        color: Theme.muted
        verticalAlignment: Text.AlignVCenter
        visible: input.displayText === "" && !field.editing
    }
    TextInput {
        id: input

        property bool raycastTarget: true

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        clip: true
        color: Theme.text
        font: hint.font
        horizontalAlignment: hint.centered ? TextInput.AlignHCenter : TextInput.AlignLeft
        selectByMouse: true
        selectedTextColor: Theme.ink
        selectionColor: Theme.jade
        verticalAlignment: TextInput.AlignVCenter
    }
}
