import QtQuick

// Holds one item that is not shown itself: Instantiate(thisObject, parent) builds a copy of it.
Item {
    default required property Component blueprint

    visible: false
}
