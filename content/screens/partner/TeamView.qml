import QtQuick
import kit

View {
    hideOtherViewWhenThisOnTop: true

    Backdrop { sprite: "Creation" }
    Banner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        width: 460
        look: "Gold"
        size: Theme.title
        text: "出战队伍"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.y - height - 16
        opacity: 0.8
        size: Theme.small
        text: "轻触伙伴上阵，再次轻触便可换下"
    }

    // Two ranks as in battle, within the backdrop's circle. The main character leads the first.
    Item {
        id: formation
        objectName: "Positions"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 760 / 2160 - height / 2
        width: 776
        height: 600

        TeamSeat { objectName: "Seat1"; x: 0; y: 40 }
        TeamSeat { objectName: "Seat3"; x: 560; y: 40 }
        TeamSeat { objectName: "Seat4"; x: 0; y: 344 }
        TeamSeat { objectName: "Seat5"; x: 280; y: 344 }
        TeamSeat { objectName: "Seat6"; x: 560; y: 344 }
    }
    TeamSeat {
        objectName: "MainRole"
        anchors { horizontalCenter: parent.horizontalCenter; top: formation.top; topMargin: -32 }
        width: 264
        height: 264
        interactable: false
        taken: true
    }

    Panel {
        id: list
        anchors { horizontalCenter: parent.horizontalCenter; top: formation.bottom; topMargin: 180 }
        anchors { bottom: close.top; bottomMargin: 20 }
        width: 1040

        ScrollList {
            id: partners
            objectName: "Partners"
            anchors { fill: parent; margins: 32 }
            columns: 2
            padding: 12
            spacing: 12
            cell: TapArea {
                width: 468
                height: 156
                sprite: "Kit[CardInk]"

                Portrait { objectName: "Portrait"; x: 16; y: 12; width: 132 }
                Label { objectName: "Name"; x: 168; y: 24 }
                Picture { x: 164; y: 86; width: 52; height: 52; sprite: "Kit[IconFavour]" }
                Label { objectName: "FavorLevel"; x: 224; y: 88; size: 38 }
                Item {
                    objectName: "Selected"
                    anchors.fill: parent

                    Picture { anchors { fill: parent; margins: -10 } sprite: "Kit[Highlight]" }
                    Picture { x: 364; y: 42; width: 72; height: 72; sprite: "Kit[Check]" }
                }
            }

            EmptyNote { icon: "Kit[IconPartners]"; text: "尚无伙伴，去山中走走吧"; visible: partners.contentHeight === 0 }
        }
    }
    BackButton {
        id: close
        objectName: "BtnClose"
        anchors { bottom: parent.bottom; bottomMargin: 32 }
        x: parent.width / 2 - 508
        width: 128
    }
    Button {
        objectName: "BtnSave"
        anchors.verticalCenter: close.verticalCenter
        x: parent.width / 2 + 140
        width: 380
        text: "保存队伍"
    }
}
