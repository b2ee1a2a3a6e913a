import QtQuick
import kit

// The top of a full screen: the child "BtnBack", and a title.
Item {
    property alias title: heading.text
    property bool paper: false

    width: parent.width
    height: 180

    BackButton { objectName: "BtnBack"; x: 36; y: 44 }
    Label {
        id: heading
        x: 172
        height: 112
        y: 42
        color: parent.paper ? Theme.darkText : Theme.text
        font.letterSpacing: 6
        size: 64
        verticalAlignment: Text.AlignVCenter
    }
}
