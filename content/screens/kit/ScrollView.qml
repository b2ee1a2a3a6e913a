import QtQuick

// Scrolls its children, which take their width from their parent and must not take their height from it.
Item {
    id: view

    default property alias content: holder.data
    property string widgets: "ScrollView"
    property bool vertical: !horizontal
    property bool horizontal: false
    property bool raycastTarget: true
    property real contentWidth: holder.childrenRect.x + holder.childrenRect.width
    property real contentHeight: holder.childrenRect.y + holder.childrenRect.height
    property point offset

    clip: true

    Item {
        id: holder
        x: -view.offset.x
        y: -view.offset.y
        width: view.width
        height: view.height
    }
    Rectangle {
        anchors.right: parent.right
        y: (view.height - height) * view.offset.y / Math.max(view.contentHeight - view.height, 1)
        width: 6
        height: Math.max(64, view.height * view.height / Math.max(view.contentHeight, 1))
        color: Theme.gold
        opacity: 0.55
        radius: 3
        visible: view.vertical && view.contentHeight > view.height + 1
    }
}
