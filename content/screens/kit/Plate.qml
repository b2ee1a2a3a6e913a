import QtQuick

// A plain colour that catches taps.
Rectangle {
    property string widgets: "Image"
    property bool raycastTarget: true

    color: Theme.ink
}
