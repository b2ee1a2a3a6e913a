import QtQuick

// The picture behind a full screen.
Picture {
    anchors.fill: parent
    fit: Picture.Cover
    raycastTarget: true
    sprite: "Kit[PaperGround]"
}
