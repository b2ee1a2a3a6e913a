import QtQuick
import kit

View {
    mask: View.CustomInteractable
    useOpenAnimation: true

    Dialog {
        id: panel
        objectName: "Bg"
        width: 980
        height: contentTop + scroll.height + 120
        paper: true
        title: "公告"
        visible: false

        ScrollView {
            id: scroll
            objectName: "Scroll"
            x: 76
            y: panel.contentTop + 16
            width: parent.width - x - 52
            height: Math.max(280, Math.min(content.height, 1340))

            Label {
                id: content
                objectName: "Content"
                width: parent.width - 24
                color: Theme.darkText
                lineHeight: 1.3
                size: 40
                text: "山中无事，暂无公告。"
            }
        }
    }
    Column {
        objectName: "Waiting"
        anchors.centerIn: parent
        spacing: Theme.margin
        visible: false

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "正在获取公告……" }
        Button { objectName: "BtnCancel"; anchors.horizontalCenter: parent.horizontalCenter; look: "Jade"; text: "返回" }
    }
}
