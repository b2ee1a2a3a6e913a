import QtQuick

// Text. It wraps once it is given a width, and is otherwise as large as what it says.
Text {
    property string widgets: "Text"
    property int size: Theme.body
    property string family: Theme.font
    property bool centered: false
    // Shrinks text without colour or size tags until it fits the label's width and height.
    property bool shrinks: false
    property bool raycastTarget: false
    // Set by the Text widget, which has escaped the text by then.
    property bool rich: false
    property bool unbounded: false

    color: Theme.text
    font.family: family
    font.pixelSize: size
    fontSizeMode: shrinks ? Text.Fit : Text.FixedSize
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: centered ? Text.AlignVCenter : Text.AlignTop
    minimumPixelSize: size / 2
    textFormat: rich ? Text.RichText : Text.PlainText
    wrapMode: unbounded ? Text.NoWrap : Text.Wrap
}
