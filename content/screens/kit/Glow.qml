import QtQuick

// A soft light behind a picture or a heading.
Picture {
    height: width
    color: Theme.gold
    sprite: "Kit[Glow]"
}
