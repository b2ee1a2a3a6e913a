import QtQuick

// A skeletal animation, drawn around the item's middle.
Picture {
    widgets: "SkeletonGraphic"
}
