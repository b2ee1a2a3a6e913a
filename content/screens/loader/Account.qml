import QtQuick
import kit

View {
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 480 }
        spacing: Theme.margin

        Button { objectName: "VisitorLogin"; width: 400; text: "游客登录" }
        Button { objectName: "WeChatLogin"; width: 400; look: "Jade"; text: "微信登录" }
    }
}
