import QtQuick
import kit

View {
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    LootDialog { title: "扫荡所得"; caption: "旧路重走，满载而归"; confirmText: "收入行囊" }
    Template { objectName: "ItemEquip"; ItemCell { width: 176; interactable: false } }
}
