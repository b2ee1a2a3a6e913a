import QtQuick
import kit

// What a life earned of one currency, with the children "Icon" and "TextNum".
Card {
    property alias icon: picture.sprite

    width: 400
    height: 140

    Picture { id: picture; objectName: "Icon"; x: 24; y: 12; width: 116; height: 116 }
    Label { objectName: "TextNum"; x: 140; width: 236; height: parent.height; centered: true; color: Theme.paleGold; size: 64 }
}
