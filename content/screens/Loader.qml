import QtQuick
import kit

View {
    Backdrop {}
    Banner {
        anchors.centerIn: parent
        height: 200
        size: 96
        text: "青崖岁时记"
    }
}
