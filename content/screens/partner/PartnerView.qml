import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true

    Backdrop { anchors.topMargin: -160; sprite: "Night" }
    Panel { id: strip; anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 1040; height: 288 }
    ScrollView {
        objectName: "RolesScroll"
        anchors { fill: strip; margins: 18; leftMargin: 28; rightMargin: 28 }
        horizontal: true

        Row {
            objectName: "Roles"
            padding: 10

            Attach { type: "ToggleGroup" }
        }
    }
    SheetFigure {
        id: figure
        objectName: "Figure"
        anchors { horizontalCenter: parent.horizontalCenter; top: strip.bottom; topMargin: 8 }
    }
    Panel {
        id: attrs
        objectName: "Attrs"
        anchors { horizontalCenter: parent.horizontalCenter; top: figure.bottom }
        width: 1040
        height: 372
        paper: true

        Row { objectName: "Base"; anchors.horizontalCenter: parent.horizontalCenter; y: 40 }
        Divider { x: 48; y: 108; width: parent.width - 2 * x }
        Grid {
            objectName: "Combat"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            columns: 2
            columnSpacing: 72
        }
    }

    Button {
        objectName: "XinfaSlot"
        anchors { right: attrs.right; verticalCenter: tabs.verticalCenter }
        width: 360
        height: Theme.tap
        captionStart: 92
        look: "Jade"
        size: Theme.body

        Picture { anchors.verticalCenter: parent.verticalCenter; x: 40; width: 68; height: 68; sprite: "Kit[IconBook]" }
    }
    Row {
        id: tabs
        objectName: "Tabs"
        anchors { left: attrs.left; top: attrs.bottom; topMargin: 16 }
        spacing: 4

        Attach { type: "ToggleGroup" }
        Tab { objectName: "Gongfa"; width: 212; text: "功法" }
        Tab { objectName: "Blood"; width: 212; text: "血脉" }
        Tab { objectName: "FabaoHistory"; width: 212; text: "法宝" }
    }
    Panel {
        id: pages
        objectName: "Pages"
        anchors { left: attrs.left; right: attrs.right; top: tabs.bottom; topMargin: 8 }
        anchors { bottom: close.top; bottomMargin: 20 }

        ScrollGrid {
            id: gongfas
            objectName: "Gongfas"
            anchors { fill: parent; margins: 32 }
            padding: 12
            spacing: 12
            visible: false
            cell: GongFaCell {}

            EmptyNote { icon: "Kit[IconBook]"; text: "尚未习得功法"; visible: gongfas.contentHeight === 0 }
        }
        ScrollView {
            objectName: "Bloods"
            anchors.fill: gongfas
            contentHeight: bloods.height
            visible: false

            Column {
                id: bloods
                objectName: "Entries"
                x: 12
                width: parent.width - 2 * x
                topPadding: 12
                bottomPadding: 12
                spacing: 12
            }
            Template { objectName: "BloodItem"; BloodEntry {} }
            EmptyNote { icon: "Kit[IconBloodline]"; text: "凡骨一副，并无血脉"; visible: bloods.children.length === 0 }
        }
        ScrollGrid {
            id: fabaos
            objectName: "Fabaos"
            anchors.fill: gongfas
            columns: 5
            padding: 16
            visible: false
            cell: ItemCell {}

            EmptyNote { icon: "Kit[IconGift]"; text: "尚未寻得法宝"; visible: fabaos.contentHeight === 0 }
        }
        ScrollList {
            id: history
            objectName: "History"
            anchors.fill: gongfas
            padding: 12
            spacing: 12
            visible: false
            cell: Card {
                width: history.width - 24
                height: memory.height + 44

                Rectangle { x: 28; y: 38; width: 14; height: 14; rotation: 45; color: Theme.gold }
                Label {
                    id: memory
                    objectName: "TextContent"
                    x: 64
                    y: 24
                    width: parent.width - x - 28
                    lineHeight: 1.15
                    size: 38
                }
            }

            EmptyNote { icon: "Kit[IconFavour]"; text: "来日方长"; visible: history.contentHeight === 0 }
        }
    }
    Panel {
        id: bag
        objectName: "Package"
        anchors { fill: pages; topMargin: tabs.y - pages.y - 8 }
        paper: true
        visible: false

        Attach { type: "ToggleGroup" }
        Label { x: 64; y: 56; color: Theme.darkText; size: Theme.title; text: "行囊" }
        Tab { objectName: "EquipTab"; x: 544; y: 44; text: "装备" }
        Tab { id: itemTab; objectName: "ItemTab"; x: 768; y: 44; text: "道具" }
        Card {
            anchors { fill: parent; margins: 40; topMargin: 152 }

            ScrollGrid {
                id: equips
                objectName: "Equips"
                anchors { fill: parent; margins: 8 }
                columns: 5
                padding: 20
                cell: ItemCell {}
            }
            EmptyNote { icon: "Kit[IconBag]"; text: "空空如也"; visible: itemTab.isOn || equips.contentHeight === 0 }
        }
    }

    BackButton {
        id: close
        objectName: "BtnClose"
        anchors { left: attrs.left; leftMargin: 12; bottom: parent.bottom; bottomMargin: 32 }
        width: 128
    }
    Button {
        objectName: "BtnTeam"
        anchors { right: bagButton.left; rightMargin: Theme.gap; verticalCenter: close.verticalCenter }
        captionStart: 104
        look: "Jade"
        text: "队伍"

        Picture { anchors.verticalCenter: parent.verticalCenter; x: 44; width: 88; height: 88; sprite: "Kit[IconTeam]" }
    }
    Button {
        id: bagButton
        objectName: "BtnPackage"
        anchors { right: attrs.right; verticalCenter: close.verticalCenter }
        width: 380
        captionStart: 112
        captionEnd: 88
        text: "行囊"

        Picture { anchors.verticalCenter: parent.verticalCenter; x: 44; width: 84; height: 84; sprite: "Kit[IconBag]" }
        Item {
            objectName: "Arrow"
            anchors { right: parent.right; rightMargin: 52; verticalCenter: parent.verticalCenter }
            width: 48
            height: 48

            Picture { anchors.fill: parent; color: Theme.ink; rotation: -90; sprite: "Kit[Arrow]" }
        }
        RedDot { x: parent.width - 52; y: -6 }
    }

    Item {
        objectName: "Tips"
        anchors.fill: parent
        visible: false

        TipsOverlay {
            objectName: "EquipTips"

            Row { id: tips; objectName: "Panels"; anchors.centerIn: parent; spacing: 8 }
            DismissHint { anchors.top: tips.bottom }
        }
    }
    TreasureTips { objectName: "FabaoTips" }

    Template { objectName: "ItemMainRole"; RoleEntry { badgeName: "Level" } }
    Template {
        objectName: "ItemPartner"
        RoleEntry { badgeName: "Favorite"; favour: true }
    }
    Template {
        objectName: "ItemBaseAttr"

        Item {
            width: 312
            height: 72

            Label {
                objectName: "Name"
                anchors { right: parent.horizontalCenter; rightMargin: 16; verticalCenter: parent.verticalCenter }
                color: Theme.darkMuted
            }
            Label {
                objectName: "Value"
                anchors { left: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
                color: Theme.darkCinnabar
                size: Theme.heading
            }
        }
    }
    Template {
        objectName: "ItemCombatAttr"

        Item {
            width: 424
            height: 64

            Picture { objectName: "Icon"; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48 }
            Label {
                objectName: "Name"
                anchors.verticalCenter: parent.verticalCenter
                x: 64
                color: "#35405B"
                size: 38
            }
            Label {
                objectName: "Value"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                color: Theme.darkText
            }
        }
    }
    Template {
        objectName: "RoleItemEquipment"

        TapArea {
            width: 176
            height: 176
            sprite: "Kit[Cell]"

            Picture { objectName: "Icon"; anchors.fill: parent }
            Picture {
                objectName: "IconHead"
                anchors { fill: parent; margins: 16 }
                fit: Picture.Contain
                visible: false
            }
            LightSpine { scale: 1.1 }
        }
    }
    Template {
        objectName: "EquipItemTip"

        EquipCard {
            // Two stand side by side when a piece is compared with the one it would replace.
            width: tips.visibleChildren.length > 1 ? 528 : 720
            footer: action.visible ? action.height + 16 : 0

            Banner {
                objectName: "IsEquip"
                x: parent.width - width - 8
                y: -20
                width: 240
                height: 76
                look: "Cinnabar"
                size: Theme.small
                text: "已穿戴"
            }
            Button {
                id: action
                objectName: "ButtonEquip"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
            }
        }
    }
}
