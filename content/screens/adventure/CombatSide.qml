import QtQuick
import kit

// One side of a battle, bound as a CombatTeamController: rows of three slots, and its bars on a card. Skills
// land on this item's middle, which is that of the front row.
Item {
    property int teamIndex
    property int fightNum
    // Where the bars' card starts, from the top of the front row.
    property real barsY

    anchors.horizontalCenter: parent.horizontalCenter
    width: 960
    height: 280

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.barsY
        width: 940
        height: 152

        PoolBars { anchors.centerIn: parent }
    }
    // Over the card, into which a fighter of the nearest row swells as it acts.
    Grid { objectName: "TeamRoot"; columns: 3; rowSpacing: 40 }
    Template { objectName: "FightObject"; FighterSlot {} }
    Template { objectName: "FightObjectBoss"; FighterSlot { portrait: 320 } }
}
