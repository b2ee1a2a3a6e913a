import QtQuick

// A button that pays for watching a video, and shows so before its caption.
Button {
    look: "Jade"
    captionStart: 100

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        x: 44
        width: 56
        height: 56
        fit: Picture.Contain
        sprite: "Kit[Video]"
    }
}
