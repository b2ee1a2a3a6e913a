import QtQuick

// A recycling list of copies of `cell`, each as high as it declares or as its content makes it.
ScrollView {
    id: list

    required property Component cell
    property int columns: 1
    property real spacing: 16
    // Above the first row and below the last.
    property real padding: 0

    contentWidth: width
    contentHeight: 0
    widgets: "RecyclingList"

    Item { objectName: "Content"; width: list.width }
    Template { objectName: "Cell"; blueprint: list.cell }
}
