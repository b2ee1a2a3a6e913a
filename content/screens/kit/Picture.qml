import Qingya

// A sprite, at its own size unless given another.
//   sprite    "Atlas[Sprite]" or a picture's key; one with a border is nine-sliced
//   color     a tint that multiplies
//   fit       Picture.Stretch (the default), Picture.Contain or Picture.Cover
//   fill      the share that is drawn, from the edge fillFrom (Qt.LeftEdge, Qt.BottomEdge...)
PictureItem {
    property string widgets: "Image"
    property bool raycastTarget: false
}
