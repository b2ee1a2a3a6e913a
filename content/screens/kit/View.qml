import QtQuick

// The root of a screen, with the settings that the screen manager reads.
Item {
    enum Layer {
        UIBackground = 100, UIDefault, UISystem, UIFloating, UIPopupBelowLoading, UILoading,
        UIPopupAboveLoading, UITips, UIGuide, UITop
    }
    enum Mask { None, Transparency, TransparencyInteractable, Custom, CustomInteractable }

    property string widgets: "Canvas"
    property int sortingLayer: View.UIDefault
    property int mask: View.None
    property bool alwaysShow: false
    property bool hideOtherViewWhenThisOnTop: false
    property bool cacheWhenClosed: false
    property real destroyDelay: 30
    property bool useOpenAnimation: false
    property bool useCloseAnimation: false
    property bool showCurrencyBar: false
    property string currencyTypes // names, separated by commas
    // A screen that covers the others also keeps taps from them.
    property bool raycastTarget: hideOtherViewWhenThisOnTop

    // By how much something drawn for the smallest canvas must grow to cover this one, as a Backdrop does.
    readonly property real coverScale: Math.max(width / 1080, height / 2160)

    anchors.fill: parent
}
