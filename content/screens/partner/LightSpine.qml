import QtQuick
import kit

// The lights round an item of the highest quality, hidden until code shows them.
Skeleton {
    objectName: "LightSpine"
    anchors.centerIn: parent
    animation: "ItemLight"
    skeleton: "ItemLight_SkeletonData"
    visible: false
}
