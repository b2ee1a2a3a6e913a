import QtQuick
import kit

// Lies behind a screen and keeps taps from what is below. The screen manager gives it its colour.
Plate {
    anchors.fill: parent
}
