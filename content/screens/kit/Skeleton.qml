import QtQuick

// A skeletal animation, drawn around the item's middle. Code may give it its data and animation instead.
//   skeleton   the key of its data, such as "PGFX_403_SkeletonData"
//   animation  one that plays from the start, over and over unless `loop` is false
Picture {
    widgets: "SkeletonGraphic"
    property string skeleton
    property string skin
    property string animation
    property bool loop: true
}
