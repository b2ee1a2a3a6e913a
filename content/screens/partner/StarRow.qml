import QtQuick
import kit

// The three stars of a technique.
Row {
    id: stars

    property int size: 44

    objectName: "Stars"

    Picture { objectName: "Star1"; width: stars.size; height: width }
    Picture { objectName: "Star2"; width: stars.size; height: width }
    Picture { objectName: "Star3"; width: stars.size; height: width }
}
