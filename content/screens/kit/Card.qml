import QtQuick

// The ground of a row or a section within a panel.
Picture {
    property bool paper: false

    sprite: paper ? "Kit[CardPaper]" : "Kit[CardInk]"
}
