import QtQuick
import kit

View {
    mask: View.Custom
    raycastTarget: true
    useOpenAnimation: true

    LootDialog { title: "获得物品"; caption: "一点机缘，已收入囊中"; confirmText: "确定" }
    RewardEquipTips { objectName: "EquipTips" }
    TreasureTips { objectName: "TreasureTips" }
    Template { objectName: "ItemPrefab"; ItemCell { width: 176 } }
}
