import QtQuick
import kit

// Describes a piece of loot over the whole screen; bound as a RewardEquipTips.
TipsOverlay {
    visible: false

    Item {
        objectName: "EquipTips"
        anchors.fill: parent

        EquipCard {
            objectName: "Tip"
            anchors.centerIn: parent

            DismissHint {}
        }
    }
}
