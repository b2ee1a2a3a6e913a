import QtQuick
import kit

View {
    component Overlay: Item {
        property alias shade: plate.opacity

        anchors.fill: parent
        visible: false

        Plate { id: plate; anchors.fill: parent; opacity: 0.5 }
    }
    component Choices: Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
        spacing: Theme.margin
    }

    Backdrop { sprite: "Title" }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 190; sprite: "Logo" }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 620
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 0.5; color: Qt.alpha(Theme.ink, 0.8) }
            GradientStop { position: 1; color: Theme.ink }
        }
    }
    Label {
        objectName: "TxtTips"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 250 }
        centered: true
    }
    Bar {
        objectName: "Slider"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 186 }
        width: 860
        look: "Gold"
        visible: false
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        color: Theme.muted
        size: Theme.small
        text: "山中岁月长，莫忘起身歇一歇"
    }

    Item {
        objectName: "LoginView"
        anchors.fill: parent
        visible: false

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 170 }
            spacing: Theme.gap

            Button { objectName: "BtnWechat"; width: 520; height: 140; look: "Jade"; text: "微信登录" }
            Button { objectName: "BtnVisitor"; width: 520; height: 140; size: Theme.title; text: "游客登录" }
        }
    }

    Overlay {
        objectName: "PrivacyView"
        shade: 0.12

        Dialog {
            anchors.verticalCenterOffset: 400
            height: 860
            closable: false
            title: "入山之前"

            Label {
                x: 90
                y: 136
                width: parent.width - 2 * x
                lineHeight: 1.3
                text: "欢迎来到青崖。这是一款单机游戏，存档只留在你的电脑上。\n开始之前，请阅读并同意："
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 420
                spacing: Theme.margin

                Button { objectName: "BtnUser"; width: 356; look: "Ink"; size: Theme.body; text: "《用户协议》" }
                Button { objectName: "BtnPrivacy"; width: 356; look: "Ink"; size: Theme.body; text: "《隐私政策》" }
            }
            Divider { anchors.horizontalCenter: parent.horizontalCenter; y: 580; width: 760 }
            Choices {
                Button { objectName: "BtnCancel"; width: 356; look: "Paper"; text: "不同意" }
                Button { objectName: "BtnOk"; width: 356; text: "同意" }
            }
        }
    }

    Overlay {
        objectName: "ConfirmView"

        Dialog {
            height: message.height + 380
            closable: false
            title: "提示"

            ScrollView {
                id: message
                objectName: "Scroll"
                // Wide enough for the network message to stand on one line.
                x: 56
                y: 124
                width: parent.width - 2 * x
                height: Math.min(words.height, 900)

                Label {
                    id: words
                    objectName: "TxtContent"
                    width: parent.width
                    height: Math.max(implicitHeight, 200)
                    centered: true
                    lineHeight: 1.2
                }
            }
            Choices {
                Button { objectName: "BtnCancel"; look: "Paper" }
                Button { objectName: "BtnOk" }
            }
        }
    }

    AgeBadge { objectName: "BtnAgeTips" }
    LoaderPage { objectName: "PageView" }

    Label {
        objectName: "DebugBanner"
        anchors.centerIn: parent
        width: 600
        height: 60
        centered: true
        color: "#FF0000"
        size: 60
        text: "当前不是生产环境"
        visible: false
    }
}
