import QtQuick
import kit
import "../home"
import "../partner"

View {
    RolePanel {}
    SidePanel {
        height: contentTop + 196
        scene: "SecretPlace"
        sceneTop: 310

        Button {
            objectName: "BtnEnter"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
            width: 460
            height: 128
            text: "进入秘境"
        }
    }
}
