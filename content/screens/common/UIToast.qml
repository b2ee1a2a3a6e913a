import QtQuick
import kit

// A short message on a brush stroke that is as wide as its words.
Item {
    width: 1000
    height: message.height + 56

    Picture {
        objectName: "Background"
        anchors.centerIn: parent
        width: Math.max(message.width + 150, 320)
        height: parent.height
        sprite: "Kit[PlateInk]"
    }
    Label {
        id: message
        objectName: "Message"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 880)
        size: 42
        centered: true
    }
}
